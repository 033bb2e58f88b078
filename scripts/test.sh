#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test: the normal build with
# all tests (the real-display one included), the same tests under AddressSanitizer and UBSan,
# short fuzzing runs, the packaging metadata checks and the .deb installed and started.
set -euo pipefail
cd "$(dirname "$0")/.."

stage() {
  echo
  echo "=== $* ==="
}

stage "Dependencies"
scripts/install-deps.sh dpkg-dev desktop-file-utils appstream file python3 \
  binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64-win32
jobs=$(nproc)

stage "Build and tests"
cmake --preset test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"

stage "Tests under AddressSanitizer and UBSan"
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

stage "Fuzzing"
bash fuzz/run.sh 30

stage "Packaging metadata"
bash packaging/check-metadata.sh

stage "Debian package"
bash packaging/check-deb.sh build/test build/test/tests/display/send_wm_delete

echo
echo "All stages passed."
