#!/usr/bin/env bash
# Start-up cost in instructions (valgrind's callgrind), which unlike wall time does not move
# with the load of a shared machine, for the calculator and the bare window, on the offscreen
# platform, and on xcb when an X display is there. Two figures each:
#   to the first frame  from process start until the first frame is painted and flushed;
#   whole run           the same and the tearing down after it, until the process ends: the bare
#                       window starts fontconfig only there, to close its font database.
#
# Usage: bench/startup/instructions.sh BUILD_DIR     (xcb too: scripts/with-xvfb.sh bench/startup/instructions.sh BUILD_DIR)
set -euo pipefail

here=$(dirname "$0")
# shellcheck source=bench/startup/callgrind_to_first_frame.sh
source "$here/callgrind_to_first_frame.sh"

build=$(realpath "${1:?usage: $0 BUILD_DIR}")
calculator=$build/app/orbelin
bare=$build/bench/startup/bare_window
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Prints "TO_FIRST_FRAME WHOLE_RUN" for one program on one platform.
instructions() {
  local platform=$1 program=$2 file first rest
  file=$out/$platform.$(basename "$program").out
  callgrind_to_first_frame "$build" "$platform" "$program" "$file"
  first=$(callgrind_instructions "$file.1")
  rest=$(callgrind_instructions "$file")
  echo "$first $((first + rest))"
}

report() {
  awk -v p="$1" -v what="$2" -v o="$3" -v b="$4" 'BEGIN {
    printf "%-9s %-18s calculator %6.1f M  bare window %6.1f M  ratio %.2f\n",
      p, what, o / 1e6, b / 1e6, o / b }'
}

platforms=(offscreen)
[[ -n ${DISPLAY:-} ]] && platforms+=(xcb)
for platform in "${platforms[@]}"; do
  ours=$(instructions "$platform" "$calculator")
  base=$(instructions "$platform" "$bare")
  read -r ours_first ours_whole <<<"$ours"
  read -r base_first base_whole <<<"$base"
  report "$platform" "to the first frame" "$ours_first" "$base_first"
  report "$platform" "whole run" "$ours_whole" "$base_whole"
done
