#!/usr/bin/env bash
# Builds the core's tests and the vector driver (tests/vectors) four ways and runs them: GCC on
# this x86-64 machine; GCC for aarch64, run under qemu-user; MinGW-w64 for Windows x86-64, run
# under wine; Clang with a 64-bit long double. Every test must pass, none skipped, and the four
# driver outputs must be byte-identical. Only the core is built, never the window.
# Usage: scripts/core-four-ways.sh   (JOBS=n to change the build parallelism, default 2)
set -euo pipefail
cd "$(dirname "$0")/.."

root=$PWD/build/four-ways
jobs=${JOBS:-2}
ways=(native aarch64 windows clang-long-double-64)

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DORBELIN_BUILD_UI=OFF -DORBELIN_BUILD_BENCHMARKS=OFF
  -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON)
# Other platforms build GoogleTest from Debian's source and list their tests only when CTest
# runs, not while building.
from_source=(-DORBELIN_GTEST_SOURCE_DIR=/usr/src/googletest
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST)

configure() {
  local way=$1
  local dir=$root/$way
  case $way in
    native) cmake -S . -B "$dir" "${common[@]}" ;;
    aarch64)
      cmake -S . -B "$dir" "${common[@]}" "${from_source[@]}" -DCMAKE_SYSTEM_NAME=Linux \
        -DCMAKE_SYSTEM_PROCESSOR=aarch64 -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ \
        -DCMAKE_FIND_ROOT_PATH=/usr/aarch64-linux-gnu -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER \
        -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY
      ;;
    windows)
      # Linked statically, so the programs need no MinGW DLLs under wine.
      cmake -S . -B "$dir" "${common[@]}" "${from_source[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DCMAKE_EXE_LINKER_FLAGS=-static
      ;;
    clang-long-double-64)
      cmake -S . -B "$dir" "${common[@]}" "${from_source[@]}" -DCMAKE_CXX_COMPILER=clang++-14 \
        -DCMAKE_CXX_FLAGS=-mlong-double-64
      ;;
  esac
}

# How to start a program built the given way on this machine.
runner() {
  case $1 in
    aarch64) echo "qemu-aarch64-static -L /usr/aarch64-linux-gnu" ;;
    windows) echo "wine" ;;
    *) echo "" ;;
  esac
}

mkdir -p "$root"
wine_prefix=$(mktemp -d)
trap 'rm -rf "$wine_prefix"' EXIT
export WINEPREFIX=$wine_prefix WINEDEBUG=-all

# Runs every core test program of one build: all must pass and none may skip.
run_tests() {
  local way=$1
  local run
  run=$(runner "$way")
  local total=0
  for program in "$root/$way"/tests/{numeric,core}/*_test{,.exe}; do
    [[ -f $program ]] || continue
    local log=$root/$way/$(basename "$program").log
    if ! $run "$program" --gtest_brief=1 >"$log" 2>&1; then
      cat "$log"
      echo "$way: $(basename "$program") failed" >&2
      return 1
    fi
    if grep -q '\[  SKIPPED \]' "$log"; then
      cat "$log"
      echo "$way: $(basename "$program") skipped tests" >&2
      return 1
    fi
    local count
    count=$(tr -d '\r' <"$log" | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\.$/\1/p')
    total=$((total + count))
  done
  echo "$way: $total core tests passed"
}

for way in "${ways[@]}"; do
  echo "== $way"
  start=$SECONDS
  configure "$way" >"$root/$way.configure.log" 2>&1 || {
    cat "$root/$way.configure.log"
    exit 1
  }
  cmake --build "$root/$way" -j "$jobs"
  run_tests "$way"
  driver=$root/$way/tests/vectors/core_vectors
  [[ -f $driver ]] || driver=$driver.exe
  (cd "$root" && $(runner "$way") "$driver" "$way.vectors")
  echo "$way: $(wc -l <"$root/$way.vectors") lines, $((SECONDS - start)) s"
done

echo "== driver outputs"
(cd "$root" && sha256sum "${ways[@]/%/.vectors}")
for way in "${ways[@]:1}"; do
  if ! cmp "$root/native.vectors" "$root/$way.vectors"; then
    diff "$root/native.vectors" "$root/$way.vectors" | head -n 20
    echo "the $way output differs from the native one" >&2
    exit 1
  fi
done
echo "All four outputs are byte-identical."
