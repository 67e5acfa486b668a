#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The support windows of the real program on the X server: the help window opens by itself shortly
# after the main window; Help, "How to use this program" shows it (twice still gives one window);
# Help, "Technical Support" shows the support window beside it; Escape hides the support window; the
# program then ends with exit code 0 when its window is closed.
set -uo pipefail
source "$(dirname "$0")/lib_e2e.sh"
bin=$1
help_name='^Instructions for Settings utility$'
tech_name='^Technical Support$'
passed=0

start_settings "$bin"
main=$(find_window '^Setup$')
help=$(find_window "$help_name" 10)
[ "$(count_windows "$help_name")" -eq 1 ] || fail "more than one help window opened by itself"
echo "ok: the help window opens by itself"; passed=$((passed + 1))

# Hide it with the window manager's close request, then show it twice from the Help menu.
focus "$help"
xdotool key --clearmodifiers alt+F4
for _ in $(seq 50); do [ "$(count_windows "$help_name")" -eq 0 ] && break; sleep 0.1; done
[ "$(count_windows "$help_name")" -eq 0 ] || fail "closing the help window did not hide it"
kill -0 "$settings_pid" 2>/dev/null || fail "closing the help window ended the program"
for _ in 1 2; do
  open_menu "$main" alt+h >/dev/null || exit 1
  xdotool key o
  find_window "$help_name" 5 >/dev/null
done
sleep 0.5
[ "$(count_windows "$help_name")" -eq 1 ] || fail "How to use this program twice gave $(count_windows "$help_name") help windows"
echo "ok: How to use this program twice leaves one visible help window"; passed=$((passed + 1))

open_menu "$main" alt+h >/dev/null || exit 1
xdotool key t
tech=$(find_window "$tech_name" 5)
[ "$(count_windows "$help_name")" -eq 1 ] || fail "the help window went away when the support window opened"
echo "ok: Technical Support shows the support window beside the help window"; passed=$((passed + 1))

focus "$tech"
xdotool key --clearmodifiers Escape
for _ in $(seq 50); do [ "$(count_windows "$tech_name")" -eq 0 ] && break; sleep 0.1; done
[ "$(count_windows "$tech_name")" -eq 0 ] || fail "Escape did not hide the support window"
echo "ok: Escape hides the support window"; passed=$((passed + 1))

close_main_window "$main"
echo "ok: the program ends with exit code 0"; passed=$((passed + 1))
echo "$passed passed, 0 failed"
