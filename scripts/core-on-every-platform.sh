#!/usr/bin/env bash
# Builds the core's tests and the vector driver (tests/vectors) for every platform the core runs
# on and runs them: GCC on this x86-64 machine; GCC for aarch64, run under qemu-user; MinGW-w64
# for Windows x86-64, run under wine; Clang with a 64-bit long double; emscripten for wasm32 (the
# web page's platform), run under node. Every test must pass, none skipped, and all driver
# outputs must be byte-identical. Only the core is built, never the window.
# Usage: scripts/core-on-every-platform.sh   (JOBS=n to change the build parallelism, default 2;
#        WAYS="native wasm32" for some platforms only, native first)
set -euo pipefail
cd "$(dirname "$0")/.."

root=$PWD/build/every-platform
jobs=${JOBS:-2}
read -r -a ways <<<"${WAYS:-native aarch64 windows clang-long-double-64 wasm32}"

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
    wasm32)
      # The programs write their files through node's own file system.
      cmake -S . -B "$dir" "${common[@]}" "${from_source[@]}" -Dgtest_disable_pthreads=ON \
        -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        -DCMAKE_CXX_FLAGS=-fwasm-exceptions \
        "-DCMAKE_EXE_LINKER_FLAGS=-fwasm-exceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1"
      ;;
  esac
}

# How to start a program built the given way on this machine.
runner() {
  case $1 in
    aarch64) echo "qemu-aarch64-static -L /usr/aarch64-linux-gnu" ;;
    windows) echo "wine" ;;
    # Node's own fetch would take the place of emscripten's file loading.
    wasm32) echo "node --no-experimental-fetch" ;;
    *) echo "" ;;
  esac
}

mkdir -p "$root"
# Debian's emscripten finds its JavaScript tools (acorn) there.
export NODE_PATH=/usr/share/nodejs
wine_prefix=$(mktemp -d)
trap 'rm -rf "$wine_prefix"' EXIT
export WINEPREFIX=$wine_prefix WINEDEBUG=-all

# What a platform cannot run. Emscripten's C library knows no locale but C and POSIX, so there
# is no comma process locale whose influence the core must resist.
excluded_tests() {
  case $1 in
    wasm32) echo "-*.SameUnderACommaProcessLocale/*:CommaLocaleTest.*" ;;
    *) echo "" ;;
  esac
}

# Runs every core test program of one build: all must pass and none may skip.
run_tests() {
  local way=$1
  local run
  run=$(runner "$way")
  local filter
  filter=$(excluded_tests "$way")
  local total=0
  for program in "$root/$way"/tests/{numeric,core}/*_test{,.exe,.js}; do
    [[ -f $program ]] || continue
    local log=$root/$way/$(basename "$program").log
    if ! $run "$program" --gtest_brief=1 ${filter:+--gtest_filter="$filter"} >"$log" 2>&1; then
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
  echo "$way: $total core tests passed${filter:+ (not run: $filter)}"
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
  for driver in "$root/$way"/tests/vectors/core_vectors{,.exe,.js}; do
    [[ -f $driver ]] && break
  done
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
echo "All ${#ways[@]} outputs are byte-identical."
