#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 30) on a copy
# of its committed seed corpus. Exits non-zero on any crash, sanitizer report or broken
# property; the failing input is kept in build/fuzz/findings/.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
build=build/fuzz
targets=(parse_number_fuzzer format_number_fuzzer extended_arithmetic_fuzzer companion_fuzzer)

scripts/install-deps.sh clang libclang-rt-14-dev libmpfr-dev
cmake --preset fuzz
cmake --build --preset fuzz

mkdir -p "$build/findings"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  echo "== $target for ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" "$corpus"
done
