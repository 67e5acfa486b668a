#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start, pressed in the help window right after start-up, opens the "Mode Settings" popup at the mode
# panel's place on the main window (moved as the board picture moved to be centred) and at the size
# the panel gives it, in every one of many fresh starts of the real program while CPU-bound loads
# compete with it: the window manager frames the new popup at a different moment in each start, and
# the popup must come out the same whatever Qt saw of the frame on the way. The same at a scale
# factor of 1.5, where sizes and the place are scaled (or the place kept on the screen).
set -uo pipefail
source "$(dirname "$0")/lib_e2e.sh"
bin=$1
starts=${STARTS:-20}

# The window's declared layout: the board picture's designed place and size, the mode panel's place
# in the window's client area, and the popup's client size that the mode panel gives.
board_design_left=142 board_design_top=74 board_w=600 board_h=574
panel_left=320 panel_top=248
popup_client_w=225 popup_client_h=318

loads=()
cleanup() {
  [ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null
  for pid in "${loads[@]}"; do kill "$pid" 2>/dev/null; done
}
trap cleanup EXIT
for _ in 1 2; do
  sh -c 'while :; do :; done' &
  loads+=($!)
done

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')

# scaled VALUE SCALE: VALUE (logical pixels) in device pixels, as Qt rounds it.
scaled() { awk -v v="$1" -v s="$2" 'BEGIN { x = v * s; printf "%d", (x < 0 ? -int(-x + 0.5) : int(x + 0.5)) }'; }
# logical VALUE SCALE: VALUE (device pixels) in logical pixels, rounded.
logical() { awk -v v="$1" -v s="$2" 'BEGIN { x = v / s; printf "%d", int(x + 0.5) }'; }

# one_start SCALE: starts the program, presses Start as soon as the help window shows, waits until
# the popup's bounds have settled and checks them; ends the program.
one_start() {
  local scale=$1 main help popup last='' now stable=0 want_x want_y w_l h_l board_left board_top tol
  xdotool mousemove 1 1
  QT_SCALE_FACTOR=$scale start_settings "$bin"
  main=$(find_window '^Setup$') || exit 1
  help=$(find_window '^Instructions for Settings utility$' 10) || exit 1
  focus "$help"
  xdotool key Return
  popup=$(find_window '^Mode Settings$' 5) || exit 1
  # Settled: the same bounds seen over half a second (the wrong place came after the right one).
  for _ in $(seq 50); do
    geometry "$popup"
    now="$frame_x,$frame_y $client_w,$client_h"
    if [ "$now" = "$last" ]; then stable=$((stable + 1)); else stable=0; last=$now; fi
    [ "$stable" -ge 5 ] && break
    sleep 0.1
  done
  [ "$stable" -ge 5 ] || fail "the popup's bounds did not settle within 5 s (last $now)"
  local popup_frame_x=$frame_x popup_frame_y=$frame_y popup_frame_w=$frame_w popup_frame_h=$frame_h
  local popup_w=$client_w popup_h=$client_h

  [ "$popup_w,$popup_h" = "$(scaled $popup_client_w "$scale"),$(scaled $popup_client_h "$scale")" ] ||
    fail "at scale $scale the popup's client area is ${popup_w}x$popup_h, not $popup_client_w x $popup_client_h scaled"

  # The designed place in the program's (logical) pixels, kept on the (logical) screen.
  geometry "$main"
  w_l=$(logical "$frame_w" "$scale") h_l=$(logical "$frame_h" "$scale")
  board_left=$(((w_l - board_w) / 2)) board_top=$(((h_l - board_h) / 2))
  want_x=$((panel_left + board_left - board_design_left)) want_y=$((panel_top + board_top - board_design_top))
  local screen_l_w screen_l_h outer_l_w outer_l_h
  screen_l_w=$(logical "$screen_w" "$scale") screen_l_h=$(logical "$screen_h" "$scale")
  outer_l_w=$(logical "$popup_frame_w" "$scale") outer_l_h=$(logical "$popup_frame_h" "$scale")
  if [ "$want_x" -lt 0 ]; then want_x=0; elif [ $((want_x + outer_l_w)) -gt "$screen_l_w" ]; then want_x=$((screen_l_w - outer_l_w)); fi
  if [ "$want_y" -lt 0 ]; then want_y=0; elif [ $((want_y + outer_l_h)) -gt "$screen_l_h" ]; then want_y=$((screen_l_h - outer_l_h)); fi
  want_x=$(scaled "$want_x" "$scale") want_y=$(scaled "$want_y" "$scale")
  # At a fractional scale the frame and the maximised window are whole device pixels whose logical
  # sizes Qt rounds: one device pixel either way is the scaled place.
  tol=0
  [[ $scale == *.* ]] && tol=1
  local dx=$((popup_frame_x - want_x)) dy=$((popup_frame_y - want_y))
  [ "${dx#-}" -le "$tol" ] && [ "${dy#-}" -le "$tol" ] ||
    fail "at scale $scale the popup's frame is at $popup_frame_x,$popup_frame_y, not at $want_x,$want_y"

  kill "$settings_pid" 2>/dev/null
  wait "$settings_pid" 2>/dev/null
  settings_pid=''
}

for scale in 1 1.5; do
  for i in $(seq "$starts"); do
    one_start "$scale"
  done
  echo "ok: at scale $scale, $starts fresh starts under load open the popup at its place and size"
done
echo "2 passed, 0 failed"
