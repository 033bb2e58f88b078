#!/usr/bin/env python3
"""Puts Wine's Tahoma into the Fonts folder of the wine prefix the Windows program is checked in.

Usage: prefix_tahoma.py WINE_FONTS_FOLDER PREFIX_FONTS_FOLDER

Windows draws the window in Microsoft's Tahoma; the prefix has Wine's, which differs in ways
that matter at the window's 11 to 15 px, and gets it changed by the same steps that derive the
Linux build's carried face (its family name is kept):
- tahoma.ttf is written without its embedded bitmap strikes (8 to 16 px): wine draws those
  strikes with the first column of some glyphs cut and hyphens and colons missing;
- and with the Windows line metrics: without strikes, Qt takes a face's line metrics from its
  tables, and this face asks for its shorter typographic ones, 3 px less at 15 px than the
  window was laid out with;
- tahomabd.ttf is left out: its outlines are the regular face's, spaced wider, and only its
  strikes are bold, so without them bold text would look regular. Wine then emboldens the
  regular face for bold text, as the Linux build's text engine does.
"""
import os
import sys

from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "resources", "window_face"))
from derive_window_face import drop_bitmaps, use_windows_line_metrics  # noqa: E402

REGULAR = "tahoma.ttf"
BOLD = "tahomabd.ttf"


def main(source_folder, fonts_folder):
    font = TTFont(os.path.join(source_folder, REGULAR))
    drop_bitmaps(font)
    use_windows_line_metrics(font)
    font.save(os.path.join(fonts_folder, REGULAR))
    bold = os.path.join(fonts_folder, BOLD)
    if os.path.exists(bold):
        os.remove(bold)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
