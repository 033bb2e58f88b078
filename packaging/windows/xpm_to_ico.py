#!/usr/bin/env python3
"""Writes the Windows icon (32 x 32, 16 colours, 4 bits per pixel) from the program's XPM icon.

ImageMagick only writes 32-bit icons, so it is used to read the XPM and this script packs the
pixels into a classic 16-colour icon: a palette, the colour bits and a transparency mask.

    python3 packaging/windows/xpm_to_ico.py resources/orbelin.xpm packaging/windows/orbelin.ico
"""
import struct
import subprocess
import sys

SIZE = 32
PALETTE_SIZE = 16
BLACK = (0, 0, 0)


def read_rgba(xpm_path):
    raw = subprocess.run(
        ["convert", xpm_path, "-depth", "8", "rgba:-"], check=True, capture_output=True
    ).stdout
    if len(raw) != SIZE * SIZE * 4:
        sys.exit(f"{xpm_path}: the icon must be {SIZE} x {SIZE}")
    pixels = [tuple(raw[i : i + 4]) for i in range(0, len(raw), 4)]
    return [(None if a < 128 else (r, g, b)) for r, g, b, a in pixels]


def build_palette(pixels):
    # Black first: transparent pixels carry colour 0, which the mask lets the screen show through.
    palette = [BLACK]
    for colour in pixels:
        if colour is not None and colour not in palette:
            palette.append(colour)
    if len(palette) > PALETTE_SIZE:
        sys.exit(f"the icon has {len(palette)} colours; a 16-colour icon holds {PALETTE_SIZE}")
    return palette + [BLACK] * (PALETTE_SIZE - len(palette))


def rows_bottom_up(pixels):
    return [pixels[y * SIZE : (y + 1) * SIZE] for y in reversed(range(SIZE))]


def colour_bits(pixels, palette):
    out = bytearray()
    for row in rows_bottom_up(pixels):
        indices = [0 if p is None else palette.index(p) for p in row]
        out += bytes((indices[x] << 4) | indices[x + 1] for x in range(0, SIZE, 2))
    return bytes(out)


def mask_bits(pixels):
    out = bytearray()
    for row in rows_bottom_up(pixels):
        bits = 0
        for p in row:
            bits = (bits << 1) | (1 if p is None else 0)
        out += bits.to_bytes(SIZE // 8, "big")
    return bytes(out)


def icon_file(pixels):
    palette = build_palette(pixels)
    xor, mask = colour_bits(pixels, palette), mask_bits(pixels)
    header = struct.pack(
        "<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(xor) + len(mask), 0, 0, PALETTE_SIZE, 0
    )
    quads = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    image = header + quads + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, PALETTE_SIZE, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], "wb") as out:
        out.write(icon_file(read_rgba(sys.argv[1])))


if __name__ == "__main__":
    main()
