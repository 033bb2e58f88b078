#!/usr/bin/env bash
# Starts the calculator on the current X display (Qt's xcb platform), waits for its window,
# checks the title, size and window class, takes a screenshot, checks in it where the labels
# put their text, types a calculation whose kPa results have four digits and checks in a second
# screenshot that the results show their leading digit, closes the window the way a window
# manager does for the close box, and checks that the program ends with exit code 0.
#
# Usage: real_display_check.sh PROGRAM CLOSE_TOOL SCREENSHOT.png [LAUNCH_COMMAND...]
# LAUNCH_COMMAND, when given, starts the program instead of PROGRAM (used for the desktop entry).
# With REFERENCE_SCREENSHOT set, the start-up screenshot must match that picture pixel for pixel.
set -euo pipefail

program=$1 close_tool=$2 screenshot=$3
shift 3
launch=("$@")
[[ ${#launch[@]} -gt 0 ]] || launch=("$program")

title='Orbelin (PSI)'
title_pattern='^Orbelin \(PSI\)$'
width=277 height=310
yellow=FFFF00 aqua=00FFFF
here=$(dirname "$0")
desktop_entry=$here/../../packaging/linux/io.example.Orbelin.desktop

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

: "${DISPLAY:?needs an X display (run under scripts/with-xvfb.sh)}"
# In a comma locale, where "1035,04" is wider than its field.
LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "${launch[@]}" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# shellcheck source=scripts/wait-for-window.sh
source "$here/../../scripts/wait-for-window.sh"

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

# The desktop entry names the window's class, so that a desktop ties the window to its entry.
check_window_class() {
  local class expected
  class=$(xprop -notype -id "$1" WM_CLASS | sed -n 's/^WM_CLASS = "[^"]*", "\(.*\)"$/\1/p')
  expected=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
  [[ -n $class && $class == "$expected" ]] ||
    fail "the window's class is \"$class\", the desktop entry says \"$expected\""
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

# The cursor in the first field blinks: the start-up picture is taken again until it matches the
# reference, for up to four blinks.
match_reference() {
  local differing
  for _ in $(seq 30); do
    differing=$(compare -metric AE "$screenshot" "$REFERENCE_SCREENSHOT" null: 2>&1 || true)
    [[ $differing == 0 ]] && return
    sleep 0.13
    import -window "$1" "$screenshot"
  done
  fail "the window differs from $REFERENCE_SCREENSHOT in $differing pixels"
}

ink() {
  python3 "$here/screen_ink.py" "$@"
}

# Text without descenders sits on its baseline: a label lays its first line out with the
# Windows ascent of its face, so the lowest ink is at the label's top + ascent - 1. Labels laid
# out with the face's shorter typographic metrics put it 3 px higher.
check_label_lines() {
  local label left top width height ascent lowest
  while read -r label left top width height ascent; do
    lowest=$(ink last-row "$screenshot" "$left" "$top" "$width" "$height")
    ((lowest == top + ascent - 1)) ||
      fail "$label's text ends on row $lowest, not on row $((top + ascent - 1))"
  done <<'LABELS'
Label1 45 2 10 18 15
Label4 23 88 54 18 15
Label7 93 112 39 16 13
Label14 191 240 45 16 13
LABELS
}

click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.2
}

retype() {
  xdotool key --delay 30 Home shift+End
  xdotool type --delay 30 "$1"
  sleep 0.3
}

# Faces 118, 121, 119 at 5280 ft on a 13B N/T 89-92, in kPa: 1035,04, 1061,38 and 1043,87, each
# wider than its field.
type_four_digit_kilopascals() {
  xdotool type --delay 30 118
  xdotool key Tab
  xdotool type --delay 30 121
  xdotool key Tab
  xdotool type --delay 30 119
  click_at "$1" 160 96 && retype f     # altitude unit: Feet
  click_at "$1" 190 139 && retype 5280 # feet
  click_at "$1" 100 65 && retype "13b n/t 89"
  click_at "$1" 175 269 && retype k    # pressure unit: kPa
}

# The first result starts with the "1" that Label9 above it shows in the same face and size, as
# far from the field's left edge as the first reading's "1" (whose "118" fits its field): a field
# scrolled towards its end shows the "1" cut or shifted, or starts with "0". Bold glyphs may
# touch, so the result's first inked columns are compared with the "1" as wide as the "1" is.
check_leading_digit() {
  local shot=${screenshot%.png}-kpa.png expected columns reading_start shown shown_start
  type_four_digit_kilopascals "$1"
  expected=$(ink first-glyph "$screenshot" 45 190 10 18)
  columns=$(head -n 1 <<<"$expected")
  for _ in $(seq 50); do
    import -window "$1" "$shot"
    reading_start=$(($(ink first-column "$shot" 25 23 45 16) - 23))
    shown_start=$(($(ink first-column "$shot" 18 211 55 16) - 16))
    shown=$(ink first-glyph "$shot" 18 211 55 16 2>/dev/null | cut -c "1-${#columns}" || true)
    [[ $shown == "$expected" && $shown_start == "$reading_start" ]] && return
    sleep 0.2
  done
  fail "the first result in $shot does not start with a whole 1 at column $reading_start of its field" \
    "(its ink starts at column $shown_start); its first glyph:"$'\n'"$shown"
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

window=$(wait_for_window "$title_pattern" 30 "$pid")
check_title "$window"
check_size "$window"
check_window_class "$window"
check_keyboard_focus "$window"
take_screenshot "$window"
[[ -z ${REFERENCE_SCREENSHOT:-} ]] || match_reference "$window"
check_label_lines
check_leading_digit "$window"
close_and_wait "$window"
echo "PASS: window \"$title\" ${width}x${height} shown (screenshot $screenshot), labels on their lines, four-digit results from their first digit, closed, exit code 0"
