#!/usr/bin/env bash
# Starts the calculator as on a machine without Debian's Wine fonts (/usr/share/wine hidden
# under an empty folder in a mount namespace of its own) and checks, through the real-display
# check, that its start-up window matches the reference screenshot taken with them, pixel for
# pixel: the program draws with the face it carries, whatever fonts the machine has.
#
# Usage: same_window_without_wine_fonts.sh PROGRAM CLOSE_TOOL REFERENCE.png SCREENSHOT.png
# Exits 77 (skipped) where the system gives no mount namespace to an ordinary process.
set -euo pipefail

program=$1 close_tool=$2 reference=$3 screenshot=$4
here=$(dirname "$0")

if ! unshare --map-root-user --mount true 2>/dev/null; then
  echo "SKIP: this system gives no private mount namespace, so the Wine fonts cannot be hidden"
  exit 77
fi
[[ -f $reference ]] || {
  echo "FAIL: no reference screenshot $reference (the real_display test makes it)" >&2
  exit 1
}

hide_wine_fonts='[ ! -d /usr/share/wine ] || mount -t tmpfs none /usr/share/wine; exec "$0" "$@"'
REFERENCE_SCREENSHOT=$reference bash "$here/real_display_check.sh" \
  "$program" "$close_tool" "$screenshot" \
  unshare --map-root-user --mount -- sh -c "$hide_wine_fonts" "$program"
