#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The main window's menus and the mode popup of the real program on the X server, used as a person
# would: the menu bar holds File, Settings, Options and Help in that order, each opened by its
# mnemonic, and File holds Jumper Card and Exit with a separator between; the help window opens by itself and its Start button (Return)
# opens the "Mode Settings" popup pinned at the mode panel's place, moved as far as the board picture
# moved to be centred; the popup stays when the mouse leaves it; choosing "RS 485 Two Wire Mode" in
# its list puts the shunts on the drawn jumpers of that mode; Done closes it; File, Exit ends the
# program.
set -uo pipefail
source "$(dirname "$0")/lib_e2e.sh"
bin=$1
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }

# The window's declared layout: the board picture (left, top, width, height) and the mode panel's
# place in the window's client area.
board_design_left=142 board_design_top=74 board_w=600 board_h=574
panel_left=320 panel_top=248
# The drawn jumpers on the mode panel: role, set, left, top, width, height. Set 0 faces up, set 1 is
# the same block turned half a turn. In the popup the panel fills the top of the window from its
# top-left corner, so these are also positions in the popup window.
jumpers=(
  "mode 0 160 40 43 16" "TX 0 168 56 34 16" "RX 0 168 72 34 16" "TERM 0 168 88 34 16"
  "TxRx+ 0 168 104 34 16" "TxRx- 0 168 120 34 16"
  "mode 1 24 128 43 16" "TX 1 24 112 34 16" "RX 1 24 96 34 16" "TERM 1 24 80 34 16"
  "TxRx+ 1 24 64 34 16" "TxRx- 1 24 48 34 16"
)
# The mode list on the panel: left, top, width, height.
combo_left=8 combo_top=180 combo_w=209 combo_h=21
shunt=128,0,0 # a fitted shunt
bar=128,128,128 # the bare header where no shunt sits

# The points to look at and the colour each must show for a mode: the middle of every two-pin
# jumper, and both ends of each three-pin jumper, the one towards its "232" caption (left in set 0,
# right in set 1) and the other. Arguments: the mode jumper's end ("232" or "485") and the two-pin
# roles that are closed.
expected_points=() expected_colours=() labels=()
expect_mode() {
  local mode_end=$1 closed=" ${*:2} " j role set left top w h near far
  expected_points=() expected_colours=() labels=()
  for j in "${jumpers[@]}"; do
    read -r role set left top w h <<<"$j"
    if [ "$role" = mode ]; then
      near=$((left + 4)),$((top + h / 2)) far=$((left + w - 5)),$((top + h / 2))
      [ "$set" = 1 ] && { local t=$near; near=$far; far=$t; }
      expected_points+=("$near" "$far")
      if [ "$mode_end" = 232 ]; then expected_colours+=("$shunt" "$bar"); else expected_colours+=("$bar" "$shunt"); fi
      labels+=("mode jumper $set at its 232 end" "mode jumper $set at its 422/485 end")
    else
      expected_points+=("$((left + w / 2)),$((top + h / 2))")
      if [[ $closed == *" $role "* ]]; then expected_colours+=("$shunt"); else expected_colours+=("$bar"); fi
      labels+=("$role jumper $set")
    fi
  done
}

# wait_jumpers WINDOW-ID [SECONDS]: waits until the popup shows the expected colours; fails naming
# every point that differs.
wait_jumpers() {
  local id=$1 limit=${2:-5} i faults
  local -a got
  for _ in $(seq $((limit * 4))); do
    mapfile -t got < <(pixels "$id" "${expected_points[@]}")
    faults=''
    for i in "${!expected_points[@]}"; do
      [ "${got[$i]:-}" = "${expected_colours[$i]}" ] ||
        faults+=" ${labels[$i]} (${expected_points[$i]}): ${got[$i]:-none} instead of ${expected_colours[$i]};"
    done
    [ -z "$faults" ] && return 0
    sleep 0.25
  done
  fail "the drawn jumpers do not show the mode:$faults"
}

# The program must not outlive a failed check.
trap '[ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null' EXIT
xdotool mousemove 1 1 # nowhere near the board picture, whatever the last check left there
start_settings "$bin"
main=$(find_window '^Setup$') || exit 1
help=$(find_window '^Instructions for Settings utility$' 10) || exit 1
ok "the help window opens by itself"

# The menu bar: each mnemonic opens a menu below its title, so the titles' order is the order of the
# menus' left edges. Help holds two rows; File is one row shorter.
focus "$main"
declare -A menu_x menu_h
for key in f s o h; do
  menu=$(open_menu "$main" "alt+$key") || exit 1
  geometry "$menu"
  menu_x[$key]=$client_x menu_h[$key]=$client_h
  xdotool key Escape
  wait_gone "$menu" || fail "Escape did not close the menu of alt+$key"
done
[ "${menu_x[f]}" -lt "${menu_x[s]}" ] && [ "${menu_x[s]}" -lt "${menu_x[o]}" ] && [ "${menu_x[o]}" -lt "${menu_x[h]}" ] ||
  fail "the menus are not in the order File, Settings, Options, Help (left edges ${menu_x[f]}, ${menu_x[s]}, ${menu_x[o]}, ${menu_x[h]})"
ok "the menu bar holds File, Settings, Options, Help, each opened by its mnemonic"
# File: two rows as Help has, and a separator line between them.
[ "${menu_h[f]}" -gt "${menu_h[h]}" ] && [ "${menu_h[f]}" -lt $((menu_h[h] * 3 / 2)) ] ||
  fail "File's menu is not two rows and a separator high (File ${menu_h[f]} pixels, the two-row Help ${menu_h[h]})"
ok "File's menu is two rows and a separator high"

# Start in the help window opens the mode popup at the mode panel's place in the window, moved as the
# board picture moved from its declared place to the centre of the window's outer bounds.
geometry "$main"
board_left=$(((frame_w - board_w) / 2)) board_top=$(((frame_h - board_h) / 2))
want_x=$((panel_left + board_left - board_design_left)) want_y=$((panel_top + board_top - board_design_top))
focus "$help"
xdotool key Return
popup=$(find_window '^Mode Settings$' 5) || exit 1
geometry "$popup"
[ "$frame_x,$frame_y" = "$want_x,$want_y" ] ||
  fail "the popup's frame is at $frame_x,$frame_y, not at $want_x,$want_y (board centred at $board_left,$board_top)"
ok "Start opens the mode popup at $want_x,$want_y"

# Pinned: the mouse goes into the popup and out again, and the popup stays.
xdotool mousemove --sync $((client_x + client_w / 2)) $((client_y + 10))
xdotool mousemove --sync 1 1
for _ in 1 2 3 4 5; do
  sleep 0.1
  is_visible "$popup" || fail "the popup closed when the mouse left it"
done
ok "the popup stays when the mouse leaves it"

# The list: its drop-down button, then the third row of the seven in the dropped-down list. Before,
# the jumpers show the first mode, set when the window was created.
expect_mode 232
wait_jumpers "$popup"
before=$(visible_windows)
xdotool mousemove --window "$popup" $((combo_left + combo_w - 8)) $((combo_top + combo_h / 2)) click 1
list=$(wait_new_popup "$before" 5) || fail "the mode list did not drop down"
geometry "$list"
[ "$client_w" -ge "$combo_w" ] || fail "the dropped-down list is narrower ($client_w) than the list box"
xdotool mousemove --sync $((client_x + client_w / 2)) $((client_y + client_h * 5 / 14)) click 1
wait_gone "$list" || fail "the dropped-down list stayed open after a row was picked"
expect_mode 485 TX RX TxRx+ TxRx-
wait_jumpers "$popup"
ok "choosing RS 485 Two Wire Mode puts shunts on TX, RX, TxRx+ and TxRx- of both sets, none on TERM"

# Done, the button 58 by 25 pixels at 64 and 44 pixels from the right and bottom edges.
geometry "$popup"
xdotool mousemove --window "$popup" $((client_w - 64 + 29)) $((client_h - 44 + 12)) click 1
wait_gone "$popup" || fail "Done did not close the popup"
ok "Done closes the popup"

# File holds Exit: its mnemonic still ends the program.
menu=$(open_menu "$main" alt+f) || exit 1
xdotool key e
wait_exit 10
[ "$exit_code" -eq 0 ] || fail "File, Exit ended the program with exit code $exit_code"
ok "File, Exit ends the program with exit code 0"
echo "$passed passed, 0 failed"
