# SPDX-License-Identifier: MIT
# The steps that the checks of the Windows program's windows share (e2e_program.sh, e2e_scale.sh):
# sourced after tests/lib_e2e.sh, with shots (a folder of the check's) and help_name (the help
# window's caption as a pattern) set.

# start WHAT...: starts a program in the background (settings_pid), its output in program.log, and
# waits for its main window (main) and its help window (help).
start() {
  xdotool mousemove 1 1 # nowhere near the board picture
  "$@" >"$shots/program.log" 2>&1 &
  settings_pid=$!
  main=$(find_window '^Setup$' 90) || exit 1
  help=$(find_window "$help_name" 30) || exit 1
  sleep 1.5 # the help window is centred again once its frame is known
}

# stop: ends the program that start started.
stop() {
  kill "$settings_pid" 2>/dev/null
  wait "$settings_pid" 2>/dev/null
  settings_pid=
}

# board_shot FILE W H INSET: the board picture, W x H device pixels as the screen shows it, cut out
# of a picture of the main window (board_x, board_y: its place on the screen). The board is centred
# on the window's width below the menu bar, with white around it: found as the first pixels that
# are not white, going down a column INSET pixels inside its left edge (left of the caption above
# it) and then going right along a row INSET pixels inside it.
board_shot() {
  local file=$1 w=$2 h=$3 inset=$4 x0 top left
  geometry "$main"
  import -window "$main" "$shots/main.png" 2>/dev/null || fail "could not capture the main window"
  x0=$(((client_w - w) / 2 + inset))
  top=$(first_not_white "$shots/main.png" "1x$client_h+$x0+0" y 40)
  [ -n "$top" ] || fail "no board below the menu bar in column $x0 of the main window"
  left=$(first_not_white "$shots/main.png" "${client_w}x1+0+$((top + inset))" x)
  board_x=$((client_x + left)) board_y=$((client_y + top))
  main_client_x=$client_x main_client_y=$client_y
  import -window root -crop "${w}x${h}+${board_x}+${board_y}" +repage "$file" 2>/dev/null ||
    fail "could not capture the screen"
}

# start_popup: Start in the help window, which goes, and the mode popup that it opens (popup).
start_popup() {
  focus "$help"
  xdotool key Return
  popup=$(find_window '^Mode Settings$' 20) || exit 1
  wait_gone "$help" || fail "the help window stayed after Start"
  sleep 0.5
}

# close_popup: Escape in the mode popup, after which nothing covers the board.
close_popup() {
  focus "$popup"
  xdotool key Escape
  wait_gone "$popup" || fail "Escape did not close the popup"
}
