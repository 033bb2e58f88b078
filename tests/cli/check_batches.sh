#!/usr/bin/env bash
# Runs a built or installed orbelin-cli as a user would: on a spreadsheet's CSV (';', decimal
# comma, byte order mark, CRLF), a script's CSV (',', decimal point, LF) and a spreadsheet's own
# "Save as CSV" in an Italian setting (',' with decimal commas in quotes) and in an English one
# (tests/cli/check_sheet_round_trip.sh made them), each compared byte for byte with the rows it
# must write back, and on one command line without a verdict and two with one (a fail, a pass).
# Usage: check_batches.sh PROGRAM [RUNNER...]   (e.g. check_batches.sh orbelin-cli.exe wine)
set -euo pipefail
data=$(cd "$(dirname "$0")/data" && pwd)
program=$1
shift
runner=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for dialect in spreadsheet script; do
  status=0
  "${runner[@]}" "$program" --batch "$data/$dialect.csv" >"$work/$dialect.csv" 2>"$work/$dialect.err" ||
    status=$?
  [[ $status == 1 ]] || fail "$dialect batch: exit code $status, expected 1 (two rows fail)"
  cmp "$data/$dialect.expected.csv" "$work/$dialect.csv" ||
    fail "$dialect batch: the rows written back differ: $(diff "$data/$dialect.expected.csv" "$work/$dialect.csv" | head -n 10)"
  grep -q "2 of 6 rows failed" "$work/$dialect.err" || fail "$dialect batch said: $(cat "$work/$dialect.err")"
done

for export in sheet_it sheet_en; do
  status=0
  "${runner[@]}" "$program" --batch "$data/$export.csv" >"$work/$export.csv" 2>"$work/$export.err" ||
    status=$?
  [[ $status == 0 ]] || fail "$export batch: exit code $status: $(cat "$work/$export.err")"
  cmp "$data/$export.expected.csv" "$work/$export.csv" ||
    fail "$export batch: the rows written back differ: $(diff "$data/$export.expected.csv" "$work/$export.csv" | head -n 10)"
done

line=$("${runner[@]}" "$program" 118 121 119 --engine "13B N/T 89-92" --rpm 250 --altitude 300 \
  --unit kPa --separator , | tr -d '\r')
[[ $line == '858,6 880,46 865,91' ]] || fail "one calculation printed \"$line\""

# The verdict judges the reading brought to 250 rpm at sea level: there 98,62 PSI is itself,
# 679,96 kPa, below the published minimum of 680 kPa, and --fail-on-verdict says so with exit
# code 3; 98,63 PSI (680,03 kPa) passes, exit code 0.
status=0
"${runner[@]}" "$program" 98,62 105 103 --engine "13B Ren 04-on" --altitude 0 --separator , \
  --fail-on-verdict >"$work/verdict.txt" 2>"$work/verdict.err" || status=$?
[[ $status == 3 ]] || fail "a failed verdict: exit code $status, expected 3"
verdict=$(sed -n 2p "$work/verdict.txt" | tr -d '\r')
[[ $verdict == "fail: face 1 at the minimum or less: overhaul; judged at 250 rpm, sea level, for the maker's own tester (factor 1); "*"; face 1: 98,62 PSI = 679,96 kPa, 0,04 below the minimum 680,00 kPa;"* ]] ||
  fail "a failed verdict printed \"$verdict\""
status=0
"${runner[@]}" "$program" 105 98,63 103 --engine "13B Ren 04-on" --altitude 0 --separator , \
  --fail-on-verdict >"$work/verdict.txt" 2>"$work/verdict.err" || status=$?
[[ $status == 0 ]] || fail "a verdict that passes: exit code $status, expected 0"
verdict=$(sed -n 2p "$work/verdict.txt" | tr -d '\r')
[[ $verdict == "pass; "*"; face 2: 98,63 PSI = 680,03 kPa, 0,03 above the minimum 680,00 kPa;"* ]] ||
  fail "a verdict that passes printed \"$verdict\""
echo "PASS: $program${runner:+ under ${runner[*]}}: both CSV dialects, a spreadsheet's exports, one calculation and its verdict"
