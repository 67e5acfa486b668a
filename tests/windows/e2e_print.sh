#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The jumper card printed from the Windows program under Wine, from its portable zip, on the X server
# with its window manager. Wine hands a Windows program's print jobs to CUPS through libcups, which
# follows CUPS_SERVER: here a private cupsd on a loopback port (tests/lib_cups.sh) whose default queue
# writes each job into a file, so the program's printer list is that queue. Ctrl+P in the main window
# opens "Jumper Card"; channel C set to "RS 485 Four Wire Mode-TERM"; Print... and OK in the print
# dialog send the job to the queue; the job (Wine's PostScript, or a PDF) is one page whose text holds
# the product's name, the card's title and every channel's letter, mode and sentence; Escape closes the
# window and File, Exit ends the program with exit code 0.
#   e2e_print.sh BUILD-DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib_e2e.sh"
source "$here/../lib_cups.sh"
build=$(cd "$1" && pwd)
run=$build/wine-run.sh
zip=$(ls "$build"/*-windows-x64.zip 2>/dev/null | head -n 1)
[ -n "$zip" ] || fail "no portable zip in $build"
for tool in ps2pdf pdfinfo pdftotext file; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup-deps.sh installs it)"
done
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
export WINEPATH= # only the program's own folder, as on a user's machine
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
work=$(mktemp -d "${TMPDIR:-/tmp}/settings-windows-print.XXXXXX")
settings_pid=''
cleanup() {
  [ -n "$settings_pid" ] && kill "$settings_pid" 2>/dev/null
  cups_stop
  [ -n "${KEEP_SHOTS:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

cups_start "$work"
ok "a private cupsd on $CUPS_SERVER with the default queue card capturing its jobs into a file"
(cd "$work" && cmake -E tar xf "$zip") || fail "could not unpack $zip"
exe=$work/Settings/Settings.exe
[ -f "$exe" ] || fail "the zip holds no Settings/Settings.exe"

xdotool mousemove 1 1
"$run" "$exe" >"$work/program.log" 2>&1 &
settings_pid=$!
main=$(find_window '^Setup$' 60) || exit 1
find_window '^Instructions for Settings utility$' 20 >/dev/null || exit 1
sleep 1 # the help window is centred again once its frame is known
focus "$main"
xdotool key --clearmodifiers ctrl+p
card=$(find_window '^Jumper Card$' 20) || exit 1
ok "Ctrl+P in the main window opens Jumper Card"

# Channel C's list (Alt+C), from RS 232 Mode to the one above the last: RS 485 Four Wire Mode-TERM.
focus "$card"
xdotool key --clearmodifiers alt+c
sleep 0.3
xdotool key End Up
sleep 0.5

# Print... (Alt+P): Windows' own print dialog, with the queue as the default printer; Return is OK.
before=$(visible_windows)
xdotool key --clearmodifiers alt+p
dialog=''
for _ in $(seq 200); do
  for id in $(LC_ALL=C comm -13 <(printf '%s\n' "$before") <(visible_windows)); do
    [[ $(xdotool getwindowname "$id" 2>/dev/null) == *Print* ]] && { dialog=$id; break 2; }
  done
  sleep 0.1
done
[ -n "$dialog" ] || fail "Print... opened no print dialog"
ok "Print... opens the print dialog '$(xdotool getwindowname "$dialog")'"
sleep 1
focus "$dialog"
xdotool key Return
wait_gone "$dialog" 20 || fail "the print dialog stayed open"
cups_wait_job 90
type=$(file -b "$cups_job")
case $type in
  PostScript*) ps2pdf "$cups_job" "$work/job.pdf" 2>"$work/ps2pdf.log" || fail "the job is not PostScript that Ghostscript reads: $(cat "$work/ps2pdf.log")" ;;
  PDF*) cp "$cups_job" "$work/job.pdf" ;;
  *) fail "the queue received neither PostScript nor PDF: $type" ;;
esac
pages=$(pdfinfo "$work/job.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
[ "$pages" = 1 ] || fail "the printed job has ${pages:-no} pages, not one"
ok "Print sends a job of one page (${type%%,*}) to the private CUPS queue"

# Its text: the product, the title, each channel's letter, mode and sentence.
pdftotext -raw "$work/job.pdf" "$work/job.txt" || fail "pdftotext could not read the job"
text=$(tr -d ' \n' <"$work/job.txt")
for expected in "USB-PELLIX4" "Jumper Card" \
  "Channel A: RS 232 Mode" "Channel B: RS 232 Mode" "Channel C: RS 485 Four Wire Mode-TERM" "Channel D: RS 232 Mode" \
  "RS 232 Mode: all two-pin jumpers open, mode jumper on the 232 side." \
  "RS 485 Four Wire Mode-TERM: close 485TX and TERM, mode jumper on the 422/485 side."; do
  # The sentences wrap beside their blocks: compared with the words run together.
  [[ $text == *"$(tr -d ' ' <<<"$expected")"* ]] || fail "the printed card's text lacks \"$expected\" (it holds: $(head -c 400 "$work/job.txt"))"
done
ok "the printed card's text holds the product, its title and every channel's letter, mode and sentence"

focus "$card"
xdotool key Escape
wait_gone "$card" || fail "Escape did not close Jumper Card"
exit_from_file_menu "$main"
ok "Escape closes Jumper Card; File, Exit ends the program with exit code 0"
echo "$passed passed, 0 failed"
