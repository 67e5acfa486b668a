#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a blind user hears: the screen reader Orca itself runs beside the real program, in a private
# D-Bus session with the AT-SPI bus, and writes what it would speak to its debug file (its
# "SPEECH OUTPUT:" lines; no speech server is needed). Real keys go to the program through the X
# server, as the user types them: Start in the help window, Down in the mode list, Tab to the jumpers,
# Space on one, Shift+Tab back to the mode jumper and Space on it through its three positions, which
# Orca says in words, Shift+Tab back to the list. After each key the check waits for what Orca says.
# On the way it reads the screen: a focused jumper has its focus mark, which goes once the focus
# leaves. Then the mode jumper and the sentences once more with the program in German.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
source "$here/lib_e2e.sh"
# In a sanitizer build, leaks are traced through Qt's frames too, so that the one Qt leaves while a
# screen reader listens for keys can be told apart by name (tests/lsan.supp).
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

command -v orca >/dev/null || fail "orca is missing (Debian package orca)"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (Debian package dbus)"
command -v unshare >/dev/null || fail "unshare is missing (Debian package util-linux)"
[ -x "$a11y_bus_launcher" ] || fail "$a11y_bus_launcher is missing (Debian package at-spi2-core)"

# Everything below runs in a D-Bus session of its own, ended with this script, and in a process
# namespace of its own: Orca started with --replace kills every other process named orca of the same
# user (a screen reader that the person running the tests relies on, or another run of this check),
# and without it Orca refuses to start beside one. In the namespace it sees only its own processes.
if [ -z "${SETTINGS_ORCA_SESSION:-}" ]; then
  export SETTINGS_ORCA_SESSION=1
  unshare --pid --fork --mount-proc true 2>/dev/null ||
    fail "no process namespace of its own (unshare needs root): Orca --replace would end every Orca of this user"
  exec timeout 240 unshare --pid --fork --mount-proc dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'kill ${settings_pid:-} ${orca_pid:-} ${bus_pid:-} 2>/dev/null; [ -n "${KEEP_ORCA_LOG:-}" ] || rm -rf "$work"' EXIT
start_accessibility_bus

# Orca with settings of its own (none: its defaults) and settings storage in memory, so that nothing
# of the user's is read or written. Without its speech server and braille display: it still writes
# what it would say, and a speech server that cannot start here can hold it up for minutes. Orca
# writes its debug file through a block buffer, so that a line can wait there for many more: it runs
# with that one file opened line by line instead, which is all the launcher below changes.
speech=$work/orca.debug
mkdir "$work/prefs"
GSETTINGS_BACKEND=memory /usr/bin/python3 -c '
import builtins, runpy, sys
debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
real_open = builtins.open
def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "b" not in mode:
        return real_open(file, mode, 1, *args[1:], **kwargs)
    return real_open(file, mode, *args, **kwargs)
builtins.open = open_line_buffered
sys.argv[0] = "orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
' --replace --user-prefs "$work/prefs" --disable speech --disable braille \
  --debug-file "$speech" >"$work/orca.log" 2>&1 &
orca_pid=$!

# spoken: the text of every SPEECH OUTPUT line from line $1 of the debug file on, one a line.
spoken() {
  tail -n "+$1" "$speech" 2>/dev/null | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'[[{].*$/\1/p"
}
# mark: the line where the next key's speech starts, the first one after those written so far (the
# file is written line by line, so its last line is whole).
mark() {
  local lines
  lines=$(wc -l <"$speech" 2>/dev/null) || lines=0
  echo $((lines + 1))
}
# hears WHAT REGEX [SECONDS]: waits until Orca has said something that matches REGEX (extended, in one
# SPEECH OUTPUT line) since the mark in $from; fails naming WHAT and showing what it did say.
hears() {
  local what=$1 regex=$2 limit=${3:-15}
  for _ in $(seq $((limit * 10))); do
    spoken "$from" | grep -Eq -- "$regex" && { echo "ok: $what"; return 0; }
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended ($work/orca.log: $(tail -n 3 "$work/orca.log"))"
    sleep 0.1
  done
  echo "Orca said since the key:" >&2
  spoken "$from" | sed 's/^/  /' >&2
  fail "$what: nothing matching /$regex/ within ${limit}s"
}
# press KEY...: sets the mark, then types the keys.
press() {
  from=$(mark)
  xdotool key --clearmodifiers "$@"
}

from=1
# Orca is ready once it listens to the accessibility bus.
for _ in $(seq 300); do
  grep -q "ORCA: Starting registry" "$speech" 2>/dev/null && break
  kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended ($work/orca.log: $(tail -n 3 "$work/orca.log"))"
  sleep 0.1
done
grep -q "ORCA: Starting registry" "$speech" 2>/dev/null || fail "Orca did not start within 30s"

xdotool mousemove 1 1 # away from the board picture: no popup opens by itself
# No switch for accessibility: the program finds the screen reader on the bus as any program does.
start_settings "$bin"
main=$(find_window '^Setup$') || exit 1
help=$(find_window '^Instructions for Settings utility$') || exit 1
hears "the help window opens with Orca on its Start button" "Start push button"

# The program is named by its human name; the captions are as they were.
grep -q "\[application | USB-PELLIX4 Settings Guide\]" "$speech" ||
  fail "Orca does not know the program as USB-PELLIX4 Settings Guide: $(grep -o '\[application | [^]]*\]' "$speech" | sort -u | tr '\n' ' ')"
grep -q "\[application | org\.usbpellix4" "$speech" && fail "Orca still names the program by its application id"
[ "$(xdotool getwindowname "$main")" = "Setup" ] || fail "the main window's caption changed"
echo "ok: Orca names the program USB-PELLIX4 Settings Guide; the main window's caption stays Setup"

focus "$help"
press space
popup=$(find_window '^Mode Settings$') || exit 1
hears "Start opens the popup and Orca says its title" "^Mode Settings dialog"
hears "Orca then says the mode list and its value" "^Mode .*combo box"
hears "... which is RS 232 Mode" "^RS 232 Mode"

press Down
hears "Down selects RS 422 Mode and Orca says which jumpers to close" \
  "^(notification )?RS 422 Mode: all two-pin jumpers open, mode jumper on the 422/485 side\.$"

# The mode jumper of set 0 (channels C / D) is the top one, at (160, 40) on the panel, 43 x 16.
jx=160 jy=40 jw=43 jh=16
edges="$((jx)),$((jy + jh / 2)) $((jx + jw - 1)),$((jy + jh / 2)) $((jx + jw / 2)),$((jy)) $((jx + jw / 2)),$((jy + jh - 1))"
# shellcheck disable=SC2086
unfocused=$(pixels "$popup" $edges)

press Tab
hears "Tab reaches the first jumper and Orca says its name, where its shunt sits and its role" \
  "^Mode jumper, channels C / D 422/485 side spin button\.$"
sleep 0.5
# shellcheck disable=SC2086
focused=$(pixels "$popup" $edges)
[ "$(sort -u <<<"$focused" | wc -l)" -eq 1 ] || fail "the focus mark is not one colour on all four sides: $focused"
[ "$focused" != "$unfocused" ] || fail "the focused jumper shows no focus mark: $(tr "\n" " " <<<"$focused")"
echo "ok: the focused jumper shows a focus mark on all four sides ($(head -n 1 <<<"$focused"))"

press Tab
hears "Tab goes on to the next jumper down: 485TX, not checked" "^485TX jumper, channels C / D.*check box.*not checked"

press space
hears "Space closes it and Orca says checked" "^checked"
hears "... and what the jumpers now show: the list went to RS 485 Four Wire Mode" \
  "^(notification )?RS 485 Four Wire Mode: close 485TX, mode jumper on the 422/485 side\.$"

press shift+Tab
hears "Shift+Tab goes back to the mode jumper, still on the 422/485 side" \
  "^Mode jumper, channels C / D 422/485 side spin button\.$"

# Space on the mode jumper steps its shunt: Orca says where it now sits in words, never as a number.
# no_number: fails when Orca said a bare number since the key.
no_number() {
  local said
  said=$(spoken "$from" | grep -Ex -- "[0-9]+(\.[0-9]+)?\.?")
  [ -z "$said" ] || fail "Orca read the mode jumper's position as a number: $said"
}
press space
hears "Space takes the shunt off the pins and Orca says open" "^open\.?$"
hears "... and what the jumpers now show: the list went to Channel Disabled" \
  "^(notification )?Channel Disabled: all two-pin jumpers open, mode jumper open\.$"
no_number
press space
hears "Space again puts it on the 232 side and Orca says so" "^232 side\.?$"
hears "... and the list went to RS 232 Mode" \
  "^(notification )?RS 232 Mode: all two-pin jumpers open, mode jumper on the 232 side\.$"
no_number
# Back where it was, so that the jumper looks as it did before the focus came (checked below).
press space
hears "Space once more puts it on the 422/485 side" "^422/485 side\.?$"
hears "... and the list went to RS 422 Mode" \
  "^(notification )?RS 422 Mode: all two-pin jumpers open, mode jumper on the 422/485 side\.$"
no_number
press shift+Tab
hears "Shift+Tab again goes back to the mode list" "^Mode .*combo box"
sleep 0.5
# shellcheck disable=SC2086
left=$(pixels "$popup" $edges)
[ "$left" = "$unfocused" ] || fail "the focus mark stays after the focus left the jumper: $left"
echo "ok: the focus mark goes with the focus"

close_main_window "$main"
echo "ok: the program ends with exit code 0"

# The same in German: the program started as a German desktop starts it (the locale in LANG, no
# LANGUAGE list), beside the same Orca, which keeps its own language for its words ("spin button").
from=$(mark)
LANG=de_DE.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES='' start_settings "$bin"
main=$(find_window '^Einrichtung$') || exit 1
help=$(find_window '^Anleitung zum Einstellungsprogramm$') || exit 1
hears "German: the help window opens with Orca on its Start button" "Start push button"
focus "$help"
press space
find_window '^Betriebsart einstellen$' >/dev/null || exit 1
hears "German: Start opens the popup and Orca says its title" "^Betriebsart einstellen dialog"
hears "German: Orca then says the mode list" "^Betriebsart .*combo box"
press Down
hears "German: Down selects RS 422 Modus and Orca says the German sentence" \
  "^(notification )?RS 422 Modus: alle zweipoligen Jumper offen, Betriebsart-Jumper auf Seite 422/485\.$"
press Tab
hears "German: Tab reaches the mode jumper and Orca says its name and where its shunt sits" \
  "^Betriebsart-Jumper, Kanäle C / D Seite 422/485 spin button\.$"
press space
hears "German: Space takes the shunt off the pins and Orca says offen" "^offen\.?$"
hears "German: ... and the sentence of Kanal abgeschaltet" \
  "^(notification )?Kanal abgeschaltet: alle zweipoligen Jumper offen, Betriebsart-Jumper offen\.$"
no_number
close_main_window "$main"
echo "ok: the German program ends with exit code 0"
