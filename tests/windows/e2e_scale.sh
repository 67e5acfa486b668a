#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program under Wine at Windows' screen scales of 200 % and 150 % (the Wine prefix's
# LogPixels at 192 and 144 DPI, set for the check and put back after), from its portable zip, on an
# X server of its own that is large enough for the main window at 200 %:
# - the photograph decoded ahead is the variant for the scale (its @2x twin at both), and the load
#   decodes nothing itself (the program's "tk.picture.decode" log);
# - the board on the screen, highlights included, has the very pixels of the Linux program's at the
#   same scale (QT_SCALE_FACTOR) at 200 %, whose board the suites hold to the twin's pixels with the
#   highlights blended at device pixels (tests/tst_screenscale.cpp), and at 150 % its sharpness;
# - the help window is centred over the main window, and Start's popup stands at its designed place
#   at that scale.
#   e2e_scale.sh BUILD-DIR [LINUX-SETTINGS]   (LINUX-SETTINGS: build/app/Settings by default)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib_e2e.sh"
source "$here/../../tools/xserver.sh"
build=$(cd "$1" && pwd)
linux_bin=${2:-$here/../../build/app/Settings}
run=$build/wine-run.sh
zip=$(ls "$build"/*-windows-x64.zip 2>/dev/null | head -n 1)
[ -n "$zip" ] || fail "no portable zip in $build"
[ -x "$linux_bin" ] || fail "no Linux program at $linux_bin to compare with"
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
export WINEPATH= # only the program's own folder, as on a user's machine
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
shots=${TMPDIR:-/tmp}/settings-windows-scale.$$
mkdir -p "$shots"
dpi_key='HKCU\Control Panel\Desktop'
# The prefix's DPI as it was (none: Wine's 96), put back at the end.
old_dpi=$("$run" reg query "$dpi_key" /v LogPixels 2>/dev/null | tr -d '\r' | awk '$1 == "LogPixels" {print $3}')
cleanup() {
  [ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null
  if [ -n "$old_dpi" ]; then
    "$run" reg add "$dpi_key" /v LogPixels /t REG_DWORD /d "$((old_dpi))" /f >/dev/null 2>&1
  else
    "$run" reg delete "$dpi_key" /v LogPixels /f >/dev/null 2>&1
  fi
  [ -n "${openbox_pid:-}" ] && kill "$openbox_pid" 2>/dev/null
  [ -n "${xserver_pid:-}" ] && kill "$xserver_pid" 2>/dev/null
  [ -n "${KEEP_SHOTS:-}" ] || rm -rf "$shots"
}
trap cleanup EXIT

# The main window at 200 % is 1.5 times as tall as a 1280x1024 screen.
xserver_start 2560x2048 "$shots/xvfb.log" || fail "no private X server"
openbox_start "$shots/openbox.log" || fail "openbox did not start"

(cd "$shots" && cmake -E tar xf "$zip") || fail "could not unpack $zip"
exe=$shots/Settings/Settings.exe
[ -f "$exe" ] || fail "the zip holds no Settings/Settings.exe"

# The window's declared layout, in the program's pixels.
board_design_left=142 board_design_top=74 board_w=600 board_h=574
mode_panel=(320 248)
help_name='^Instructions for Settings utility$'

source "$here/lib_program.sh"

for dpi in 192 144; do
  percent=$((dpi * 100 / 96))
  scale=$(awk -v d="$dpi" 'BEGIN {print d / 96}')
  w=$(awk -v s="$scale" -v n="$board_w" 'BEGIN {printf "%d", n * s + 0.5}')
  h=$(awk -v s="$scale" -v n="$board_h" 'BEGIN {printf "%d", n * s + 0.5}')

  # The Linux program at the same scale, for the comparison of the board.
  QT_SCALE_FACTOR=$scale start "$linux_bin"
  start_popup
  close_popup
  board_shot "$shots/linux-$dpi.png" "$w" "$h" 6
  stop

  "$run" reg add "$dpi_key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
    fail "could not set the prefix's DPI to $dpi"
  QT_LOGGING_RULES='tk.picture.decode=true' QT_FORCE_STDERR_LOGGING=1 start "$run" "$exe"
  log=$(tr -d '\r' <"$shots/program.log")
  # Qt's lines name the category first: "tk.picture.decode: decoding ahead: ...".
  grep -q 'decoding ahead: :/board@2x\.jpg ' <<<"$log" ||
    fail "at $percent %, the photograph decoded ahead is not the @2x twin: $(grep decoding <<<"$log")"
  ! grep -q 'decoding in the load: ' <<<"$log" ||
    fail "at $percent %, the load decoded a photograph itself: $(grep decoding <<<"$log")"
  [ "$(grep -c 'decoding \(ahead\|in the load\): ' <<<"$log")" = 1 ] ||
    fail "at $percent %, more than the twin was decoded: $(grep decoding <<<"$log")"
  ok "at $percent %, the @2x twin is decoded ahead and nothing else is decoded"

  geometry "$main"
  main_x=$frame_x main_y=$frame_y main_w=$frame_w main_h=$frame_h
  geometry "$help"
  want_x=$((main_x + (main_w - frame_w) / 2)) want_y=$((main_y + (main_h - frame_h) / 2))
  # openbox's frames and Wine's differ by a few pixels (e2e_program.sh).
  off_x=$((frame_x - want_x)) off_y=$((frame_y - want_y))
  [ "${off_x#-}" -le 4 ] && [ "${off_y#-}" -le 4 ] ||
    fail "at $percent %, the help window's frame is at $frame_x,$frame_y (${frame_w}x$frame_h), not centred at $want_x,$want_y"
  ok "at $percent %, the help window is centred over the main window (${off_x},${off_y} from the centre)"

  board_shot "$shots/with-help-$dpi.png" "$w" "$h" 6
  start_popup
  geometry "$popup"
  # The designed place in the program's pixels, on the screen in device pixels: the main window's
  # frame, plus the popup's place times the scale, plus the board's shift from its designed place.
  dx=$((board_x - main_client_x - $(awk -v s="$scale" -v n="$board_design_left" 'BEGIN {printf "%d", n * s + 0.5}')))
  dy=$((board_y - main_client_y - $(awk -v s="$scale" -v n="$board_design_top" 'BEGIN {printf "%d", n * s + 0.5}')))
  want_x=$((main_x + $(awk -v s="$scale" -v n="${mode_panel[0]}" 'BEGIN {printf "%d", n * s + 0.5}') + dx))
  want_y=$((main_y + $(awk -v s="$scale" -v n="${mode_panel[1]}" 'BEGIN {printf "%d", n * s + 0.5}') + dy))
  # Wine's caption of the maximised main window, at this scale, ends below openbox's title bar
  # (e2e_program.sh: 26 pixels at 100 %).
  off_x=$((frame_x - want_x)) off_y=$((frame_y - want_y))
  limit_y=$(awk -v s="$scale" 'BEGIN {printf "%d", 34 * s + 0.5}')
  [ "${off_x#-}" -le 8 ] && [ "${off_y#-}" -le "$limit_y" ] ||
    fail "at $percent %, Start's popup frame is at $frame_x,$frame_y, not at its designed place $want_x,$want_y"
  ok "at $percent %, Start opens 'Mode Settings' at its designed place $want_x,$want_y (here ${off_x},${off_y} from it)"
  close_popup

  board_shot "$shots/windows-$dpi.png" "$w" "$h" 6
  if [ "$dpi" = 192 ]; then
    differing=$(compare -metric AE "$shots/linux-$dpi.png" "$shots/windows-$dpi.png" null: 2>&1)
    [ "$differing" = 0 ] ||
      fail "at $percent %, the board differs from the Linux program's at QT_SCALE_FACTOR=$scale in $differing pixels"
    ok "at $percent %, the board's ${w}x$h pixels, highlights included, equal the Linux program's at QT_SCALE_FACTOR=$scale"
  else
    # At a fractional scale the twin is scaled down smoothly, and the two programs' boards differ in
    # the samples (about 30 dB apart): they are compared by their detail, the spread of their
    # Laplacian. The plain photograph enlarged to 150 % has about 62 % of the twin's scaled down.
    detail() {
      convert "$1" -colorspace gray -define convolve:scale='!' -morphology Convolve Laplacian:0 \
        -format '%[fx:standard_deviation]' info:
    }
    linux_detail=$(detail "$shots/linux-$dpi.png") windows_detail=$(detail "$shots/windows-$dpi.png")
    awk -v l="$linux_detail" -v w="$windows_detail" 'BEGIN {exit !(w >= 0.9 * l)}' ||
      fail "at $percent %, the board is blurred: detail $windows_detail against the Linux program's $linux_detail at QT_SCALE_FACTOR=$scale"
    ok "at $percent %, the board's ${w}x$h pixels are as sharp as the Linux program's at QT_SCALE_FACTOR=$scale (detail $windows_detail against $linux_detail)"
  fi

  exit_from_file_menu "$main"
  settings_pid=
  ok "at $percent %, File, Exit ends the program with exit code 0"
done
echo "$passed passed, 0 failed"
