#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The start-up benchmark: builds the guide's benchmark and the bare Qt baseline in build/, runs them
# alternately (one warm-up each, then N measured runs each; N defaults to 7) on an X server, and
# prints the medians and the ratios guide/baseline of the time to the first paint of the photograph
# and of the peak resident set size, plus whether the guide decodes the photograph exactly as Qt does.
#
#   bench/run.sh [N]
#
# Uses the X server in DISPLAY when one is set (it needs a window manager: the guide's main window
# must really be maximised for the photograph to show), otherwise starts its own Xvfb (1280x1024x24)
# with openbox. Not a test (never part of ctest): timings depend on the machine and its load.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup-deps.sh
runs=${1:-7}
build=${BENCH_BUILD_DIR:-build}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
build_log=$(mktemp)
if ! cmake --build "$build" --target settings-bench bench-baseline >"$build_log" 2>&1; then
  cat "$build_log" >&2
  rm -f "$build_log"
  exit 1
fi
rm -f "$build_log"
guide="$build/bench/settings-bench"
baseline="$build/bench/bench-baseline"

cleanup() {
  kill ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true
  rm -f "${log:-}"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  display_number=$((200 + RANDOM % 100))
  while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$((display_number + 1)); done
  Xvfb ":${display_number}" -screen 0 1280x1024x24 -nolisten tcp >/tmp/xvfb-bench.log 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":${display_number}"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/tmp/openbox-bench.log 2>&1 &
  wm_pid=$!
  sleep 0.5
fi
export QT_QPA_PLATFORM=xcb

# One run of a program: its "first_paint_ms=<x> peak_rss_kb=<y>" line, or a failure.
log=$(mktemp)
measure() {
  local line
  line=$(timeout 60 "$@" 2>"$log" | grep -m1 '^first_paint_ms=') || {
    echo "bench: $1 gave no result:" >&2
    cat "$log" >&2
    exit 1
  }
  echo "$line"
}
field() { sed -E "s/.*$1=([0-9.]+).*/\\1/"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$baseline" >/dev/null # warm-up: file cache, fonts, X server
measure "$baseline" --menu >/dev/null
measure "$guide" >/dev/null
guide_ms=() guide_kb=() base_ms=() base_kb=() menu_ms=() menu_kb=()
for i in $(seq "$runs"); do
  b=$(measure "$baseline")
  m=$(measure "$baseline" --menu)
  g=$(measure "$guide")
  printf 'run %d  baseline: %s   baseline with menu: %s   guide: %s\n' "$i" "$b" "$m" "$g"
  base_ms+=("$(field first_paint_ms <<<"$b")") base_kb+=("$(field peak_rss_kb <<<"$b")")
  menu_ms+=("$(field first_paint_ms <<<"$m")") menu_kb+=("$(field peak_rss_kb <<<"$m")")
  guide_ms+=("$(field first_paint_ms <<<"$g")") guide_kb+=("$(field peak_rss_kb <<<"$g")")
done

bm=$(printf '%s\n' "${base_ms[@]}" | median)
bk=$(printf '%s\n' "${base_kb[@]}" | median)
gm=$(printf '%s\n' "${guide_ms[@]}" | median)
gk=$(printf '%s\n' "${guide_kb[@]}" | median)
echo
printf 'median first paint: baseline %s ms, guide %s ms, ratio %s (goal <= 1.15)\n' "$bm" "$gm" "$(awk -v g="$gm" -v b="$bm" 'BEGIN { printf "%.2f", g / b }')"
printf 'median peak RSS:    baseline %s KiB, guide %s KiB, ratio %s (goal <= 1.20)\n' "$bk" "$gk" "$(awk -v g="$gk" -v b="$bk" 'BEGIN { printf "%.2f", g / b }')"
mm=$(printf '%s\n' "${menu_ms[@]}" | median)
mk=$(printf '%s\n' "${menu_kb[@]}" | median)
printf 'against the baseline with a menu bar (%s ms, %s KiB): first paint %s, peak RSS %s\n' "$mm" "$mk" \
  "$(awk -v g="$gm" -v b="$mm" 'BEGIN { printf "%.2f", g / b }')" "$(awk -v g="$gk" -v b="$mk" 'BEGIN { printf "%.2f", g / b }')"
# Screens of two device pixels per pixel get the photograph's @2x twin: its decode, and the guide's
# first paint there (QT_SCALE_FACTOR=2 on the same screen), beside the plain picture's.
scaled_ms=()
for i in $(seq "$runs"); do
  scaled_ms+=("$(QT_SCALE_FACTOR=2 measure "$guide" | field first_paint_ms)")
done
sm=$(printf '%s\n' "${scaled_ms[@]}" | median)
decode=$(timeout 60 "$guide" --decode-times 2>/dev/null | grep -m1 '^decode_ms_1x=' || echo "unknown (no result)")
printf 'at scale 2: median first paint %s ms (scale 1: %s ms); photograph load: %s\n' "$sm" "$gm" "$decode"
check=$(timeout 60 "$guide" --check-decode 2>/dev/null | grep -m1 '^decode_identical=' || echo "decode_identical=unknown (the check gave no result)")
echo "guide's decoded photo vs Qt's decoding: $check"
