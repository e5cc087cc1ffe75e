"""Pixel pictures: shapes drawn on the pixel grid, and their conversion to the
24-bit bitmaps the theme folder holds.

Coordinates are pixel edges: the pixel (i, j) covers i..i+1 and j..j+1. A
2-pixel stroke whose centre line lies on whole numbers, or a 1-pixel stroke
on halves, covers whole pixels and stays crisp; curves and diagonals are
supersampled, and their edge pixels are blended with the colour beneath."""

import math

from PIL import Image, ImageDraw

from palette import KEY

SUPERSAMPLE = 16
# Edge pixels of a keyed picture covered less than this (of 255) become key
# colour; the others are blended with the matte and drawn whole.
EDGE_ALPHA = 100


class Shape:
    """A coverage mask built from filled and stroked figures."""

    def __init__(self, size, origin=(0, 0)):
        self.size = size
        self.origin = origin
        width, height = size
        self.big = Image.new("L", (width * SUPERSAMPLE, height * SUPERSAMPLE), 0)
        self.draw = ImageDraw.Draw(self.big)

    def _scaled(self, points):
        ox, oy = self.origin
        return [((x + ox) * SUPERSAMPLE, (y + oy) * SUPERSAMPLE) for x, y in points]

    def _box(self, x0, y0, x1, y1):
        (x0, y0), (x1, y1) = self._scaled([(x0, y0), (x1, y1)])
        return [x0, y0, x1 - 1, y1 - 1]

    def rect(self, x0, y0, x1, y1, value=255):
        self.draw.rectangle(self._box(x0, y0, x1, y1), fill=value)
        return self

    def polygon(self, points, value=255):
        self.draw.polygon(self._scaled(points), fill=value)
        return self

    def ellipse(self, cx, cy, rx, ry=None, value=255):
        ry = rx if ry is None else ry
        self.draw.ellipse(self._box(cx - rx, cy - ry, cx + rx, cy + ry), fill=value)
        return self

    def rounded_rect(self, x0, y0, x1, y1, radius, value=255):
        self.draw.rounded_rectangle(self._box(x0, y0, x1, y1), radius=radius * SUPERSAMPLE,
                                    fill=value)
        return self

    def ring(self, cx, cy, radius, width, value=255):
        """A circle stroked width wide around the given centre-line radius."""
        self.ellipse(cx, cy, radius + width / 2, value=value)
        self.ellipse(cx, cy, radius - width / 2, value=0 if value else 255)
        return self

    def stroke(self, points, width, closed=False, value=255, caps=True):
        """A polyline of the given width with round joins and, unless caps
        is off, round ends."""
        half = width / 2
        path = list(points) + ([points[0]] if closed else [])
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            length = math.hypot(x1 - x0, y1 - y0)
            if length == 0:
                continue
            nx, ny = -(y1 - y0) / length * half, (x1 - x0) / length * half
            self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                          (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], value)
        joints = path if caps and not closed else path[1:-1] if not closed else path
        for x, y in joints:
            self.ellipse(x, y, half, value=value)
        return self

    def square_stroke(self, points, width, closed=False, value=255):
        """A polyline with square ends and mitred corners, for strokes along
        the pixel grid."""
        half = width / 2
        path = list(points) + ([points[0]] if closed else [])
        for (x0, y0), (x1, y1) in zip(path, path[1:]):
            self.rect(min(x0, x1) - half, min(y0, y1) - half,
                      max(x0, x1) + half, max(y0, y1) + half, value)
        return self

    def arc(self, cx, cy, radius, start, end, width, value=255, caps=True):
        """An arc from start to end degrees (0 = right, 90 = down)."""
        steps = max(8, int(abs(end - start) / 6))
        points = [(cx + radius * math.cos(math.radians(start + (end - start) * i / steps)),
                   cy + radius * math.sin(math.radians(start + (end - start) * i / steps)))
                  for i in range(steps + 1)]
        return self.stroke(points, width, value=value, caps=caps)

    def mask(self):
        small = self.big.resize(self.size, Image.BOX)
        # Rasterising covers a sixteenth of a pixel too much or too little on
        # some edges; whole and empty pixels stay whole and empty.
        return small.point(lambda v: 0 if v < 24 else 255 if v > 231 else v)


def crisp_round_rect(size, x0, y0, x1, y1, radius):
    """The pixels of a rectangle with corners rounded by radius, each pixel in
    or out by its centre: no partial pixels, so it can meet the key colour."""
    mask = Image.new("L", size, 0)
    pixels = mask.load()
    for y in range(y0, y1):
        for x in range(x0, x1):
            px, py = x + 0.5, y + 0.5
            cx = min(max(px, x0 + radius), x1 - radius)
            cy = min(max(py, y0 + radius), y1 - radius)
            if (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius + 0.25:
                pixels[x, y] = 255
    return mask


def inner_edge(mask):
    """The pixels of a crisp mask that touch its outside across a side: its
    1-pixel frame."""
    width, height = mask.size
    src = mask.load()
    edge = Image.new("L", mask.size, 0)
    out = edge.load()
    for y in range(height):
        for x in range(width):
            if not src[x, y]:
                continue
            for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                if not (0 <= nx < width and 0 <= ny < height) or not src[nx, ny]:
                    out[x, y] = 255
                    break
    return edge


class Picture:
    """An RGBA picture that becomes a 24-bit bitmap: opaque throughout, or
    keyed, where uncovered pixels take the key colour."""

    def __init__(self, size, background=None):
        self.size = size
        fill = (*background, 255) if background else (0, 0, 0, 0)
        self.image = Image.new("RGBA", size, fill)

    def paint(self, color, mask):
        layer = Image.new("RGBA", self.size, (*color, 255))
        layer.putalpha(mask)
        self.image = Image.alpha_composite(self.image, layer)
        return self

    def fill(self, color, box=None):
        x0, y0, x1, y1 = box or (0, 0, *self.size)
        self.image.paste((*color, 255), (x0, y0, x1, y1))
        return self

    def put(self, x, y, color):
        self.image.putpixel((x, y), (*color, 255))
        return self

    def to_bitmap(self, matte):
        """The 24-bit picture: covered pixels blended over the matte (the
        colour the picture is meant to lie on), the rest key colour."""
        flat = Image.alpha_composite(Image.new("RGBA", self.size, (*matte, 255)), self.image)
        covered = self.image.getchannel("A").point(lambda a: 255 if a >= EDGE_ALPHA else 0)
        result = Image.new("RGB", self.size, KEY)
        result.paste(flat.convert("RGB"), mask=covered)
        return result

    def is_opaque(self):
        return self.image.getchannel("A").getextrema() == (255, 255)
