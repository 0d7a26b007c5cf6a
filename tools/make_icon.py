#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The LUMIVAR developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the program's icon, an AND gate with its two inputs and its output, and writes it as a
Windows .ico file with three images: 32x32 in 2 colours, 32x32 and 16x16 in 16 colours.

Usage: make_icon.py OUTPUT.ico
"""

import struct
import sys

# The standard 16-colour palette, as (red, green, blue).
PALETTE_16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
PALETTE_2 = [(0, 0, 0), (255, 255, 255)]

# What each part of the drawing becomes at 16 colours and at 2 colours (palette indices).
COLOURS_16 = {"outline": 0, "body": 11, "input": 12, "output": 9}
COLOURS_2 = {"outline": 0, "body": 1, "input": 0, "output": 0}

# The gate in unit coordinates: a flat back, a half-round front, two inputs and one output.
BACK, TOP, BOTTOM, ROUND_X, RADIUS = 0.28, 0.2, 0.8, 0.5, 0.3
INPUTS_Y, INPUT_FROM = (0.36, 0.64), 0.04
OUTPUT_Y, OUTPUT_TO = 0.49, 0.96


def inside_gate(x, y, inset):
    if x < BACK + inset or not TOP + inset <= y <= BOTTOM - inset:
        return False
    return x <= ROUND_X or (x - ROUND_X) ** 2 + (y - 0.5) ** 2 <= (RADIUS - inset) ** 2


def part_at(x, y, pixel):
    """The part of the drawing at unit point (x, y); `pixel` is one pixel in unit lengths."""
    line = 2 * pixel if pixel < 1 / 20 else pixel  # two pixels wide on the large images
    if inside_gate(x, y, 0):
        return "body" if inside_gate(x, y, line) else "outline"
    half = line / 2
    if INPUT_FROM <= x < BACK and any(abs(y - wire) <= half for wire in INPUTS_Y):
        return "input"
    if ROUND_X + RADIUS <= x <= OUTPUT_TO and abs(y - OUTPUT_Y) <= half:
        return "output"
    return None


def draw(size, colours):
    """Rows of palette indices, top first; None where the icon is transparent."""
    pixel = 1 / size
    return [[None if (part := part_at((col + 0.5) * pixel, (row + 0.5) * pixel, pixel)) is None
             else colours[part] for col in range(size)] for row in range(size)]


def packed_rows(rows, bits):
    """Bottom-up rows of `bits`-per-pixel values, each padded to a multiple of four bytes."""
    out = bytearray()
    for row in reversed(rows):
        value, count, line = 0, 0, bytearray()
        for index in row:
            value = (value << bits) | index
            count += bits
            if count == 8:
                line.append(value)
                value, count = 0, 0
        line += b"\0" * (-len(line) % 4)
        out += line
    return bytes(out)


def bitmap(size, bits, palette, colours):
    rows = draw(size, colours)
    colour_rows = [[0 if index is None else index for index in row] for row in rows]
    mask_rows = [[1 if index is None else 0 for index in row] for row in rows]
    pixels = packed_rows(colour_rows, bits)
    mask = packed_rows(mask_rows, 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, len(pixels) + len(mask),
                         0, 0, len(palette), 0)
    colour_table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + colour_table + pixels + mask


def icon():
    images = [(32, 1, PALETTE_2, COLOURS_2), (32, 4, PALETTE_16, COLOURS_16),
              (16, 4, PALETTE_16, COLOURS_16)]
    bodies = [bitmap(*image) for image in images]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = len(out) + 16 * len(images)
    for (size, bits, palette, _), body in zip(images, bodies):
        out += struct.pack("<BBBBHHII", size, size, len(palette), 0, 1, bits, len(body), offset)
        offset += len(body)
    return out + b"".join(bodies)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "wb") as output:
        output.write(icon())


if __name__ == "__main__":
    main()
