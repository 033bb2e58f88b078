#!/usr/bin/env bash
# Runs the number text benchmarks of core_bench and prints each conversion's time against
# the C library's on the same inputs (median CPU time of 5 repetitions; below 1 is faster).
# Usage: bench/ratios.sh [path/to/core_bench]   (default: build/bench/bench/core_bench)
set -euo pipefail
cd "$(dirname "$0")/.."

bench=${1:-build/bench/bench/core_bench}
"$bench" --benchmark_filter='BM_(ParseNumber|Strtold|Format|Snprintf)' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null |
  awk -F, '
    $1 ~ /_median"?$/ { name = $1; gsub(/"|_median/, "", name); cpu[name] = $4; unit = $5 }
    END {
      printf "%-22s %12s %12s %8s\n", "ours vs C library", "ours", "C library", "ratio"
      row("ParseNumber", "BM_ParseNumber", "BM_Strtold")
      row("FormatNumber 0.##", "BM_Format/two_decimals", "BM_Snprintf/two_decimals")
      row("FormatNumber ###", "BM_Format/whole_number", "BM_Snprintf/whole_number")
    }
    function row(label, ours, theirs) {
      printf "%-22s %9.0f %s %9.0f %s %8.2f\n", label, cpu[ours], unit, cpu[theirs], unit,
        cpu[ours] / cpu[theirs]
    }'
