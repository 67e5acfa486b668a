# SPDX-License-Identifier: MIT
# The jumper card that the Windows checks have the program write with --card, and what its text must
# hold, in English and in German. Sourced by e2e_terminal.sh and e2e_installer.sh (after lib_e2e.sh).

# The channels chosen: A keeps RS 232 Mode, the others named as a user may spell them.
card_channels=(--channel "B=rs485 two wire mode" --channel "C=RS 485 Four Wire Mode-TERM" --channel "d=channel disabled")
# What the card says, per language: the product's name, then each channel's letter and mode, and
# each mode's sentence.
card_text_en=(
  "USB-PELLIX4" "Jumper Card"
  "Channel A: RS 232 Mode" "Channel B: RS 485 Two Wire Mode" "Channel C: RS 485 Four Wire Mode-TERM"
  "Channel D: Channel Disabled"
  "RS 232 Mode: all two-pin jumpers open, mode jumper on the 232 side."
  "RS 485 Two Wire Mode: close 485TX, 485RX, TxRx+ and TxRx-, mode jumper on the 422/485 side."
  "RS 485 Four Wire Mode-TERM: close 485TX and TERM, mode jumper on the 422/485 side."
  "Channel Disabled: all two-pin jumpers open, mode jumper open."
)
card_text_de=(
  "USB-PELLIX4" "Jumper-Karte"
  "Kanal A: RS 232 Modus" "Kanal B: RS 485 Zweidraht-Modus" "Kanal C: RS 485 Vierdraht-Modus-TERM"
  "Kanal D: Kanal abgeschaltet"
  "RS 232 Modus: alle zweipoligen Jumper offen, Betriebsart-Jumper auf Seite 232."
  "RS 485 Zweidraht-Modus: 485TX, 485RX, TxRx+ und TxRx- schließen, Betriebsart-Jumper auf Seite 422/485."
  "RS 485 Vierdraht-Modus-TERM: 485TX und TERM schließen, Betriebsart-Jumper auf Seite 422/485."
  "Kanal abgeschaltet: alle zweipoligen Jumper offen, Betriebsart-Jumper offen."
)

# check_card PDF LANGUAGE: fails unless PDF is a card whose text (pdftotext) holds every text of
# card_text_LANGUAGE. The sentences wrap beside their blocks: compared with the spaces and line
# ends left out; the font's ligatures (German "offen" is set with "ﬀ") as their letters.
check_card() {
  local pdf=$1 text expected
  local -n wanted="card_text_$2"
  [ -s "$pdf" ] || fail "no card at $pdf"
  text=$(pdftotext -raw "$pdf" - 2>/dev/null | tr -d ' \n' | sed 's/ﬀ/ff/g; s/ﬁ/fi/g; s/ﬂ/fl/g; s/ﬃ/ffi/g; s/ﬄ/ffl/g') ||
    fail "pdftotext could not read $pdf"
  [ -n "$text" ] || fail "the card $pdf holds no text"
  for expected in "${wanted[@]}"; do
    [[ $text == *"${expected// /}"* ]] || fail "the card's text lacks \"$expected\": $(pdftotext -raw "$pdf" - | head -c 600)"
  done
}
