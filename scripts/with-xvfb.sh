#!/usr/bin/env bash
# Runs one command on an X server of its own and ends that server with it, whatever way the
# command ends, and exits with the command's own exit code:
#   bash scripts/with-xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]
# The server takes the first free display (Xvfb -displayfd) and listens on no network. SIGTERM,
# SIGINT and SIGHUP end the command and then the server. A server that does not start is
# told on standard error, with exit code 125 (no command ran).
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: bash scripts/with-xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENT...]" >&2
  exit 2
fi
screen="$1"
shift

work="$(mktemp -d)"
server=""
command_pid=""

# Ends the command (if it still runs), then the server, and waits for both: no server outlives
# this script to hold its display.
finish() {
  if [ -n "$command_pid" ] && kill -0 "$command_pid" 2>/dev/null; then
    kill -TERM "$command_pid" 2>/dev/null
    wait "$command_pid" 2>/dev/null
  fi
  if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
    kill -TERM "$server" 2>/dev/null
    # A server that ignores TERM for ten seconds is killed.
    for _ in $(seq 100); do
      kill -0 "$server" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# The server writes its display number to the file once it accepts clients.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
display=""
# Bounded only for safety: a server that starts writes its number in well under a second.
for _ in $(seq 600); do
  display="$(head -n 1 "$work/display" 2>/dev/null)"
  [ -n "$display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/server.log" >&2
  exit 125
fi

DISPLAY=":$display" "$@" &
command_pid=$!
wait "$command_pid"
code=$?
command_pid=""
exit "$code"
