"""The five previews of the Text page, one for each way a text object is laid
out. The page lists them by name, and row i of the list inserts text of the
kind at that place: simple, circular, concave, projective, wave. The names
begin with their row number so that they sort in that order."""

import math
import os

from PIL import Image, ImageDraw, ImageFont

SIZE = 70
SUPER = 4
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
INK = (31, 35, 40)
ACCENT = (47, 124, 246)
WORD = "LOGO"


def glyph(letter, size, color):
    """One letter, drawn on its own transparent tile, and its advance."""
    font = ImageFont.truetype(FONT, size)
    left, top, right, bottom = font.getbbox(letter)
    tile = Image.new("RGBA", (right + 4, bottom + 4), (0, 0, 0, 0))
    ImageDraw.Draw(tile).text((2, 2), letter, font=font, fill=color)
    return tile, font.getlength(letter)


def place(sheet, tile, cx, cy, angle=0.0, scale_y=1.0):
    if scale_y != 1.0:
        tile = tile.resize((tile.width, max(1, round(tile.height * scale_y))), Image.LANCZOS)
    if angle:
        tile = tile.rotate(angle, resample=Image.BICUBIC, expand=True)
    sheet.alpha_composite(tile, (round(cx - tile.width / 2), round(cy - tile.height / 2)))


def along(sheet, size, color, position):
    """The word's letters spread evenly; position(t) gives each letter's
    centre, angle and vertical scale for t from 0 to 1."""
    for i, letter in enumerate(WORD):
        t = (i + 0.5) / len(WORD)
        tile, _ = glyph(letter, size, color)
        x, y, angle, scale_y = position(t)
        place(sheet, tile, x, y, angle, scale_y)


def simple(sheet, big):
    along(sheet, 15 * SUPER, INK, lambda t: (big * (0.14 + 0.72 * t), big / 2, 0.0, 1.0))


def circular(sheet, big):
    radius = big * 0.3

    def on_circle(t):
        angle = math.radians(200 + 140 * t)
        return (big / 2 + radius * math.cos(angle), big * 0.62 + radius * math.sin(angle),
                -math.degrees(angle) - 90, 1.0)
    along(sheet, 14 * SUPER, ACCENT, on_circle)


def concave(sheet, big):
    # Letters sink towards the middle and grow towards the ends.
    along(sheet, 16 * SUPER, INK,
          lambda t: (big * (0.14 + 0.72 * t), big / 2 + big * 0.06 * (1 - abs(2 * t - 1)), 0.0,
                     1.0 + 0.5 * abs(2 * t - 1)))


def projective(sheet, big):
    # Letters shrink into the distance like a road sign seen from the side.
    def perspective(t):
        return (big * (0.16 + 0.66 * t ** 0.9), big / 2, 0.0, 1.6 - 0.9 * t)
    along(sheet, 15 * SUPER, ACCENT, perspective)


def wave(sheet, big):
    amplitude, width = 0.1, 0.72

    def on_wave(t):
        phase = 2 * math.pi * t + math.pi / 4
        slope = amplitude * 2 * math.pi * math.cos(phase) / width
        return (big * (0.14 + width * t), big / 2 + big * amplitude * math.sin(phase),
                -math.degrees(math.atan(slope)), 1.0)
    along(sheet, 14 * SUPER, INK, on_wave)


STYLES = [
    ("1 Simple text.bmp", simple),
    ("2 Circular text.bmp", circular),
    ("3 Concave text.bmp", concave),
    ("4 Projective text.bmp", projective),
    ("5 Wave text.bmp", wave),
]


def write_text_styles(folder):
    os.makedirs(folder, exist_ok=True)
    big = SIZE * SUPER
    for name, paint in STYLES:
        sheet = Image.new("RGBA", (big, big), (255, 255, 255, 255))
        paint(sheet, big)
        sheet.resize((SIZE, SIZE), Image.LANCZOS).convert("RGB").save(os.path.join(folder, name), "BMP")
