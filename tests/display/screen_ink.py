#!/usr/bin/env python3
"""Reads the ink (dark text pixels) of a region of a screenshot.

    screen_ink.py last-row SCREENSHOT X Y WIDTH HEIGHT
        the screen row of the region's lowest ink, where text without descenders sits on
        its baseline
    screen_ink.py first-column SCREENSHOT X Y WIDTH HEIGHT
        the screen column of the region's leftmost ink
    screen_ink.py first-glyph SCREENSHOT X Y WIDTH HEIGHT
        the shape of the region's first glyph from the left, as rows of '#' and '.',
        cut to its ink: the columns from the first with ink to the next without
Ink is a pixel darker than mid grey: black text on the window's light backgrounds.
"""
import subprocess
import sys

INK_BELOW = 128


def region_ink(screenshot, x, y, width, height):
    plain = subprocess.run(
        ["convert", screenshot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
         "-colorspace", "Gray", "-depth", "8", "-compress", "none", "pgm:-"],
        check=True, capture_output=True, text=True).stdout.split()
    w, h = int(plain[1]), int(plain[2])
    values = [int(v) for v in plain[4:]]
    return [[values[r * w + c] < INK_BELOW for c in range(w)] for r in range(h)]


def last_row(ink, y):
    rows = [r for r, row in enumerate(ink) if any(row)]
    if not rows:
        sys.exit("no ink in the region")
    return y + rows[-1]


def first_column(ink, x):
    columns = [c for c in range(len(ink[0])) if any(row[c] for row in ink)]
    if not columns:
        sys.exit("no ink in the region")
    return x + columns[0]


def first_glyph(ink):
    columns = [any(row[c] for row in ink) for c in range(len(ink[0]))]
    if True not in columns:
        sys.exit("no ink in the region")
    start = columns.index(True)
    end = columns.index(False, start) if False in columns[start:] else len(columns)
    rows = ["".join("#" if row[c] else "." for c in range(start, end)) for row in ink]
    inked = [r for r, row in enumerate(rows) if "#" in row]
    return "\n".join(rows[inked[0]:inked[-1] + 1])


def main(query, screenshot, *region):
    x, y, width, height = (int(v) for v in region)
    ink = region_ink(screenshot, x, y, width, height)
    if query == "last-row":
        print(last_row(ink, y))
    elif query == "first-column":
        print(first_column(ink, x))
    else:
        print(first_glyph(ink))


if __name__ == "__main__":
    if len(sys.argv) != 7 or sys.argv[1] not in ("last-row", "first-column", "first-glyph"):
        sys.exit(__doc__)
    main(*sys.argv[1:])
