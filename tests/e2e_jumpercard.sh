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
bin=$1
places_bin=$(dirname "$bin")/../tests/card_places
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }

for tool in cupsd lpadmin lpstat pdfinfo pdftotext pdfimages pdftoppm; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || fail "$tool is missing (tools/setup-deps.sh installs it)"
done
[ -x "$places_bin" ] || fail "$places_bin is not built"

work=$(mktemp -d "${TMPDIR:-/tmp}/jumpercard-e2e.XXXXXX")
cupsd_pid='' settings_pid=''
cleanup() {
  [ -n "$settings_pid" ] && kill "$settings_pid" 2>/dev/null
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# --- a private CUPS scheduler on a free loopback port -------------------------------------------
mkdir -p "$work"/{cups,spool,tmp,cache,state,log,out,home}
chmod 0755 "$work"
chmod 0777 "$work/out" # the queue's backend runs as CUPS's unprivileged user
# The queue's device: a backend of this test that copies each job it gets into the file its device
# URI names (capture:/path). CUPS 2.4 leaves a job on a raw queue with a file: device processing
# forever without writing it, so the scheduler gets a program folder of its own: CUPS's own filters
# and helpers, and this backend.
mkdir -p "$work/serverbin/backend"
for part in filter daemon cgi-bin notifier monitor driver; do ln -s "/usr/lib/cups/$part" "$work/serverbin/$part"; done
cat >"$work/serverbin/backend/capture" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct capture "Unknown" "Job capture"'; exit 0; }
out=${DEVICE_URI#capture:}
if [ $# -ge 6 ]; then cat "$6" >"$out.part"; else cat >"$out.part"; fi && mv "$out.part" "$out"
BACKEND
chmod 0755 "$work/serverbin/backend/capture"
port=''
for _ in $(seq 50); do
  candidate=$((20000 + RANDOM % 20000))
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then port=$candidate; break; fi
done
[ -n "$port" ] || fail "no free loopback port for cupsd"
cat >"$work/cups/cupsd.conf" <<EOF
Listen 127.0.0.1:$port
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
cat >"$work/cups/cups-files.conf" <<EOF
ServerRoot $work/cups
ServerBin $work/serverbin
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/state/printcap
SystemGroup root
EOF
/usr/sbin/cupsd -f -c "$work/cups/cupsd.conf" -s "$work/cups/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=127.0.0.1:$port
for _ in $(seq 100); do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 0.1; done
lpstat -r 2>/dev/null | grep -q 'is running' || fail "the private cupsd did not start: $(cat "$work/log/error_log" 2>/dev/null)"
job_file=$work/out/job.prn
/usr/sbin/lpadmin -h "$CUPS_SERVER" -p card -E -v "capture:$job_file" -m raw 2>/dev/null ||
  fail "lpadmin could not make the queue: $(cat "$work/log/error_log" 2>/dev/null)"
/usr/sbin/lpadmin -h "$CUPS_SERVER" -d card || fail "lpadmin could not make the queue the default"
lpstat -p card 2>/dev/null | grep -q enabled || fail "the queue is not enabled"
ok "a private cupsd on 127.0.0.1:$port with the queue card capturing its jobs into a file"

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
for _ in $(seq 150); do
  [ -s "$job_file" ] && [ -z "$(lpstat -o card 2>/dev/null)" ] && break
  sleep 0.2
done
[ -s "$job_file" ] || fail "the queue's file received nothing: $(tail -5 "$work/log/error_log" 2>/dev/null)"
job_pages=$(pdfinfo "$job_file" 2>/dev/null | awk '/^Pages:/ {print $2}')
[ "$job_pages" = 1 ] || fail "the printed job is not a PDF of one page ($(head -c 8 "$job_file" | tr -cd '[:print:]'))"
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
