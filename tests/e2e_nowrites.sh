#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under strace through a session a person has with it: start, hover a mode spot,
# pin its popup, change modes in its list, open the help and the technical support windows from the
# Help menu, and File, Exit. The guide keeps nothing: it opens no file for writing and creates,
# renames or removes none, anywhere but in the runtime directory that Qt needs (XDG_RUNTIME_DIR).
# A fresh, empty home directory shows anything it would keep there. The session has no D-Bus bus
# (none given, no socket in the fresh runtime directory): where no dbus-launch is installed either,
# the guide starts no process at all, not even the one that the D-Bus library forks to look for it.
set -uo pipefail
source "$(dirname "$0")/lib_e2e.sh"
bin=$1
command -v strace >/dev/null || fail "strace is not installed"

work=$(mktemp -d)
# strace lets its program run on when it is stopped itself: the program is stopped first.
stop_all() {
  if [ -n "${settings_pid:-}" ]; then
    pkill -P "$settings_pid" 2>/dev/null
    kill "$settings_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap stop_all EXIT
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset DBUS_SESSION_BUS_ADDRESS
# LeakSanitizer cannot run under ptrace; in a sanitizer build the other checks look for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
trace=$work/trace

xdotool mousemove 1 1
strace -f -qq -o "$trace" -e trace=open,openat,openat2,creat,truncate,mkdir,mkdirat,rmdir,unlink,unlinkat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,clone,clone3,fork,vfork,execve \
  "$bin" >"$work/settings.log" 2>&1 &
settings_pid=$!

main=$(find_window '^Setup$' 30) || exit 1
help=$(find_window '^Instructions for Settings utility$' 20) || exit 1
echo "ok: started, the help window opened by itself"

# Hover the first mode spot, then pin its popup with a click. The board picture is centred on the
# window's outer size; the spot is at 108,95 (62 by 111) on the picture. The help window, over the
# middle of the board, is first moved aside as a person would drag it, once the main window has
# settled at its maximised bounds.
wait_settled "$main" 20
move_window "$help" 0 700
geometry "$main"
board_left=$(((frame_w - 600) / 2)) board_top=$(((frame_h - 574) / 2))
spot_x=$((client_x + board_left + 108 + 31)) spot_y=$((client_y + board_top + 95 + 55))
xdotool mousemove --sync "$spot_x" "$spot_y"
popup=$(find_window '^Mode Settings$' 10) || exit 1
xdotool click 1
sleep 0.3
echo "ok: hovered a mode spot and pinned its popup"

# Modes chosen in the list with the keyboard, as a person would: a click in its text, then the arrow
# keys and Return. Each choice redraws the popup's jumper blocks (the panel's pixels from 20,36 to
# 210,148, above the list, whose text field has the blinking caret): a choice that did not reach the
# list leaves them as they were.
jumper_blocks() { import -window "$1" -crop 190x112+20+36 +repage rgb:- 2>/dev/null | md5sum; }
focus "$popup"
geometry "$popup"
before=$(jumper_blocks "$popup")
for keys in "Down Down Return" "Down Down Down Return"; do
  xdotool mousemove --sync $((client_x + 8 + 100)) $((client_y + 180 + 10)) click 1
  sleep 0.3
  # shellcheck disable=SC2086 # one key a word
  xdotool key $keys
  changed=
  for _ in $(seq 30); do
    now=$(jumper_blocks "$popup")
    [ "$now" != "$before" ] && changed=1 && break
    sleep 0.1
  done
  [ -n "$changed" ] || fail "the keys $keys in the mode list left the popup's jumpers as they were"
  before=$now
done
echo "ok: changed modes twice, the popup's jumpers redrawn each time"

# The help window that opened at start is closed first: the one that Help's "How to use" (o) opens
# is then the key's doing.
focus "$help"
xdotool key --clearmodifiers alt+F4
wait_gone "$help" 10 || fail "the help window did not close"
open_menu "$main" alt+h >/dev/null || exit 1
xdotool key o
find_window '^Instructions for Settings utility$' 10 >/dev/null || exit 1
open_menu "$main" alt+h >/dev/null || exit 1
xdotool key t
find_window '^Technical Support' 10 >/dev/null || exit 1
echo "ok: opened the help and the technical support windows"

open_menu "$main" alt+f >/dev/null || exit 1
xdotool key e
wait_exit 20
[ "$exit_code" -eq 0 ] || fail "the program ended with exit code $exit_code ($work/settings.log: $(tail -5 "$work/settings.log"))"
echo "ok: File, Exit ended the program"

# Every call that writes, creates or removes a name, wherever it points but the runtime directory.
writes=$(grep -E '(open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)|(creat|truncate|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat)\(' "$trace" |
  grep -v -F "\"$XDG_RUNTIME_DIR" | grep -v -E '"/dev/(null|tty)"' || true)
calls=$(grep -vcE '(clone|clone3|fork|vfork|execve)\(' "$trace")
if [ -n "$writes" ]; then
  echo "$writes" | head -20 >&2
  fail "the program wrote outside its runtime directory ($(echo "$writes" | wc -l) calls of $calls traced)"
fi
echo "ok: $calls file calls traced, none writes outside the runtime directory"

# Processes: the program's own exec, threads (clone with CLONE_THREAD) and nothing else.
launcher_installed=
for folder in /usr/bin ${PATH//:/ }; do
  [ -x "$folder/dbus-launch" ] && launcher_installed=$folder/dbus-launch
done
if [ -n "$launcher_installed" ]; then
  echo "ok: not checked that no process starts: $launcher_installed may find or start a bus"
else
  processes=$(grep -E '(clone|clone3|fork|vfork)\(' "$trace" | grep -v CLONE_THREAD || true)
  execs=$(grep -c 'execve(' "$trace")
  if [ -n "$processes" ] || [ "$execs" -ne 1 ]; then
    echo "$processes" | head -5 >&2
    grep 'execve(' "$trace" | head -5 >&2
    fail "the program started a process in a session without a bus"
  fi
  echo "ok: no process started, only threads ($(grep -cE '(clone|clone3)\(' "$trace"))"
fi
