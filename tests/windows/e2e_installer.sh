#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer under Wine, as a user or an administrator's script runs it: silently (/S) it
# puts the program under Program Files with a Start menu shortcut and an entry in the list of
# installed programs, Settings.com beside Settings.exe; the installed program starts with its main
# window and ends with File, Exit, and writes the jumper card through Settings.com with nothing on
# the DLL search path; the uninstaller, silently, removes the program's files, its folder, the
# shortcut and the entry. Started by a user whose Windows speaks German or Japanese, the installer
# speaks that language.
#   e2e_installer.sh BUILD-DIR   (the Windows build: its installer, wine-run.sh and Wine prefix)
set -uo pipefail
here=$(dirname "$0")
source "$here/../lib_e2e.sh"
source "$here/lib_card.sh"
build=$(cd "$1" && pwd)
run=$build/wine-run.sh
installer=$(ls "$build"/*-windows-x64-setup.exe 2>/dev/null | head -n 1)
[ -n "$installer" ] || fail "no installer in $build"
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all
export WINEPATH= # the installed program finds what it loads beside it, as on a user's machine
passed=0
ok() { echo "ok: $*"; passed=$((passed + 1)); }
trap '[ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null' EXIT

product='USB-PELLIX4 Settings Guide'
target="$WINEPREFIX/drive_c/Program Files/$product"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$product.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.usbpellix4.SettingsGuide'
files=(Settings.exe Settings.com Uninstall.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libjpeg-62.dll libgcc_s_seh-1.dll
  libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll)
# Qt's own catalogue for every language the guide speaks.
for ts in "$here"/../../translations/settings_*.ts; do
  language=${ts##*/settings_}
  files+=("translations/qtbase_${language%.ts}.qm")
done

# The installer in the Windows user interface language, which Wine takes from the locale: a German
# and a Japanese one, compiled into a folder of the check's own (the machine may have no locales
# but C). Each shows its first page with its caption in that language, and is ended there.
locales=$(mktemp -d)
trap '[ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null; rm -rf "$locales"' EXIT
for row in "de_DE:Installation von $product" "ja_JP:$product \xe3\x82\xbb\xe3\x83\x83\xe3\x83\x88\xe3\x82\xa2\xe3\x83\x83\xe3\x83\x97"; do
  locale=${row%%:*}
  caption=$(printf '%b' "${row#*:}")
  localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" 2>/dev/null ||
    [ -f "$locales/$locale.UTF-8/LC_CTYPE" ] || fail "localedef could not compile $locale.UTF-8"
  LOCPATH=$locales LANG=$locale.UTF-8 "$run" "$installer" >/dev/null 2>&1 &
  settings_pid=$!
  find_window "^$caption\$" 60 >/dev/null || exit 1
  kill "$settings_pid" 2>/dev/null
  wait "$settings_pid" 2>/dev/null
  settings_pid=
  wineserver -w
  [ ! -e "$target" ] || fail "the installer ended on its first page wrote $target"
  ok "with the Windows user interface language $locale the installer says \"$caption\""
done

"$run" "$installer" /S || fail "the installer ended with exit code $?"
wineserver -w
for f in "${files[@]}"; do [ -f "$target/$f" ] || fail "the installer did not write $f"; done
[ -f "$shortcut" ] || fail "the installer made no Start menu shortcut"
entry=$("$run" reg query "$key" /v DisplayName 2>/dev/null | tr -d '\r')
[[ $entry == *"$product"* ]] || fail "no entry for the program among the installed programs: $entry"
uninstall=$("$run" reg query "$key" /v UninstallString 2>/dev/null | tr -d '\r')
[[ $uninstall == *'\Uninstall.exe'* ]] || fail "the entry names no uninstaller: $uninstall"
ok "the silent installer writes the program under Program Files, its shortcut and its entry"

xdotool mousemove 1 1
"$run" "C:\\Program Files\\$product\\Settings.exe" >"${TMPDIR:-/tmp}/settings-installed.$$.log" 2>&1 &
settings_pid=$!
main=$(find_window '^Setup$' 60) || exit 1
sleep 1
exit_from_file_menu "$main"
ok "the installed program starts with its main window and File, Exit ends it with 0"

card=$(mktemp -d "${TMPDIR:-/tmp}/settings-installed-card.XXXXXX")
trap '[ -n "${settings_pid:-}" ] && kill "$settings_pid" 2>/dev/null; rm -rf "$card"' EXIT
out=$(LANG=C.UTF-8 timeout 120 "$run" "C:\\Program Files\\$product\\Settings.com" --card "Z:${card//\//\\}\\card.pdf" \
  "${card_channels[@]}" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "the installed Settings.com --card ended with $status: $out"
check_card "$card/card.pdf" en
ok "the installed Settings.com --card writes the card; its text holds the product, every mode and its sentence"

"$run" "$target/Uninstall.exe" /S || fail "the uninstaller ended with exit code $?"
wineserver -w # the uninstaller runs on from a copy of itself
[ ! -e "$target" ] || fail "the uninstaller left $(cd "$target" && find . -mindepth 1 | head -n 5 | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu shortcut"
"$run" reg query "$key" >/dev/null 2>&1 && fail "the uninstaller left the entry among the installed programs"
ok "the silent uninstaller removes the files, the folder, the shortcut and the entry"
echo "$passed passed, 0 failed"
