#!/usr/bin/env bash
# Runs the built orbelin-cli on inputs and outputs that fail: a read error in the middle of the
# batch and after the whole file (read_error_shim, preloaded), standard input closed or a
# directory, a row without end (/dev/zero) under a memory limit, and results written to a full
# disk (/dev/full) and past a file size limit. Each must stop the batch with its message and
# exit code 2, after writing every row read whole, and leave only whole rows in a file.
# Usage: check_stream_failures.sh PROGRAM SHIM [plain|sanitized]
# A sanitized program reserves far more address space than any memory limit allows, so its
# endless rows run without the limit (the refusal is checked, not the memory).
set -euo pipefail
program=$1
shim=$2
build=${3:-plain}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the program with the rest of the arguments; sets status and err.
run() {
  status=0
  "$@" >"$work/out" 2>"$work/err" || status=$?
  err=$(cat "$work/err")
}

expect() {
  local what=$1 message=$2
  [[ $status == 2 ]] || fail "$what: exit code $status, expected 2 ($err)"
  [[ $err == *"$message"* ]] || fail "$what said: $err"
}

# Header of 30 bytes, rows of 12: 70,000 bytes end inside row 5832, after "118,121,11".
{
  echo "reading1,reading2,reading3   "
  for _ in $(seq 1 20000); do echo "118,121,119"; done
} >"$work/batch.csv"
size=$(wc -c <"$work/batch.csv")

# Reads the batch from standard input with read(2) failing after that many bytes. A sanitized
# build wants its runtime first among the libraries; the shim only wraps read().
run_with_read_error() {
  run env LD_PRELOAD="$shim" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    ORBELIN_SHIM_FD=0 ORBELIN_SHIM_AFTER="$1" "$program" --batch <"$work/batch.csv"
}

# Every row that came whole before the error is written, none lost with a buffer's block.
run_with_read_error 70000
expect "a read error in the batch" "cannot read the batch past row 5831: Input/output error"
[[ $(wc -l <"$work/out") == 5831 ]] || fail "a read error: $(wc -l <"$work/out") lines written"
grep -q ',11,' "$work/out" && fail "the row cut by the read error was calculated"

# The whole file, and then an error where its end would be.
run_with_read_error "$size"
expect "a read error after the whole file" "cannot read the batch past row 20001: Input/output error"
[[ $(wc -l <"$work/out") == 20001 ]] || fail "a read error after the whole file: $(wc -l <"$work/out") lines written"
[[ $(tail -n 1 "$work/out") == "118,121,119,125.01,128.19,126.07," ]] ||
  fail "a read error after the whole file: the last row is $(tail -n 1 "$work/out")"

run "$program" --batch <&-
expect "closed standard input" "the input is closed"

run "$program" --batch </
expect "a directory as standard input" "Is a directory"

run "$program" --batch /
expect "a directory as the file" "it is a directory"

# A row of zeros without end: a clean refusal within 200 MB of memory.
limit=""
if [[ $build == plain ]]; then limit="ulimit -v 200000;"; fi
run bash -c "$limit head -c 8000000 /dev/zero | \"$program\" --batch"
expect "8 MB of zeros" "row 1 is longer than 1048576 bytes"
run bash -c "$limit timeout 20 \"$program\" --batch /dev/zero"
expect "/dev/zero" "row 1 is longer than 1048576 bytes"

# The first failed write stops the batch.
if [[ -w /dev/full ]]; then
  status=0
  "$program" --batch "$work/batch.csv" >/dev/full 2>"$work/err" || status=$?
  err=$(cat "$work/err")
  expect "results to /dev/full" "cannot write the results: No space left on device (no row written)"
fi

# A file size limit of 101 KiB stops the batch inside a row; the file keeps the rows written
# whole, and what it held before when the results are appended to it.
for format in csv json; do
  for redirect in ">" ">>"; do
    what="results as $format past a file size limit ($redirect)"
    options=(--batch "$work/batch.csv")
    [[ $format == json ]] && options+=(--json)
    printf 'kept\n' >"$work/limited"
    status=0
    bash -c "ulimit -f 101; trap '' XFSZ; exec \"\$@\" $redirect \"$work/limited\"" _ \
      "$program" "${options[@]}" 2>"$work/err" || status=$?
    err=$(cat "$work/err")
    [[ $err =~ File\ too\ large\ \(([0-9]+)\ rows\ written,\ up\ to\ row\ ([0-9]+)\)$ ]] ||
      fail "$what said: $err"
    rows=${BASH_REMATCH[1]}
    expect "$what" "cannot write the results: File too large"
    [[ ${BASH_REMATCH[2]} == $((rows + 1)) ]] || fail "$what: $err"
    lines=$((rows + 1))  # the header, or the line kept
    [[ $format == json ]] && lines=$rows
    [[ $redirect == ">>" ]] && lines=$((lines + 1))
    [[ $(wc -l <"$work/limited") == "$lines" ]] ||
      fail "$what: $(wc -l <"$work/limited") lines for $rows rows"
    [[ $(tail -c 1 "$work/limited" | od -An -c | tr -d ' ') == '\n' ]] ||
      fail "$what: the file ends inside a row: $(tail -c 40 "$work/limited")"
    last=$(tail -n 1 "$work/limited")
    [[ $last == "118,121,119,125.01,128.19,126.07," || $last == '{"reading1":"118"'*'"error":null}' ]] ||
      fail "$what: the last row is $last"
    if [[ $redirect == ">>" ]]; then
      [[ $(head -n 1 "$work/limited") == kept ]] || fail "$what: the file's own line is gone"
    else
      [[ $(head -n 1 "$work/limited") != kept ]] || fail "$what: the file was not written over"
    fi
  done
done
# One answer written to a full disk says why it was not written.
if [[ -w /dev/full ]]; then
  status=0
  "$program" 118 121 119 >/dev/full 2>"$work/err" || status=$?
  err=$(cat "$work/err")
  expect "one answer to /dev/full" "the output could not be written: No space left on device"
fi
echo "PASS: $program: read errors, closed and directory input, endless rows, full disk, file size limit"
