#!/usr/bin/env bash
# Where the calculator's start-up goes that the bare window's does not: the largest inclusive
# costs to the first frame (valgrind's callgrind) of the functions the bare window does not run
# before its first frame. Inclusive costs nest; a function that is nearly all of the work of a
# caller already listed (within 5 %) is that caller's work seen again and is left out, and so are
# functions without a name and those whose cost callgrind cannot tell apart from a recursion's.
#
# Usage: bench/startup/profile.sh BUILD_DIR [PLATFORM [COUNT]]     (PLATFORM offscreen or xcb,
#        default offscreen; COUNT default 10; xcb under scripts/with-xvfb.sh)
set -euo pipefail

here=$(dirname "$0")
# shellcheck source=bench/startup/callgrind_to_first_frame.sh
source "$here/callgrind_to_first_frame.sh"

build=$(realpath "${1:?usage: $0 BUILD_DIR [PLATFORM [COUNT]]}")
platform=${2:-offscreen}
count=${3:-10}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

callgrind_to_first_frame "$build" "$platform" "$build/app/orbelin" "$out/calculator"
callgrind_to_first_frame "$build" "$platform" "$build/bench/startup/bare_window" "$out/bare"

# Each function with its inclusive cost and its callers, from callgrind_annotate's caller tree:
# "F<TAB>COST<TAB>FUNCTION" and "C<TAB>FUNCTION<TAB>CALLER" lines.
call_graph() {
  callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$1" 2>/dev/null | awk '
    function name_of(text) {
      sub(/^ *[0-9,]+ +\([ 0-9.]+%\) +[<*] +/, "", text)
      object = text; sub(/^.* \[/, "", object); sub(/\]$/, "", object)
      sub(/ \[[^]]*\]$/, "", text); sub(/ \([0-9,]+x\)$/, "", text)
      sub(/^[^:]*:/, "", text); sub(/'\''[0-9]+$/, "", text)
      return text ~ /^0x[0-9a-f]+$/ ? text "@" object : text
    }
    / < / { callers[++n] = name_of($0); next }
    / \* / {
      cost = $1; gsub(/,/, "", cost); function_name = name_of($0)
      print "F\t" cost "\t" function_name
      for (i = 1; i <= n; i++) print "C\t" function_name "\t" callers[i]
    }
    /^$/ { n = 0 }'
}

call_graph "$out/bare.1" | awk -F'\t' '$1 == "F" { print $3 }' >"$out/bare.names"
call_graph "$out/calculator.1" >"$out/calculator.graph"
# Every function that runs under main, largest first (callgrind cannot split a recursion's cost
# from its caller's, which gives a recursive function more than main).
awk -F'\t' '$1 == "F" { cost[$3] = $2 > cost[$3] ? $2 : cost[$3]; if ($3 == "main") main = $2 }
  END { for (f in cost) if (cost[f] <= main) print cost[f] "\t" f }' "$out/calculator.graph" |
  sort -t$'\t' -k1,1nr >"$out/calculator.costs"

awk -F'\t' -v count="$count" '
  FILENAME ~ /bare.names$/ { in_bare[$1] = 1; next }
  FILENAME ~ /graph$/ { if ($1 == "C") callers[$2] = callers[$2] "\t" $3; next }
  # Whether a listed caller (looked for through callers without a name) costs at most 5 % more.
  function explained(f, depth,    list, i, n) {
    n = split(callers[f], list, "\t")
    for (i = 2; i <= n; i++) {
      if (list[i] in listed && listed[list[i]] <= $1 * 1.05) return 1
      if (list[i] ~ /^0x/ && depth < 8 && explained(list[i], depth + 1)) return 1
    }
    return 0
  }
  shown < count && !($2 in in_bare) {
    if (explained($2, 0)) { listed[$2] = $1; next }
    if ($2 ~ /^0x/) next
    listed[$2] = $1
    printf "%7.2f M  %s\n", $1 / 1e6, $2
    shown++
  }' "$out/bare.names" "$out/calculator.graph" "$out/calculator.costs"
