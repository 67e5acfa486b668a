#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on the X server: one maximised window captioned "Setup"; File, Exit chosen from the
# keyboard ends it with exit code 0, and so does closing the window from its frame.
set -uo pipefail
source "$(dirname "$0")/lib_e2e.sh"
bin=$1

# File, Exit from the keyboard.
start_settings "$bin"
main=$(find_window '^Setup$')
sleep 1
[ "$(count_windows '^Setup$')" -eq 1 ] || fail "more than one window captioned Setup"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT || fail "the main window is not maximised"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "the main window is not maximised"
exit_from_file_menu "$main"
echo "ok: File, Exit ends the program with exit code 0"

# The window's close box (the window manager's close request).
start_settings "$bin"
main=$(find_window '^Setup$')
sleep 1
close_main_window "$main"
echo "ok: closing the window ends the program with exit code 0"
echo "2 passed, 0 failed"
