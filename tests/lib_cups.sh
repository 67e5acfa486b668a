# SPDX-License-Identifier: MIT
# A private CUPS scheduler for the printing checks: cupsd on a free loopback port, with its own
# configuration, programs, spool, logs and state in a folder of the check, and one queue, "card", the
# default, whose device writes each job it receives into a file. Sourced after lib_e2e.sh (fail).
#
#   cups_start FOLDER   starts it in FOLDER (opened to all: the queue's backend runs as CUPS's
#                       unprivileged user, which must reach the folder, so its parents must be open
#                       too); sets cupsd_pid, cups_job (the file the queue writes) and cups_log (the
#                       scheduler's error log), and exports CUPS_SERVER (host:port), which libcups,
#                       and so every program that prints through it, follows
#   cups_stop           ends it (for the check's EXIT trap)
#   cups_wait_job [S]   waits until the queue has written a job and has none left (S seconds at most,
#                       30 by default); fails if it has written none by then

cupsd_pid=''

cups_start() {
  local work=$1 port='' candidate part tool
  for tool in cupsd lpadmin lpstat; do
    command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || fail "$tool is missing (tools/setup-deps.sh installs it)"
  done
  mkdir -p "$work"/{cups,spool,tmp,cache,state,log,out}
  chmod 0755 "$work"
  chmod 0777 "$work/out" # the queue's backend runs as CUPS's unprivileged user
  # The queue's device: a backend of the check that copies each job it gets into the file its device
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
  cups_log=$work/log/error_log
  /usr/sbin/cupsd -f -c "$work/cups/cupsd.conf" -s "$work/cups/cups-files.conf" &
  cupsd_pid=$!
  export CUPS_SERVER=127.0.0.1:$port
  for _ in $(seq 100); do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 0.1; done
  lpstat -r 2>/dev/null | grep -q 'is running' || fail "the private cupsd did not start: $(cat "$cups_log" 2>/dev/null)"
  cups_job=$work/out/job.prn
  /usr/sbin/lpadmin -h "$CUPS_SERVER" -p card -E -v "capture:$cups_job" -m raw 2>/dev/null ||
    fail "lpadmin could not make the queue: $(cat "$cups_log" 2>/dev/null)"
  /usr/sbin/lpadmin -h "$CUPS_SERVER" -d card || fail "lpadmin could not make the queue the default"
  lpstat -p card 2>/dev/null | grep -q enabled || fail "the queue is not enabled"
}

cups_stop() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  cupsd_pid=''
}

cups_wait_job() {
  local limit=${1:-30}
  for _ in $(seq $((limit * 5))); do
    [ -s "$cups_job" ] && [ -z "$(lpstat -o card 2>/dev/null)" ] && return 0
    sleep 0.2
  done
  [ -s "$cups_job" ] || fail "the queue's file received nothing: $(tail -5 "$cups_log" 2>/dev/null)"
}
