#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
SOURCE_DATE_EPOCH=$(scripts/source-date-epoch.sh)
export SOURCE_DATE_EPOCH
cmake --preset release
cmake --build --preset release

program=build/release/app/orbelin
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display here. Start the calculator on a virtual one with:"
  echo "  xvfb-run -a $program"
  exit 0
fi
exec "$program"
