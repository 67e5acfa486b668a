#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a Wayland session without any X server (GNOME's mutter with --no-x11), started
# as the session starts programs (WAYLAND_DISPLAY set, no DISPLAY, no QT_QPA_PLATFORM): it runs on
# Wayland and says in one line on standard error that the compositor places the popups; its main
# window is maximised and shows the board; hovering a mode highlight opens a popup and leaving closes
# it; closing the window ends it with exit code 0. The session is a nested mutter drawn into a
# private Xvfb, so that its picture is taken and its pointer and keys driven from there.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib_e2e.sh"
source "$here/lib_desktop.sh"
bin=$1
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
board_w=600 board_h=574
mode_highlight=(108 95 62 111)

shot=${TMPDIR:-/tmp}/waylandonly-e2e.$$
log=$shot.log
trap 'kill ${settings_pid:-} ${xvfb_pid:-} 2>/dev/null; desktop_stop; [ -n "${KEEP:-}" ] || rm -f "$shot".*' EXIT

# The host X server: the display number given in HOST_DISPLAY, else the first free one.
if [ -n "${HOST_DISPLAY:-}" ]; then
  Xvfb "$HOST_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$HOST_DISPLAY
else
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$shot.display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$shot.display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$shot.display")
fi
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "the host X server did not start"

desktop_start_gnome --nested --no-x11 || fail "the GNOME session did not start"
[ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] || fail "the session is not Wayland alone"
host=$desktop_host_display
on_host() { DISPLAY=$host "$@"; }

# picture NAME: the whole session as drawn on the host.
picture() { on_host import -window root "$shot.$1.png" 2>/dev/null || fail "could not photograph the session"; }
# colour NAME X Y: "r,g,b" of a point of a picture.
colour() { convert "$shot.$1.png" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:; }
# changed A B GEOMETRY: the number of pixels that differ between two pictures within GEOMETRY.
changed() {
  convert "$shot.$1.png" -crop "$3" +repage "$shot.a.png"
  convert "$shot.$2.png" -crop "$3" +repage "$shot.b.png"
  compare -metric AE "$shot.a.png" "$shot.b.png" null: 2>&1 | awk 'NR == 1 {print int($1)}'
}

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
sleep 2 # the help window opens by itself
picture start
for point in "10 1010" "1270 1010" "1270 120" "10 120"; do
  [ "$(colour start $point)" = 255,255,255 ] || fail "the main window does not cover the screen at $point: not maximised"
done

# The board: found on the picture as the first pixel that is not the window's white along a row and a
# column through it; its middle is the green of the board.
board_x=$(convert "$shot.start.png" -crop 1280x1+0+560 txt:- | awk -F'[,:]' 'NR > 1 && $1 > 20 && !/#FFFFFF/ {print $1; exit}')
board_y=$(convert "$shot.start.png" -crop 1x1024+$((board_x + 300))+100 txt:- | awk -F'[,:]' 'NR > 1 && !/#FFFFFF/ {print $2 + 100; exit}')
[ -n "$board_x" ] && [ -n "$board_y" ] || fail "no board on the main window"
[ "$board_x" -eq $(((1280 - board_w) / 2 + 3)) ] || [ "$board_x" -eq $(((1280 - board_w) / 2)) ] ||
  fail "the board is not centred across the screen (left edge at $board_x)"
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
# The compositor places the popup: anywhere on the screen but the board, where only the highlights'
# looks change. It is seen as a large change of the picture beside the board.
beside="$((board_x - 10))x1024+0+0"
# slide FROM TO: moves the pointer along the highlight's row in steps of 4 pixels.
slide() {
  for x in $(seq "$1" $(($2 > $1 ? 4 : -4)) "$2"); do
    on_host xdotool mousemove "$x" "$y"
    sleep 0.01
  done
}
# beside_board CHANGED LIMIT: waits up to 5 s until the picture beside the board differs from the one
# before the hover in more pixels than LIMIT (CHANGED "more") or fewer ("fewer"); returns 1 if not.
beside_board() {
  local count
  for _ in $(seq 25); do
    sleep 0.2
    kill -0 "$settings_pid" 2>/dev/null || { wait "$settings_pid"; fail "the program ended with exit code $?: $(cat "$log")"; }
    picture now
    count=$(changed before now "$beside")
    if [ "$1" = more ]; then [ "$count" -gt "$2" ] && return 0; else [ "$count" -lt "$2" ] && return 0; fi
  done
  return 1
}
middle=$((board_x + mode_highlight[0] + mode_highlight[2] / 2))
slide $((board_x - 60)) "$middle"
beside_board more 10000 || fail "hovering the mode highlight opened no popup"
ok "hovering a mode highlight opens a popup"
slide "$middle" $((board_x - 60))
beside_board fewer 1000 || fail "leaving the mode highlight did not close its popup"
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
