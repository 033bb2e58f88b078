#!/usr/bin/env bash
# Builds the .deb from a configured build folder, installs it with apt (pulling its declared
# dependencies), validates the installed desktop entry and metainfo, and starts the installed
# program the way the desktop entry does, on a virtual X display, through the real-display check;
# runs the installed command-line companion on the two CSV dialects.
#
# Usage: packaging/check-deb.sh BUILD_DIR CLOSE_TOOL
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=$(realpath "$1") close_tool=$(realpath "$2")
app_id=io.example.Orbelin
desktop_entry=/usr/share/applications/$app_id.desktop

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi

build_package() {
  (cd "$build_dir" && cpack -G DEB >&2)
  local packages=("$build_dir"/orbelin_*.deb)
  [[ -f ${packages[0]} ]] || fail "cpack made no .deb in $build_dir"
  echo "${packages[0]}"
}

check_declared_dependencies() {
  local depends recommends
  depends=$(dpkg-deb -f "$1" Depends)
  recommends=$(dpkg-deb -f "$1" Recommends)
  echo "Depends: $depends"
  echo "Recommends: $recommends"
  for needed in qt6-qpa-plugins libqt6widgets6; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
  done
  # The window's face is built into the program.
  ! grep -q fonts-wine <<<"$depends $recommends" || fail "the package still asks for fonts-wine"
}

# Read from the package: minimal systems may keep dpkg from installing manual pages.
check_packaged_manual() {
  dpkg-deb -c "$1" | grep ' \./usr/share/man/man1/orbelin-cli\.1' >/dev/null ||
    fail "the package has no man page for orbelin-cli"
}

install_package() {
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --reinstall "$1"
}

check_installed_files() {
  [[ -x /usr/bin/orbelin ]] || fail "/usr/bin/orbelin is not installed"
  [[ -x /usr/bin/orbelin-cli ]] || fail "/usr/bin/orbelin-cli is not installed"
  for size in 16 24 32 48 64 128 256; do
    [[ -f /usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png ]] ||
      fail "the ${size} px icon is not installed"
  done
  [[ -f /usr/share/icons/hicolor/scalable/apps/$app_id.svg ]] || fail "the scalable icon is not installed"
  grep -q "LGPL-2.1+" /usr/share/doc/orbelin/copyright ||
    fail "the licence notice of the window's face is not installed"
  # The installed entry and metainfo are copies of the sources check-metadata.sh validates.
  [[ -f $desktop_entry ]] || fail "the desktop entry is not installed"
  [[ -f /usr/share/metainfo/$app_id.metainfo.xml ]] || fail "the AppStream metainfo is not installed"
}

start_from_desktop_entry() {
  local command
  command=$(sed -n 's/^Exec=//p' "$desktop_entry")
  [[ -n $command ]] || fail "$desktop_entry has no Exec line"
  # The entry's command (no field codes in it) is what a desktop runs; start exactly that.
  read -r -a launch <<<"$command"
  bash scripts/with-xvfb.sh \
    bash tests/display/real_display_check.sh /usr/bin/orbelin "$close_tool" \
    "$build_dir/installed_program.png" "${launch[@]}"
}

package=$(build_package)
check_declared_dependencies "$package"
check_packaged_manual "$package"
install_package "$package"
check_installed_files
start_from_desktop_entry
bash tests/cli/check_batches.sh /usr/bin/orbelin-cli
echo "PASS: $(basename "$package") built, installed and started from its desktop entry"
