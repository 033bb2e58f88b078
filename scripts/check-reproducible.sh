#!/usr/bin/env bash
# Builds every package twice, from two clones of the last commit in two folders of different
# depth, one after the other and with different umasks, and fails unless the two builds are
# byte for byte the same: the Debian packages (dpkg-buildpackage) and the Windows program, its
# installer and its zip (the windows preset). When they differ, diffoscope (installed on demand)
# shows where.
#
# Both builds date what they record by SOURCE_DATE_EPOCH (scripts/source-date-epoch.sh: the last
# commit's time unless the caller set it). Changes not committed are not part of the check.
#
# Usage: scripts/check-reproducible.sh [deb] [windows]     (both when none is named)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
kinds=("$@")
[[ ${#kinds[@]} -gt 0 ]] || kinds=(deb windows)

SOURCE_DATE_EPOCH=$("$repo/scripts/source-date-epoch.sh")
export SOURCE_DATE_EPOCH
work=$(mktemp -d -t orbelin-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
first=$work/first
second=$work/second/a/longer/path
umasks=(0022 0077)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Prints the artefacts of one build, relative to its folder.
build_deb() {
  local folder=$1 version arch
  bash "$folder/src/packaging/build-deb.sh" "$folder/deb" >/dev/null
  version=$(cd "$folder/src" && dpkg-parsechangelog -S Version)
  arch=$(dpkg-architecture -q DEB_HOST_ARCH)
  echo "deb/orbelin_${version}_$arch.deb"
  echo "deb/orbelin-dbgsym_${version}_$arch.deb"
}

build_windows() {
  local folder=$1 version
  ORBELIN_QT_WINDOWS_PREFIX=$(bash "$folder/src/packaging/windows/build-qt.sh")
  export ORBELIN_QT_WINDOWS_PREFIX
  (cd "$folder/src" && cmake --preset windows >/dev/null &&
    cmake --build --preset windows -j "${JOBS:-$(nproc)}" --target windows_packages >/dev/null)
  version=$(cd "$folder/src" && dpkg-parsechangelog -S Version)
  echo "src/build/windows/dist/orbelin.exe"
  echo "src/build/windows/dist/orbelin-cli.exe"
  echo "src/build/windows/dist/orbelin-$version-setup.exe"
  echo "src/build/windows/dist/orbelin-$version-windows-x64.zip"
}

build_all() {
  local folder=$1 mask=$2 kind start
  mkdir -p "$folder"
  # The checkout may belong to another user than the one running the check (see
  # source-date-epoch.sh); the clone reads it through upload-pack, which needs telling too.
  git -c safe.directory='*' clone -q --no-hardlinks \
    --upload-pack="git -c safe.directory='*' upload-pack" "$repo" "$folder/src"
  for kind in "${kinds[@]}"; do
    start=$(date +%s)
    (umask "$mask" && "build_$kind" "$folder") >>"$folder/artefacts"
    echo "$kind build in $folder (umask $mask): $(($(date +%s) - start)) s" >&2
  done
}

explain() {
  command -v diffoscope >/dev/null || "$repo/scripts/install-deps.sh" diffoscope-minimal >&2
  diffoscope --text - "$1" "$2" | head -n 400 || true
}

echo "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH ($(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T UTC'))"
build_all "$first" "${umasks[0]}"
build_all "$second" "${umasks[1]}"

differing=0
while read -r artefact; do
  a=$(sha256sum <"$first/$artefact" | cut -d' ' -f1)
  b=$(sha256sum <"$second/$artefact" | cut -d' ' -f1)
  if [[ $a == "$b" ]]; then
    echo "same    $a  $(basename "$artefact")"
  else
    echo "DIFFERS $a $b  $(basename "$artefact")"
    explain "$first/$artefact" "$second/$artefact"
    differing=$((differing + 1))
  fi
done <"$first/artefacts"
[[ $differing == 0 ]] || fail "$differing artefacts differ between the two builds"
echo "PASS: both builds gave the same $(wc -l <"$first/artefacts") artefacts"
