#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's pictures of the real program on an X server, as a user sees it:
#   docs/mainwindow.png   the main window with the board after start-up (help window closed)
#   docs/mainwindow@2x.png  the same at two device pixels per pixel (QT_SCALE_FACTOR=2 on a
#                         2560x2048 screen of its own): the photograph's twin and the highlights
#   docs/highlights.png   one spot of the board in its three looks: normal, hover, pinned
#   docs/mode-popup.png   the mode popup in "RS 485 Two Wire Mode-TERM", set by clicking the jumpers
#   docs/help.png         the help window
#   docs/support.png      the technical support window
#   docs/jumpers.png      the jumper demo (tools/jumper_demo.cpp): both jumper kinds in every state
#   docs/jumper-card-window.png  the Jumper Card window (Ctrl+P), channel C set to RS 485 Four Wire Mode-TERM
#   docs/jumper-card.png  a card written by --card, rendered from the PDF with pdftoppm
#   docs/mainwindow-<language>.png  the board and the mode popup that hovering a mode spot opens, in
#                         Japanese, Simplified Chinese, French and Spanish (the README's gallery)
#
#   tools/screenshots.sh [BUILD_DIR]      (default build/)
#
# Uses the X server in DISPLAY when set (a window manager must run there), otherwise its own Xvfb at
# 1280x1024 with openbox. Needs xdotool, xwininfo and ImageMagick (tools/setup-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup-deps.sh
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target Settings jumper-demo >/dev/null

source tools/xserver.sh
cleanup() { kill ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-} ${openbox_pid:-} ${xserver_pid:-} 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  xserver_start 1280x1024 /dev/null || { echo "screenshots: the X server did not start" >&2; exit 1; }
  openbox_start /dev/null || { echo "screenshots: the window manager did not start" >&2; exit 1; }
  xvfb_pid=$xserver_pid wm_pid=$openbox_pid
fi
export QT_QPA_PLATFORM=xcb

window() { # NAME-REGEX: waits for the visible window so named and prints its id
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "screenshots: no window named $1" >&2
  exit 1
}
gone() { for _ in $(seq 50); do [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0; sleep 0.1; done; }
origin() { # WINDOW-ID: the screen position of the window's client area, "x y"
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'
}
click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
grab() { import -window root "$1"; }

"$build/app/Settings" >/dev/null 2>&1 &
app_pid=$!
main=$(window '^Setup$')
help=$(window '^Instructions for Settings utility$')
sleep 0.5
import -window "$help" -frame docs/help.png 2>/dev/null || import -window "$help" docs/help.png
xdotool windowactivate --sync "$help"
xdotool key --clearmodifiers alt+F4
gone '^Instructions for Settings utility$'
xdotool mousemove 5 1000
sleep 0.5
grab docs/mainwindow.png

# The board's place on the screen: centred on the main window's outer size; its top edge is found in
# the picture (the first row that is not white at its left end after the white below the menu bar).
read -r cx cy < <(origin "$main")
read -r outer_w outer_h < <(xwininfo -id "$main" -frame | awk '/^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print w, h }')
board_x=$((cx + (outer_w - 600) / 2))
board_y=$(convert docs/mainwindow.png -crop "1x$((outer_h - cy))+$((board_x + 5))+$cy" +repage txt:- |
  awk -F'[ ,:]+' 'NR > 1 && !found { if ($0 ~ /#FFFFFF/) white = 1; else if (white) { print $2; found = 1 } }')
board_y=$((cy + board_y))

# One LED spot in its three looks: normal; hovered with its popup open and active (the brightest);
# pinned by a click while another window is active.
spot_x=$((board_x + 522 + 30)) spot_y=$((board_y + 239 + 33))
crop="130x100+$((board_x + 487))+$((board_y + 222))"
look() { # SCREENSHOT CAPTION OUT
  convert "$1" -crop "$crop" +repage -background white -fill black -font DejaVu-Sans -pointsize 11 \
    label:"$2" -gravity center -append "$3"
}
look docs/mainwindow.png "normal" /tmp/look-normal.png
xdotool mousemove "$spot_x" "$spot_y"
sleep 0.8
grab /tmp/hover.png
look /tmp/hover.png "hover: popup open" /tmp/look-hover.png
click_at "$spot_x" "$spot_y"
xdotool mousemove 5 1000
click_at 5 1000
sleep 0.8
grab /tmp/pinned.png
look /tmp/pinned.png "pinned, popup inactive" /tmp/look-pinned.png
convert /tmp/look-normal.png /tmp/look-hover.png /tmp/look-pinned.png -bordercolor white -border 6 +append \
  docs/highlights.png
led=$(window '^LED info$')
xdotool windowactivate --sync "$led"
xdotool key --clearmodifiers alt+F4
gone '^LED info$'

# The mode popup, opened and pinned by a click on a mode spot; RX closes the two-wire group, TERM
# adds the termination: "RS 485 Two Wire Mode-TERM".
click_at $((board_x + 108 + 31)) $((board_y + 95 + 55))
xdotool mousemove 5 1000
popup=$(window '^Mode Settings$')
sleep 0.5
read -r px py < <(origin "$popup")
click_at $((px + 168 + 17)) $((py + 72 + 8))
click_at $((px + 168 + 17)) $((py + 88 + 8))
xdotool mousemove 5 1000
sleep 0.5
import -window "$popup" -frame docs/mode-popup.png 2>/dev/null || import -window "$popup" docs/mode-popup.png

# The support window from the Help menu.
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+h
sleep 0.4
xdotool key t
tech=$(window '^Technical Support$')
sleep 0.4
import -window "$tech" -frame docs/support.png 2>/dev/null || import -window "$tech" docs/support.png

# The Jumper Card window from Ctrl+P in the main window; channel C's list (Alt+C) set to the mode
# above the last, RS 485 Four Wire Mode-TERM.
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+p
card=$(window '^Jumper Card$')
xdotool windowactivate --sync "$card"
sleep 0.4
xdotool key --clearmodifiers alt+c
xdotool key End Up
sleep 1
import -window "$card" -frame docs/jumper-card-window.png 2>/dev/null || import -window "$card" docs/jumper-card-window.png
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# A card from the terminal, as a picture of its PDF.
"$build/app/Settings" --card /tmp/jumper-card.pdf --channel "B=RS 422 Mode" --channel "C=RS 485 Four Wire Mode-TERM" \
  --channel "D=RS 485 Two Wire Mode"
pdftoppm -r 90 -png -singlefile /tmp/jumper-card.pdf /tmp/jumper-card
convert /tmp/jumper-card.png -bordercolor '#999999' -border 1 docs/jumper-card.png
rm -f /tmp/jumper-card.pdf /tmp/jumper-card.png

# The jumper demo in its window.
"$build/tools/jumper-demo" >/dev/null 2>&1 &
app_pid=$!
demo=$(window '^Jumper demo$')
sleep 0.5
import -window "$demo" -frame docs/jumpers.png 2>/dev/null || import -window "$demo" docs/jumpers.png
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# The board with the hovered mode popup in other languages, as a desktop in that language starts the
# guide (LANG only); the windows are found by their captions in the language's catalogue.
caption() { python3 tools/catalogue_text.py "translations/settings_$1.ts" "$2" "$3"; }
titled() { # CAPTION: waits for the program's visible window so named (its UTF-8 _NET_WM_NAME) and prints its id
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
      [ "$(LC_ALL=C.UTF-8 xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$1\"" ] &&
        { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  echo "screenshots: no window named $1" >&2
  exit 1
}
gallery=()
for language in ja:ja_JP.UTF-8 zh_CN:zh_CN.UTF-8 fr:fr_FR.UTF-8 es:es_ES.UTF-8; do
  code=${language%%:*}
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=${language#*:} "$build/app/Settings" >/dev/null 2>&1 &
  app_pid=$!
  main=$(titled "$(caption "$code" MainForm Setup)")
  help=$(titled "$(caption "$code" THelpForm 'Instructions for Settings utility')")
  sleep 0.5
  xdotool windowactivate --sync "$help"
  xdotool key --clearmodifiers alt+F4
  for _ in $(seq 50); do xwininfo -id "$help" 2>/dev/null | grep -q IsViewable || break; sleep 0.1; done
  # The board is where it was in English (board_x, board_y above): the window is laid out alike.
  xdotool mousemove $((board_x + 108 + 31)) $((board_y + 95 + 55))
  popup=$(titled "$(caption "$code" MainForm/BoardImage1/ModeHighlight0 'Mode Settings')")
  sleep 0.8
  grab /tmp/language.png
  # The board and the popup with its frame, and a margin round both.
  read -r px py pw ph < <(xwininfo -id "$popup" -frame | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print x, y, w, h }')
  left=$((board_x < px ? board_x : px)) top=$((board_y < py ? board_y : py))
  right=$((board_x + 600 > px + pw ? board_x + 600 : px + pw)) bottom=$((board_y + 574 > py + ph ? board_y + 574 : py + ph))
  convert /tmp/language.png -crop "$((right - left + 20))x$((bottom - top + 20))+$((left - 10))+$((top - 10))" +repage \
    "docs/mainwindow-$code.png"
  gallery+=("docs/mainwindow-$code.png")
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  xdotool mousemove 5 1000
done
rm -f /tmp/language.png

# The main window at two device pixels per pixel, on a screen twice the size of the one above.
xserver_start 2560x2048 /dev/null || { echo "screenshots: the second X server did not start" >&2; exit 1; }
openbox_start /dev/null || { echo "screenshots: the second window manager did not start" >&2; exit 1; }
QT_SCALE_FACTOR=2 "$build/app/Settings" >/dev/null 2>&1 &
app_pid=$!
window '^Setup$' >/dev/null
help=$(window '^Instructions for Settings utility$')
sleep 0.5
xdotool windowactivate --sync "$help"
xdotool key --clearmodifiers alt+F4
gone '^Instructions for Settings utility$'
xdotool mousemove 10 2000
sleep 0.5
grab docs/mainwindow@2x.png
echo "screenshots: docs/mainwindow.png docs/mainwindow@2x.png docs/highlights.png docs/mode-popup.png docs/help.png"\
  "docs/support.png docs/jumpers.png docs/jumper-card-window.png docs/jumper-card.png ${gallery[*]}"
