#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program started with LANG=de_DE.UTF-8: window captions, the menu bar and the popups are
# German, and the screen reader's view (a11y_check.py in German: names from the German texts, a
# German mode name typed into the mode list selects its mode and moves both jumper sets).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
source "$here/lib_e2e.sh"

# As a German desktop starts it: no LANGUAGE list, the locale in LANG.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=de_DE.UTF-8

out=$("$bin" --help) || fail "--help failed"
grep -q '^Aufruf: ' <<<"$out" || fail "--help is not German: $out"
echo "ok: --help speaks German"

# The windows on the X server, by their German captions.
xdotool mousemove 1 1
start_settings "$bin"
main=$(find_window '^Einrichtung$') || exit 1
find_window '^Anleitung zum Einstellungsprogramm$' >/dev/null || exit 1
echo "ok: the main window is Einrichtung, the help window Anleitung zum Einstellungsprogramm"
# The support window through the German Help menu: Alt+H opens Hilfe, T its Technischer Support.
open_menu "$main" alt+h >/dev/null || exit 1
xdotool key t
find_window '^Technischer Support$' >/dev/null || exit 1
echo "ok: Hilfe, Technischer Support opens the window Technischer Support"
close_main_window "$main"
echo "ok: the German main window closes with exit code 0"

# The accessibility tree and the mode list, read and used as a screen reader does.
A11Y_LANGUAGE=de exec bash "$here/e2e_accessibility.sh" "$bin"
