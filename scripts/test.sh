#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test: the normal build with
# all tests (the real-display one included), the core's tests and number vectors built for five
# platforms and compared, the web page checked in headless Chromium against the native core,
# the same tests under AddressSanitizer and UBSan, short fuzzing runs, the packaging metadata
# checks, the Debian package built from debian/, checked by lintian and for hardening, installed
# and started, the Windows program, the shipped files searched for build paths, and every
# package built twice from two clones and compared byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."

stage() {
  echo
  echo "=== $* ==="
}

stage "Dependencies"
scripts/install-deps.sh dpkg-dev desktop-file-utils appstream file python3 libxml2-utils \
  binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
  nsis wine wine64 xclip tesseract-ocr tesseract-ocr-eng libmpfr-dev g++-aarch64-linux-gnu \
  qemu-user-static clang-14 emscripten node-acorn chromium groff-base \
  debhelper lintian devscripts blhc man-db clang-format poppler-utils
# npm fetches the web page's pinned test tools; a Node.js from elsewhere may bring its own npm.
command -v npm >/dev/null || scripts/install-deps.sh --only npm
# The shells that check orbelin-cli's completions for zsh and fish (tests/cli/check_completions.sh).
scripts/install-deps.sh --only zsh fish
jobs=$(nproc)
# Every build dates what it records by the last commit, so that it can be built again the same.
SOURCE_DATE_EPOCH=$(scripts/source-date-epoch.sh)
export SOURCE_DATE_EPOCH

stage "Source format"
git -c safe.directory='*' ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

stage "Build and tests"
cmake --preset test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"

stage "Core on every platform: x86-64, aarch64 (qemu-user), Windows (wine), 64-bit long double, wasm32 (node)"
JOBS="$jobs" bash scripts/core-on-every-platform.sh

stage "Web page: the core in WebAssembly, typed into in headless Chromium, offline, accessible"
JOBS="$jobs" bash tests/web/check-page.sh build/web/page-test

stage "Tests under AddressSanitizer and UBSan"
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

stage "Fuzzing"
bash fuzz/run.sh 30

stage "Packaging metadata"
bash packaging/check-metadata.sh

stage "Debian package: dpkg-buildpackage, lintian, hardening, install and start"
JOBS="$jobs" bash packaging/check-deb.sh build/deb build/test/tests/display/send_wm_delete

stage "Windows program"
# Qt for Windows is built once per machine (about 40 minutes on 2 cores) and cached.
ORBELIN_QT_WINDOWS_PREFIX=$(packaging/windows/build-qt.sh)
export ORBELIN_QT_WINDOWS_PREFIX
cmake --preset windows
cmake --build --preset windows -j "$jobs"
bash scripts/with-xvfb.sh bash packaging/windows/check-windows.sh build/windows \
  build/test/tests/display/send_wm_delete build/windows/screenshot-windows.png

stage "Build paths: none in the shipped files, nor in the Windows Qt they link"
bash packaging/check-build-paths.sh --plant build/deb/*.deb build/windows/dist/* \
  "$ORBELIN_QT_WINDOWS_PREFIX/lib" "$ORBELIN_QT_WINDOWS_PREFIX/plugins"

stage "Reproducible builds: .deb, orbelin.exe, installer and zip built twice and compared"
JOBS="$jobs" bash scripts/check-reproducible.sh

echo
echo "All stages passed."
