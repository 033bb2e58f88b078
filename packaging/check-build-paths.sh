#!/usr/bin/env bash
# Fails when a shipped artefact, or a library linked into one, records where or by whom it was
# built: the checkout's folder, a temporary build folder, the Windows Qt's cache folder, a home
# folder. Such a path makes a program differ from one machine to the next, so that nobody can
# rebuild a download and compare.
#
# Each FILE is searched as it is and, for a .deb or a .zip, file by file inside. A FOLDER is
# searched for the static libraries it holds (the Windows Qt).
#
# Usage: packaging/check-build-paths.sh [--plant] FILE_OR_FOLDER...
#   --plant   first proves the search on a file with a path planted in it: it must be found.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

# Byte strings that only a build folder gives: the checkout, the temporary folders the scripts
# build in, the Qt cache, home folders.
patterns=(
  "$repo/"
  "orbelin-qt-win."
  "orbelin-reproducible."
  "${ORBELIN_QT_WINDOWS_CACHE:-/var/cache/orbelin}/"
  "/home/"
  "/root/"
  "/tmp/tmp."
)

work=$(mktemp -d -t orbelin-paths.XXXXXX)
trap 'rm -rf "$work"' EXIT
# Prints each pattern found in the given file, as "FILE: pattern (count)".
search_file() {
  local file=$1 shown=$2 pattern count
  for pattern in "${patterns[@]}"; do
    count=$(grep -c -a -F -e "$pattern" "$file" || true)
    if [[ $count -gt 0 ]]; then
      echo "$shown: '$pattern' ($count lines)"
    fi
  done
}

search_unpacked() {
  local archive=$1 into=$2 member
  while IFS= read -r -d '' member; do
    search_file "$member" "$archive:${member#"$into"/}"
  done < <(find "$into" -type f -print0)
}

search() {
  local target=$1 into
  if [[ -d $target ]]; then
    while IFS= read -r -d '' member; do search_file "$member" "$member"; done \
      < <(find "$target" -name '*.a' -type f -print0)
    return
  fi
  search_file "$target" "$target"
  into=$(mktemp -d -p "$work")
  case $target in
    *.deb) dpkg-deb -x "$target" "$into" && search_unpacked "$target" "$into" ;;
    *.zip) python3 -m zipfile -e "$target" "$into" && search_unpacked "$target" "$into" ;;
  esac
}

if [[ ${1:-} == --plant ]]; then
  shift
  planted=$work/planted.bin
  printf 'MZ\0\0%s/src/qabstractspinbox.cpp\0' "$work/orbelin-qt-win.Ab12Cd" >"$planted"
  if [[ -n $(search "$planted") ]]; then
    echo "planted path found, as it must be"
  else
    echo "FAIL: a path planted in $planted was not found" >&2
    exit 1
  fi
fi

report=$(for target in "$@"; do search "$target"; done)
if [[ -n $report ]]; then
  echo "FAIL: build paths in shipped files:" >&2
  echo "$report" >&2
  exit 1
fi
echo "no build path in: $*"
