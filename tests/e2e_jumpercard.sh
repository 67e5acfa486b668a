#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The jumper card of the real program on the X server, used as a person would, with a real CUPS
# scheduler: Ctrl+P in the main window opens "Jumper Card"; choosing "RS 485 Four Wire Mode-TERM" for
# channel C changes the preview; Save as PDF... through the file dialog writes a PDF of exactly one
# page whose text holds every channel's letter, mode and sentence, whose rendered channel C block
# shows at its jumpers' places exactly the jumpers that mode closes, and which holds the photograph;
# Print... through the print dialog sends the card to a queue of a private cupsd on a loopback port
# (its own configuration, programs, spool, logs and state in a temporary folder), whose device
# writes the job into a file; Escape closes the window and File, Exit still ends the program.
set -uo pipefail
source "$(dirname "$0")/lib_e2e.sh"
source "$(dirname "$0")/lib_cups.sh"
bin=$1
places_bin=$(dirname "$bin")/../tests/card_places
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }

for tool in pdfinfo pdftotext pdfimages pdftoppm; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup-deps.sh installs it)"
done
[ -x "$places_bin" ] || fail "$places_bin is not built"

work=$(mktemp -d "${TMPDIR:-/tmp}/jumpercard-e2e.XXXXXX")
settings_pid=''
cleanup() {
  [ -n "$settings_pid" ] && kill "$settings_pid" 2>/dev/null
  cups_stop
  rm -rf "$work"
}
trap cleanup EXIT

cups_start "$work"
mkdir -p "$work/home"
ok "a private cupsd on $CUPS_SERVER with the queue card capturing its jobs into a file"

# --- the program --------------------------------------------------------------------------------
xdotool mousemove 1 1
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config start_settings "$bin"
main=$(find_window '^Setup$') || exit 1
find_window '^Instructions for Settings utility$' 10 >/dev/null || exit 1
focus "$main"
xdotool key --clearmodifiers ctrl+p
card=$(find_window '^Jumper Card$' 10) || exit 1
ok "Ctrl+P in the main window opens Jumper Card"

# Channel C's list (Alt+C), from RS 232 Mode to the one above the last: RS 485 Four Wire Mode-TERM.
# The preview is drawn again: the window's picture changes.
focus "$card"
sleep 1
import -window "$card" "$work/before.png" 2>/dev/null || fail "could not capture the window"
xdotool key --clearmodifiers alt+c
sleep 0.3
xdotool key End Up
changed=''
for _ in $(seq 20); do
  sleep 0.25
  import -window "$card" "$work/after.png" 2>/dev/null || fail "could not capture the window"
  differ=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)
  [ "${differ%% *}" -gt 500 ] 2>/dev/null && { changed=1; break; }
done
[ -n "$changed" ] || fail "the preview did not change with channel C's mode ($differ pixels differ)"
ok "channel C set to RS 485 Four Wire Mode-TERM changes the preview ($differ pixels)"

# Save as PDF... (Alt+S): the file dialog, its name field given a full path, Return.
pdf=$work/out/card.pdf
xdotool key --clearmodifiers alt+s
dialog=$(find_window '^Save the Jumper Card as PDF$' 10) || exit 1
focus "$dialog"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$pdf"
xdotool key Return
for _ in $(seq 100); do [ -s "$pdf" ] && break; sleep 0.1; done
[ -s "$pdf" ] || fail "Save as PDF wrote no $pdf"
wait_gone "$dialog" || fail "the file dialog stayed open"
pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
[ "$pages" = 1 ] || fail "the saved card has ${pages:-no} pages, not one"
ok "Save as PDF through the file dialog writes a PDF of one page"

# Its text: each channel's letter, mode and sentence.
pdftotext -raw "$pdf" "$work/card.txt" || fail "pdftotext could not read the card"
text=$(tr -s ' \n' ' ' <"$work/card.txt")
for expected in \
  "Channel A: RS 232 Mode" "Channel B: RS 232 Mode" "Channel C: RS 485 Four Wire Mode-TERM" "Channel D: RS 232 Mode" \
  "RS 232 Mode: all two-pin jumpers open, mode jumper on the 232 side." \
  "RS 485 Four Wire Mode-TERM: close 485TX and TERM, mode jumper on the 422/485 side." \
  "USB-PELLIX4" "Jumper Card"; do
  # The sentences wrap beside their blocks: compared with the words run together.
  squeezed=$(tr -d ' ' <<<"$expected")
  [[ $(tr -d ' ' <<<"$text") == *"$squeezed"* ]] || fail "the card's text lacks \"$expected\""
done
ok "the card's text holds every channel's letter, mode and sentence"

# The photograph is on the page: one picture of the board's proportions.
images=$(pdfimages -list "$pdf" 2>/dev/null | awk 'NR > 2 && $3 == "image" {print $4 "x" $5}')
[ "$(wc -l <<<"$images")" = 1 ] && [ -n "$images" ] || fail "the card holds these pictures: ${images:-none}"
ok "the photograph is on the page ($images pixels)"

# Channel C's block, rendered at 144 dpi: at the places the card's layout gives its jumpers, the shunt
# colour where RS 485 Four Wire Mode-TERM closes a jumper (485TX, TERM, the mode jumper's 422/485
# pair), the bare header's grey elsewhere.
size=$(pdfinfo "$pdf" | awk '/^Page size:/ {print $NF}')
paper=A4
[ "$size" = "(letter)" ] && paper=Letter
pdftoppm -r 144 -png -singlefile "$pdf" "$work/page" || fail "pdftoppm could not render the card"
declare -A want=([Tx]=shunt [Rx]=bar [Term]=shunt [TxRxPlus]=bar [TxRxMinus]=bar [mode232]=bar [mode485]=shunt)
format='' names=()
while read -r name x y; do
  px=$(awk -v v="$x" 'BEGIN {printf "%d", v * 2}') py=$(awk -v v="$y" 'BEGIN {printf "%d", v * 2}')
  format+="%[fx:int(255*p{$px,$py}.r+0.5)],%[fx:int(255*p{$px,$py}.g+0.5)],%[fx:int(255*p{$px,$py}.b+0.5)]\n"
  names+=("$name")
done < <(QT_QPA_PLATFORM=offscreen "$places_bin" "$paper" C 2>/dev/null)
[ "${#names[@]}" = 7 ] || fail "card_places gave ${#names[@]} places, not 7"
mapfile -t got < <(convert "$work/page.png" -format "$format" info:)
faults=''
for i in "${!names[@]}"; do
  IFS=, read -r r g b <<<"${got[$i]}"
  if [ $((r > 100 && r < 160 && g < 40 && b < 40)) = 1 ]; then seen=shunt
  elif [ $((r > 100 && r < 160 && g > 100 && g < 160 && b > 100 && b < 160)) = 1 ]; then seen=bar
  else seen="other (${got[$i]})"; fi
  [ "$seen" = "${want[${names[$i]}]}" ] || faults+=" ${names[$i]}: $seen instead of ${want[${names[$i]}]};"
done
[ -z "$faults" ] || fail "channel C's block does not show RS 485 Four Wire Mode-TERM:$faults"
ok "channel C's block shows exactly 485TX, TERM and the 422/485 pair closed"

# Print... (Alt+P): the print dialog offers the system's printers through CUPS; the default is the
# private queue; Return prints. Its file device receives a one-page PDF.
focus "$card"
xdotool key --clearmodifiers alt+p
print_dialog=$(find_window '^Print the Jumper Card$' 10) || exit 1
focus "$print_dialog"
xdotool key Return
wait_gone "$print_dialog" 10 || fail "the print dialog stayed open"
cups_wait_job 30
job_pages=$(pdfinfo "$cups_job" 2>/dev/null | awk '/^Pages:/ {print $2}')
[ "$job_pages" = 1 ] || fail "the printed job is not a PDF of one page ($(head -c 8 "$cups_job" | tr -cd '[:print:]'))"
ok "Print through the print dialog sends a one-page card to the private CUPS queue"

# Escape closes the window; File, Exit (its mnemonic) still ends the program.
focus "$card"
xdotool key Escape
wait_gone "$card" || fail "Escape did not close Jumper Card"
ok "Escape closes Jumper Card"
open_menu "$main" alt+f >/dev/null || exit 1
xdotool key e
wait_exit 10
settings_pid=''
[ "$exit_code" -eq 0 ] || fail "File, Exit ended the program with exit code $exit_code"
ok "File, Exit ends the program with exit code 0"
echo "$passed passed, 0 failed"
