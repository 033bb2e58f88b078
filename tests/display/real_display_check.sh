#!/usr/bin/env bash
# Starts the calculator on the current X display (Qt's xcb platform), waits for its window,
# checks the title and size, takes a screenshot, closes the window the way a window manager
# does for the close box, and checks that the program ends with exit code 0.
#
# Usage: real_display_check.sh PROGRAM CLOSE_TOOL SCREENSHOT.png [LAUNCH_COMMAND...]
# LAUNCH_COMMAND, when given, starts the program instead of PROGRAM (used for the desktop entry).
set -euo pipefail

program=$1 close_tool=$2 screenshot=$3
shift 3
launch=("$@")
[[ ${#launch[@]} -gt 0 ]] || launch=("$program")

title='Orbelin (PSI)'
title_pattern='^Orbelin \(PSI\)$'
width=277 height=310
yellow=FFFF00 aqua=00FFFF

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

: "${DISPLAY:?needs an X display (run under scripts/with-xvfb.sh)}"
QT_QPA_PLATFORM=xcb "${launch[@]}" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wait_for_window() {
  local found
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
    found=$(xdotool search --onlyvisible --name "$title_pattern" 2>/dev/null | head -n 1 || true)
    [[ -n $found ]] && { echo "$found"; return; }
    sleep 0.1
  done
  fail "no visible window titled \"$title\" within 30 s"
}

property_text() {
  # Prints the text of a string property, e.g. WM_NAME = "Orbelin (PSI)" -> Orbelin (PSI)
  xprop -notype -id "$1" "$2" | sed -n 's/^[^=]* = "\(.*\)"$/\1/p'
}

check_title() {
  local name
  for property in WM_NAME _NET_WM_NAME; do
    name=$(property_text "$1" "$property")
    [[ $name == "$title" ]] || fail "$property is \"$name\", expected \"$title\""
  done
}

check_size() {
  local info w h
  info=$(xwininfo -id "$1")
  w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  [[ $w == "$width" && $h == "$height" ]] || fail "window is ${w}x${h}, expected ${width}x${height}"
}

has_colour() {
  grep -q "#$2" <<<"$1"
}

# The first frame may still be on its way when the window is mapped: retry until the yellow
# input fields and the aqua result fields are on screen.
take_screenshot() {
  local colours
  for _ in $(seq 50); do
    import -window "$1" "$screenshot"
    colours=$(convert "$screenshot" -unique-colors txt:-)
    if has_colour "$colours" "$yellow" && has_colour "$colours" "$aqua"; then return; fi
    sleep 0.2
  done
  fail "the screenshot $screenshot shows no yellow input and aqua result fields"
}

# Without a window manager nobody else hands out the keyboard: the program takes it at start,
# so the operator's first keys reach the first field wherever the pointer is.
check_keyboard_focus() {
  local focused
  xdotool mousemove 0 0
  for _ in $(seq 50); do
    focused=$(xdotool getwindowfocus 2>/dev/null || true)
    [[ $focused == "$1" ]] && return
    sleep 0.1
  done
  fail "the keyboard focus is on window \"$focused\", not on the program's window $1"
}

close_and_wait() {
  "$close_tool" "$1" || fail "could not send WM_DELETE_WINDOW"
  for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
      local status=0
      wait "$pid" || status=$?
      trap - EXIT
      [[ $status -eq 0 ]] || fail "the program ended with exit code $status"
      return
    fi
    sleep 0.1
  done
  fail "the program was still running 30 s after its window was closed"
}

window=$(wait_for_window)
check_title "$window"
check_size "$window"
check_keyboard_focus "$window"
take_screenshot "$window"
close_and_wait "$window"
echo "PASS: window \"$title\" ${width}x${height} shown (screenshot $screenshot), closed, exit code 0"
