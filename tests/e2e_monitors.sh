#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The popups and the help window follow the main window, on GNOME's compositor (headless) with two
# 1280x1024 monitors side by side and the guide on X11 through its Xwayland (its own choice when the
# session offers both), in four fresh starts:
#   - maximised on the first monitor, Start opens the mode popup exactly where it always has: the mode
#     panel's place on the window, moved as far as the board picture moved to be centred;
#   - maximised on the second monitor, F1 brings the help window, left open on the first monitor,
#     centred over the main window; the popup's frame is at its place on the main window, whose frame
#     starts at the second monitor's corner; F1 shows the help window hidden by Start centred there,
#     and once the user has moved it on that monitor, F1 leaves it where it is;
#   - not maximised and moved on the first monitor, the popup's first showing is at its place relative
#     to the main window's frame; moved by the user, closed, and shown again from the menu after the
#     main window moved, it keeps the place the user gave it;
#   - not maximised in the second monitor's bottom right corner, the popup, which would reach past the
#     monitor's right and bottom edges, ends at them: kept on the second monitor, not pulled back onto
#     the first.
set -uo pipefail
here=$(dirname "$0")
source "$here/lib_e2e.sh"
source "$here/lib_desktop.sh"
bin=$1
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }

# The window's declared layout: the board picture's designed place and size, and the mode panel's
# place in the window's client area.
board_design_left=142 board_design_top=74 board_w=600 board_h=574
panel_left=320 panel_top=248
monitor_w=1280 monitor_h=1024

trap '[ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null; desktop_stop' EXIT
desktop_start_gnome --monitors 2 || fail "the GNOME session did not start"
# The guide starts as the session starts programs, with no QT_QPA_PLATFORM: its own choice takes X11
# (through Xwayland) when the session offers both.
read -r desktop_w desktop_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
[ "$desktop_w,$desktop_h" = "$((2 * monitor_w)),$monitor_h" ] ||
  fail "the desktop is ${desktop_w}x$desktop_h, not two ${monitor_w}x$monitor_h monitors side by side"

# designed_place MAIN-ID: sets want_x, want_y: the mode popup's place for the main window as it is
# now, the mode panel's place on the window from the window's outer top-left corner, moved as far as
# the board picture moved to be centred on the window's outer bounds.
designed_place() {
  geometry "$1"
  want_x=$((frame_x + panel_left + (frame_w - board_w) / 2 - board_design_left))
  want_y=$((frame_y + panel_top + (frame_h - board_h) / 2 - board_design_top))
}

# start: a fresh start of the program; sets main and help (shown by itself, on the first monitor).
start() {
  start_settings "$bin"
  main=$(find_window '^Setup$') || exit 1
  help=$(find_window '^Instructions for Settings utility$' 20) || exit 1
  wait_frame "$main" "0,0,$monitor_w,$monitor_h" 10
}

# unmaximise_to MAIN-ID X Y W H [settle]: gives the main window its normal state, then moves its frame to X,Y
# and makes it W by H pixels outside; with "settle" after them, it waits for whatever bounds the
# window then keeps instead (leaving them in geometry's variables).
unmaximise_to() {
  /usr/bin/python3 "$here/wm_maximize.py" "$1" off || fail "could not ask for the normal state"
  for _ in $(seq 50); do
    xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED || break
    sleep 0.1
  done
  xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED && fail "the main window stayed maximised"
  geometry "$1"
  local extra_w=$((frame_w - client_w)) extra_h=$((frame_h - client_h))
  xdotool windowsize "$1" $(($4 - extra_w)) $(($5 - extra_h))
  xdotool windowmove "$1" "$2" "$3"
  if [ "${6:-}" = settle ]; then wait_settled "$1"; else wait_frame "$1" "$2,$3,$4,$5"; fi
}

# start_popup: Start in the help window; sets popup, waits until its bounds settle.
start_popup() {
  focus "$help"
  xdotool key Return
  popup=$(find_window '^Mode Settings$' 5) || exit 1
  wait_settled "$popup"
}

# Maximised on the first monitor: the popup where it has always been.
start
designed_place "$main"
[ "$want_x,$want_y" = "518,399" ] || fail "the designed place on the first monitor is $want_x,$want_y, not 518,399"
start_popup
[ "$frame_x,$frame_y" = "518,399" ] || fail "maximised on the first monitor, the popup is at $frame_x,$frame_y, not 518,399"
ok "maximised on the first monitor, Start opens the popup at 518,399 as before"
exit_from_file_menu "$main"

# help_centred_on_second WHAT: waits until the help window's bounds settle and fails unless it is
# centred on the second monitor.
help_centred_on_second() {
  wait_settled "$help"
  local centre_x=$((monitor_w + (monitor_w - frame_w) / 2)) centre_y=$(((monitor_h - frame_h) / 2))
  [ "$frame_x,$frame_y" = "$centre_x,$centre_y" ] ||
    fail "$1 shows the help window at $frame_x,$frame_y (${frame_w}x$frame_h), not centred on the second monitor at $centre_x,$centre_y"
}

# Maximised on the second monitor: the help window, still open on the first monitor, comes over the
# main window when F1 asks for it; the popup at its place on the main window there.
start
wait_settled "$help"
[ "$frame_x" -lt "$monitor_w" ] || fail "the help window opened at $frame_x,$frame_y, not on the first monitor"
xdotool windowmove "$main" $((monitor_w + 100)) 100
wait_frame "$main" "$monitor_w,0,$monitor_w,$monitor_h"
focus "$main"
xdotool key F1
help_centred_on_second "F1, with the help window left on the first monitor,"
ok "F1 brings the help window left on the first monitor over the main window on the second"
designed_place "$main"
start_popup
[ "$frame_x,$frame_y" = "$want_x,$want_y" ] ||
  fail "maximised on the second monitor, the popup is at $frame_x,$frame_y, not at $want_x,$want_y"
[ "$want_x,$want_y" = "$((monitor_w + 518)),399" ] || fail "the designed place is $want_x,$want_y"
ok "maximised on the second monitor, Start opens the popup at $want_x,$want_y"
# The help window was hidden by Start; F1 shows it again, centred on the second monitor.
focus "$main"
xdotool key F1
help=$(find_window '^Instructions for Settings utility$' 5) || exit 1
help_centred_on_second "F1"
ok "F1 shows the help window centred on the second monitor"
# Moved by the user on the main window's monitor, it stays where it was put when F1 asks again.
# (Where the window manager puts the frame for xdotool's move is taken as the user's place.)
centred="$frame_x,$frame_y"
xdotool windowmove "$help" $((monitor_w + 60)) 80
wait_settled "$help"
moved="$frame_x,$frame_y"
[ "$moved" != "$centred" ] && [ "$frame_x" -ge "$monitor_w" ] ||
  fail "the help window did not move on the second monitor: it is at $moved"
focus "$main"
xdotool key F1
sleep 1
wait_settled "$help"
[ "$frame_x,$frame_y" = "$moved" ] ||
  fail "F1 moved the help window from where the user put it on the main window's monitor ($moved) to $frame_x,$frame_y"
ok "F1 leaves the help window where the user put it on the main window's monitor"
exit_from_file_menu "$main"

# Not maximised, moved on the first monitor: the first showing on the window; a popup shown again
# keeps the place it had.
start
unmaximise_to "$main" 250 120 1000 860
designed_place "$main"
start_popup
[ "$frame_x,$frame_y" = "$want_x,$want_y" ] ||
  fail "with the main window at 250,120, the popup is at $frame_x,$frame_y, not at $want_x,$want_y"
ok "not maximised at 250,120, Start opens the popup at $want_x,$want_y on the window"
xdotool windowmove "$popup" 700 500
wait_frame "$popup" "700,500,$frame_w,$frame_h"
focus "$popup"
xdotool key Escape
wait_gone "$popup" || fail "Escape did not close the popup"
xdotool windowmove "$main" 150 60
wait_frame "$main" "150,60,1000,860"
menu=$(open_menu "$main" alt+s) || exit 1
xdotool key Return
wait_gone "$menu" || fail "the Settings menu stayed open"
popup=$(find_window '^Mode Settings$' 5) || exit 1
wait_settled "$popup"
[ "$frame_x,$frame_y" = "700,500" ] || fail "shown again, the popup is at $frame_x,$frame_y, not at 700,500 where it was"
ok "shown again from the menu, the popup keeps the place the user gave it"
exit_from_file_menu "$main"

# Not maximised, asked to be small (200 x 300) in the second monitor's bottom right corner: the guide
# keeps the size that shows its heading and the whole board picture, and the compositor keeps a
# window that a program moves wholly on its monitor, so it stands in that corner at that size. The
# mode popup opens at its place on the board, on the second monitor, within its right and bottom
# edges, not pulled back onto the first (a place that reaches past a monitor's edges, which a window
# wholly on its monitor no longer gives, is held to them by tst_monitors).
start
unmaximise_to "$main" $((2 * monitor_w - 200)) $((monitor_h - 300)) 200 300 settle
[ "$frame_w" -ge "$board_w" ] && [ "$frame_h" -ge "$board_h" ] ||
  fail "asked for 200 x 300, the main window became ${frame_w}x$frame_h, smaller than the board picture"
[ $((frame_x + frame_w)),$((frame_y + frame_h)) = $((2 * monitor_w)),"$monitor_h" ] ||
  fail "the main window's frame ${frame_x},${frame_y},${frame_w}x$frame_h is not in the second monitor's corner"
ok "asked for 200 x 300, the main window keeps ${frame_w}x$frame_h in the second monitor's corner"
designed_place "$main"
start_popup
right=$((2 * monitor_w - frame_w)) bottom=$((monitor_h - frame_h))
want_x=$((want_x < right ? want_x : right)) want_y=$((want_y < bottom ? want_y : bottom))
[ "$frame_x,$frame_y" = "$want_x,$want_y" ] && [ "$frame_x" -ge "$monitor_w" ] ||
  fail "in the second monitor's corner, the popup is at $frame_x,$frame_y, not at $want_x,$want_y"
ok "in the second monitor's corner, Start opens the popup at $want_x,$want_y on that monitor"
exit_from_file_menu "$main"

echo "$passed passed, 0 failed"
