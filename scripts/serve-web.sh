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

# Every file is sent with the page's own Content-Security-Policy, the one its meta tag holds.
policy=$(sed -n 's/.*http-equiv="Content-Security-Policy" content="\([^"]*\)".*/\1/p' build/web/site/index.html)

echo
echo "The calculator is at http://localhost:$port/ (Ctrl+C stops the server)."
exec python3 - "$port" build/web/site "$policy" <<'SERVER'
import functools
import http.server
import sys

port, folder, policy = int(sys.argv[1]), sys.argv[2], sys.argv[3]


class PageFiles(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Content-Security-Policy", policy)
        super().end_headers()


server = http.server.ThreadingHTTPServer(("localhost", port), functools.partial(PageFiles, directory=folder))
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
SERVER
