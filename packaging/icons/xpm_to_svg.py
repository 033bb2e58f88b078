#!/usr/bin/env python3
"""Writes the program's scalable icon from its XPM icon: one square per pixel, each run of
equal pixels in a row as one rectangle, so that any size shows exactly the XPM's picture.

    python3 packaging/icons/xpm_to_svg.py resources/orbelin.xpm packaging/icons/orbelin.svg
"""
import subprocess
import sys


def read_rgba(xpm_path):
    size = subprocess.run(["identify", "-format", "%w %h", xpm_path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", xpm_path, "-depth", "8", "rgba:-"], check=True,
                         capture_output=True).stdout
    pixels = [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]
    return width, height, [pixels[y * width:(y + 1) * width] for y in range(height)]


def runs(row):
    start = 0
    for x in range(1, len(row) + 1):
        if x == len(row) or row[x] != row[start]:
            yield start, x - start, row[start]
            start = x


def svg(width, height, rows):
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'viewBox="0 0 {width} {height}" shape-rendering="crispEdges">']
    for y, row in enumerate(rows):
        for x, length, (r, g, b, a) in runs(row):
            if a >= 128:
                lines.append(f'<rect x="{x}" y="{y}" width="{length}" height="1" '
                             f'fill="#{r:02x}{g:02x}{b:02x}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main(xpm_path, svg_path):
    with open(svg_path, "w", encoding="ascii") as out:
        out.write(svg(*read_rgba(xpm_path)))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
