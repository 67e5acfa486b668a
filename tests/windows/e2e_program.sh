#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program under Wine, as its portable zip holds it (the executable with the DLLs and
# plugins beside it, nothing else on the search path), on the X server with its window manager:
# --version prints the version and exits 0; the program starts with its main window "Setup" maximised
# and the help window centred over it; Start opens "Mode Settings" at its designed place; hovering
# an LED highlight opens "LED info"; the board on the screen, highlights included, has the very pixels
# of the Linux program's; File, Exit ends it with exit code 0. Then started by a user whose Windows
# speaks Japanese: the main window and the mode popup that hovering a mode spot opens are Japanese
# (KEEP_SHOTS=1 keeps the picture of the screen, japanese.png, with the faces Wine's prefix maps).
#   e2e_program.sh BUILD-DIR [LINUX-SETTINGS]   (LINUX-SETTINGS: build/app/Settings by default)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib_e2e.sh"
build=$(cd "$1" && pwd)
linux_bin=${2:-$here/../../build/app/Settings}
run=$build/wine-run.sh
zip=$(ls "$build"/*-windows-x64.zip 2>/dev/null | head -n 1)
[ -n "$zip" ] || fail "no portable zip in $build"
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
export WINEPATH= # only the program's own folder, as on a user's machine
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
shots=${TMPDIR:-/tmp}/settings-windows-e2e.$$
mkdir -p "$shots"
trap '[ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null; [ -n "${KEEP_SHOTS:-}" ] || rm -rf "$shots"' EXIT
# The program as the portable zip holds it, unpacked into a folder of its own.
(cd "$shots" && cmake -E tar xf "$zip") || fail "could not unpack $zip"
exe=$shots/Settings/Settings.exe
[ -f "$exe" ] || fail "the zip holds no Settings/Settings.exe"

# The window's declared layout: the board picture's designed place and size, the mode panel's place,
# the LED highlight on the board.
board_design_left=142 board_design_top=74 board_w=600 board_h=574
mode_panel=(320 248)
led_highlight=(13 242 61 66)
help_name='^Instructions for Settings utility$'

version=$(sed -n 's/^project(SettingsGuide VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
out=$("$run" "$exe" --version 2>&1 | tr -d '\r')
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "Settings.exe --version ended with exit code $status"
[ "$out" = "Settings $version" ] || fail "Settings.exe --version printed '$out', not 'Settings $version'"
ok "Settings.exe --version prints 'Settings $version' and exits 0"

source "$here/lib_program.sh"

# The Linux program's board, for the comparison below.
[ -x "$linux_bin" ] || fail "no Linux program at $linux_bin to compare with"
start "$linux_bin"
start_popup
close_popup
board_shot "$shots/linux.png" "$board_w" "$board_h" 3
stop

start "$run" "$exe"
ok "the program starts from the folder its zip unpacks to, with nothing else on the search path"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
  xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "the main window is not maximised"
ok "the main window 'Setup' is maximised"

geometry "$main"
main_x=$frame_x main_y=$frame_y main_w=$frame_w main_h=$frame_h
geometry "$help"
want_x=$((main_x + (main_w - frame_w) / 2)) want_y=$((main_y + (main_h - frame_h) / 2))
# Under Wine the program knows its windows' frames by Wine's own window metrics, while openbox draws
# frames of its own a few pixels apart from them: centred within that difference.
[ "${frame_x#-}" -ge 0 ] && [ $((frame_x - want_x)) -le 3 ] && [ $((want_x - frame_x)) -le 3 ] &&
  [ $((frame_y - want_y)) -le 3 ] && [ $((want_y - frame_y)) -le 3 ] ||
  fail "the help window's frame is at $frame_x,$frame_y (${frame_w}x$frame_h), not centred at $want_x,$want_y"
ok "the help window is centred over the main window"

board_shot "$shots/with-help.png" "$board_w" "$board_h" 3 # where the board is, for the popup's place
start_popup
geometry "$popup"
dx=$((board_x - main_client_x - board_design_left)) dy=$((board_y - main_client_y - board_design_top))
want_x=$((main_x + mode_panel[0] + dx)) want_y=$((main_y + mode_panel[1] + dy))
# Wine draws a tool window's frame itself, inside the X window: the X window is the popup's frame.
# The program places it from the main window's frame as Wine has it, which is not openbox's: Wine's
# caption and borders of the maximised main window end 26 pixels below openbox's title bar, and the
# popup's own frame is Wine's too. So the place is held to within that difference here; the exact
# place is the Linux checks' (e2e_modepopup.sh, tests/tst_popupform.cpp under Wine).
off_x=$((frame_x - want_x)) off_y=$((frame_y - want_y))
[ "${off_x#-}" -le 8 ] && [ "${off_y#-}" -le 30 ] ||
  fail "Start's popup frame is at $frame_x,$frame_y, not at its designed place $want_x,$want_y"
ok "Start opens 'Mode Settings' at its designed place $want_x,$want_y (here ${off_x},${off_y} from it)"
close_popup

board_shot "$shots/windows.png" "$board_w" "$board_h" 3
differing=$(compare -metric AE "$shots/linux.png" "$shots/windows.png" null: 2>&1)
[ "$differing" = 0 ] || fail "the board differs from the Linux program's in $differing pixels"
ok "the board's ${board_w}x$board_h pixels, highlights included, equal the Linux program's"

y=$((board_y + led_highlight[1] + led_highlight[3] / 2))
xdotool mousemove --sync $((board_x - 20)) "$y"
for x in $(seq $((board_x - 16)) 4 $((board_x + led_highlight[0] + led_highlight[2] / 2))); do
  xdotool mousemove "$x" "$y"
  sleep 0.01
done
led=$(find_window '^LED info$' 10) || exit 1
ok "hovering an LED highlight opens 'LED info'"
xdotool mousemove --sync 1 1
wait_gone "$led" || fail "'LED info' stayed open after the mouse left its highlight"

exit_from_file_menu "$main"
ok "File, Exit ends the program with exit code 0"

# Japanese, the Windows user interface language, which Wine takes from the locale: compiled into a
# folder of the check's own (the machine may have no locales but C). The captions are the
# catalogue's, read from _NET_WM_NAME in UTF-8.
localedef -i ja_JP -f UTF-8 "$shots/ja_JP.UTF-8" 2>/dev/null || [ -f "$shots/ja_JP.UTF-8/LC_CTYPE" ] ||
  fail "localedef could not compile ja_JP.UTF-8"
catalogue() { python3 "$here/../../tools/catalogue_text.py" "$here/../../translations/settings_ja.ts" "$@"; }
titled() { # CAPTION [SECONDS]: the visible window so named
  local id
  for _ in $(seq $((${2:-60} * 5))); do
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      [ "$(LC_ALL=C.UTF-8 xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$1\"" ] &&
        { echo "$id"; return 0; }
    done
    sleep 0.2
  done
  fail "no visible window named $1"
}
xdotool mousemove 1 1
LOCPATH=$shots LANG=ja_JP.UTF-8 "$run" "$exe" >"$shots/program.log" 2>&1 &
settings_pid=$!
main=$(titled "$(catalogue MainForm Setup)") || exit 1
help=$(titled "$(catalogue THelpForm 'Instructions for Settings utility')") || exit 1
sleep 1
focus "$help"
xdotool key --clearmodifiers alt+F4
wait_gone "$help" || fail "the Japanese help window did not close"
xdotool mousemove $((board_x + 108 + 31)) $((board_y + 95 + 55))
titled "$(catalogue MainForm/BoardImage1/ModeHighlight0 'Mode Settings')" 10 >/dev/null || exit 1
sleep 1
import -window root "$shots/japanese.png" 2>/dev/null
ok "in Japanese: the main window $(catalogue MainForm Setup), and hovering a mode spot opens $(catalogue MainForm/BoardImage1/ModeHighlight0 'Mode Settings')"
xdotool mousemove 1 1
exit_from_file_menu "$main"
echo "$passed passed, 0 failed"
