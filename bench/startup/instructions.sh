#!/usr/bin/env bash
# Start-up cost in instructions (valgrind's callgrind), which unlike wall time does not move
# with the load of a shared machine: from process start to the first frame, for the calculator
# and the bare window, on the offscreen platform, and on xcb when an X display is there.
#
# Usage: bench/startup/instructions.sh BUILD_DIR     (xcb too: scripts/with-xvfb.sh bench/startup/instructions.sh BUILD_DIR)
set -euo pipefail

build=$(realpath "${1:?usage: $0 BUILD_DIR}")
calculator=$build/app/orbelin
bare=$build/bench/startup/bare_window
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

instructions() {
  local platform=$1 program=$2 file
  file=$out/$platform.$(basename "$program").out
  QT_QPA_PLATFORM=$platform QT_PLUGIN_PATH=$build/bench/startup/plugins \
    QT_QPA_GENERIC_PLUGINS=firstframeprobe \
    valgrind --tool=callgrind --callgrind-out-file="$file" "$program" >/dev/null 2>&1
  sed -n 's/^summary: //p' "$file"
}

platforms=(offscreen)
[[ -n ${DISPLAY:-} ]] && platforms+=(xcb)
for platform in "${platforms[@]}"; do
  ours=$(instructions "$platform" "$calculator")
  base=$(instructions "$platform" "$bare")
  awk -v p="$platform" -v o="$ours" -v b="$base" \
    'BEGIN { printf "%-9s calculator %6.1f M  bare window %6.1f M  ratio %.2f\n", p, o / 1e6, b / 1e6, o / b }'
done
