#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test: the normal build with
# all tests (the real-display one included), the core's tests and number vectors built for four
# platforms and compared, the same tests under AddressSanitizer and UBSan,
# short fuzzing runs, the packaging metadata checks and the .deb installed and started.
set -euo pipefail
cd "$(dirname "$0")/.."

stage() {
  echo
  echo "=== $* ==="
}

stage "Dependencies"
scripts/install-deps.sh dpkg-dev desktop-file-utils appstream file python3 \
  binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64-win32 libmpfr-dev \
  g++-aarch64-linux-gnu qemu-user-static g++-mingw-w64-x86-64-posix wine wine64 clang-14
jobs=$(nproc)

stage "Build and tests"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j "$jobs"

stage "Core on four platforms: x86-64, aarch64 (qemu-user), Windows (wine), 64-bit long double"
JOBS="$jobs" bash scripts/core-four-ways.sh

stage "Tests under AddressSanitizer and UBSan"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORBELIN_SANITIZE=ON \
  -DORBELIN_BUILD_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

stage "Fuzzing"
bash fuzz/run.sh 30

stage "Packaging metadata"
bash packaging/check-metadata.sh

stage "Debian package"
bash packaging/check-deb.sh build/test build/test/tests/display/send_wm_delete

echo
echo "All stages passed."
