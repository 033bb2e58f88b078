#!/usr/bin/env bash
# Rebuilds the released packages from the source of the commit that docs/checksums names and
# compares every artefact with the sha256 published there, so that anyone can check a download
# against the source. Needs what scripts/test.sh installs (the Debian and Windows build tools);
# the Windows Qt is built once and cached, as for every Windows build.
#
# Usage: scripts/verify-checksums.sh [CHECKSUMS_FILE]    (default docs/checksums)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
checksums=$(realpath "${1:-$repo/docs/checksums}")

commit=$(sed -n 's/^# commit \([0-9a-f]\{40\}\)$/\1/p' "$checksums")
[[ -n $commit ]] || { echo "no '# commit <sha>' line in $checksums" >&2; exit 2; }

work=$(mktemp -d -t orbelin-verify.XXXXXX)
trap 'rm -rf "$work"' EXIT
git -c safe.directory='*' clone -q --no-hardlinks \
  --upload-pack="git -c safe.directory='*' upload-pack" "$repo" "$work/src"
git -C "$work/src" -c advice.detachedHead=false checkout -q "$commit"
SOURCE_DATE_EPOCH=$(git -C "$work/src" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
echo "rebuilding $commit (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"

bash "$work/src/packaging/build-deb.sh" "$work/deb" >/dev/null
ORBELIN_QT_WINDOWS_PREFIX=$(bash "$work/src/packaging/windows/build-qt.sh")
export ORBELIN_QT_WINDOWS_PREFIX
(cd "$work/src" && cmake --preset windows >/dev/null &&
  cmake --build --preset windows -j "${JOBS:-$(nproc)}" --target windows_packages >/dev/null)

# The file lists each artefact by name; they are looked for among what was just built.
cd "$work"
mkdir -p artefacts
cp deb/*.deb src/build/windows/dist/* artefacts/
cd artefacts
grep -v '^#' "$checksums" | sha256sum --check
