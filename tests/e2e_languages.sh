#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in each language it speaks, as a desktop in that language starts it (LANG only):
# --help, then one start on the X server: the main window, the help window and the support window
# (through the Help menu's mnemonics) by their captions, and the mode popup opened by hovering its
# spot on the board. What each language must show is read from its catalogue (translations/), so
# the table holds only the languages and their locales; a caption left in English fails. Japanese
# also in the terminal: --list-modes, and --card read back from its PDF with poppler (every font
# embedded, the sentences as text). German last: the screen reader's view in German
# (e2e_accessibility.sh with A11Y_LANGUAGE=de).
#   e2e_languages.sh SETTINGS-BIN   (SHOTS=DIR keeps a picture of each language's screen there)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
source "$here/lib_e2e.sh"
catalogues=$here/../translations
work=$(mktemp -d)
trap '[ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null; rm -rf "$work"' EXIT

# language  locale
languages=(
  fr fr_FR.UTF-8
  es es_ES.UTF-8
  ja ja_JP.UTF-8
  zh_CN zh_CN.UTF-8
  de de_DE.UTF-8
)

# text LANGUAGE CONTEXT SOURCE: the catalogue's translation of SOURCE in CONTEXT; fails when there is
# none.
text() {
  python3 "$here/../tools/catalogue_text.py" "$catalogues/settings_$1.ts" "$2" "$3" ||
    fail "settings_$1.ts has no translation of \"$3\" in $2"
}
# mnemonic TEXT: the key of the letter after "&", lower case.
mnemonic() { sed -n 's/.*&\([^&]\).*/\1/p' <<<"$1" | tr '[:upper:]' '[:lower:]'; }
# find_titled CAPTION [SECONDS]: prints the id of the first visible window of the program whose
# caption is exactly CAPTION, or fails. The caption is read from _NET_WM_NAME, in UTF-8 (xdotool's
# name search reads WM_NAME in the locale's encoding, which for other than ASCII the machine may not
# have).
find_titled() {
  local caption=$1 limit=${2:-20} id name
  for _ in $(seq $((limit * 5))); do
    for id in $(xdotool search --onlyvisible --pid "$settings_pid" 2>/dev/null); do
      name=$(LC_ALL=C.UTF-8 xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
      if [ "$name" = "$caption" ]; then echo "$id"; return 0; fi
    done
    kill -0 "$settings_pid" 2>/dev/null || fail "the program ended before a window named $caption appeared"
    sleep 0.2
  done
  fail "no visible window named $caption within ${limit}s"
}

unset LANGUAGE LC_ALL LC_MESSAGES
for ((i = 0; i < ${#languages[@]}; i += 2)); do
  language=${languages[i]}
  export LANG=${languages[i + 1]}
  main_caption=$(text "$language" MainForm Setup) || exit 1
  help_caption=$(text "$language" THelpForm 'Instructions for Settings utility') || exit 1
  mode_caption=$(text "$language" MainForm/BoardImage1/ModeHighlight0 'Mode Settings') || exit 1
  tech_caption=$(text "$language" TTechForm 'Technical Support') || exit 1
  help_menu=$(text "$language" MainForm/MainMenu1/Help1 '&Help') || exit 1
  tech_item=$(text "$language" MainForm/MainMenu1/Help1/TechnicalSupport1 '&Technical Support') || exit 1
  for caption in "$main_caption" "$help_caption" "$mode_caption" "$tech_caption"; do
    [[ $caption =~ ^(Setup|Instructions for Settings utility|Mode Settings|Technical Support)$ ]] &&
      fail "[$language] the catalogue leaves \"$caption\" in English"
  done

  out=$("$bin" --help) || fail "[$language] --help failed"
  [ "$(head -n 1 <<<"$out")" != "$(LANG=C "$bin" --help | head -n 1)" ] || fail "[$language] --help is English: $(head -n 1 <<<"$out")"
  echo "ok: [$language] --help: $(head -n 1 <<<"$out")"

  xdotool mousemove 1 1
  start_settings "$bin"
  main=$(find_titled "$main_caption") || exit 1
  help=$(find_titled "$help_caption") || exit 1
  echo "ok: [$language] the main window is $main_caption, the help window $help_caption"
  # The help window, centred over the main window, may cover the mode spot: closed first.
  focus "$help"
  xdotool key --clearmodifiers alt+F4
  wait_gone "$help" || fail "[$language] the help window did not close"
  # The mode popup, opened by hovering the first mode spot of the board (centred on the main
  # window's outer bounds).
  geometry "$main"
  xdotool mousemove $((frame_x + (frame_w - 600) / 2 + 108 + 31)) $((frame_y + (frame_h - 574) / 2 + 95 + 55))
  find_titled "$mode_caption" 10 >/dev/null || exit 1
  echo "ok: [$language] hovering a mode spot opens $mode_caption"
  sleep 0.5
  if [ -n "${SHOTS:-}" ]; then
    mkdir -p "$SHOTS"
    import -window root "$SHOTS/$language.png"
  fi
  xdotool mousemove 1 1
  # The support window through the Help menu, by the language's own mnemonics.
  open_menu "$main" "alt+$(mnemonic "$help_menu")" >/dev/null || exit 1
  xdotool key "$(mnemonic "$tech_item")"
  find_titled "$tech_caption" >/dev/null || exit 1
  echo "ok: [$language] $help_menu, $tech_item opens $tech_caption"
  close_main_window "$main"
  echo "ok: [$language] the main window closes with exit code 0"

  if [ "$language" = ja ]; then
    # The terminal in Japanese: the mode list as the catalogue names the modes, and the card's PDF
    # with its fonts embedded and its sentences readable as text.
    "$bin" --list-modes >"$work/modes" || fail "[ja] --list-modes failed"
    first=$(text ja MainForm/ModePanel/ModeCombo 'RS 232 Mode' 2>/dev/null || true)
    grep -q -x -F "$(head -n 1 "$work/modes")" <<<"$first" || fail "[ja] --list-modes begins with $(head -n 1 "$work/modes"), not $first"
    ! grep -q ' Mode' "$work/modes" || fail "[ja] --list-modes is English: $(cat "$work/modes")"
    echo "ok: [ja] --list-modes: $(tr '\n' ' ' <"$work/modes")"
    "$bin" --card "$work/card.pdf" --channel C="RS 485 Four Wire Mode-TERM" >"$work/card.log" 2>&1 ||
      fail "[ja] --card failed: $(cat "$work/card.log")"
    pdffonts "$work/card.pdf" >"$work/fonts" || fail "[ja] pdffonts cannot read the card"
    fonts=$(tail -n +3 "$work/fonts")
    [ -n "$fonts" ] || fail "[ja] the card has no fonts"
    # name type encoding emb sub uni object ID: "emb" is the fourth field from the end but three.
    awk '{ if ($(NF - 4) != "yes") bad = 1 } END { exit bad }' <<<"$fonts" || fail "[ja] the card has fonts not embedded:
$(cat "$work/fonts")"
    # In the order the card draws its text (-raw): poppler's reading of the page's layout puts the
    # next channel's words inside a sentence, depending on the face's widths (Noto Sans CJK JP).
    pdftotext -raw "$work/card.pdf" - | tr -d ' \n' >"$work/card.txt"
    for mode in 'RS 232 Mode' 'RS 485 Four Wire Mode-TERM'; do
      sentence=$("$bin" --mode "$mode" | head -n 1 | tr -d ' ')
      [ -n "$sentence" ] || fail "[ja] --mode \"$mode\" says nothing"
      grep -q -F "$sentence" "$work/card.txt" || fail "[ja] the card's text lacks \"$sentence\": $(cat "$work/card.txt")"
    done
    echo "ok: [ja] --card: every font embedded ($(awk '{print $1}' <<<"$fonts" | tr '\n' ' ')), the sentences read back"
  fi
done

# The accessibility tree and the mode list in German, read and used as a screen reader does.
export LANG=de_DE.UTF-8
A11Y_LANGUAGE=de exec bash "$here/e2e_accessibility.sh" "$bin"
