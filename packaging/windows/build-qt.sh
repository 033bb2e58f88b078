#!/usr/bin/env bash
# Builds, once, the static Widgets-only Qt that the Windows program links against, from the
# source of the very Qt version Debian packages for this machine (whose moc, uic and rcc serve as
# the host tools). The result goes into a cache outside the repository, keyed by the Qt version
# and everything below that shapes the build; a cache that is complete is reused as it is.
#
# Nothing of the machine or the moment enters the libraries, so that the program linked against
# them is the same wherever Qt was built: the source and build folders are mapped to relative
# names in everything compiled (file names of assertions and warnings), Qt finds its prefix
# beside the program instead of recording the install folder, and SOURCE_DATE_EPOCH is the date
# of the Qt source's own changelog.
#
#   packaging/windows/build-qt.sh            prints the prefix of the Windows Qt, building it if missing
#
# ORBELIN_QT_WINDOWS_CACHE picks the cache folder (default /var/cache/orbelin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[-+~].*//')
configure_options=(
  -xplatform win32-g++ -qt-host-path /usr
  -release -static -static-runtime -optimize-size
  -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-zstd -no-fontconfig -no-glib
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
  -no-feature-tabletevent
  -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-testlib
  -no-feature-vulkan
  -feature-relocatable
)
# Recorded in the key: how the compile is kept free of the folders it runs in.
path_free_recipe="-ffile-prefix-map=<work>/= SOURCE_DATE_EPOCH=<changelog>"
key=$( (echo "$qt_version"; printf '%s\n' "${configure_options[@]}" "$path_free_recipe"; cat "$toolchain") |
  sha256sum | cut -c1-16)
cache=${ORBELIN_QT_WINDOWS_CACHE:-/var/cache/orbelin}
prefix="$cache/qt-$qt_version-mingw64-static-$key"

if [[ -f "$prefix/.complete" ]]; then
  echo "$prefix"
  exit 0
fi

log() { echo "build-qt: $*" >&2; }
as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi

# apt-get source needs the archive's source lists; add them beside the binary ones if missing.
ensure_source_lists() {
  if apt-get source --print-uris qt6-base >/dev/null 2>&1; then return; fi
  log "adding Debian's source lists"
  local list
  for list in /etc/apt/sources.list.d/*.sources; do
    [[ -f $list ]] || continue
    sed 's/^Types: deb$/Types: deb-src/' "$list" | "${as_root[@]}" tee "${list%.sources}-src.sources" >/dev/null
  done
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${as_root[@]}" tee /etc/apt/sources.list.d/orbelin-src.list >/dev/null
  fi
  "${as_root[@]}" apt-get update -qq
}

work=$(mktemp -d "${TMPDIR:-/tmp}/orbelin-qt-win.XXXXXX")
trap 'rm -rf "$work"' EXIT
ensure_source_lists
log "fetching the source of qt6-base $qt_version"
(cd "$work" && apt-get source -qq qt6-base >&2)
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
path_free_flags="-ffile-prefix-map=$work/="

log "configuring for x86_64-w64-mingw32 into $prefix"
mkdir -p "$work/build"
start=$(date +%s)
(cd "$work/build" && "$source_dir/configure" -prefix "$prefix" "${configure_options[@]}" -- \
  -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_C_FLAGS="$path_free_flags" -DCMAKE_CXX_FLAGS="$path_free_flags" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2)
log "building"
cmake --build "$work/build" --parallel "$(nproc)" >&2
"${as_root[@]}" mkdir -p "$cache"
"${as_root[@]}" cmake --install "$work/build" >&2
echo "qt $qt_version, $(($(date +%s) - start)) s to configure and build on $(nproc) cores" |
  "${as_root[@]}" tee "$prefix/.complete" >&2
echo "$prefix"
