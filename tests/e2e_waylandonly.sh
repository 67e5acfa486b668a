#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a Wayland session without any X server (GNOME's mutter with --no-x11), started
# as the session starts programs (WAYLAND_DISPLAY set, no DISPLAY, no QT_QPA_PLATFORM): it runs on
# Wayland and says in one line on standard error that the compositor places the popups; its main
# window is maximised and shows the board, and the help window opens by itself; hovering a mode
# highlight opens its Mode Settings popup and leaving closes it; closing the window ends it with exit
# code 0. The session is a nested mutter drawn into a private Xvfb, so that its picture is taken and
# its pointer and keys driven from there. The windows are told apart by what they draw: the help
# window by its text box, the Mode Settings popup by its panel's jumpers.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib_e2e.sh"
source "$here/lib_desktop.sh"
bin=$1
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
board_w=600 board_h=574
mode_highlight=(108 95 62 111)
# mutter draws no frames round Wayland windows, so Qt draws its own: a border of 3 pixels round the
# client area, under a title bar.
decoration=3
# The help window's text box: a frame of #B8B8B8 round its text, as wide as the window's client
# area (488 pixels on this 1280x1024 screen, as on X11).
help_box_w=488
# The Mode Settings panel's jumpers (two three-pin and ten two-pin): 26 pins, each a 6x6 yellow dot.
mode_pins=26

shot=${TMPDIR:-/tmp}/waylandonly-e2e.$$
log=$shot.log
trap 'kill ${settings_pid:-} ${xserver_pid:-} 2>/dev/null; desktop_stop; [ -n "${KEEP:-}" ] || rm -f "$shot".*' EXIT

# The host X server: the display number given in HOST_DISPLAY, else the first free one.
source "$here/../tools/xserver.sh"
xserver_start 1280x1024 /dev/null "${HOST_DISPLAY:-}" || fail "the host X server did not start"

desktop_start_gnome --nested --no-x11 || fail "the GNOME session did not start"
[ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] || fail "the session is not Wayland alone"
host=$desktop_host_display
on_host() { DISPLAY=$host "$@"; }

# picture NAME: the whole session as drawn on the host.
picture() { on_host import -window root "$shot.$1.png" 2>/dev/null || fail "could not photograph the session"; }
# colour NAME X Y: "r,g,b" of a point of a picture.
colour() { convert "$shot.$1.png" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:; }
# pieces NAME COLOUR MIN-AREA: the bounding boxes (WxH+X+Y) of the connected areas of exactly COLOUR
# in a picture that have at least MIN-AREA pixels, one a line.
pieces() {
  convert "$shot.$1.png" -fill black +opaque "$2" -fill white -opaque "$2" \
    -define connected-components:verbose=true -define connected-components:area-threshold="$3" \
    -connected-components 8 null: | awk '$NF == "srgb(255,255,255)" {print $2}'
}
# help_box NAME: the help window's text box on a picture (WxH+X+Y), or nothing.
help_box() { pieces "$1" '#B8B8B8' 100 | awk -F'[x+]' -v w="$help_box_w" '$1 == w && $2 >= 100' | head -n 1; }
# mode_pins NAME: the number of jumper pins on a picture, and the width they span.
mode_pins() { pieces "$1" '#FFFF00' 20 | awk -F'[x+]' '$1 == 6 && $2 == 6 {n++; if (!n0++ || $3 < lo) lo = $3; if ($3 + 6 > hi) hi = $3 + 6} END {print n + 0, hi - lo}'; }

"$bin" >"$log" 2>&1 &
settings_pid=$!
# Started: the main window is drawn (the window's white at the bottom corners, not the empty black
# of the session) and the help window has come.
for _ in $(seq 100); do
  sleep 0.2
  kill -0 "$settings_pid" 2>/dev/null || fail "the program ended: $(cat "$log")"
  picture start
  [ "$(colour start 10 1010)" = 255,255,255 ] && [ "$(colour start 1270 1010)" = 255,255,255 ] && break
done
# The help window opens by itself once the guide is idle.
box=''
for _ in $(seq 50); do
  picture start
  box=$(help_box start)
  [ -n "$box" ] && break
  sleep 0.2
done
[ -n "$box" ] || fail "the help window did not open: no text box ${help_box_w} pixels wide framed in #B8B8B8 on the screen"
ok "the help window opens by itself, its text box at $box"
for point in "10 1010" "1270 1010" "1270 120" "10 120"; do
  [ "$(colour start $point)" = 255,255,255 ] || fail "the main window does not cover the screen at $point: not maximised"
done
# Qt's own border, left and right of the maximised window's client area.
for x in 0 $((decoration - 1)) $((1280 - decoration)) 1279; do
  [ "$(colour start $x 1010)" = 239,239,239 ] || fail "no border drawn by Qt at column $x: $(colour start $x 1010)"
done

# The board: found on the picture as the first pixel that is not the window's white along a row and a
# column through it; its middle is the green of the board.
board_x=$(first_not_white "$shot.start.png" 1280x1+0+560 x 21)
board_y=$(first_not_white "$shot.start.png" 1x1024+$((board_x + 300))+100 y)
[ -n "$board_y" ] && board_y=$((board_y + 100))
[ -n "$board_x" ] && [ -n "$board_y" ] || fail "no board on the main window"
# The board is centred across the window's outer bounds, its frame included (here the whole width of
# the screen), and placed in the client area, which starts after Qt's border: 3 + (1280 - 600) / 2.
[ "$board_x" -eq $((decoration + (1280 - board_w) / 2)) ] ||
  fail "the board's left edge is at $board_x, not at $((decoration + (1280 - board_w) / 2)): not centred across the window"
IFS=, read -r r g b < <(convert "$shot.start.png" -crop 200x200+$((board_x + 200))+$((board_y + 187)) -scale '1x1!' \
  -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)
[ "$g" -gt "$r" ] && [ "$g" -gt "$b" ] || fail "the middle of the board is not green ($r,$g,$b)"
ok "the guide starts on Wayland alone, maximised, showing the board at $board_x,$board_y"

notices=$(grep -c 'compositor places the popups' "$log")
[ "$notices" -eq 1 ] && grep -q 'no X server' "$log" ||
  fail "standard error does not say once that the compositor places the popups: $(cat "$log")"
ok "one line on standard error: $(grep 'compositor places the popups' "$log")"

# Hover. A nested mutter passes the pointer's motion on once it has had a button: a click on the
# window's white first, where a click does nothing.
on_host xdotool mousemove 1200 1000 click 1
y=$((board_y + mode_highlight[1] + mode_highlight[3] / 2))
on_host xdotool mousemove $((board_x - 60)) "$y"
sleep 1
picture before
read -r pins _ < <(mode_pins before)
[ "$pins" -eq 0 ] || fail "jumper pins on the screen before the hover: $pins"
# The compositor places the popup anywhere on the screen: it is found by its panel's jumpers.
# slide FROM TO: moves the pointer along the highlight's row in steps of 4 pixels.
slide() {
  for x in $(seq "$1" $(($2 > $1 ? 4 : -4)) "$2"); do
    on_host xdotool mousemove "$x" "$y"
    sleep 0.01
  done
}
# mode_popup PINS: waits up to 5 s until the screen shows PINS jumper pins (the Mode Settings panel's
# all, within its width of 225 pixels; or 0); returns 1 if not.
mode_popup() {
  local span
  for _ in $(seq 25); do
    sleep 0.2
    kill -0 "$settings_pid" 2>/dev/null || { wait "$settings_pid"; fail "the program ended with exit code $?: $(cat "$log")"; }
    picture now
    read -r pins span < <(mode_pins now)
    [ "$pins" -eq "$1" ] && { [ "$1" -eq 0 ] || [ "$span" -le 225 ]; } && return 0
  done
  return 1
}
middle=$((board_x + mode_highlight[0] + mode_highlight[2] / 2))
slide $((board_x - 60)) "$middle"
mode_popup "$mode_pins" || fail "hovering the mode highlight opened no Mode Settings popup: $pins jumper pins on the screen, not $mode_pins"
ok "hovering a mode highlight opens the Mode Settings popup, its $mode_pins jumper pins on the screen"
slide "$middle" $((board_x - 60))
mode_popup 0 || fail "leaving the mode highlight did not close its popup: $pins jumper pins still on the screen"
ok "leaving the highlight closes the popup"

# Closing the main window (the compositor's Alt+F4 on the window that has the keyboard).
on_host xdotool mousemove 1200 1000 click 1
sleep 0.3
on_host xdotool key alt+F4
wait_exit 10
[ "$exit_code" -eq 0 ] || fail "closing the main window ended the program with exit code $exit_code"
settings_pid=''
ok "closing the main window ends the program with exit code 0"
echo "$passed passed, 0 failed"
