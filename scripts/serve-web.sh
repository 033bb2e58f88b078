#!/usr/bin/env bash
# Builds the web page and serves it on this machine. The page is the folder build/web/site: copy
# it to any static web host as it is.
# Usage: scripts/serve-web.sh [PORT]   (default 8000)
set -euo pipefail
cd "$(dirname "$0")/.."

port=${1:-8000}
scripts/install-deps.sh --only cmake ninja-build emscripten node-acorn imagemagick python3
cmake --preset web >/dev/null
cmake --build --preset web

echo
echo "The calculator is at http://localhost:$port/ (Ctrl+C stops the server)."
exec python3 -m http.server "$port" --bind localhost --directory build/web/site
