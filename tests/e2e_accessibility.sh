#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program as a screen reader sees it: a private D-Bus session with the AT-SPI accessibility
# bus, the program started with accessibility on, and a11y_check.py walking its tree and using its
# controls through their actions (names, roles and states of the highlights, the drawn jumpers, the
# mode list and the popups; a jumper's toggle moves the mode list as a click does). Ends with the
# program's own File, Exit and its exit code.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$1
source "$here/lib_e2e.sh"

python=/usr/bin/python3 # the system's, which has pyatspi
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (Debian package dbus)"
[ -x "$a11y_bus_launcher" ] || fail "$a11y_bus_launcher is missing (Debian package at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (Debian package python3-pyatspi)"

# Everything below runs in a D-Bus session of its own, ended with this script.
if [ -z "${SETTINGS_A11Y_SESSION:-}" ]; then
  export SETTINGS_A11Y_SESSION=1
  exec timeout 240 dbus-run-session -- bash "$0" "$@"
fi

trap 'kill ${settings_pid:-} ${bus_pid:-} 2>/dev/null' EXIT
start_accessibility_bus

xdotool mousemove 1 1 # away from the board picture: no popup opens by itself
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_settings "$bin"
SETTINGS_PID=$settings_pid "$python" "$here/a11y_check.py" || fail "the accessibility check failed"
wait_exit 10
[ "$exit_code" -eq 0 ] || fail "File, Exit ended the program with exit code $exit_code"
echo "ok: File, Exit through its accessible action ends the program with exit code 0"
