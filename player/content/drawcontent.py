#!/usr/bin/env python3
"""Draws the sample content's pictures: the lectures' and the panorama's slides and a few
textures, as PNG files, with nothing but Python's standard library (zlib for the PNG's data).

    drawcontent.py FOLDER    draws every picture into FOLDER (slides/..., textures/...)
    drawcontent.py --list    names them, one a line, relative to FOLDER

The same script draws the same pixels on every machine: nothing is random, and every shape
is drawn in whole pixels.
"""

import struct
import sys
import zlib
from pathlib import Path

# A 5 by 7 pixel font of the letters, digits and a few signs, one string a row.
FONT = {
    "A": ".###.|#...#|#...#|#####|#...#|#...#|#...#",
    "B": "####.|#...#|#...#|####.|#...#|#...#|####.",
    "C": ".###.|#...#|#....|#....|#....|#...#|.###.",
    "D": "####.|#...#|#...#|#...#|#...#|#...#|####.",
    "E": "#####|#....|#....|####.|#....|#....|#####",
    "F": "#####|#....|#....|####.|#....|#....|#....",
    "G": ".###.|#...#|#....|#.###|#...#|#...#|.####",
    "H": "#...#|#...#|#...#|#####|#...#|#...#|#...#",
    "I": ".###.|..#..|..#..|..#..|..#..|..#..|.###.",
    "J": "..###|...#.|...#.|...#.|...#.|#..#.|.##..",
    "K": "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#",
    "L": "#....|#....|#....|#....|#....|#....|#####",
    "M": "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#",
    "N": "#...#|##..#|#.#.#|#..##|#...#|#...#|#...#",
    "O": ".###.|#...#|#...#|#...#|#...#|#...#|.###.",
    "P": "####.|#...#|#...#|####.|#....|#....|#....",
    "Q": ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#",
    "R": "####.|#...#|#...#|####.|#.#..|#..#.|#...#",
    "S": ".####|#....|#....|.###.|....#|....#|####.",
    "T": "#####|..#..|..#..|..#..|..#..|..#..|..#..",
    "U": "#...#|#...#|#...#|#...#|#...#|#...#|.###.",
    "V": "#...#|#...#|#...#|#...#|#...#|.#.#.|..#..",
    "W": "#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#.",
    "X": "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#",
    "Y": "#...#|#...#|.#.#.|..#..|..#..|..#..|..#..",
    "Z": "#####|....#|...#.|..#..|.#...|#....|#####",
    "0": ".###.|#...#|#..##|#.#.#|##..#|#...#|.###.",
    "1": "..#..|.##..|..#..|..#..|..#..|..#..|.###.",
    "2": ".###.|#...#|....#|...#.|..#..|.#...|#####",
    "3": "####.|....#|....#|.###.|....#|....#|####.",
    "4": "...#.|..##.|.#.#.|#..#.|#####|...#.|...#.",
    "5": "#####|#....|####.|....#|....#|#...#|.###.",
    "6": ".###.|#....|#....|####.|#...#|#...#|.###.",
    "7": "#####|....#|...#.|..#..|.#...|.#...|.#...",
    "8": ".###.|#...#|#...#|.###.|#...#|#...#|.###.",
    "9": ".###.|#...#|#...#|.####|....#|....#|.###.",
    " ": ".....|.....|.....|.....|.....|.....|.....",
    "/": "....#|...#.|...#.|..#..|.#...|.#...|#....",
    "-": ".....|.....|.....|#####|.....|.....|.....",
    ".": ".....|.....|.....|.....|.....|.##..|.##..",
}


class Picture:
    """Pixels of red, green and blue, one byte each, row by row from the top."""

    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.rows = [bytearray(bytes(colour) * width) for _ in range(height)]

    def rect(self, left, top, right, bottom, colour):
        left, right = max(0, left), min(self.width, right)
        if left >= right:
            return
        span = bytes(colour) * (right - left)
        for y in range(max(0, top), min(self.height, bottom)):
            self.rows[y][left * 3:right * 3] = span

    def disc(self, cx, cy, radius, colour):
        for dy in range(-radius, radius + 1):
            half = int((radius * radius - dy * dy) ** 0.5)
            self.rect(cx - half, cy + dy, cx + half + 1, cy + dy + 1, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            self.rect(x - width // 2, y - width // 2, x + width - width // 2, y + width - width // 2,
                      colour)

    def text(self, x, y, words, scale, colour):
        for c in words.upper():
            glyph = FONT.get(c, FONT[" "]).split("|")
            for row, bits in enumerate(glyph):
                for column, bit in enumerate(bits):
                    if bit == "#":
                        self.rect(x + column * scale, y + row * scale, x + (column + 1) * scale,
                                  y + (row + 1) * scale, colour)
            x += 6 * scale

    def png(self):
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        # Each row unfiltered (filter 0): the rows of a flat picture repeat, which zlib finds.
        raw = b"".join(b"\0" + bytes(row) for row in self.rows)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def textwidth(words, scale):
    return len(words) * 6 * scale - scale


def shade(colour, by):
    return tuple(max(0, min(255, c + by)) for c in colour)


# The lectures of the sample dossier, each with its colour.
LECTURES = [
    ("imm", (40, 90, 160)), ("convergence", (150, 60, 60)), ("standards", (60, 130, 80)),
    ("retrieval", (120, 80, 150)), ("environments", (30, 120, 130)), ("casus", (170, 110, 40)),
    ("design", (70, 70, 90)), ("eca", (140, 50, 110)), ("awc", (90, 120, 40)),
    ("step", (50, 100, 120)), ("tam", (160, 80, 30)), ("qem", (30, 60, 110)),
]

# The slides' shapes: 4 by 3, but for a few lectures 16 by 9 or upright, so that a slide
# shows its own aspect in its panel.
SHAPES = {"convergence": (640, 360), "casus": (360, 480)}

WHITE, INK = (245, 245, 240), (30, 30, 35)


def titleslide(name, colour, size, number, count):
    width, height = size
    p = Picture(width, height, colour)
    p.rect(0, height * 2 // 3, width, height, shade(colour, -30))
    scale = max(2, min(8, (width - 40) // (6 * len(name))))
    p.text((width - textwidth(name, scale)) // 2, height // 3 - 7 * scale // 2, name, scale, WHITE)
    p.text(20, height - 30, "QEM SAMPLE", 2, shade(colour, 90))
    corner = f"{number}/{count}"
    p.text(width - 20 - textwidth(corner, 2), height - 30, corner, 2, WHITE)
    return p


def chartslide(name, colour, size, number, count):
    width, height = size
    p = Picture(width, height, WHITE)
    p.rect(0, 0, width, 50, colour)
    p.text(20, 15, name, 3, WHITE)
    left, bottom = 60, height - 50
    p.rect(left, 70, left + 3, bottom, INK)
    p.rect(left, bottom, width - 30, bottom + 3, INK)
    bars = 5
    step = (width - 30 - left - 20) // bars
    for i in range(bars):
        tall = (bottom - 90) * (2 + (len(name) * (i + 3)) % 7) // 8
        x = left + 20 + i * step
        p.rect(x, bottom - tall, x + step * 2 // 3, bottom, shade(colour, 20 * i - 40))
    corner = f"{number}/{count}"
    p.text(width - 20 - textwidth(corner, 2), height - 30, corner, 2, INK)
    return p


def diagramslide(name, colour, size, number, count):
    width, height = size
    p = Picture(width, height, shade(colour, 100))
    p.rect(0, 0, width, 50, colour)
    p.text(20, 15, name, 3, WHITE)
    radius = min(width, height) // 10
    nodes = [(width // 4, height // 2), (width // 2, height // 3 + 20),
             (width * 3 // 4, height // 2), (width // 2, height * 3 // 4)]
    for (x0, y0), (x1, y1) in zip(nodes, nodes[1:] + nodes[:1]):
        p.line(x0, y0, x1, y1, 5, INK)
    for i, (x, y) in enumerate(nodes):
        p.disc(x, y, radius, INK)
        p.disc(x, y, radius - 5, shade(colour, 30 * i - 30))
    corner = f"{number}/{count}"
    p.text(width - 20 - textwidth(corner, 2), height - 30, corner, 2, INK)
    return p


SLIDES = [titleslide, chartslide, diagramslide]

# The panorama's slide sets: a picture of a kind for each, square.
PANORAMA = [
    ("panorama/persons", (180, 90, 70)), ("panorama/things", (70, 140, 170)),
    ("panorama/places", (80, 150, 90)), ("panorama/media", (150, 90, 160)),
    ("camera/persons", (160, 150, 60)), ("camera/media", (60, 90, 150)),
]


def panoramaslide(name, colour, number, count):
    p = Picture(480, 480, shade(colour, 80))
    kind = name.split("/")[1]
    for ring in range(number + 1):
        p.disc(240, 220, 180 - ring * 50, shade(colour, ring * 25 - 50))
    p.text((480 - textwidth(kind, 5)) // 2, 400, kind, 5, INK)
    corner = f"{number}/{count}"
    p.text(480 - 20 - textwidth(corner, 2), 20, corner, 2, INK)
    return p


# Textures the default catalogue paints from a file: patterns that show how a texture lies on
# a shape and on the hall's floor and wall. The sample's macros put them there: c:1 the wall
# in texture 3, c:2 the floor in 7, c:3 two numbered scenes and the hall in 2; its start macro
# a numbered scene in z.
def diamonds():
    p = Picture(256, 256, (230, 180, 40))
    for y in range(256):
        for x in range(256):
            if (abs(x % 64 - 32) + abs(y % 64 - 32)) < 24:
                p.rows[y][x * 3:x * 3 + 3] = bytes((200, 40, 60))
    return p


def checker():
    p = Picture(256, 256, (240, 240, 240))
    for row in range(8):
        for column in range(8):
            if (row + column) % 2:
                p.rect(column * 32, row * 32, column * 32 + 32, row * 32 + 32, (40, 40, 60))
    return p


def planks():
    p = Picture(256, 256, (150, 100, 60))
    for row in range(8):
        top = row * 32
        p.rect(0, top, 256, top + 2, (90, 55, 30))
        joint = (row * 97) % 256
        p.rect(joint, top, joint + 2, top + 32, (90, 55, 30))
        for grain in range(4):
            y = top + 6 + grain * 7
            p.rect(0, y, 256, y + 1, (135, 90, 52))
    return p


def bricks():
    p = Picture(256, 256, (200, 195, 185))
    for row in range(8):
        top = row * 32
        shift = 32 if row % 2 else 0
        for column in range(-1, 4):
            left = column * 64 + shift
            p.rect(left + 3, top + 3, left + 61, top + 29, (170, 70, 50))
    return p


TEXTURES = [("z", diamonds), ("2", checker), ("3", bricks), ("7", planks)]


def pictures():
    """Each picture's file, relative to the content folder, and what draws it."""
    for name, colour in LECTURES:
        size = SHAPES.get(name, (640, 480))
        for i, draw in enumerate(SLIDES, start=1):
            yield (f"slides/{name}/{i:02}.png",
                   lambda d=draw, n=name, c=colour, s=size, k=i: d(n, c, s, k, len(SLIDES)))
    for name, colour in PANORAMA:
        for i in range(1, 4):
            yield (f"slides/{name}/{i:02}.png",
                   lambda n=name, c=colour, k=i: panoramaslide(n, c, k, 3))
    for name, draw in TEXTURES:
        yield (f"textures/{name}.png", draw)


def main(arguments):
    if arguments == ["--list"]:
        for file, _ in pictures():
            print(file)
        return 0
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(arguments[0])
    for file, draw in pictures():
        path = folder / file
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(draw().png())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
