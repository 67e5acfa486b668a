#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz and runs each: first its
# regression inputs once each, then a bounded fuzzing pass from its seeds with its dictionary. Any
# finding (crash, sanitizer report, timeout, out of memory) fails the run; the input that caused it
# is kept in build-fuzz/findings/.
#   tests/fuzz/run.sh [seconds per target, 30 by default]
#   tests/fuzz/run.sh --build-only
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-30}
here=tests/fuzz

if ! command -v clang++ >/dev/null || ! clang++ -fsanitize=fuzzer -x c++ -o /dev/null - <<<'extern "C" int LLVMFuzzerTestOneInput(const char *, unsigned long) { return 0; }' 2>/dev/null; then
  echo "fuzz: clang with libFuzzer is not installed; the fuzz targets are not run" >&2
  exit 1
fi

export CC=clang CXX=clang++
command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_rtf fuzz_jpeg fuzz_description
[ "$seconds" = --build-only ] && exit 0

findings=$PWD/build-fuzz/findings
mkdir -p "$findings"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# No single allocation may exceed what the largest picture the guide accepts needs (7680 x 4320 at
# four bytes a pixel is 127 MiB): a bigger one means a size bound was skipped.
common=(-timeout=25 -rss_limit_mb=2048 -malloc_limit_mb=200 "-artifact_prefix=$findings/")

status=0
for name in rtf jpeg description; do
  target=build-fuzz/tests/fuzz/fuzz_$name
  regressions=("$here/regressions/$name"/*)
  if [ -e "${regressions[0]}" ]; then
    echo "fuzz_$name: ${#regressions[@]} regression inputs"
    "$target" "${common[@]}" "${regressions[@]}" >"$findings/$name-regressions.log" 2>&1 ||
      { echo "fuzz_$name: a regression input fails again ($findings/$name-regressions.log)" >&2; tail -30 "$findings/$name-regressions.log" >&2; status=1; }
  fi
  corpus=$(mktemp -d)
  inputs=("$corpus" "$here/seeds/$name")
  [ -d "$here/regressions/$name" ] && inputs+=("$here/regressions/$name")
  if "$target" "${common[@]}" -dict="$here/$name.dict" -max_total_time="$seconds" -print_final_stats=1 \
      "${inputs[@]}" >"$findings/$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$findings/$name.log" | grep -o '[0-9]*$') inputs in ${seconds} s, no finding"
  else
    echo "fuzz_$name: FINDING ($findings/$name.log)" >&2
    tail -40 "$findings/$name.log" >&2
    status=1
  fi
  rm -rf "$corpus"
done
exit $status
