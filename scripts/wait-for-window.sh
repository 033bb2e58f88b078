# shellcheck shell=bash
# Sourced by the scripts that drive a window under X (packaging/windows/check-windows.sh,
# tests/display/real_display_check.sh); they define fail().
#
# wait_for_window PATTERN [SECONDS] [PID]
# Prints the id of the first visible window whose name matches the regular expression PATTERN,
# waiting up to SECONDS (60 by default); with PID, fails as soon as that process has ended.
wait_for_window() {
  local pattern=$1 seconds=${2:-60} pid=${3:-} found
  for _ in $(seq $((seconds * 10))); do
    if [[ -n $pid ]]; then
      kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
    fi
    found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    [[ -n $found ]] && { echo "$found"; return; }
    sleep 0.1
  done
  fail "no visible window titled \"$pattern\" within $seconds s"
}
