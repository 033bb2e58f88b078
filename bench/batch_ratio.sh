#!/usr/bin/env bash
# Runs the batch benchmarks of batch_bench and prints the companion's whole batch path against
# the bare calculation loop over the same million rows (median CPU time of REPETITIONS runs,
# default 5; a ratio of 2 means the batch takes twice the bare loop's time).
# Usage: bench/batch_ratio.sh [path/to/batch_bench] [REPETITIONS]
set -euo pipefail
cd "$(dirname "$0")/.."

bench=${1:-build/bench/bench/batch_bench}
repetitions=${2:-5}
"$bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null |
  awk -F, '
    $1 ~ /_median"?$/ { name = $1; gsub(/"|_median|\/iterations:1/, "", name); cpu[name] = $4 }
    END {
      rows = 1000000
      printf "%-34s %10s %14s %8s\n", "per batch of 1,000,000 rows", "CPU ms", "rows/s", "ratio"
      row("bare calculation", "BM_BareCalculation")
      row("companion batch path", "BM_CompanionBatch")
    }
    function row(label, name) {
      printf "%-34s %10.0f %14.0f %8.2f\n", label, cpu[name], rows / (cpu[name] / 1000),
        cpu[name] / cpu["BM_BareCalculation"]
    }'
