#!/usr/bin/env bash
# Builds the Debian packages from debian/ with dpkg-buildpackage, in a copy of the source tree
# under OUT_DIR (dpkg-buildpackage writes its results beside the tree it builds, and the copy
# keeps the checkout's own build folders out of it). The build's log goes to
# OUT_DIR/orbelin_VERSION_ARCH.build; the path of the .changes file is printed.
#
# SOURCE_DATE_EPOCH comes from scripts/source-date-epoch.sh: the last commit's time unless the
# caller set it.
#
# Usage: packaging/build-deb.sh OUT_DIR
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)

SOURCE_DATE_EPOCH=$("$repo/scripts/source-date-epoch.sh")
export SOURCE_DATE_EPOCH

version=$(cd "$repo" && dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
tree=$out/orbelin-$version
rm -rf "$tree"
mkdir -p "$tree"
# The files git knows, committed or not, and new ones it does not ignore; without git, everything
# but the build folders. (The checkout may belong to another user: see source-date-epoch.sh.)
if git -C "$repo" -c safe.directory='*' rev-parse --git-dir >/dev/null 2>&1; then
  (cd "$repo" && git -c safe.directory='*' ls-files -z --cached --others --exclude-standard |
    xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -c) | tar -C "$tree" -x
else
  tar -C "$repo" --exclude='./build*' --exclude=./.git -c . | tar -C "$tree" -x
fi

log=$out/orbelin_${version}_$arch.build
(cd "$tree" && dpkg-buildpackage -us -uc -b -j"${JOBS:-$(nproc)}") >"$log" 2>&1 || {
  tail -n 40 "$log" >&2
  echo "FAIL: dpkg-buildpackage failed; its log is $log" >&2
  exit 1
}
changes=$out/orbelin_${version}_$arch.changes
[[ -f $changes ]] || {
  echo "FAIL: dpkg-buildpackage made no $changes" >&2
  exit 1
}
echo "$changes"
