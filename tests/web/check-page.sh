#!/usr/bin/env bash
# Builds the web page (preset web) and the native program that says what it must show, installs
# the pinned test tools (npm ci) and runs the page's checks in Debian's headless Chromium.
# Usage: tests/web/check-page.sh [OUTPUT_FOLDER]   (screenshots and failures, default
#        build/web/page-test)
set -euo pipefail
cd "$(dirname "$0")/../.."

output=${1:-build/web/page-test}
jobs=${JOBS:-2}

cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
cmake -S . -B build/web-native -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBELIN_BUILD_UI=OFF \
  -DORBELIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/web-native --target page_expectations orbelin-cli -j "$jobs"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/page_test.mjs build/web/site build/web-native/tests/web/page_expectations "$output"
node tests/web/records_test.mjs build/web/site build/web-native/cli/orbelin-cli "$output"
