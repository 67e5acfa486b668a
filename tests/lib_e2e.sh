# SPDX-License-Identifier: MIT
# Shared steps of the end-to-end checks: start the real program, find its windows, wait for its end.
# Sourced by the e2e_*.sh scripts; needs DISPLAY with a window manager, xdotool and xprop.

fail() { echo "FAIL: $*" >&2; exit 1; }

# start_settings BIN: starts the program in the background; sets settings_pid.
start_settings() {
  "$1" >"${TMPDIR:-/tmp}/settings-e2e.$$.log" 2>&1 &
  settings_pid=$!
}

# find_window NAME-REGEX [SECONDS]: prints the id of the first visible window so named, or fails.
find_window() {
  local name=$1 limit=${2:-20} id
  for _ in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$settings_pid" 2>/dev/null || fail "the program ended before a window named $name appeared"
    sleep 0.1
  done
  fail "no visible window named $name within ${limit}s"
}

# count_windows NAME-REGEX: the number of visible windows so named.
count_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# wait_exit [SECONDS]: waits for the program to end and sets exit_code, or fails.
wait_exit() {
  local limit=${1:-10}
  for _ in $(seq $((limit * 10))); do
    if ! kill -0 "$settings_pid" 2>/dev/null; then
      wait "$settings_pid"
      exit_code=$?
      return 0
    fi
    sleep 0.1
  done
  kill "$settings_pid" 2>/dev/null
  fail "the program did not end within ${limit}s"
}

# focus WINDOW-ID: activates the window and waits until it has the keyboard.
focus() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
  sleep 0.3
}

# start_accessibility_bus: starts the AT-SPI accessibility bus in the current D-Bus session and waits
# until it answers; sets bus_pid.
a11y_bus_launcher=/usr/libexec/at-spi-bus-launcher
start_accessibility_bus() {
  local ask=(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
  "$a11y_bus_launcher" --launch-immediately >/dev/null 2>&1 &
  bus_pid=$!
  for _ in $(seq 100); do
    "${ask[@]}" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "the accessibility bus did not start"
}

# close_main_window WINDOW-ID: closes the main window as its close box does (the window manager's
# close request, Alt+F4) and fails unless the program then ends with exit code 0.
close_main_window() {
  focus "$1"
  xdotool key --clearmodifiers alt+F4
  wait_exit 10
  [ "$exit_code" -eq 0 ] || fail "closing the main window ended the program with exit code $exit_code"
  settings_pid=
}

# exit_from_file_menu WINDOW-ID: chooses File, Exit with the keyboard in the main window and fails
# unless the program then ends with exit code 0.
exit_from_file_menu() {
  open_menu "$1" alt+f >/dev/null || exit 1
  xdotool key e
  wait_exit 10
  [ "$exit_code" -eq 0 ] || fail "File, Exit ended the program with exit code $exit_code"
  settings_pid=
}

# visible_windows: the ids of every visible window, sorted.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | LC_ALL=C sort; }

# is_visible WINDOW-ID: whether the window is mapped and viewable.
is_visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# wait_gone WINDOW-ID [SECONDS]: waits until the window is no longer visible; fails otherwise.
wait_gone() {
  local limit=${2:-5}
  for _ in $(seq $((limit * 10))); do
    is_visible "$1" || return 0
    sleep 0.1
  done
  return 1
}

# wait_new_popup VISIBLE-BEFORE [SECONDS]: prints the id of a visible window without a frame (a menu, a
# dropped-down list) that is not in the list VISIBLE-BEFORE, once one shows; returns 1 if none does.
wait_new_popup() {
  local before=$1 limit=${2:-5} id
  for _ in $(seq $((limit * 10))); do
    for id in $(LC_ALL=C comm -13 <(printf '%s\n' "$before") <(visible_windows)); do
      if xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# open_menu WINDOW-ID KEY: focuses the window, presses the key (alt+ a menu's mnemonic) and prints the
# menu window that opens, once it shows, so that the next key reaches the menu and not the window.
# The key is pressed again if no menu shows within 5 s; fails after three tries.
open_menu() {
  local before id
  for _ in 1 2 3; do
    focus "$1"
    before=$(visible_windows)
    xdotool key --clearmodifiers "$2"
    if id=$(wait_new_popup "$before" 5); then
      echo "$id"
      return 0
    fi
  done
  fail "$2 opened no menu"
}

# geometry WINDOW-ID: sets client_x, client_y, client_w, client_h, the window's own area on the screen
# (xwininfo's absolute position), and frame_x, frame_y, frame_w, frame_h, its outer bounds with the
# frame that the window manager declares in _NET_FRAME_EXTENTS (none for a window without a frame).
# (xdotool getwindowgeometry is no help here: it adds the window's offset inside its frame to its
# position once more.)
geometry() {
  local info extents l=0 r=0 t=0 b=0
  info=$(xwininfo -id "$1" 2>/dev/null) || fail "window $1 does not exist"
  client_x=$(awk '/Absolute upper-left X:/ {print $NF}' <<<"$info")
  client_y=$(awk '/Absolute upper-left Y:/ {print $NF}' <<<"$info")
  client_w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  client_h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
  if [[ $extents =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]]; then
    l=${BASH_REMATCH[1]} r=${BASH_REMATCH[2]} t=${BASH_REMATCH[3]} b=${BASH_REMATCH[4]}
  fi
  frame_x=$((client_x - l)) frame_y=$((client_y - t))
  frame_w=$((client_w + l + r)) frame_h=$((client_h + t + b))
}

# first_not_white PICTURE WxH+X+Y x|y [FROM]: along a strip of the picture (one pixel high for x, one
# wide for y), the first place from FROM (0 by default) whose pixel is not white, counted in the strip;
# nothing when all of it is white.
first_not_white() {
  local field=1
  [ "$3" = y ] && field=2
  convert "$1" -crop "$2" +repage txt:- |
    awk -F'[,:]' -v f="$field" -v from="${4:-0}" 'NR > 1 && $f >= from && !/#FFFFFF/ {print $f; exit}'
}

# pixels WINDOW-ID X,Y...: captures the window's content and prints the colour of each point, in the
# window's own coordinates, as "r,g,b" (0 to 255), one a line.
pixels() {
  local id=$1 shot format='' point x y
  shift
  shot=${TMPDIR:-/tmp}/settings-e2e.$$.png
  import -window "$id" "$shot" 2>/dev/null || fail "could not capture window $id"
  for point in "$@"; do
    x=${point%,*} y=${point#*,}
    format+="%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]\n"
  done
  convert "$shot" -format "$format" info:
  rm -f "$shot"
}

# wait_frame WINDOW-ID X,Y,W,H [SECONDS]: waits until the window's outer bounds are those, or fails.
wait_frame() {
  local limit=${3:-5}
  for _ in $(seq $((limit * 10))); do
    geometry "$1"
    [ "$frame_x,$frame_y,$frame_w,$frame_h" = "$2" ] && return 0
    sleep 0.1
  done
  fail "window $1 has its frame at $frame_x,$frame_y,$frame_w,$frame_h, not at $2"
}

# wait_settled WINDOW-ID [SECONDS]: waits until the window's bounds have stayed the same for half a
# second (the window manager may move a new window more than once); leaves them in geometry's
# variables.
wait_settled() {
  local limit=${2:-5} last='' now stable=0
  for _ in $(seq $((limit * 10))); do
    geometry "$1"
    now="$frame_x,$frame_y,$frame_w,$frame_h"
    if [ "$now" = "$last" ]; then stable=$((stable + 1)); else stable=0; last=$now; fi
    [ "$stable" -ge 5 ] && return 0
    sleep 0.1
  done
  fail "the bounds of window $1 did not settle within ${limit} s (last $now)"
}

# move_window WINDOW-ID X Y: moves the window to X,Y as a person drags it (xdotool windowmove: the
# window manager takes X,Y as the frame's or as the window's own top-left corner) and waits until it
# has stayed there for a second. A window centred over the main window is centred again while the
# program waits for the window manager's frames (longer on a busy machine), which can undo a move
# made meanwhile: the move is then made again. Fails if it never stays.
move_window() {
  for _ in $(seq 10); do
    xdotool windowmove "$1" "$2" "$3"
    for _ in $(seq 20); do
      geometry "$1"
      [ "$frame_x,$frame_y" = "$2,$3" ] || [ "$client_x,$client_y" = "$2,$3" ] && break
      sleep 0.1
    done
    sleep 1
    geometry "$1"
    [ "$frame_x,$frame_y" = "$2,$3" ] || [ "$client_x,$client_y" = "$2,$3" ] && return 0
  done
  fail "window $1 did not stay at $2,$3 (its frame is at $frame_x,$frame_y)"
}
