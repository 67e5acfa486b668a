#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a GNOME session (mutter) and a KDE session (KWin), both Wayland sessions with
# Xwayland, started as such a session starts programs: DISPLAY and WAYLAND_DISPLAY both set,
# XDG_SESSION_TYPE=wayland, no QT_QPA_PLATFORM, Qt's Wayland plugin installed. The guide must choose
# X11 there and behave as it does on any X11 desktop, checked from outside through Xwayland: the
# main window maximised; in several fresh starts, the help window centred at its size as it shows
# itself and Start's "Mode Settings" popup at its designed place and size; hovering a mode and an LED
# highlight opens their popups at their places, leaving closes them, a click pins one; Escape closes
# a popup and F1 shows the help window centred at its size; a popup entered by moving into it from
# its highlight stays open on the way in, and closes when the pointer leaves through its title bar
# just past the whole window the window manager keeps for it (on GNOME with an invisible resize
# border round the frame it draws); another program's activated window comes above the help window;
# File, Exit ends with exit code 0.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib_e2e.sh"
source "$here/lib_desktop.sh"
bin=$1
starts=${STARTS:-3}
passed=0
ok() { echo "ok: [$session] $*"; passed=$((passed + 1)); }

# The window's declared layout: the board picture's designed place and size; the highlights on it
# (left, top, width, height on the board) and the panels their popups show (left, top on the window).
board_design_left=142 board_design_top=74 board_w=600 board_h=574
mode_highlight=(108 95 62 111) mode_panel=(320 248) mode_client=(225 318)
led_highlight=(13 242 61 66) led_panel=(8 216)
help_name='^Instructions for Settings utility$'

other_pid=''
trap 'kill ${settings_pid:-} ${other_pid:-} 2>/dev/null; desktop_stop' EXIT

# layout MAIN-ID: the board's place on the screen (board_x, board_y: centred on the main window's
# outer bounds, inside its client area) and where the popups' designs put them (the panel's place
# moved as far as the board moved from its design).
layout() {
  geometry "$1"
  local left=$(((frame_w - board_w) / 2)) top=$(((frame_h - board_h) / 2)) bar
  # The board sits below the menu bar: its top is where the client area's content starts. The
  # measure runs in a subshell, where fail ends only that subshell: its failure ends the check here.
  bar=$(menubar_height "$1") || exit 1
  board_x=$((client_x + left)) board_y=$((client_y + bar + top))
  dx=$((left - board_design_left)) dy=$((top - board_design_top))
}

# menubar_height MAIN-ID: the height of the menu bar, measured from the main window's picture (the
# first row below it that is the window's white). A window whose white starts higher than a line of
# captions could have (10 pixels) has no menu bar: that fails, as does a top without the white.
menubar_height() {
  local shot=${TMPDIR:-/tmp}/desktops-e2e.$$.png y
  import -window "$1" "$shot" 2>/dev/null || fail "[$session] could not capture the main window"
  y=$(convert "$shot" -crop 1x80+2+0 txt:- | awk -F'[,:]' '/#FFFFFF/ {print $2; exit}')
  rm -f "$shot"
  [ -n "$y" ] || fail "[$session] no menu bar found on the main window: none of its top 80 rows is its white"
  [ "$y" -ge 10 ] || fail "[$session] no menu bar on the main window: its white starts at row $y"
  echo "$y"
}

# start_guide: starts the program as the session does and waits for its main and help windows.
start_guide() {
  xdotool mousemove 1 1000 # nowhere near the board picture
  start_settings "$bin"
  main=$(find_window '^Setup$') || exit 1
  help=$(find_window "$help_name" 10) || exit 1
}

stop_guide() {
  kill "$settings_pid" 2>/dev/null
  wait "$settings_pid" 2>/dev/null
  settings_pid=''
}

# settled NAME-REGEX: waits for the visible window so named and until its id and bounds stay the
# same over half a second (Qt may replace a window's X window as it shows it); sets win to its id and
# geometry's values.
settled() {
  local last='' now stable=0
  win=$(find_window "$1" 5) || exit 1
  for _ in $(seq 50); do
    win=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$win" ] && xwininfo -id "$win" >/dev/null 2>&1; then
      geometry "$win"
      now="$win $frame_x,$frame_y $client_w,$client_h"
    else
      now=''
    fi
    if [ -n "$now" ] && [ "$now" = "$last" ]; then stable=$((stable + 1)); else stable=0; last=$now; fi
    [ "$stable" -ge 5 ] && return 0
    sleep 0.1
  done
  fail "[$session] the window $1 did not settle within 5 s (last: $now)"
}

# help_centred: whether the settled help window (geometry's values) has its outer bounds, frame
# included, centred on the screen with 488x221 inside; help_wrong says where it is otherwise.
help_centred() {
  local want_x=$(((screen_w - frame_w) / 2)) want_y=$(((screen_h - frame_h) / 2))
  help_wrong="the help window's frame is at $frame_x,$frame_y with ${client_w}x$client_h inside, not centred at $want_x,$want_y with 488x221"
  [ "$frame_x,$frame_y ${client_w}x$client_h" = "$want_x,$want_y 488x221" ]
}

# glide X Y [STEP]: moves the pointer there in steps of STEP pixels (4 unless given), as a hand does.
pointer_x=1 pointer_y=1000
glide() {
  local x=$pointer_x y=$pointer_y tx=$1 ty=$2 step=${3:-4} sx sy
  while [ "$x" -ne "$tx" ] || [ "$y" -ne "$ty" ]; do
    sx=$((tx - x)) sy=$((ty - y))
    [ "${sx#-}" -gt "$step" ] && sx=$((sx > 0 ? step : -step))
    [ "${sy#-}" -gt "$step" ] && sy=$((sy > 0 ? step : -step))
    x=$((x + sx)) y=$((y + sy))
    xdotool mousemove "$x" "$y"
    sleep 0.01
  done
  pointer_x=$tx pointer_y=$ty
}
jump() { xdotool mousemove "$1" "$2"; pointer_x=$1 pointer_y=$2; }

# window_bounds WINDOW-ID: the whole window the window manager keeps for it, the child of the root
# window that holds it, with any border it does not draw (outer_x, outer_y, outer_w, outer_h).
window_bounds() {
  local id=$1 parent
  while :; do
    parent=$(xwininfo -children -id "$id" 2>/dev/null | awk '/Parent window id:/ {print $4}')
    [ -n "$parent" ] || fail "[$session] window $1 went away"
    [ "$(xwininfo -children -id "$parent" | awk '/Parent window id:/ {print $4}')" = 0x0 ] && break
    id=$parent
  done
  local info
  info=$(xwininfo -id "$id")
  outer_x=$(awk '/Absolute upper-left X:/ {print $NF}' <<<"$info")
  outer_y=$(awk '/Absolute upper-left Y:/ {print $NF}' <<<"$info")
  outer_w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  outer_h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

# climb Y WINDOW-ID: moves the pointer straight up one pixel at a time to row Y, as one stream of
# moves; fails if the window was unmapped on the way (closed, even if it opened again).
climb() {
  local moves=() y watch=${TMPDIR:-/tmp}/desktops-e2e.$$.xev xev_pid
  for ((y = pointer_y - 1; y >= $1; y--)); do moves+=(mousemove "$pointer_x" "$y" sleep 0.01); done
  xev -id "$2" -event structure >"$watch" 2>/dev/null &
  xev_pid=$!
  sleep 0.2
  xdotool "${moves[@]}"
  pointer_y=$1
  sleep 0.2
  kill "$xev_pid" 2>/dev/null
  wait "$xev_pid" 2>/dev/null
  if grep -q UnmapNotify "$watch"; then
    rm -f "$watch"
    fail "[$session] the popup closed on the way up to row $1"
  fi
  rm -f "$watch"
}

# led_hover: onto the LED highlight from its left, at its middle (its popup overlaps its top edge, and
# a pointer there is in the popup as it opens), and waits for the popup (led).
led_hover() {
  local y=$((board_y + led_highlight[1] + led_highlight[3] / 2))
  glide $((board_x - 20)) "$y"
  glide $((board_x + led_highlight[0] + led_highlight[2] / 2)) "$y"
  settled '^LED info$'
  led=$win
}

check_session() {
  local i want_x want_y popup led other
  # Every start, the platform is the guide's own choice: the windows are X11 windows on Xwayland.
  for i in $(seq "$starts"); do
    start_guide
    if [ "$i" -eq 1 ]; then
      xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
        xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ ||
        fail "[$session] the main window is not maximised"
      geometry "$main"
      [ "$frame_x,$frame_y ${frame_w}x$frame_h" = "0,0 ${screen_w}x$screen_h" ] ||
        fail "[$session] the maximised main window's frame is at $frame_x,$frame_y ${frame_w}x$frame_h"
      ok "the guide runs on X11 through Xwayland, its main window maximised"
    fi
    # The help window's first showing, by itself at start-up, before its own frame is known and
    # sometimes before the main window's: centred with its frame, as F1 shows it later.
    settled "$help_name"
    help=$win
    help_centred || fail "[$session] start $i: $help_wrong"
    layout "$main"
    focus "$help"
    xdotool key Return
    settled '^Mode Settings$'
    popup=$win
    want_x=$((mode_panel[0] + dx)) want_y=$((mode_panel[1] + dy))
    [ "$frame_x,$frame_y ${client_w}x$client_h" = "$want_x,$want_y ${mode_client[0]}x${mode_client[1]}" ] ||
      fail "[$session] start $i: Start's popup frame is at $frame_x,$frame_y with ${client_w}x$client_h inside, not at $want_x,$want_y with ${mode_client[0]}x${mode_client[1]}"
    [ "$i" -eq "$starts" ] || stop_guide
  done
  ok "in $starts fresh starts, the help window shows centred at 488x221 by itself"
  ok "in $starts fresh starts, Start opens Mode Settings at $want_x,$want_y, ${mode_client[0]}x${mode_client[1]} inside"

  # Start hid the help window, which is out of the way of the hovering; Escape closes the popup.
  is_visible "$help" && fail "[$session] Start left the help window shown"
  focus "$popup"
  xdotool key Escape
  wait_gone "$popup" || fail "[$session] Escape did not close the popup"

  # Hover: the mode highlight's popup, then the LED highlight's, each at its place; leaving closes it.
  focus "$main"
  jump 1 1000
  glide $((board_x + mode_highlight[0] + mode_highlight[2] / 2)) $((board_y + mode_highlight[1] + mode_highlight[3] / 2))
  settled '^Mode Settings$'
  popup=$win
  [ "$frame_x,$frame_y" = "$((mode_panel[0] + dx)),$((mode_panel[1] + dy))" ] ||
    fail "[$session] hovering opened Mode Settings at $frame_x,$frame_y, not at $((mode_panel[0] + dx)),$((mode_panel[1] + dy))"
  glide $((board_x + mode_highlight[0] - 20)) $((board_y + mode_highlight[1] + mode_highlight[3] / 2))
  wait_gone "$popup" || fail "[$session] leaving the mode highlight did not close its popup"
  led_hover
  want_x=$((led_panel[0] + dx)) want_y=$((led_panel[1] + dy))
  [ "$frame_x,$frame_y" = "$want_x,$want_y" ] ||
    fail "[$session] hovering opened LED info at $frame_x,$frame_y, not at $want_x,$want_y"
  ok "hovering a mode and an LED highlight opens their popups at their places; leaving closes one"

  # A click pins the LED popup: it stays when the pointer leaves; Escape closes it.
  xdotool click 1
  glide $((board_x + 300)) $((board_y + 560))
  sleep 0.5
  is_visible "$led" || fail "[$session] the pinned LED popup closed when the pointer left the highlight"
  focus "$led"
  xdotool key Escape
  wait_gone "$led" || fail "[$session] Escape did not close the pinned LED popup"
  ok "a click pins a popup, which stays when the pointer leaves"

  # Into the LED popup from its highlight, straight up: the popup overlaps the highlight's top, and the
  # pointer crosses the border round its frame first. The move pins it; out through the title bar, it
  # stays to the last row of its window and closes one row above.
  jump 1 1000
  led_hover
  window_bounds "$led"
  climb $((client_y + client_h / 2)) "$led"
  climb "$outer_y" "$led"
  sleep 0.3
  is_visible "$led" || fail "[$session] the popup closed with the pointer on the top row of its window, $outer_y"
  jump "$pointer_x" $((outer_y - 1))
  wait_gone "$led" 2 || fail "[$session] the popup stayed open with the pointer above its window, at $pointer_x,$pointer_y"
  ok "a popup entered from its highlight stays, and closes as the pointer leaves through its title bar (window ${outer_w}x$outer_h at $outer_x,$outer_y, $((client_y - frame_y))-pixel bar)"

  # F1 on the main window shows the help window again, centred.
  focus "$main"
  xdotool key F1
  settled "$help_name"
  help=$win
  help_centred || fail "[$session] $help_wrong"
  ok "Escape closes a popup, F1 shows the help window centred at 488x221"

  # Another program's window, activated, comes above the help window.
  xmessage -title 'Another program' -geometry 300x100+400+400 'another program' 2>/dev/null &
  other_pid=$!
  for _ in $(seq 50); do
    other=$(xdotool search --onlyvisible --name '^Another program$' 2>/dev/null | head -n 1)
    [ -n "$other" ] && break
    sleep 0.1
  done
  [ -n "$other" ] || fail "[$session] the other program's window did not show"
  xdotool windowactivate --sync "$other" >/dev/null 2>&1
  sleep 0.5
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{for (i = 5; i <= NF; i++) print $i}')
  local help_at other_at
  help_at=$(grep -n -x "$(printf '0x%x' "$help")" <<<"$order" | cut -d: -f1)
  other_at=$(grep -n -x "$(printf '0x%x' "$other")" <<<"$order" | cut -d: -f1)
  [ -n "$help_at" ] && [ -n "$other_at" ] && [ "$other_at" -gt "$help_at" ] ||
    fail "[$session] the activated window of another program is not above the help window"
  kill "$other_pid"
  other_pid=''
  ok "another program's activated window comes above the help window"

  exit_from_file_menu "$main"
  ok "File, Exit ends the program with exit code 0"
}

for session in ${SESSIONS:-gnome kde}; do
  "desktop_start_$session" || fail "the $session session did not start"
  [ -n "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ] ||
    fail "the $session session does not offer both X11 and Wayland"
  read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
  check_session
  desktop_stop
done
echo "$passed passed, 0 failed"
