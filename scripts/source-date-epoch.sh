#!/usr/bin/env bash
# Prints the time, in seconds since 1970, that a build of this source records wherever it would
# otherwise record the time it ran (resource timestamps, the Windows PE header, package file
# dates), so that two builds of one commit are byte for byte the same: SOURCE_DATE_EPOCH when
# the caller set it, else the time of the last commit, else (a source tree without git) the date
# of debian/changelog's latest entry, which is what dpkg-buildpackage itself falls back to.
#
#   export SOURCE_DATE_EPOCH=$(scripts/source-date-epoch.sh)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
# CI may run as root in a checkout that another user owns, which git refuses to read unless told
# that it is safe: it is the checkout these scripts come from.

if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
  echo "$SOURCE_DATE_EPOCH"
elif git -C "$repo" -c safe.directory='*' rev-parse --verify -q HEAD >/dev/null 2>&1; then
  git -C "$repo" -c safe.directory='*' log -1 --format=%ct
else
  (cd "$repo" && dpkg-parsechangelog -S Timestamp)
fi
