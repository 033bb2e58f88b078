#!/usr/bin/env bash
# Runs the shell completions the build wrote for orbelin-cli: bash's completion function on
# command lines (option names, --engine and --unit values with and without '=', quoted and
# escaped labels, batch files), fish's on the same through `complete -C`, and zsh's and fish's
# scripts through their shells' syntax checks. Every option offered must be one --help
# describes, and the engines offered those --list-engines lists. Exit status 77 (skipped) when
# zsh or fish is missing.
# Usage: check_completions.sh PROGRAM BASH_COMPLETION ZSH_COMPLETION FISH_COMPLETION
set -euo pipefail
program=$1
bash_completion=$2
zsh_completion=$3
fish_completion=$4
data=$(cd "$(dirname "$0")/data" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for shell in zsh fish; do
  command -v "$shell" >/dev/null || {
    echo "SKIP: $shell is missing (apt-get install zsh fish)"
    exit 77
  }
done

# shellcheck source=/dev/null
source "$bash_completion"
compopt() { :; }  # readline's options mean nothing outside a completion

# What bash offers for the words of a command line, the last being the one completed.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _orbelin_cli orbelin-cli "${COMP_WORDS[COMP_CWORD]}"
  printf '%s\n' "${COMPREPLY[@]}"
}

expect() {
  local what=$1 got=$2 expected=$3
  [[ $got == "$expected" ]] || fail "$what: offered [$(tr '\n' '|' <<<"$got")], expected [$(tr '\n' '|' <<<"$expected")]"
}

units=$'PSI\nkPa\nBar\nKg/cm2\n1\n2\n3\n4'
# '=' breaks words by default: "--unit=" comes as "--unit" "=" "".
expect "--unit=" "$(offered orbelin-cli --unit = '')" "$units"
expect "--unit=K" "$(offered orbelin-cli --unit = K)" "Kg/cm2"
expect "-u K" "$(offered orbelin-cli 5 -u K)" "Kg/cm2"
expect "--unit=K as one word" "$(offered orbelin-cli --unit=K)" "--unit=Kg/cm2"
expect "--engine=13B\\ N" "$(offered orbelin-cli --engine = '13B\ N')" $'13B\\ N/T\\ 86-88\n13B\\ N/T\\ 89-92'
expect "--engine \"13B T" "$(offered orbelin-cli --engine '"13B T')" \
  $'13B Turbo 86-88\n13B Turbo 89-92\n13B T/T 93-95'
expect "-e 1" "$(offered orbelin-cli -e 1 | grep -c .)" 12
expect "--delimiter ;" "$(offered orbelin-cli --delimiter '')" $',\ncomma\n\\;\nsemicolon\ntab'
expect "--ver" "$(offered orbelin-cli --ver)" $'--verdict\n--version'
expect "--r" "$(offered orbelin-cli 5 --r)" "--rpm="
expect "--te" "$(offered orbelin-cli 5 --te)" "--tester="
expect "--g and --sp" "$(offered orbelin-cli --g) $(offered orbelin-cli --sp)" \
  "--gauge-tolerance= --speed-tolerance="
# A figure's value is typed: no file is offered for it.
expect "--tester FIGURE" "$(offered orbelin-cli --tester "$data/scr")" ""
expect "--gauge-tolerance=FIGURE" "$(offered orbelin-cli --gauge-tolerance = '')" ""
expect "--batch FILE" "$(offered orbelin-cli --batch "$data/scr")" \
  $"$data/script.csv"$'\n'"$data/script.expected.csv"
expect "--batch=FILE" "$(offered orbelin-cli --batch = "$data/scr")" \
  $"$data/script.csv"$'\n'"$data/script.expected.csv"
expect "a reading" "$(offered orbelin-cli 5 '')" ""

# What bash offers is what the program takes.
help=$("$program" --help)
for option in $(offered orbelin-cli --); do
  grep -qF -- "${option%=}" <<<"$help" || fail "$option is offered but --help does not describe it"
done
# An option's line starts within its first six columns; a description's lines further in.
expect "options" "$(offered orbelin-cli -- | grep -c .)" "$(grep -c '^ \{2,6\}\(-[a-zA-Z], \)\?--' <<<"$help")"
engines=$(offered orbelin-cli --engine '"')
while read -r _ label; do
  label=$(sed 's/ *ratio .*//' <<<"$label")
  grep -qxF "$label" <<<"$engines" || fail "engine '$label' is not offered"
done < <("$program" --list-engines)

zsh -n "$zsh_completion" || fail "zsh cannot read $zsh_completion"
fish -n "$fish_completion" || fail "fish cannot read $fish_completion"
fish_offered() {
  fish --no-config -c "source '$fish_completion'; complete -C '$1'" | cut -f1
}
expect "fish --unit=" "$(fish_offered 'orbelin-cli --unit=' | sort)" \
  "$(sed 's/^/--unit=/' <<<"$units" | sort)"
expect "fish -e 13B\\ N" "$(fish_offered 'orbelin-cli -e 13B\ N')" $'13B N/T 86-88\n13B N/T 89-92'
expect "fish --ver" "$(fish_offered 'orbelin-cli --ver')" $'--verdict\n--version'
expect "fish --te" "$(fish_offered 'orbelin-cli --te')" "--tester"
echo "PASS: bash, zsh and fish completions of $program"
