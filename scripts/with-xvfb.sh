#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb at 1024x768, 24 bits, 96 dpi, local clients only.
#
# Usage: scripts/with-xvfb.sh COMMAND [ARGUMENT...]
#
# Xvfb picks a free display number itself (-displayfd) and writes it only once it accepts
# clients, so no lock file is guessed and nothing starts before the server is ready. A client
# then has to reach the server before the command starts; a server that cannot be reached is
# replaced by a new one. The server's own log is printed when the command fails, so a failure
# on a build machine tells what the X server saw.
#
# -noreset matters: by default an X server resets whenever its last client leaves, and a
# program connecting during that reset is turned away ("could not connect to display"). A test
# that polls for a window with short-lived clients while the program is still loading hits
# exactly that window now and then on a busy machine.
set -euo pipefail

[[ $# -gt 0 ]] || {
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
}

work=$(mktemp -d -t with-xvfb.XXXXXX)
server=

stop_server() {
  [[ -n $server ]] || return 0
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=
}

trap 'stop_server; rm -rf "$work"' EXIT

print_server_log() {
  echo "--- Xvfb log ---" >&2
  cat "$work/log" >&2 || true
  echo "--- end of Xvfb log ---" >&2
}

# Prints the display number once the server has announced it; fails if it ended first.
announced_display() {
  local number
  for _ in $(seq 300); do
    if read -r number <"$work/display" 2>/dev/null && [[ $number =~ ^[0-9]+$ ]]; then
      echo "$number"
      return 0
    fi
    kill -0 "$server" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

reachable() {
  for _ in $(seq 50); do
    xdpyinfo -display "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

start_server() {
  local number
  : >"$work/display"
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 -dpi 96 \
    3>"$work/display" >"$work/log" 2>&1 &
  server=$!
  number=$(announced_display) || return 1
  reachable ":$number" || return 1
  export DISPLAY=":$number"
}

for attempt in 1 2 3; do
  start_server && break
  echo "Xvfb attempt $attempt did not give a display clients can reach" >&2
  print_server_log
  stop_server
  [[ $attempt -lt 3 ]] || exit 1
done

# The server has no access control of its own beyond local-only; a cookie file from the
# caller's environment belongs to another display.
unset XAUTHORITY
status=0
"$@" || status=$?
[[ $status -eq 0 ]] || print_server_log
exit "$status"
