#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's windows on a screen of 1.5 and of 2 device pixels per pixel (QT_SCALE_FACTOR on
# the X server): the help window opens by itself, whole on the screen and centred across the main
# window; its Start button opens the "Mode Settings" popup at the mode panel's place, moved as far as
# the board picture moved to be centred, all in pixels times the scale (never at the screen's
# corner), with the client area of the popup's layout times the scale; the technical support window
# shows its whole client area times the scale. Positions may differ from the exact product by the
# rounding of the window manager's frame, which is in device pixels, to whole pixels: 2 device pixels.
set -uo pipefail
source "$(dirname "$0")/lib_e2e.sh"
bin=$1
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
trap '[ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null' EXIT

board_design_left=142 board_design_top=74 board_w=600 board_h=574
panel_left=320 panel_top=248
popup_client_w=225 popup_client_h=318 # the mode panel 225 by 209, memo 58, buttons and status bar
tech_client_w=305 tech_client_h=122

# times SCALE N: N times the scale, rounded; near A B TOLERANCE: whether |A - B| <= TOLERANCE.
times() { awk -v s="$1" -v n="$2" 'BEGIN { printf "%d", n * s + (n < 0 ? -0.5 : 0.5) }'; }
near() { local d=$(($1 - $2)); [ "${d#-}" -le "$3" ]; }

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
xdotool mousemove 1 1
for scale in 1.5 2; do
  export QT_SCALE_FACTOR=$scale
  start_settings "$bin"
  unset QT_SCALE_FACTOR
  main=$(find_window '^Setup$') || exit 1
  help=$(find_window '^Instructions for Settings utility$' 10) || exit 1
  # The window manager may move and size a new window more than once, later on a busy machine.
  wait_settled "$main"
  main_x=$frame_x main_y=$frame_y main_w=$frame_w main_h=$frame_h
  wait_settled "$help"
  [ "$frame_x" -ge 0 ] && [ "$frame_y" -ge 0 ] && [ $((frame_x + frame_w)) -le "$screen_w" ] &&
    [ $((frame_y + frame_h)) -le "$screen_h" ] ||
    fail "at $scale the help window ($frame_x,$frame_y ${frame_w}x$frame_h) is not whole on the screen"
  near $((2 * frame_x + frame_w)) $((2 * main_x + main_w)) 4 ||
    fail "at $scale the help window ($frame_x, width $frame_w) is not centred across the main window ($main_x, width $main_w)"
  ok "at $scale the help window opens whole on the screen, centred across the main window"

  # The board picture is centred on the main window's outer size in the program's own pixels.
  outer_w=$(awk -v w="$main_w" -v s="$scale" 'BEGIN { printf "%d", w / s + 0.5 }')
  outer_h=$(awk -v h="$main_h" -v s="$scale" 'BEGIN { printf "%d", h / s + 0.5 }')
  board_left=$(((outer_w - board_w) / 2)) board_top=$(((outer_h - board_h) / 2))
  want_x=$(times "$scale" $((panel_left + board_left - board_design_left)))
  want_y=$(times "$scale" $((panel_top + board_top - board_design_top)))
  focus "$help"
  xdotool key Return
  popup=$(find_window '^Mode Settings$' 5) || exit 1
  wait_settled "$popup" # the frame arrives just after the popup shows; it is placed again then
  near "$frame_x" "$want_x" 2 && near "$frame_y" "$want_y" 2 ||
    fail "at $scale the popup's frame is at $frame_x,$frame_y, not at $want_x,$want_y"
  near "$client_w" "$(times "$scale" $popup_client_w)" 1 && near "$client_h" "$(times "$scale" $popup_client_h)" 1 ||
    fail "at $scale the popup's client area is ${client_w}x$client_h, not $popup_client_w by $popup_client_h times $scale"
  ok "at $scale Start opens the mode popup at $want_x,$want_y with a client area of ${client_w}x$client_h"

  open_menu "$main" alt+h >/dev/null || exit 1
  xdotool key t
  tech=$(find_window '^Technical Support$' 5) || exit 1
  wait_settled "$tech"
  near "$client_w" "$(times "$scale" $tech_client_w)" 1 && near "$client_h" "$(times "$scale" $tech_client_h)" 1 ||
    fail "at $scale the support window's client area is ${client_w}x$client_h, not $tech_client_w by $tech_client_h times $scale"
  [ "$frame_x" -ge 0 ] && [ "$frame_y" -ge 0 ] && [ $((frame_x + frame_w)) -le "$screen_w" ] &&
    [ $((frame_y + frame_h)) -le "$screen_h" ] ||
    fail "at $scale the support window ($frame_x,$frame_y ${frame_w}x$frame_h) is not whole on the screen"
  ok "at $scale the support window shows its whole client area, ${client_w}x$client_h"

  close_main_window "$main"
done
echo "$passed passed, 0 failed"
