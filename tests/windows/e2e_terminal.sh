#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program's command line under Wine, as a user types it at a command prompt, from its
# portable zip unpacked into a folder of its own with nothing else on the DLL search path:
# "Settings --list-modes" through Wine's cmd runs Settings.com (.COM before .EXE), which prints the
# modes and ends with 0; in a batch file %ERRORLEVEL% is 2 after "Settings --mode bogus", and the
# card that "Settings --card" writes is there on the next line; a card path with a Polish and one
# with a Cyrillic folder name is written there; German --list-modes and --mode, read through a pipe,
# are UTF-8; and the card's text (pdftotext), in English and in German, holds the product's name,
# every chosen mode and its sentence.
#   e2e_terminal.sh BUILD-DIR   (the Windows build: its zip, wine-run.sh and Wine prefix)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib_e2e.sh"
source "$here/lib_card.sh"
build=$(cd "$1" && pwd)
run=$build/wine-run.sh
zip=$(ls "$build"/*-windows-x64.zip 2>/dev/null | head -n 1)
[ -n "$zip" ] || fail "no portable zip in $build"
command -v pdftotext >/dev/null || fail "pdftotext is missing (tools/setup-deps.sh installs it)"
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
export WINEPATH= # only the program's own folder, as on a user's machine
# English in a Western European code page (Wine gives 1252 for C.UTF-8), where Ł and Cyrillic have
# no place; the Unix side in UTF-8, so that Wine hands the Unicode arguments on as they are.
export LANG=C.UTF-8 LC_ALL=
unset LANGUAGE LC_MESSAGES LC_CTYPE
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
work=$(mktemp -d "${TMPDIR:-/tmp}/settings-windows-terminal.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip") || fail "could not unpack $zip"
folder=$work/Settings
[ -f "$folder/Settings.com" ] || fail "the zip holds no Settings/Settings.com beside Settings.exe"
# windows PATH: the Windows name of a file of the Unix side (Wine's drive Z: is /).
windows() { local path=${1//\//\\}; echo "Z:$path"; }
# in_folder COMMAND...: runs a Windows program under Wine in the program's folder, as a prompt there
# would; a run that hangs (a message box that nobody answers) is ended after 120 s.
in_folder() { (cd "$folder" && timeout 120 "$run" "$@"); }

# At the prompt: "Settings" finds Settings.com, which runs the program and waits for it.
out=$(in_folder cmd /c 'Settings --list-modes' 2>"$work/err" | tr -d '\r')
status=${PIPESTATUS[0]}
modes_en=$'RS 232 Mode\nRS 422 Mode\nRS 485 Two Wire Mode\nRS 485 Two Wire Mode-TERM\nRS 485 Four Wire Mode\nRS 485 Four Wire Mode-TERM\nChannel Disabled'
[ "$status" -eq 0 ] || fail "'Settings --list-modes' at the prompt ended with $status: $(cat "$work/err")"
[ "$out" = "$modes_en" ] || fail "'Settings --list-modes' at the prompt printed: $out"
ok "'Settings --list-modes' at the prompt prints the seven modes and ends with 0"

# A batch file: the exit code of wrong use, and the card there on the line after it is written.
card=$work/batch-card.pdf
cat >"$folder/check.bat" <<'BATCH'
@echo off
Settings --mode bogus 2>nul
echo mode=%ERRORLEVEL%
Settings --card "%~1" --channel "B=rs485 two wire mode" --channel "C=RS 485 Four Wire Mode-TERM" --channel "d=channel disabled"
echo card=%ERRORLEVEL%
if exist "%~1" (echo written=yes) else (echo written=no)
BATCH
out=$(in_folder cmd /c check.bat "$(windows "$card")" 2>&1 | tr -d '\r')
grep -qx 'mode=2' <<<"$out" || fail "%ERRORLEVEL% after 'Settings --mode bogus' in a batch file is not 2: $out"
ok "a batch file gets %ERRORLEVEL% 2 after 'Settings --mode bogus'"
grep -qx 'card=0' <<<"$out" && grep -qx 'written=yes' <<<"$out" ||
  fail "'Settings --card' in a batch file did not end with 0 with the card written before the next line: $out"
check_card "$card" en
ok "a batch file finds the card on the line after 'Settings --card'; its text holds the product, every mode and its sentence"

# Unicode paths: folders whose names the ANSI code page cannot hold.
for name in 'Łódź' 'Карты'; do
  mkdir -p "$work/$name"
  out=$(in_folder "$folder/Settings.com" --card "$(windows "$work/$name/card.pdf")" 2>&1 | tr -d '\r')
  status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] || fail "--card into the folder $name ended with $status: $out"
  [ -s "$work/$name/card.pdf" ] || fail "--card into the folder $name wrote nothing there: $(ls -R "$work" | head -n 20)"
  ok "--card writes the card into the folder '$name'"
done

# German, read through a pipe: UTF-8, the umlauts and the box-drawing characters included.
modes_de=$'RS 232 Modus\nRS 422 Modus\nRS 485 Zweidraht-Modus\nRS 485 Zweidraht-Modus-TERM\nRS 485 Vierdraht-Modus\nRS 485 Vierdraht-Modus-TERM\nKanal abgeschaltet'
out=$(LANG=de_DE.UTF-8 in_folder Settings.com --list-modes | tr -d '\r')
[ "$out" = "$modes_de" ] || fail "German --list-modes through a pipe printed: $out"
LANG=de_DE.UTF-8 in_folder Settings.com --mode 'RS 485 Vierdraht-Modus-TERM' >"$work/mode.txt"
iconv -f UTF-8 -t UTF-8 "$work/mode.txt" >/dev/null 2>&1 || fail "German --mode through a pipe is not UTF-8: $(od -c "$work/mode.txt" | head -n 5)"
head -n 1 "$work/mode.txt" | tr -d '\r' | grep -qx 'RS 485 Vierdraht-Modus-TERM: 485TX und TERM schließen, Betriebsart-Jumper auf Seite 422/485.' ||
  fail "German --mode through a pipe begins: $(head -n 1 "$work/mode.txt")"
grep -q '●━━●' "$work/mode.txt" || fail "German --mode through a pipe draws no box-drawing characters: $(cat "$work/mode.txt")"
ok "German --list-modes and --mode through a pipe are UTF-8 ('schließen', '●━━●')"

# The card in German.
LANG=de_DE.UTF-8 in_folder Settings.com --card "$(windows "$work/karte.pdf")" "${card_channels[@]}" >/dev/null 2>&1 ||
  fail "--card in German ended with $?"
check_card "$work/karte.pdf" de
ok "the German card's text holds the product, every mode and its sentence"
echo "$passed passed, 0 failed"
