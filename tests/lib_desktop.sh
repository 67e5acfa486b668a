# SPDX-License-Identifier: MIT
# Headless desktop sessions for the end-to-end checks: GNOME's compositor (mutter) and KDE's (KWin),
# each a Wayland session with Xwayland, its own D-Bus session bus and a private runtime directory, as
# a desktop starts them for a user. Sourced by the e2e_*.sh scripts.
#
#   desktop_start_gnome [--monitors N] [--no-x11] [--nested]
#       mutter --wayland --headless with N virtual 1280x1024 monitors side by side (1 unless given),
#       with Xwayland unless --no-x11. --nested draws the whole session into one window of the X server
#       named by DISPLAY when called (one 1280x1024 monitor), where `import` can photograph it and
#       xdotool's pointer and keys on that server drive it.
#   desktop_start_kde
#       kwin_wayland --virtual --xwayland with one 1280x1024 output. Debian ships the binary with a
#       file capability, which a container refuses to execute; a copy without it is run.
#   desktop_stop
#       ends the session (the compositor, its Xwayland and its bus) and removes its files.
#
# After a start, the session's environment is exported as the session gives it to the programs it
# starts: DISPLAY (its Xwayland; unset without X11), XAUTHORITY (Xwayland's authority file, unset when
# there is none), WAYLAND_DISPLAY, XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS, XDG_SESSION_TYPE=wayland
# and XDG_CURRENT_DESKTOP; QT_QPA_PLATFORM is unset. desktop_host_display keeps the DISPLAY of before
# (the host X server of a nested session), desktop_log names the compositor's log. A start that does
# not come up within 30 s prints why on stderr and returns 1. One session at a time per shell; the
# caller runs desktop_stop (for example in its EXIT trap).
# Needs: mutter, kwin-wayland, xwayland, dbus, x11-utils (Debian packages).

desktop_fail() {
  echo "lib_desktop: $*" >&2
  [ -f "${desktop_log:-}" ] && tail -n 20 "$desktop_log" >&2
  desktop_stop
  return 1
}

# Xwayland puts its socket in /tmp/.X11-unix, which must be writable by all with the sticky bit (the
# compositors refuse it otherwise); a fresh machine without any X server yet may lack it.
desktop_x11_dir() {
  [ -d /tmp/.X11-unix ] || mkdir -p /tmp/.X11-unix 2>/dev/null
  [ -O /tmp/.X11-unix ] && chmod 1777 /tmp/.X11-unix 2>/dev/null
  return 0
}

# desktop_prepare NAME: makes the session's private runtime directory (desktop_dir) and the private
# configuration folders of its compositor, so that nothing is written to the user's own.
desktop_prepare() {
  desktop_dir=$(mktemp -d "${TMPDIR:-/tmp}/desktop-$1.XXXXXX") || return 1
  chmod 700 "$desktop_dir"
  mkdir -p "$desktop_dir/config" "$desktop_dir/data" "$desktop_dir/cache"
  desktop_log=$desktop_dir/compositor.log
  desktop_host_display=${DISPLAY:-}
  desktop_host_runtime=${XDG_RUNTIME_DIR:-}
  desktop_x11_dir
}

# desktop_run COMMAND...: starts the compositor under its own session bus, in a process group of its
# own (desktop_pid), and exports the session's runtime directory.
desktop_run() {
  # The bus address is written down first: the programs of the session use the same bus.
  XDG_RUNTIME_DIR=$desktop_dir XDG_CONFIG_HOME=$desktop_dir/config XDG_DATA_HOME=$desktop_dir/data \
    XDG_CACHE_HOME=$desktop_dir/cache setsid dbus-run-session -- \
    sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$XDG_RUNTIME_DIR/bus-address"; exec "$@"' sh "$@" \
    >"$desktop_log" 2>&1 </dev/null &
  desktop_pid=$!
  export XDG_RUNTIME_DIR=$desktop_dir XDG_SESSION_TYPE=wayland
  unset QT_QPA_PLATFORM DISPLAY XAUTHORITY WAYLAND_DISPLAY
}

# desktop_wait_wayland SOCKET: waits for the compositor's Wayland socket and exports it.
desktop_wait_wayland() {
  for _ in $(seq 300); do
    [ -S "$desktop_dir/$1" ] && break
    kill -0 "$desktop_pid" 2>/dev/null || { desktop_fail "the compositor ended on start"; return 1; }
    sleep 0.1
  done
  [ -S "$desktop_dir/$1" ] || { desktop_fail "no Wayland socket $1 within 30 s"; return 1; }
  export WAYLAND_DISPLAY=$1
  DBUS_SESSION_BUS_ADDRESS=$(cat "$desktop_dir/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
}

# desktop_wait_x11 FIND-DISPLAY: waits until FIND-DISPLAY prints the Xwayland display, its window
# manager answers there, and exports DISPLAY (and XAUTHORITY when the compositor made one).
desktop_wait_x11() {
  local display='' auth
  for _ in $(seq 300); do
    display=$($1)
    if [ -n "$display" ]; then
      auth=$(ls "$desktop_dir"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
      if DISPLAY=$display XAUTHORITY=$auth xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        export DISPLAY=$display
        if [ -n "$auth" ]; then export XAUTHORITY=$auth; else unset XAUTHORITY; fi
        return 0
      fi
    fi
    kill -0 "$desktop_pid" 2>/dev/null || { desktop_fail "the compositor ended on start"; return 1; }
    sleep 0.1
  done
  desktop_fail "no Xwayland display with a window manager within 30 s"
}

desktop_mutter_display() { sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$desktop_log" | head -n 1; }

desktop_kwin_display() {
  local pid
  for pid in $(pgrep -g "$desktop_pid" -x Xwayland); do
    tr '\0' '\n' <"/proc/$pid/cmdline" | sed -n '2{/^:[0-9]*$/p}'
  done | head -n 1
}

desktop_start_gnome() {
  local monitors=1 x11=1 nested=0 args=()
  while [ $# -gt 0 ]; do
    case $1 in
      --monitors) monitors=$2; shift ;;
      --no-x11) x11=0 ;;
      --nested) nested=1 ;;
      *) echo "lib_desktop: unknown option $1" >&2; return 1 ;;
    esac
    shift
  done
  local socket=desktop-gnome-$$
  args=(mutter --wayland --wayland-display "$socket")
  if [ $nested -eq 1 ]; then
    [ -n "${DISPLAY:-}" ] || { echo "lib_desktop: --nested needs DISPLAY, the host X server" >&2; return 1; }
    args+=(--nested)
    export MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x1024
  else
    args+=(--headless)
    for _ in $(seq "$monitors"); do args+=(--virtual-monitor 1280x1024); done
  fi
  [ $x11 -eq 1 ] || args+=(--no-x11)
  desktop_prepare gnome || return 1
  desktop_run "${args[@]}"
  unset MUTTER_DEBUG_DUMMY_MODE_SPECS
  export XDG_CURRENT_DESKTOP=GNOME
  desktop_wait_wayland "$socket" || return 1
  [ $x11 -eq 0 ] || desktop_wait_x11 desktop_mutter_display
}

desktop_start_kde() {
  local socket=desktop-kde-$$
  desktop_prepare kde || return 1
  # cp copies no file capability.
  cp /usr/bin/kwin_wayland "$desktop_dir/kwin_wayland" || { desktop_fail "cannot copy kwin_wayland"; return 1; }
  desktop_run "$desktop_dir/kwin_wayland" --virtual --xwayland --width 1280 --height 1024 --socket "$socket"
  export XDG_CURRENT_DESKTOP=KDE
  desktop_wait_wayland "$socket" || return 1
  desktop_wait_x11 desktop_kwin_display
}

desktop_stop() {
  [ -n "${desktop_pid:-}" ] || return 0
  local pids
  # The whole process group: the bus, the compositor and its Xwayland.
  pids=$(pgrep -g "$desktop_pid" | tr '\n' '|')
  kill -TERM -- "-$desktop_pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 -- "-$desktop_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL -- "-$desktop_pid" 2>/dev/null
  wait "$desktop_pid" 2>/dev/null
  # An X server killed hard leaves its lock and socket behind: remove those of this session only.
  local lock n
  for lock in /tmp/.X*-lock; do
    [ -f "$lock" ] || continue
    if [ -n "$pids" ] && grep -Eqx " *(${pids%|})" "$lock" 2>/dev/null; then
      n=${lock#/tmp/.X}; n=${n%-lock}
      rm -f "$lock" "/tmp/.X11-unix/X$n"
    fi
  done
  rm -rf "$desktop_dir"
  unset desktop_pid DISPLAY XAUTHORITY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR
  [ -n "${desktop_host_display:-}" ] && export DISPLAY=$desktop_host_display
  [ -n "${desktop_host_runtime:-}" ] && export XDG_RUNTIME_DIR=$desktop_host_runtime
  return 0
}
