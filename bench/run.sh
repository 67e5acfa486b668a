#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The start-up and interaction benchmarks: builds the guide's benchmarks and the bare Qt baseline in
# build/, runs them alternately (one warm-up each, then N measured runs each; N defaults to 7) on an
# X server, and prints the medians and the ratios guide/baseline of the time to the first paint of
# the photograph, of the peak resident set size and of the whole process (exec to exit after the
# first paint, measured from outside with perf stat), whether the guide decodes the photograph
# exactly as Qt does, and the medians and worst cases of the interaction latencies (settings-interact,
# one session per round, each action measured REPEATS times per session, default 5). Then start-up as
# the user sees it, from outside (bench-onscreen): exec until the photograph is on the screen, for the
# Settings executable, the two baselines and, when installed, feh and ImageMagick's display on the
# same photograph, N alternating rounds.
#
#   bench/run.sh [N [REPEATS]]
#   bench/run.sh onscreen [N]      only the measurement from outside
#   bench/run.sh windows [N]       the Windows build's start-up under Wine instead: the guide's first
#                                  paint against the bare baseline and the one with a menu bar, both
#                                  cross-built (build-windows/, made by tests/windows/run.sh; or
#                                  BENCH_WINDOWS_BUILD), in N alternating rounds
#
# Uses the X server in DISPLAY when one is set (it needs a window manager: the guide's main window
# must really be maximised for the photograph to show), otherwise starts its own Xvfb (1280x1024x24)
# with openbox. Not a test (never part of ctest): timings depend on the machine and its load.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup-deps.sh bench
only_onscreen=false windows=false
if [ "${1:-}" = onscreen ]; then
  only_onscreen=true
  shift
elif [ "${1:-}" = windows ]; then
  windows=true
  shift
fi
runs=${1:-7}
repeats=${2:-5}
build=${BENCH_BUILD_DIR:-build}

if $windows; then
  build=$(cd "${BENCH_WINDOWS_BUILD:-build-windows}" && pwd)
  [ -x "$build/wine-run.sh" ] || { echo "bench: no Windows build in $build (tests/windows/run.sh --build-only makes it)" >&2; exit 1; }
  build_log=$(mktemp)
  if ! cmake --build "$build" --target settings-bench bench-baseline >"$build_log" 2>&1; then
    cat "$build_log" >&2
    rm -f "$build_log"
    exit 1
  fi
  rm -f "$build_log"
  wine_run=$build/wine-run.sh
  guide=$build/bench/settings-bench.exe
  baseline=$build/bench/bench-baseline.exe
else
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  build_log=$(mktemp)
  if ! cmake --build "$build" --target Settings settings-bench settings-interact bench-baseline bench-onscreen >"$build_log" 2>&1; then
    cat "$build_log" >&2
    rm -f "$build_log"
    exit 1
  fi
  rm -f "$build_log"
  guide="$build/bench/settings-bench"
  baseline="$build/bench/bench-baseline"
  interact="$build/bench/settings-interact"
  onscreen="$build/bench/bench-onscreen"
  settings="$build/app/Settings"
  photo=resources/board.jpg
fi

cleanup() {
  kill ${openbox_pid:-} ${xserver_pid:-} 2>/dev/null || true
  rm -f "${log:-}" "${stat:-}" "${samples:-}"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  source tools/xserver.sh
  xserver_start 1280x1024 /tmp/xvfb-bench.log || { echo "bench: the X server did not start" >&2; exit 1; }
  openbox_start /tmp/openbox-bench.log || { echo "bench: the window manager did not start" >&2; exit 1; }
fi
$windows || export QT_QPA_PLATFORM=xcb

# One run of a program: its "first_paint_ms=<x> peak_rss_kb=<y>" line with " process_ms=<z>" added,
# the whole process's time from exec to exit (perf stat, or the shell's clock without perf), or a
# failure.
log=$(mktemp)
stat=$(mktemp)
samples=$(mktemp)
have_perf=false
perf stat -e task-clock -o /dev/null true >/dev/null 2>&1 && have_perf=true
measure() {
  local line start end ms
  if $have_perf; then
    line=$(timeout 60 perf stat -e task-clock -o "$stat" "$@" 2>"$log" | grep -m1 '^first_paint_ms=') || line=''
    ms=$(awk '/seconds time elapsed/ { printf "%.1f", $1 * 1000 }' "$stat")
  else
    start=$EPOCHREALTIME
    line=$(timeout 60 "$@" 2>"$log" | grep -m1 '^first_paint_ms=') || line=''
    end=$EPOCHREALTIME
    ms=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
  fi
  if [ -z "$line" ]; then
    echo "bench: $1 gave no result:" >&2
    cat "$log" >&2
    exit 1
  fi
  echo "$line process_ms=$ms"
}
# One interaction session: its "interaction=..." lines are added to the samples.
interact_session() {
  timeout 150 "$interact" "$repeats" 2>"$log" | grep '^interaction=' >>"$samples" || {
    echo "bench: $interact gave no result:" >&2
    cat "$log" >&2
    exit 1
  }
}
field() { sed -E "s/.*$1=([0-9.]+).*/\\1/"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ratio() { awk -v g="$1" -v b="$2" 'BEGIN { printf "%.2f", g / b }'; }
# The ratio of each round (runs next to each other share the load of the moment), then their median.
round_ratio() {
  local -n num=$1 den=$2
  local k
  for k in "${!num[@]}"; do ratio "${num[$k]}" "${den[$k]}"; echo; done | median
}

if $windows; then
  # Under Wine, in the build's own prefix, with Qt's DLLs on the search path (wine-run.sh); the Wine
  # server kept running between the runs (and for a minute after), as a Windows session is there
  # before a program starts. (One already running for the prefix stays, and this start ends quietly.)
  WINEPREFIX=$build/wineprefix wineserver -p60 2>/dev/null || true
  for program in base menu guide; do # warm-up: the prefix, the file cache, fonts, the X server
    case $program in
      base) measure "$wine_run" "$baseline" >/dev/null ;;
      menu) measure "$wine_run" "$baseline" --menu >/dev/null ;;
      guide) measure "$wine_run" "$guide" >/dev/null ;;
    esac
  done
  base_ms=() menu_ms=() guide_ms=() base_p=() menu_p=() guide_p=()
  programs=(base menu guide)
  for i in $(seq "$runs"); do
    line="run $i"
    # Each round starts with another program, so that none always runs right after the same one.
    for k in "${!programs[@]}"; do
      program=${programs[$(((k + i) % 3))]}
      case $program in
        base) r=$(measure "$wine_run" "$baseline"); base_ms+=("$(field first_paint_ms <<<"$r")") base_p+=("$(field process_ms <<<"$r")") ;;
        menu) r=$(measure "$wine_run" "$baseline" --menu); menu_ms+=("$(field first_paint_ms <<<"$r")") menu_p+=("$(field process_ms <<<"$r")") ;;
        guide) r=$(measure "$wine_run" "$guide"); guide_ms+=("$(field first_paint_ms <<<"$r")") guide_p+=("$(field process_ms <<<"$r")") ;;
      esac
      line+="  $program: $(field first_paint_ms <<<"$r") ms"
    done
    echo "$line (first paint, from main)"
  done
  echo
  printf '%-44s %10s %12s %10s %10s %10s\n' "Windows build under Wine, medians of $runs" baseline "with a menu" guide "/baseline" "/menu"
  wrow() { # label, goal text, the three arrays' names
    local -n b=$3 m=$4 g=$5
    printf '%-44s %10s %12s %10s %10s %10s   %s\n' "$1" "$(printf '%s\n' "${b[@]}" | median)" \
      "$(printf '%s\n' "${m[@]}" | median)" "$(printf '%s\n' "${g[@]}" | median)" \
      "$(round_ratio "$5" "$3")" "$(round_ratio "$5" "$4")" "$2"
  }
  wrow "first paint (ms from main)" "goal: /menu <= 1.05" base_ms menu_ms guide_ms
  wrow "whole process under Wine, exec to exit (ms)" "" base_p menu_p guide_p
  echo "(ratios: the median of each round's ratio)"
  exit 0
fi

if ! $only_onscreen; then
  measure "$baseline" >/dev/null # warm-up: file cache, fonts, X server
  measure "$baseline" --menu >/dev/null
  measure "$guide" >/dev/null
  QT_SCALE_FACTOR=2 measure "$guide" >/dev/null
  guide_ms=() guide_kb=() base_ms=() base_kb=() menu_ms=() menu_kb=() guide_p=() base_p=() menu_p=() scaled_ms=()
  guide_cpu=() scaled_cpu=()
  for i in $(seq "$runs"); do
    b=$(measure "$baseline")
    m=$(measure "$baseline" --menu)
    g=$(measure "$guide")
    # Screens of two device pixels per pixel get the photograph's @2x twin (QT_SCALE_FACTOR=2 on the
    # same screen), in the same round as the guide at scale 1.
    s=$(QT_SCALE_FACTOR=2 measure "$guide")
    printf 'run %d  baseline: %s\n       baseline with menu: %s\n       guide: %s\n       guide at scale 2: %s\n' \
      "$i" "$b" "$m" "$g" "$s"
    scaled_ms+=("$(field first_paint_ms <<<"$s")")
    guide_cpu+=("$(field ui_cpu_ms <<<"$g")") scaled_cpu+=("$(field ui_cpu_ms <<<"$s")")
    base_ms+=("$(field first_paint_ms <<<"$b")") base_kb+=("$(field peak_rss_kb <<<"$b")")
    menu_ms+=("$(field first_paint_ms <<<"$m")") menu_kb+=("$(field peak_rss_kb <<<"$m")")
    guide_ms+=("$(field first_paint_ms <<<"$g")") guide_kb+=("$(field peak_rss_kb <<<"$g")")
    base_p+=("$(field process_ms <<<"$b")") menu_p+=("$(field process_ms <<<"$m")") guide_p+=("$(field process_ms <<<"$g")")
    interact_session
  done

  echo
  printf '%-40s %10s %12s %10s %10s %10s\n' "medians of $runs rounds" baseline "with a menu" guide "/baseline" "/menu"
  row() { # label, goal text, the three arrays' names
    local -n b=$3 m=$4 g=$5
    local bm mm gm
    bm=$(printf '%s\n' "${b[@]}" | median) mm=$(printf '%s\n' "${m[@]}" | median) gm=$(printf '%s\n' "${g[@]}" | median)
    printf '%-40s %10s %12s %10s %10s %10s   %s\n' "$1" "$bm" "$mm" "$gm" "$(round_ratio "$5" "$3")" "$(round_ratio "$5" "$4")" "$2"
  }
  row "first paint (ms from main)" "goals: <= 1.15 and <= 1.00" base_ms menu_ms guide_ms
  row "peak RSS at the first paint (KiB)" "goal: /menu <= 1.05" base_kb menu_kb guide_kb
  row "whole process, exec to exit (ms)" "goal: /menu <= 1.00" base_p menu_p guide_p
  echo "(ratios: the median of each round's ratio)"
  gm=$(printf '%s\n' "${guide_ms[@]}" | median)
  sm=$(printf '%s\n' "${scaled_ms[@]}" | median)
  decode=$(timeout 60 "$guide" --decode-times 2>/dev/null | grep -m1 '^decode_ms_1x=' || echo "unknown (no result)")
  printf 'at scale 2: median first paint %s ms (scale 1: %s ms), scale 2 / scale 1 %s (goal: <= 1.20)\n' \
    "$sm" "$gm" "$(round_ratio scaled_ms guide_ms)"
  printf "  the user-interface thread's processor time up to that paint: scale 2 %s ms, scale 1 %s ms\n" \
    "$(printf '%s\n' "${scaled_cpu[@]}" | median)" "$(printf '%s\n' "${guide_cpu[@]}" | median)"
  printf 'photograph load: %s\n' "$decode"
  check=$(timeout 60 "$guide" --check-decode 2>/dev/null | grep -m1 '^decode_identical=' || echo "decode_identical=unknown (the check gave no result)")
  echo "guide's decoded photo vs Qt's decoding: $check"

  # The interaction latencies: from the input event's delivery to the end of the paint that shows the
  # result, over every session.
  echo
  echo "interaction latency, from the input's delivery to the end of the paint that shows it ($runs sessions):"
  for action in first_hover:16 later_hover:4 jumper_click:4 start:16 list_choice:4; do
    name=${action%%:*} goal=${action##*:}
    values=$(grep "^interaction=$name ms=" "$samples" | field " ms" || true)
    timeouts=$(grep -c "^interaction=$name timeout" "$samples" || true)
    if [ -z "$values" ]; then
      printf '  %-13s no result (%s timed out)\n' "$name" "$timeouts"
      continue
    fi
    program=$(grep "^interaction=$name ms=" "$samples" | field cpu_ms)
    printf '  %-13s median %6.2f ms  worst %6.2f ms  of %3d  (goal <= %2s ms)   processor time: median %5.2f ms, worst %6.2f ms%s\n' \
      "$name" "$(median <<<"$values")" "$(sort -g <<<"$values" | tail -n 1)" "$(wc -l <<<"$values")" "$goal" \
      "$(median <<<"$program")" "$(sort -g <<<"$program" | tail -n 1)" \
      "$([ "$timeouts" -gt 0 ] && echo "  $timeouts not painted within 3 s")"
  done
fi

# Start-up as the user sees it: from exec until the photograph's pixels are on the X server, measured
# from outside the same way for every program. The baselines keep their window up (BENCH_STAY=1) until
# bench-onscreen ends them; the guide is the Settings executable as a launcher starts it.
echo
viewers=()
command -v feh >/dev/null && viewers+=(feh)
command -v display >/dev/null && viewers+=(display)
on_screen() { # label, command...: prints the milliseconds
  local label=$1 line
  shift
  line=$(BENCH_STAY=1 timeout 60 "$onscreen" "$photo" "$@" 2>"$log" | grep -m1 '^onscreen_ms=') || line=''
  if [ -z "$line" ]; then
    echo "bench: $label never showed the photograph:" >&2
    cat "$log" >&2
    exit 1
  fi
  field onscreen_ms <<<"$line"
}
declare -A shown=()
programs=(baseline menu guide "${viewers[@]}")
run_program() {
  case $1 in
    baseline) on_screen "$1" "$baseline" ;;
    menu) on_screen "$1" "$baseline" --menu ;;
    guide) on_screen "$1" "$settings" ;;
    feh) on_screen "$1" feh "$photo" ;;
    display) on_screen "$1" display "$photo" ;;
  esac
}
for p in "${programs[@]}"; do run_program "$p" >/dev/null; done # warm-up
for i in $(seq "$runs"); do
  line="run $i  exec to photograph on screen:"
  # Each round starts with another program, so that none always runs right after the same one.
  for k in "${!programs[@]}"; do
    p=${programs[$(((k + i) % ${#programs[@]}))]}
    ms=$(run_program "$p")
    shown[$p]+="$ms "
    line+=" $p $ms ms"
  done
  echo "$line"
done
echo
printf '%-44s %10s %18s\n' "exec to photograph on screen, $runs rounds" "median ms" "guide / program"
for p in "${programs[@]}"; do
  read -ra g <<<"${shown[guide]}"
  read -ra o <<<"${shown[$p]}"
  goal=''
  [ "$p" = display ] && goal='   goal: <= 1.00'
  case $p in
    baseline) label='bare Qt window with the photograph' ;;
    menu) label='the same with a menu bar' ;;
    guide) label='the guide (Settings)' ;;
    feh) label='feh' ;;
    display) label="ImageMagick's display" ;;
  esac
  printf '%-44s %10s %18s%s\n' "$label" "$(printf '%s\n' "${o[@]}" | median)" "$(round_ratio g o)" "$goal"
done
echo "(ratios: the median of each round's ratio)"
