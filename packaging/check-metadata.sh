#!/usr/bin/env bash
# Checks what ships beside the program: the icons are drawn from the program's XPM icon,
# the desktop entry and the AppStream metainfo validate, every manual page formats without a
# warning, the version is the same everywhere it is written, and the Windows resource script
# compiles with MinGW's windres and carries the version record and manifest it should.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every desktop icon is drawn again from the XPM and compared with the one in the tree, the PNGs
# pixel by pixel, the scalable one byte by byte; the 32 px one is the XPM itself.
check_desktop_icons() {
  local drawn icon pixels_off
  pixels_off=$(compare -metric AE resources/orbelin.xpm packaging/icons/orbelin-32.png null: 2>&1 || true)
  [[ $pixels_off == 0 ]] || fail "packaging/icons/orbelin-32.png differs from resources/orbelin.xpm ($pixels_off pixels)"
  drawn=$(mktemp -d)
  bash packaging/icons/make-icons.sh resources/orbelin.xpm "$drawn"
  for icon in "$drawn"/*.png; do
    pixels_off=$(compare -metric AE "$icon" "packaging/icons/$(basename "$icon")" null: 2>&1 || true)
    [[ $pixels_off == 0 ]] ||
      fail "packaging/icons/$(basename "$icon") is out of date ($pixels_off pixels): rerun packaging/icons/make-icons.sh"
  done
  cmp -s "$drawn/orbelin.svg" packaging/icons/orbelin.svg ||
    fail "packaging/icons/orbelin.svg is out of date: rerun packaging/icons/make-icons.sh"
  rm -rf "$drawn"
}

check_windows_icon() {
  local regenerated
  regenerated=$(mktemp --suffix=.ico)
  python3 packaging/windows/xpm_to_ico.py resources/orbelin.xpm "$regenerated"
  cmp -s "$regenerated" packaging/windows/orbelin.ico ||
    fail "packaging/windows/orbelin.ico is out of date: rerun packaging/windows/xpm_to_ico.py"
  rm -f "$regenerated"
  file packaging/windows/orbelin.ico | grep -q '32x32, 16 colors' ||
    fail "orbelin.ico is not a 32 x 32, 16-colour icon"
}

check_linux_metadata() {
  desktop-file-validate packaging/linux/io.example.Orbelin.desktop
  appstreamcli validate --no-net packaging/linux/io.example.Orbelin.metainfo.xml
}

# man formats each page the way lintian does and reports what groff and man warn about.
check_man_pages() {
  local page warnings
  for page in packaging/man/*.1; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
      man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$page: $warnings"
  done
}

# The project's version, the Debian package's and the latest release the metainfo lists.
check_versions() {
  local project debian metainfo
  project=$(sed -n 's/^project(Orbelin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  debian=$(dpkg-parsechangelog -S Version)
  metainfo=$(xmllint --xpath 'string(//releases/release[1]/@version)' \
    packaging/linux/io.example.Orbelin.metainfo.xml)
  [[ -n $project && $debian == "$project" && $metainfo == "$project" ]] ||
    fail "versions differ: CMakeLists.txt $project, debian/changelog $debian, metainfo $metainfo"
}

expect_in() {
  grep -qF -- "$2" <<<"$1" || fail "the compiled Windows resources lack: $2"
}

check_windows_resources() {
  local compiled listing
  compiled=$(mktemp --suffix=.res)
  x86_64-w64-mingw32-windres packaging/windows/orbelin.rc -O res -o "$compiled"
  listing=$(x86_64-w64-mingw32-windres -J res -i "$compiled" -O rc)
  rm -f "$compiled"
  expect_in "$listing" 'FILEVERSION 1, 0, 0, 0'
  expect_in "$listing" 'PRODUCTVERSION 1, 0, 0, 0'
  expect_in "$listing" 'BLOCK "041004E4"'
  expect_in "$listing" 'VALUE "FileVersion", "1.0.0.0"'
  expect_in "$listing" 'VALUE "ProductVersion", "1.1.0.0"'
  expect_in "$listing" 'VALUE "Translation", 0x410, 1252'
  expect_in "$listing" '24 /* RT_MANIFEST */'
  expect_in "$listing" '"\040\040\020\000", 1, 4,'  # icon: 32 x 32, 16 colours, 4 bits
  grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' packaging/windows/orbelin.manifest ||
    fail "the manifest does not ask for the version 6 common controls"
  grep -q 'requestedExecutionLevel level="asInvoker"' packaging/windows/orbelin.manifest ||
    fail "the manifest does not ask to run as the invoking user"
  grep -q '<dpiAwareness[^>]*>PerMonitorV2' packaging/windows/orbelin.manifest ||
    fail "the manifest does not declare per-monitor DPI awareness"
  xmllint --noout packaging/windows/orbelin.manifest
}

check_desktop_icons
check_windows_icon
check_linux_metadata
check_man_pages
check_versions
check_windows_resources
echo "PASS: icons, desktop entry, AppStream metainfo, manual pages, versions and Windows resources"
