#!/usr/bin/env bash
# Installs from Debian's archive whatever this machine lacks to build, run and test the
# calculator, and the packages named on the command line. Runs apt-get as root, or through sudo
# for a normal user.
# Usage: scripts/install-deps.sh [PACKAGE...]      the calculator's packages and these
#        scripts/install-deps.sh --only PACKAGE...  these alone
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth locales
  # The window's face is derived at build time from Wine's Tahoma-compatible face.
  fonts-wine python3-fonttools
  libx11-dev xdotool x11-utils imagemagick
)
only=false
if [[ ${1:-} == --only ]]; then
  only=true
  packages=()
  shift
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests check the calculator under a comma locale as well as a point one.
if ! $only && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
