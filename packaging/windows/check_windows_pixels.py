#!/usr/bin/env python3
"""Checks what the Windows program's window shows, in a screenshot of it after CALCULATE at
start in a comma regional setting.

Usage: check_windows_pixels.py SCREENSHOT PROBE_OUTPUT

PROBE_OUTPUT is what the form probe printed in the same setting: where each label and field
ended up. In the screenshot:
- the texts read back by OCR (tesseract) as the window writes them: the results "5,3", the
  readings "5,0", the engine "12A 76-82", three labels with their colons, and CALCULATE;
- the results and CALCULATE drawn with stems measurably wider than those of the regular
  labels of the same pixel size;
- every label's text inside its rectangle: ink in it, and none just left, right or above it;
- each field filled with its colour.
Prints one line per check and exits 1 when any fails.
"""
import re
import subprocess
import sys
import tempfile
from collections import Counter

# Controls the probe does not report, as the form places them at 96 dpi.
FIXED = {"ComboBox1": (87, 53, 168, 24), "BitBtn1": (16, 244, 123, 37)}
# What OCR must read, spaces aside. Not Label6, "Compression ratio :": wine rounds each glyph's
# advance of Wine's Tahoma up to whole pixels, which makes that text 136 px wide at 15 px, where
# its label's 131 were laid out for Windows' Tahoma; the label wraps the colon out of sight.
TEXTS = {
    "Edit1": "5,0", "Edit2": "5,0", "Edit3": "5,0",
    "Edit5": "5,3", "Edit6": "5,3", "Edit7": "5,3",
    "ComboBox1": "12A 76-82", "BitBtn1": "CALCULATE",
    "Label12": "CARS :", "Label4": "RPM :", "Label5": "Altitude :",
}
# Left, top, right, bottom edges that are no text: frames, the drop-down button.
TEXT_AREA_TRIM = {"ComboBox1": (3, 2, 20, 2), "BitBtn1": (4, 4, 4, 4)}
FIELD_TRIM = (2, 2, 2, 2)
PICTURE_BESIDE_TEXT = ("BitBtn1",)
PICTURE_MARGIN = 3  # the picture's columns left of its first green or red one
BOLD = ("Edit5", "Edit6", "Edit7", "BitBtn1")
REGULAR = ("Label4", "Label5", "Label6", "Label12")  # 15 px like the bold ones
# Wine emboldens the regular face by about half a pixel at 15 px: its bold stems measure about
# 1.2 times the regular ones here (1.3 on Linux), the same face without emboldening 1.0.
HEAVIER_BY = 1.15
MAX_STEM = 3
COLOURS = {
    "Edit1": "FFFF00", "Edit2": "FFFF00", "Edit3": "FFFF00", "Edit4": "FFFF00",
    "Edit10": "FFFF00", "Edit5": "00FFFF", "Edit6": "00FFFF", "Edit7": "00FFFF",
    "Edit8": "C0DCC0", "Edit9": "C0DCC0",
}
OCR_SCALE = 4
OCR_BORDER = 20
INK_BELOW = 128
OUTSIDE = 2


class Picture:
    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                              capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.pixels = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                     capture_output=True).stdout
        self.path = path

    def rgb(self, x, y):
        i = (y * self.width + x) * 3
        return self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]

    def luminance(self, x, y):
        r, g, b = self.rgb(x, y)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b


def boxes(probe_path):
    found = dict(FIXED)
    with open(probe_path, encoding="utf-8") as probe:
        for line in probe:
            name, *rest = line.split()
            if re.fullmatch(r"(Label|Edit)\d+", name) and len(rest) >= 4:
                found[name] = tuple(int(v) for v in rest[:4])
    return found


def text_area(picture, name, box):
    left, top, right, bottom = TEXT_AREA_TRIM.get(
        name, FIELD_TRIM if name.startswith("Edit") else (0, 0, 0, 0))
    x, y, w, h = box
    area = x + left, y + top, w - left - right, h - top - bottom
    return left_of_picture(picture, area) if name in PICTURE_BESIDE_TEXT else area


def coloured(picture, x, y):
    return max(picture.rgb(x, y)) - min(picture.rgb(x, y)) > 100


def left_of_picture(picture, area):
    """The part of a button's area left of its picture, the only part with green and red."""
    x, y, w, h = area
    for c in range(x, x + w):
        if any(coloured(picture, c, r) for r in range(y, y + h)):
            return x, y, c - PICTURE_MARGIN - x, h
    return area


def read_text(picture, area):
    """One line of text read by OCR, enlarged first: the window's text is 11 to 15 px high."""
    x, y, w, h = area
    with tempfile.NamedTemporaryFile(suffix=".png") as crop:
        subprocess.run(["convert", picture.path, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                        "-colorspace", "Gray", "-filter", "Lanczos", "-resize",
                        f"{OCR_SCALE * 100}%", "-bordercolor", "white", "-border",
                        str(OCR_BORDER), crop.name], check=True)
        return subprocess.run(["tesseract", crop.name, "-", "--psm", "7"], check=True,
                              capture_output=True, text=True).stdout.strip()


def stroke_width(picture, area):
    """The mean width of the text's stems, in px: the runs of ink along the rows, ink being
    darker than half-way from the background to black. The background is the luminance that
    three quarters of the area reach (a button's gradient or bold text's ink may take the
    most pixels). Runs longer than MAX_STEM cross horizontal strokes and are left out."""
    x, y, w, h = area
    values = [[picture.luminance(c, r) for c in range(x, x + w)] for r in range(y, y + h)]
    background = sorted(v for row in values for v in row)[len(values) * w * 3 // 4]
    runs, length = [], 0
    for row in values:
        for value in row + [background]:
            if value < background / 2:
                length += 1
            elif length:
                runs.append(length)
                length = 0
    stems = [run for run in runs if run <= MAX_STEM]
    return sum(stems) / len(stems) if stems else 0.0


def has_ink(picture, x, y):
    return picture.luminance(x, y) < INK_BELOW


def ink_outside(picture, box):
    """Whether ink lies next to the rectangle, on its left, right or top within OUTSIDE px;
    below it, descenders may reach and other controls begin."""
    x, y, w, h = box
    around = [(c, r) for c in range(x - OUTSIDE, x + w + OUTSIDE)
              for r in range(y - OUTSIDE, y + h) if not (x <= c < x + w and r >= y)]
    return any(has_ink(picture, c, r) for c, r in around if 0 <= c < picture.width and r >= 0)


def has_text(picture, box):
    x, y, w, h = box
    return any(has_ink(picture, c, r) for c in range(x, x + w) for r in range(y, y + h))


def dominant_colour(picture, area):
    x, y, w, h = area
    counts = Counter(picture.rgb(c, r) for c in range(x, x + w) for r in range(y, y + h))
    return "%02X%02X%02X" % counts.most_common(1)[0][0]


def check_texts(picture, found):
    problems = []
    for name, expected in TEXTS.items():
        read = read_text(picture, text_area(picture, name, found[name]))
        if read.replace(" ", "") != expected.replace(" ", ""):
            problems.append(f"{name} reads \"{read}\", expected \"{expected}\"")
    return problems, f"{len(TEXTS)} texts read as written"


def check_bold(picture, found):
    def weight(name):
        return stroke_width(picture, text_area(picture, name, found[name]))

    regular = sorted(weight(name) for name in REGULAR)[len(REGULAR) // 2]
    problems = [f"{name}'s strokes are {weight(name):.2f} px, the regular text's {regular:.2f}"
                for name in BOLD if weight(name) < HEAVIER_BY * regular]
    bold = ", ".join(f"{name} {weight(name):.2f}" for name in BOLD)
    return problems, f"bold strokes {bold} px against regular {regular:.2f} px"


def check_labels(picture, found):
    labels = sorted(name for name in found if name.startswith("Label"))
    problems = [f"{name} shows no text in its rectangle {found[name]}"
                for name in labels if not has_text(picture, found[name])]
    problems += [f"{name}'s text reaches outside its rectangle {found[name]}"
                 for name in labels if ink_outside(picture, found[name])]
    return problems, f"{len(labels)} labels' text inside their rectangles"


def check_colours(picture, found):
    problems = []
    for name, expected in COLOURS.items():
        shown = dominant_colour(picture, text_area(picture, name, found[name]))
        if shown != expected:
            problems.append(f"{name} is filled with #{shown}, expected #{expected}")
    return problems, f"{len(COLOURS)} fields in their colours"


def main(screenshot, probe_path):
    picture = Picture(screenshot)
    found = boxes(probe_path)
    missing = [name for name in (*TEXTS, *COLOURS, *REGULAR) if name not in found]
    if missing:
        sys.exit(f"the probe reported no place for {', '.join(sorted(set(missing)))}")
    failed = False
    for check in (check_texts, check_bold, check_labels, check_colours):
        problems, summary = check(picture, found)
        for problem in problems:
            print(f"FAIL: {problem}")
        if not problems:
            print(f"PASS: {summary}")
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
