# SPDX-License-Identifier: MIT
# Shared steps of the end-to-end checks: start the real program, find its windows, wait for its end.
# Sourced by the e2e_*.sh scripts; needs DISPLAY with a window manager, xdotool and xprop.

fail() { echo "FAIL: $*" >&2; exit 1; }

# start_settings BIN: starts the program in the background; sets settings_pid.
start_settings() {
  "$1" >"${TMPDIR:-/tmp}/settings-e2e.$$.log" 2>&1 &
  settings_pid=$!
}

# find_window NAME-REGEX [SECONDS]: prints the id of the first visible window so named, or fails.
find_window() {
  local name=$1 limit=${2:-20} id
  for _ in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$settings_pid" 2>/dev/null || fail "the program ended before a window named $name appeared"
    sleep 0.1
  done
  fail "no visible window named $name within ${limit}s"
}

# count_windows NAME-REGEX: the number of visible windows so named.
count_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# wait_exit [SECONDS]: waits for the program to end and sets exit_code, or fails.
wait_exit() {
  local limit=${1:-10}
  for _ in $(seq $((limit * 10))); do
    if ! kill -0 "$settings_pid" 2>/dev/null; then
      wait "$settings_pid"
      exit_code=$?
      return 0
    fi
    sleep 0.1
  done
  kill "$settings_pid" 2>/dev/null
  fail "the program did not end within ${limit}s"
}

# focus WINDOW-ID: activates the window and waits until it has the keyboard.
focus() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
  sleep 0.3
}
