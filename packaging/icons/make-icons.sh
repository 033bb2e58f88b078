#!/usr/bin/env bash
# Draws every desktop icon of the program from its one picture, resources/orbelin.xpm, into a
# folder: orbelin-SIZE.png for each hicolor size and the scalable orbelin.svg. Larger sizes
# repeat each pixel (the picture stays sharp), smaller ones average whole pixels.
#
# Usage: packaging/icons/make-icons.sh XPM OUTPUT_FOLDER
set -euo pipefail

xpm=$1 out=$2
here=$(dirname "$0")
sizes=(16 24 32 48 64 128 256)

mkdir -p "$out"
for size in "${sizes[@]}"; do
  if ((size >= 32)); then filter=point; else filter=box; fi
  convert "$xpm" -filter "$filter" -resize "${size}x${size}" -strip "$out/orbelin-$size.png"
done
python3 "$here/xpm_to_svg.py" "$xpm" "$out/orbelin.svg"
