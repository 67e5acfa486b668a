# SPDX-License-Identifier: MIT
# A private X server, and openbox on it, for the scripts that need real windows (test.sh, bench/run.sh,
# tools/screenshots.sh, the host server of tests/e2e_waylandonly.sh). Sourced:
#   xserver_start WIDTHxHEIGHT LOG [DISPLAY]
#       starts Xvfb with one 24-bit screen of that size on DISPLAY, else on the first free display,
#       its output in LOG; exports DISPLAY and sets xserver_pid. Fails unless it answers within 10 s.
#   openbox_start LOG
#       starts openbox on DISPLAY, its output in LOG, and sets openbox_pid. Fails unless it manages
#       windows within 10 s (it announces itself on the root window then).
# The server runs with -noreset: an X server resets when its last client leaves and, on a busy
# machine, refuses the next client while it does (the window manager, right after the check that the
# server answers).

xserver_start() {
  local size=$1 log=$2 chosen
  if [ -n "${3:-}" ]; then
    Xvfb "$3" -noreset -screen 0 "${size}x24" -nolisten tcp >"$log" 2>&1 &
    xserver_pid=$!
    export DISPLAY=$3
  else
    # Xvfb writes the number of the display it took once it accepts clients.
    chosen=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$chosen" >"$log" 2>&1 &
    xserver_pid=$!
    for _ in $(seq 100); do [ -s "$chosen" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$chosen")"
    rm -f "$chosen"
  fi
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

openbox_start() {
  openbox >"$1" 2>&1 &
  openbox_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  return 1
}
