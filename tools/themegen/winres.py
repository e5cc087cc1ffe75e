"""The program's icon and the canvas cursors as Windows .ico and .cur files:
32-bit pictures with alpha, each with its 1-bit mask."""

import math
import struct

from PIL import Image, ImageFilter

import palette as P
from mark import mark
from raster import Shape

ICON_SIZES = (16, 20, 24, 32, 40, 48, 64)
CURSOR_SIZE = 32


def _dib(image):
    """One image of an icon file: a BITMAPINFOHEADER of double height, the
    BGRA rows bottom-up, then the AND mask (1 where transparent)."""
    width, height = image.size
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = image.load()
    colour = bytearray()
    mask = bytearray()
    mask_stride = ((width + 31) // 32) * 4
    for y in range(height - 1, -1, -1):
        row = bytearray(mask_stride)
        for x in range(width):
            r, g, b, a = pixels[x, y]
            colour += bytes((b, g, r, a))
            if a == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + bytes(colour) + bytes(mask)


def write_icon_file(path, images, hotspot=None):
    """An .ico, or a .cur when a hotspot (x, y) is given."""
    kind = 2 if hotspot else 1
    blobs = [_dib(image) for image in images]
    offset = 6 + 16 * len(images)
    directory = bytearray(struct.pack("<HHH", 0, kind, len(images)))
    for image, blob in zip(images, blobs):
        width, height = image.size
        planes, bits = hotspot if hotspot else (1, 32)
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, planes, bits,
                                 len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as out:
        out.write(bytes(directory) + b"".join(blobs))


def program_icon(path):
    write_icon_file(path, [mark(size) for size in ICON_SIZES])


# --- cursors: black figures with a white rim, as the system's are -----------

def _pointer(s, x=1, y=1):
    s.polygon([(x, y), (x, y + 17), (x + 4, y + 13), (x + 7, y + 20), (x + 9.5, y + 19),
               (x + 6.5, y + 12), (x + 12, y + 12)])


def _move(s):
    c = 16
    s.rect(c - 1, 7, c + 1, 25)
    s.rect(7, c - 1, 25, c + 1)
    for (ax, ay), (bx, by), (tx, ty) in (((c - 5, 8), (c + 5, 8), (c, 3)),
                                         ((c - 5, 24), (c + 5, 24), (c, 29)),
                                         ((8, c - 5), (8, c + 5), (3, c)),
                                         ((24, c - 5), (24, c + 5), (29, c))):
        s.polygon([(ax, ay), (bx, by), (tx, ty)])


def _rotate(s):
    """Three quarters of a circle, its arrow head pointing on clockwise."""
    centre, radius, end = 16, 8, 200
    s.arc(centre, centre, radius, end - 270, end, 2.5, caps=False)
    angle = math.radians(end)
    x, y = centre + radius * math.cos(angle), centre + radius * math.sin(angle)
    dx, dy = -math.sin(angle), math.cos(angle)
    s.polygon([(x + 5 * dx, y + 5 * dy), (x - dx - 4 * dy, y - dy + 4 * dx),
               (x - dx + 4 * dy, y - dy - 4 * dx)])


def _drag(s):
    _pointer(s)
    s.rect(15, 17, 27, 29)
    s.rect(16.5, 18.5, 25.5, 27.5, 0)
    s.rect(20, 20, 22, 26)
    s.rect(18, 22, 24, 24)


def _perspective(s):
    _pointer(s)
    s.stroke([(16, 27), (19, 18), (26, 18), (29, 27)], 1.5, closed=True)


CURSORS = {
    "move.cur": (_move, (16, 16)),
    "drag.cur": (_drag, (1, 1)),
    "rotate.cur": (_rotate, (16, 16)),
    "perspective.cur": (_perspective, (1, 1)),
}


def cursor_image(figure):
    size = (CURSOR_SIZE, CURSOR_SIZE)
    shape = Shape(size)
    figure(shape)
    body = shape.mask()
    rim = body.filter(ImageFilter.MaxFilter(3))
    image = Image.new("RGBA", size, (*P.WHITE, 0))
    image.putalpha(rim)
    black = Image.new("RGBA", size, (0, 0, 0, 255))
    black.putalpha(body)
    return Image.alpha_composite(image, black)


def write_cursors(folder):
    import os
    for name, (figure, hotspot) in CURSORS.items():
        write_icon_file(os.path.join(folder, name), [cursor_image(figure)], hotspot)
