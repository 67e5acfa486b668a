#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the guide and runs every test: the suites on the offscreen platform, the checks that need a
# real X server (Xvfb with openbox, started here), the check of the Debian package, then the suites
# again built with ASan and UBSan, the fuzz targets for a bounded time, and last the Windows build
# under Wine (tests/windows/run.sh; skipped in one line without a Qt for MinGW).
#
# The end-to-end checks spend most of their time waiting for windows, so the sanitizer, fuzz and
# Windows builds compile meanwhile, one after the other, in the background at the lowest priority;
# each run waits for its build before it starts. The fuzz targets run in the background too, as soon
# as they are built, beside the sanitizer suites.
set -euo pipefail
cd "$(dirname "$0")"
# Every package of the run, the Windows part's too when it will run, installed before anything
# starts: installed later by the Windows build in the background, its CJK face would change the
# faces that fontconfig gives the suites that run at that moment.
if tests/windows/run.sh --qt-found; then source tools/setup-deps.sh windows; else source tools/setup-deps.sh; fi

jobs=$(nproc)
started=$SECONDS
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

logs=build/test-logs
mkdir -p "$logs"
rm -f "$logs"/*.status # an earlier run's, which a job of this one has not started to replace yet
# The background jobs: each writes its log, and its exit code into a file of its own when done.
in_background() { # NAME COMMAND...
  local name=$1
  shift
  if nice -n 19 "$@" >"$logs/$name.log" 2>&1; then echo 0 >"$logs/$name.status"; else echo 1 >"$logs/$name.status"; fi
}
# wait_for NAME WHAT: waits for a background job; fails with its log's end if it failed.
wait_for() {
  while [ ! -f "$logs/$1.status" ]; do sleep 2; done
  [ "$(cat "$logs/$1.status")" = 0 ] && return 0
  echo "test.sh: $2 failed ($logs/$1.log):" >&2
  tail -n 30 "$logs/$1.log" >&2
  return 1
}
set -m # the background jobs in a process group of their own, ended with this script
(
  in_background asan bash -c 'cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DBENCH=OFF >/dev/null &&
    cmake --build build-asan -j "$0"' "$jobs"
  in_background fuzz-build tests/fuzz/run.sh --build-only
  # The fuzz targets need neither a display nor more than one processor, and each runs for a set
  # time: they run beside the sanitizer suites (at the lowest priority, as the builds) instead of
  # after them, each for 60 s after its regression inputs, in which they try about as many inputs as
  # in 30 s alone, and end before the sanitizer suites do.
  if [ "$(cat "$logs/fuzz-build.status")" = 0 ]; then
    in_background fuzz tests/fuzz/run.sh 60 &
  fi
  in_background windows tests/windows/run.sh --build-only
  wait
) &
builds_pid=$!
set +m

# A private X server with a window manager for the tests that need real windows.
source tools/xserver.sh
cleanup() {
  kill ${openbox_pid:-} ${xserver_pid:-} 2>/dev/null || true
  kill -- "-$builds_pid" 2>/dev/null || true
}
trap cleanup EXIT
xserver_start 1280x1024 /tmp/xvfb-test.log ||
  { echo "test.sh: the X server did not start (/tmp/xvfb-test.log)" >&2; exit 1; }
openbox_start /tmp/openbox-test.log ||
  { echo "test.sh: the window manager did not start (/tmp/openbox-test.log)" >&2; exit 1; }

status=0
lap() { echo "test.sh: $1 after $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"; }
ctest --test-dir build --output-on-failure -j "$jobs" || status=1
bash tests/package/check.sh build || status=1
lap "the suites and the package check"

# The same suites under AddressSanitizer and UndefinedBehaviorSanitizer; any report fails the run.
# Left out there: the checks of where window managers place the windows (label placement), which
# look at other programs' pictures of the screen that sanitizers cannot see into, and which the
# normal run has proved; the guide's own code on their way runs in the other checks.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
if wait_for asan "the sanitizer build"; then
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE placement || status=1
else
  status=1
fi
lap "the sanitizer suites"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

if wait_for fuzz-build "the fuzz build" && wait_for fuzz "fuzzing"; then
  cat "$logs/fuzz.log"
else
  status=1
fi
lap "the fuzz targets"

if wait_for windows "the Windows build"; then
  tests/windows/run.sh || status=1
else
  status=1
fi
lap "the Windows build"
exit $status
