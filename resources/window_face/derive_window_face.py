#!/usr/bin/env python3
"""Derives the window's own face from Wine's Tahoma-compatible regular face.

Usage: derive_window_face.py SOURCE.ttf FAMILY OUTPUT.ttf

The result differs from its source in three ways only:
- its family is renamed, so that the program always draws with this face and never with
  whatever else a machine calls Tahoma;
- its line metrics are the Windows ones (ascent and descent of the win metrics): the source
  asks text engines to use its shorter typographic metrics instead, which makes every line
  about 3 px lower at 15 px than the window was laid out for;
- it has no embedded bitmaps: the text is drawn from the outlines anyway, but FreeType takes
  the line metrics of a size that has a bitmap strike from the strike, and the source's strikes
  carry the short metrics too (12 + 3 px at 15 px).
Only the regular face is derived: the text engine emboldens it for bold text, which draws a
visibly heavier stroke at the window's sizes than the source's own bold face does.
"""
import sys

from fontTools.ttLib import TTFont

USE_TYPO_METRICS = 1 << 7
BITMAP_TABLES = ("EBDT", "EBLC", "EBSC", "BDF ")
FAMILY_NAME_IDS = (1, 4, 16)  # family, full name, typographic family
UNIQUE_ID = 3
POSTSCRIPT_NAME = 6


def use_windows_line_metrics(font):
    os2 = font["OS/2"]
    os2.fsSelection &= ~USE_TYPO_METRICS
    os2.sTypoAscender = os2.usWinAscent
    os2.sTypoDescender = -os2.usWinDescent
    os2.sTypoLineGap = 0
    hhea = font["hhea"]
    hhea.ascent = os2.usWinAscent
    hhea.descent = -os2.usWinDescent
    hhea.lineGap = 0


def drop_bitmaps(font):
    for tag in BITMAP_TABLES:
        if tag in font:
            del font[tag]


def rename_family(font, family):
    names = font["name"]
    postscript = family.replace(" ", "") + "-Regular"
    for record in names.names:
        if record.nameID in FAMILY_NAME_IDS:
            names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID == UNIQUE_ID:
            names.setName(family + " Regular", UNIQUE_ID, record.platformID, record.platEncID,
                          record.langID)
        elif record.nameID == POSTSCRIPT_NAME:
            names.setName(postscript, POSTSCRIPT_NAME, record.platformID, record.platEncID,
                          record.langID)


def main(source, family, output):
    font = TTFont(source)
    use_windows_line_metrics(font)
    drop_bitmaps(font)
    rename_family(font, family)
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
