"""The shape files of the library: outlines built from lines and cubic
curves, written in the layout the editor's shape reader takes.

A shape file is little-endian: a 44-byte header (header size, version, the
number N of GDI points, the outline's bounds as x, y, width, height floats,
the glyph cell as four integers), then the N - 4 outline points as float
pairs centred on (0, 0) and their GDI+ point types, then the N GDI points
(the cell's four corners first, then the outline in whole units) and their
GDI point types: 18 N + 8 bytes in all."""

import math
import os
import struct

HEADER_BYTES = 44
VERSION = 1
CELL_POINTS = 4

# GDI+ point types.
PLUS_START, PLUS_LINE, PLUS_BEZIER, PLUS_CLOSE = 0, 1, 3, 0x80
# GDI point types.
GDI_MOVE, GDI_LINE, GDI_BEZIER, GDI_CLOSE = 6, 2, 4, 1

# Outlines are designed in a box of this many units; files keep that scale.
UNITS = 200.0
# The circle's cubic control distance, per unit of radius.
KAPPA = 0.5522847498


class Outline:
    """Figures of points, each point a kind: 'start', 'line' or 'bezier'
    (three in a row for a cubic), closed at the end of the figure."""

    def __init__(self):
        self.points = []
        self.kinds = []
        self.closes = []

    def move(self, x, y):
        self.points.append((x, y))
        self.kinds.append("start")
        self.closes.append(False)
        return self

    def line(self, x, y):
        self.points.append((x, y))
        self.kinds.append("line")
        self.closes.append(False)
        return self

    def curve(self, c1, c2, end):
        for point in (c1, c2, end):
            self.points.append(point)
            self.kinds.append("bezier")
            self.closes.append(False)
        return self

    def close(self):
        self.closes[-1] = True
        return self

    def polygon(self, points):
        self.move(*points[0])
        for point in points[1:]:
            self.line(*point)
        return self.close()

    def ellipse(self, cx, cy, rx, ry):
        kx, ky = rx * KAPPA, ry * KAPPA
        self.move(cx + rx, cy)
        self.curve((cx + rx, cy + ky), (cx + kx, cy + ry), (cx, cy + ry))
        self.curve((cx - kx, cy + ry), (cx - rx, cy + ky), (cx - rx, cy))
        self.curve((cx - rx, cy - ky), (cx - kx, cy - ry), (cx, cy - ry))
        self.curve((cx + kx, cy - ry), (cx + rx, cy - ky), (cx + rx, cy))
        return self.close()

    def rounded_rect(self, x0, y0, x1, y1, r):
        k = r * (1 - KAPPA)
        self.move(x0 + r, y0)
        self.line(x1 - r, y0)
        self.curve((x1 - k, y0), (x1, y0 + k), (x1, y0 + r))
        self.line(x1, y1 - r)
        self.curve((x1, y1 - k), (x1 - k, y1), (x1 - r, y1))
        self.line(x0 + r, y1)
        self.curve((x0 + k, y1), (x0, y1 - k), (x0, y1 - r))
        self.line(x0, y0 + r)
        self.curve((x0, y0 + k), (x0 + k, y0), (x0 + r, y0))
        return self.close()


def star(spikes, inner):
    """A star of `spikes` points in the unit box; inner: the inner radius as a
    share of the outer."""
    c, r = UNITS / 2, UNITS / 2
    points = []
    for i in range(spikes * 2):
        angle = math.pi * i / spikes - math.pi / 2
        radius = r if i % 2 == 0 else r * inner
        points.append((c + radius * math.cos(angle), c + radius * math.sin(angle)))
    return Outline().polygon(points)


def seal(teeth):
    """A round badge with a notched rim and a round window inside."""
    c = UNITS / 2
    points = []
    for i in range(teeth * 2):
        angle = math.pi * i / teeth
        radius = c if i % 2 == 0 else c * 0.9
        points.append((c + radius * math.cos(angle), c + radius * math.sin(angle)))
    return Outline().polygon(points).ellipse(c, c, c * 0.7, c * 0.7)


def ring():
    c = UNITS / 2
    return Outline().ellipse(c, c, c, c).ellipse(c, c, c * 0.72, c * 0.72)


def arrow_right():
    return Outline().polygon([(0, 70), (120, 70), (120, 20), (200, 100), (120, 180), (120, 130), (0, 130)])


def arrow_double():
    return Outline().polygon([(0, 100), (60, 30), (60, 70), (140, 70), (140, 30), (200, 100),
                              (140, 170), (140, 130), (60, 130), (60, 170)])


def chevron():
    return Outline().polygon([(20, 0), (110, 0), (200, 100), (110, 200), (20, 200), (110, 100)])


def arrow_curved():
    """A bent arrow: a quarter arc ending in a head."""
    o = Outline()
    o.move(10, 200)
    o.curve((10, 90), (70, 50), (130, 50))
    o.line(130, 10)
    o.line(200, 80)
    o.line(130, 150)
    o.line(130, 110)
    o.curve((95, 110), (70, 130), (70, 200))
    return o.close()


def banner():
    """A ribbon banner with folded, notched ends."""
    o = Outline()
    o.polygon([(40, 60), (160, 60), (160, 130), (40, 130)])
    o.polygon([(0, 80), (40, 80), (40, 150), (0, 150), (18, 115)])
    o.polygon([(200, 80), (160, 80), (160, 150), (200, 150), (182, 115)])
    return o


def banner_wave():
    """A wavy flag-like banner."""
    o = Outline()
    o.move(0, 60)
    o.curve((60, 20), (140, 100), (200, 60))
    o.line(200, 140)
    o.curve((140, 180), (60, 100), (0, 140))
    return o.close()


def shield():
    o = Outline()
    o.move(100, 0)
    o.curve((130, 20), (165, 25), (190, 25))
    o.curve((195, 110), (170, 165), (100, 200))
    o.curve((30, 165), (5, 110), (10, 25))
    o.curve((35, 25), (70, 20), (100, 0))
    return o.close()


def shield_cross():
    """A shield with a cross cut through it."""
    o = shield()
    o.polygon([(90, 30), (110, 30), (110, 80), (160, 80), (160, 100), (110, 100), (110, 170),
               (90, 170), (90, 100), (40, 100), (40, 80), (90, 80)])
    return o


def speech_round():
    o = Outline()
    o.move(60, 150)
    o.curve((10, 140), (0, 110), (0, 80))
    o.curve((0, 30), (45, 0), (100, 0))
    o.curve((155, 0), (200, 30), (200, 80))
    o.curve((200, 130), (155, 160), (100, 160))
    o.curve((90, 160), (80, 160), (70, 158))
    o.line(30, 200)
    return o.close()


def speech_square():
    o = Outline()
    o.move(20, 0)
    o.line(180, 0)
    o.curve((191, 0), (200, 9), (200, 20))
    o.line(200, 130)
    o.curve((200, 141), (191, 150), (180, 150))
    o.line(90, 150)
    o.line(50, 200)
    o.line(55, 150)
    o.line(20, 150)
    o.curve((9, 150), (0, 141), (0, 130))
    o.line(0, 20)
    o.curve((0, 9), (9, 0), (20, 0))
    return o.close()


def heart():
    o = Outline()
    o.move(100, 190)
    o.curve((40, 140), (0, 100), (0, 60))
    o.curve((0, 25), (25, 0), (55, 0))
    o.curve((75, 0), (92, 12), (100, 30))
    o.curve((108, 12), (125, 0), (145, 0))
    o.curve((175, 0), (200, 25), (200, 60))
    o.curve((200, 100), (160, 140), (100, 190))
    return o.close()


def label():
    return Outline().rounded_rect(0, 40, 200, 160, 30)


SHAPES = [
    ("Arrow bent.shp", arrow_curved),
    ("Arrow chevron.shp", chevron),
    ("Arrow double.shp", arrow_double),
    ("Arrow right.shp", arrow_right),
    ("Badge ring.shp", ring),
    ("Badge seal.shp", lambda: seal(24)),
    ("Banner ribbon.shp", banner),
    ("Banner wave.shp", banner_wave),
    ("Heart.shp", heart),
    ("Label.shp", label),
    ("Shield.shp", shield),
    ("Shield cross.shp", shield_cross),
    ("Speech bubble.shp", speech_round),
    ("Speech box.shp", speech_square),
    ("Star five.shp", lambda: star(5, 0.45)),
    ("Star six.shp", lambda: star(6, 0.55)),
    ("Star burst.shp", lambda: star(16, 0.75)),
]


def shape_bytes(outline):
    xs = [x for x, _ in outline.points]
    ys = [y for _, y in outline.points]
    left, top, right, bottom = min(xs), min(ys), max(xs), max(ys)
    width, height = right - left, bottom - top
    cx, cy = (left + right) / 2, (top + bottom) / 2
    count = len(outline.points) + CELL_POINTS
    plus_types = []
    gdi_types = []
    for kind, closes in zip(outline.kinds, outline.closes):
        plus = {"start": PLUS_START, "line": PLUS_LINE, "bezier": PLUS_BEZIER}[kind]
        gdi = {"start": GDI_MOVE, "line": GDI_LINE, "bezier": GDI_BEZIER}[kind]
        plus_types.append(plus | (PLUS_CLOSE if closes else 0))
        gdi_types.append(gdi | (GDI_CLOSE if closes else 0))
    cell = (0, 0, int(UNITS), int(UNITS))
    data = struct.pack("<iii4f4i", HEADER_BYTES, VERSION, count, -width / 2, -height / 2, width, height, *cell)
    data += b"".join(struct.pack("<2f", x - cx, y - cy) for x, y in outline.points)
    data += bytes(plus_types)
    corners = [(0, 0), (cell[2], 0), (cell[2], cell[3]), (0, cell[3])]
    data += b"".join(struct.pack("<2i", x, y) for x, y in corners)
    data += b"".join(struct.pack("<2i", round(x), round(y)) for x, y in outline.points)
    data += bytes([GDI_MOVE, GDI_LINE, GDI_LINE, GDI_LINE | GDI_CLOSE] + gdi_types)
    if len(data) != 18 * count + 8:
        raise SystemExit(f"shape of {count} points written as {len(data)} bytes")
    return data


def write_shapes(folder):
    os.makedirs(folder, exist_ok=True)
    for name, make in SHAPES:
        with open(os.path.join(folder, name), "wb") as out:
            out.write(shape_bytes(make()))
