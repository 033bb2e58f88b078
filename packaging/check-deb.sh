#!/usr/bin/env bash
# Builds the Debian packages from debian/ (packaging/build-deb.sh) and checks them as Debian's
# maintainers would: lintian finds no error or warning, the programs carry every hardening
# feature the distribution's build flags give, and every program has its manual page. Then
# installs the package with apt (pulling its declared dependencies), checks what it installed
# and starts the installed program the way the desktop entry does, on a virtual X display,
# through the real-display check. Last, runs the installed command-line companion on the
# CSV dialects, and its installed shell completions.
#
# Usage: packaging/check-deb.sh OUT_DIR CLOSE_TOOL
set -euo pipefail
cd "$(dirname "$0")/.."

out_dir=$(mkdir -p "$1" && realpath "$1") close_tool=$(realpath "$2")
app_id=io.example.Orbelin
desktop_entry=/usr/share/applications/$app_id.desktop

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi

# lintian checks the .changes and every package it lists. Informational tags are shown too.
check_lintian() {
  lintian --fail-on error,warning --display-info "$1" ||
    fail "lintian reports errors or warnings on $(basename "$1")"
}

# hardening-check reads the programs: PIE, stack protector, read-only relocations, immediate
# binding. It can see Fortify Source only where the compiler replaced a call by its checked
# variant, which needs a buffer of known size at the call; this program has no such call, so
# blhc checks instead that every compile and link line of the build log carried the
# distribution's hardening flags, -D_FORTIFY_SOURCE=2 included. Control-flow protection is not
# among the flags Debian 12's dpkg-buildflags gives.
check_hardening() {
  local deb=$1 log=$2 unpacked program
  unpacked=$(mktemp -d)
  dpkg-deb -x "$deb" "$unpacked"
  for program in "$unpacked"/usr/bin/*; do
    hardening-check --nofortify --nocfprotection "$program" ||
      fail "$(basename "$program") lacks a hardening feature"
  done
  rm -rf "$unpacked"
  blhc --debian --all "$log" || fail "a compile or link line of $log lacks a hardening flag"
  echo "blhc: every compile and link line carries the hardening flags"
}

check_declared_dependencies() {
  local depends recommends built_using
  depends=$(dpkg-deb -f "$1" Depends)
  recommends=$(dpkg-deb -f "$1" Recommends)
  built_using=$(dpkg-deb -f "$1" Built-Using)
  echo "Depends: $depends"
  echo "Recommends: $recommends"
  echo "Built-Using: $built_using"
  for needed in qt6-qpa-plugins libqt6widgets6; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
  done
  # The window's face is built into the program from fonts-wine, whose source is wine's.
  ! grep -q fonts-wine <<<"$depends $recommends" || fail "the package still asks for fonts-wine"
  grep -q '^wine (= ' <<<"$built_using" || fail "the package does not name the source of its face"
}

# Read from the package itself: a machine may be set up to leave manual pages out on install.
check_manual_pages() {
  local contents program
  contents=$(dpkg-deb -c "$1" | awk '{print $NF}')
  for program in $(grep '^\./usr/bin/.' <<<"$contents"); do
    grep -qxF "./usr/share/man/man1/$(basename "$program").1.gz" <<<"$contents" ||
      fail "${program#.} has no manual page in the package"
  done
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
  for completion in bash-completion/completions/orbelin-cli zsh/vendor-completions/_orbelin-cli \
    fish/vendor_completions.d/orbelin-cli.fish; do
    [[ -f /usr/share/$completion ]] || fail "/usr/share/$completion is not installed"
  done
}

start_from_desktop_entry() {
  local command
  command=$(sed -n 's/^Exec=//p' "$desktop_entry")
  [[ -n $command ]] || fail "$desktop_entry has no Exec line"
  # The entry's command (no field codes in it) is what a desktop runs; start exactly that.
  read -r -a launch <<<"$command"
  bash scripts/with-xvfb.sh \
    bash tests/display/real_display_check.sh /usr/bin/orbelin "$close_tool" \
    "$out_dir/installed_program.png" "${launch[@]}"
}

changes=$(bash packaging/build-deb.sh "$out_dir")
package=${changes%.changes}.deb
check_lintian "$changes"
check_hardening "$package" "${changes%.changes}.build"
check_declared_dependencies "$package"
check_manual_pages "$package"
install_package "$package"
check_installed_files
start_from_desktop_entry
bash tests/cli/check_batches.sh /usr/bin/orbelin-cli
bash tests/cli/check_completions.sh /usr/bin/orbelin-cli \
  /usr/share/bash-completion/completions/orbelin-cli /usr/share/zsh/vendor-completions/_orbelin-cli \
  /usr/share/fish/vendor_completions.d/orbelin-cli.fish
echo "PASS: $(basename "$package") built, lintian clean, hardened, installed and started from its desktop entry"
