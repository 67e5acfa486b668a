#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the guide and runs every test: the suites on the offscreen platform, the checks that need a
# real X server (Xvfb with openbox, started here), the check of the Debian package, then the suites
# again built with ASan and UBSan, and last the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

# A private X server with a window manager for the tests that need real windows.
display_number=$((90 + RANDOM % 100))
while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$((display_number + 1)); done
Xvfb ":${display_number}" -screen 0 1280x1024x24 -nolisten tcp >/tmp/xvfb-test.log 2>&1 &
xvfb_pid=$!
cleanup() { kill "${wm_pid:-}" "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
export DISPLAY=":${display_number}"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "test.sh: the X server did not start (/tmp/xvfb-test.log)" >&2; exit 1; }
openbox >/tmp/openbox-test.log 2>&1 &
wm_pid=$!
# The window manager announces itself on the root window once it manages windows.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "test.sh: the window manager did not start (/tmp/openbox-test.log)" >&2; exit 1; }

status=0
ctest --test-dir build --output-on-failure -j "$jobs" || status=1
bash tests/package/check.sh build || status=1

# The same suites under AddressSanitizer and UndefinedBehaviorSanitizer; any report fails the run.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$jobs" || status=1

tests/fuzz/run.sh 30 || status=1 # each fuzz target for 30 s, after its regression inputs
exit $status
