"""The ready-made pictures of the Objects page: clean flat drawings in a few
colours, one folder per category. Each picture is a PNG with a transparent
background and a same-name BMP preview of it, centred on white, which the
page lists.

Pictures are designed in a 100 x 100 box, drawn supersampled and scaled down
so that curves and diagonals come out smooth."""

import math
import os

from PIL import Image, ImageDraw

SIZE = 256
SUPER = 4
PREVIEW = 64

ACCENT = (47, 124, 246)
ACCENT_DARK = (31, 95, 208)
ACCENT_LIGHT = (220, 232, 253)
INK = (31, 35, 40)
GOLD = (232, 170, 40)
GOLD_DARK = (184, 124, 20)
RED = (217, 63, 63)
GREEN = (60, 160, 80)
GREEN_DARK = (36, 110, 56)
SKY = (120, 190, 240)
BROWN = (130, 90, 50)
GREY = (140, 147, 157)
WHITE = (255, 255, 255)


class Canvas:
    """A transparent square in design units of 0..100."""

    def __init__(self):
        self.px = SIZE * SUPER
        self.image = Image.new("RGBA", (self.px, self.px), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def u(self, value):
        return value * self.px / 100

    def pts(self, points):
        return [(self.u(x), self.u(y)) for x, y in points]

    def polygon(self, points, fill):
        self.draw.polygon(self.pts(points), fill=fill)

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        box = [self.u(cx - r), self.u(cy - r), self.u(cx + r), self.u(cy + r)]
        self.draw.ellipse(box, fill=fill, outline=outline, width=round(self.u(width)))

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=None, width=0):
        self.draw.ellipse([self.u(x0), self.u(y0), self.u(x1), self.u(y1)], fill=fill, outline=outline,
                          width=round(self.u(width)))

    def rect(self, x0, y0, x1, y1, fill=None, radius=0, outline=None, width=0):
        self.draw.rounded_rectangle([self.u(x0), self.u(y0), self.u(x1), self.u(y1)], radius=self.u(radius),
                                    fill=fill, outline=outline, width=round(self.u(width)))

    def line(self, points, fill, width):
        self.draw.line(self.pts(points), fill=fill, width=round(self.u(width)), joint="curve")
        r = width / 2
        for x, y in (points[0], points[-1]):
            self.circle(x, y, r, fill=fill)

    def arc(self, cx, cy, r, start, end, fill, width):
        box = [self.u(cx - r), self.u(cy - r), self.u(cx + r), self.u(cy + r)]
        self.draw.arc(box, start, end, fill=fill, width=round(self.u(width)))

    def finish(self):
        return self.image.resize((SIZE, SIZE), Image.LANCZOS)


def star_points(cx, cy, r, inner, spikes=5, turn=-90):
    points = []
    for i in range(spikes * 2):
        angle = math.radians(turn + 180 * i / spikes)
        radius = r if i % 2 == 0 else r * inner
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def ring_points(cx, cy, r, count, turn=0):
    return [(cx + r * math.cos(math.radians(turn + 360 * i / count)),
             cy + r * math.sin(math.radians(turn + 360 * i / count))) for i in range(count)]


# Badges --------------------------------------------------------------------

def badge_seal(c):
    c.polygon(star_points(50, 50, 48, 0.88, 24), GOLD)
    c.circle(50, 50, 36, fill=GOLD_DARK)
    c.circle(50, 50, 32, fill=GOLD)
    c.polygon(star_points(50, 50, 18, 0.45), WHITE)


def badge_rosette(c):
    c.polygon([(34, 55), (46, 60), (36, 96), (28, 86), (20, 90)], RED)
    c.polygon([(66, 55), (54, 60), (64, 96), (72, 86), (80, 90)], RED)
    c.polygon(star_points(50, 40, 36, 0.85, 18), ACCENT_DARK)
    c.circle(50, 40, 26, fill=ACCENT)
    c.circle(50, 40, 20, outline=WHITE, width=2)
    c.polygon(star_points(50, 40, 11, 0.45), WHITE)


def badge_shield(c):
    c.polygon([(50, 4), (90, 16), (86, 60), (50, 96), (14, 60), (10, 16)], ACCENT_DARK)
    c.polygon([(50, 11), (83, 21), (80, 57), (50, 88), (20, 57), (17, 21)], ACCENT)
    c.polygon(star_points(50, 46, 20, 0.45), WHITE)


def badge_hexagon(c):
    c.polygon(ring_points(50, 50, 47, 6, 30), GREEN_DARK)
    c.polygon(ring_points(50, 50, 40, 6, 30), GREEN)
    c.line([(32, 52), (45, 65), (70, 36)], WHITE, 8)


def badge_medal(c):
    c.polygon([(30, 2), (46, 2), (58, 40), (42, 40)], ACCENT)
    c.polygon([(70, 2), (54, 2), (42, 40), (58, 40)], RED)
    c.circle(50, 64, 32, fill=GOLD_DARK)
    c.circle(50, 64, 27, fill=GOLD)
    c.polygon(star_points(50, 64, 17, 0.45), GOLD_DARK)


def badge_ribbon(c):
    c.polygon([(2, 40), (20, 40), (20, 64), (2, 64), (10, 52)], ACCENT_DARK)
    c.polygon([(98, 40), (80, 40), (80, 64), (98, 64), (90, 52)], ACCENT_DARK)
    c.rect(12, 32, 88, 60, fill=ACCENT, radius=3)
    c.polygon(star_points(50, 46, 9, 0.45), WHITE)
    c.polygon(star_points(30, 46, 6, 0.45), WHITE)
    c.polygon(star_points(70, 46, 6, 0.45), WHITE)


# Frames --------------------------------------------------------------------

def frame_square(c):
    c.rect(6, 6, 94, 94, outline=INK, width=5)
    c.rect(14, 14, 86, 86, outline=INK, width=1.5)


def frame_round(c):
    c.circle(50, 50, 45, outline=ACCENT_DARK, width=5)
    c.circle(50, 50, 38, outline=ACCENT, width=1.5)
    for x, y in ring_points(50, 50, 45, 8, 22.5):
        c.circle(x, y, 3.5, fill=ACCENT_DARK)


def frame_rounded(c):
    c.rect(5, 15, 95, 85, outline=GOLD_DARK, width=4, radius=12)
    c.rect(12, 22, 88, 78, outline=GOLD, width=2, radius=8)


def frame_corners(c):
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        def p(x, y):
            return (50 + sx * (x - 50), 50 + sy * (y - 50))
        c.line([p(6, 30), p(6, 6), p(30, 6)], INK, 4)
        c.circle(*p(14, 14), 3, fill=ACCENT)
    c.rect(16, 16, 84, 84, outline=GREY, width=1)


def frame_oval(c):
    c.ellipse(14, 4, 86, 96, outline=BROWN, width=5)
    c.ellipse(20, 10, 80, 90, outline=GOLD, width=2)


def frame_stamp(c):
    c.rect(8, 8, 92, 92, fill=ACCENT_LIGHT)
    for i in range(9):
        t = 8 + i * 10.5
        for x, y in ((t, 8), (t, 92), (8, t), (92, t)):
            c.circle(x, y, 3, fill=(0, 0, 0, 0))
    c.rect(16, 16, 84, 84, outline=RED, width=2)


# Arrows --------------------------------------------------------------------

def arrow_right(c):
    c.polygon([(6, 38), (58, 38), (58, 18), (94, 50), (58, 82), (58, 62), (6, 62)], ACCENT)


def arrow_up(c):
    c.polygon([(38, 94), (38, 42), (18, 42), (50, 6), (82, 42), (62, 42), (62, 94)], GREEN)


def arrow_double(c):
    c.polygon([(4, 50), (30, 24), (30, 40), (70, 40), (70, 24), (96, 50), (70, 76), (70, 60), (30, 60),
               (30, 76)], INK)


def arrow_curved(c):
    c.arc(50, 62, 34, 180, 330, ACCENT, 10)
    c.polygon([(76, 30), (96, 48), (70, 56)], ACCENT)


def arrow_cycle(c):
    c.arc(50, 50, 34, 200, 340, GREEN, 9)
    c.arc(50, 50, 34, 20, 160, GREEN, 9)
    c.polygon([(76, 26), (92, 42), (72, 46)], GREEN)
    c.polygon([(24, 74), (8, 58), (28, 54)], GREEN)


def arrow_chevrons(c):
    for x, color in ((8, ACCENT_LIGHT), (34, ACCENT), (60, ACCENT_DARK)):
        c.polygon([(x, 20), (x + 14, 20), (x + 32, 50), (x + 14, 80), (x, 80), (x + 18, 50)], color)


# Ornaments -----------------------------------------------------------------

def ornament_divider(c):
    c.line([(6, 50), (36, 50)], INK, 2)
    c.line([(64, 50), (94, 50)], INK, 2)
    c.polygon([(50, 38), (62, 50), (50, 62), (38, 50)], GOLD)
    c.circle(30, 50, 3, fill=INK)
    c.circle(70, 50, 3, fill=INK)


def ornament_rosette(c):
    for x, y in ring_points(50, 50, 24, 8):
        c.circle(x, y, 16, fill=ACCENT_LIGHT + (255,))
    for x, y in ring_points(50, 50, 24, 8):
        c.circle(x, y, 16, outline=ACCENT, width=2)
    c.circle(50, 50, 14, fill=ACCENT)
    c.circle(50, 50, 6, fill=WHITE)


def ornament_diamond(c):
    c.polygon([(50, 4), (96, 50), (50, 96), (4, 50)], ACCENT_DARK)
    c.polygon([(50, 16), (84, 50), (50, 84), (16, 50)], WHITE)
    c.polygon([(50, 26), (74, 50), (50, 74), (26, 50)], GOLD)


def ornament_swirl(c):
    c.arc(34, 50, 16, 180, 360, INK, 3)
    c.arc(66, 50, 16, 0, 180, INK, 3)
    c.arc(26, 50, 8, 0, 180, INK, 3)
    c.arc(74, 50, 8, 180, 360, INK, 3)
    c.circle(50, 50, 4, fill=GOLD)


def ornament_star_ring(c):
    for x, y in ring_points(50, 50, 38, 12, -90):
        c.polygon(star_points(x, y, 8, 0.45), GOLD)
    c.circle(50, 50, 22, outline=GOLD_DARK, width=3)


def ornament_fleuron(c):
    c.ellipse(40, 6, 60, 54, fill=GREEN_DARK)
    c.ellipse(8, 40, 50, 60, fill=GREEN)
    c.ellipse(50, 40, 92, 60, fill=GREEN)
    c.ellipse(40, 46, 60, 94, fill=GREEN_DARK)
    c.circle(50, 50, 8, fill=GOLD)


# Nature --------------------------------------------------------------------

def nature_sun(c):
    for i in range(12):
        angle = math.radians(i * 30)
        c.line([(50 + 30 * math.cos(angle), 50 + 30 * math.sin(angle)),
                (50 + 44 * math.cos(angle), 50 + 44 * math.sin(angle))], GOLD, 5)
    c.circle(50, 50, 22, fill=GOLD)


def nature_leaf(c):
    # Two arcs meeting in points at the tip and the stalk.
    outline = [(50 + 34 * math.sin(math.radians(t)), 92 - 84 * t / 180) for t in range(0, 181, 6)]
    outline += [(50 - 34 * math.sin(math.radians(t)), 92 - 84 * t / 180) for t in range(180, -1, -6)]
    c.polygon(outline, GREEN)
    c.line([(50, 96), (50, 14)], GREEN_DARK, 3)
    for y in (34, 50, 66):
        c.line([(50, y + 10), (36, y)], GREEN_DARK, 2)
        c.line([(50, y + 10), (64, y)], GREEN_DARK, 2)


def nature_tree(c):
    c.rect(44, 62, 56, 96, fill=BROWN, radius=2)
    c.circle(50, 34, 26, fill=GREEN)
    c.circle(32, 50, 18, fill=GREEN)
    c.circle(68, 50, 18, fill=GREEN)
    c.circle(50, 54, 16, fill=GREEN_DARK)


def nature_mountain(c):
    c.polygon([(2, 88), (38, 24), (74, 88)], GREY)
    c.polygon([(38, 24), (48, 42), (40, 38), (32, 46), (28, 41)], WHITE)
    c.polygon([(40, 88), (68, 40), (98, 88)], INK)
    c.circle(80, 20, 9, fill=GOLD)


def nature_drop(c):
    c.polygon([(50 + 30 * math.cos(math.radians(a)), 64 + 30 * math.sin(math.radians(a)))
               for a in range(-30, 211, 10)] + [(50, 4)], SKY)
    c.arc(50, 64, 20, 100, 160, WHITE, 4)


def nature_flower(c):
    c.line([(50, 56), (50, 96)], GREEN_DARK, 4)
    c.ellipse(50, 74, 72, 84, fill=GREEN)
    for x, y in ring_points(50, 36, 18, 6, -90):
        c.circle(x, y, 12, fill=RED)
    c.circle(50, 36, 10, fill=GOLD)


# Business ------------------------------------------------------------------

def business_chart(c):
    c.line([(8, 8), (8, 92), (94, 92)], INK, 3)
    for x, h, color in ((18, 30, ACCENT_LIGHT), (38, 48, ACCENT), (58, 62, ACCENT), (78, 78, ACCENT_DARK)):
        c.rect(x, 88 - h, x + 14, 88, fill=color, radius=1.5)


def business_gear(c):
    teeth = []
    for i in range(40):
        angle = math.radians(i * 9)
        radius = 46 if (i // 2) % 2 == 0 else 36
        teeth.append((50 + radius * math.cos(angle), 50 + radius * math.sin(angle)))
    c.polygon(teeth, GREY)
    c.circle(50, 50, 14, fill=(0, 0, 0, 0))


def business_globe(c):
    c.circle(50, 50, 44, fill=ACCENT)
    c.circle(50, 50, 44, outline=ACCENT_DARK, width=3)
    c.ellipse(30, 6, 70, 94, outline=WHITE, width=2)
    c.line([(6, 50), (94, 50)], WHITE, 2)
    c.line([(50, 6), (50, 94)], WHITE, 2)
    c.arc(50, 110, 72, 233, 307, WHITE, 2)
    c.arc(50, -10, 72, 53, 127, WHITE, 2)


def business_bulb(c):
    c.circle(50, 40, 30, fill=GOLD)
    c.polygon([(34, 58), (66, 58), (62, 74), (38, 74)], GOLD)
    c.rect(38, 76, 62, 84, fill=GREY, radius=2)
    c.rect(42, 86, 58, 94, fill=GREY, radius=3)
    c.arc(50, 40, 20, 200, 260, WHITE, 4)


def business_case(c):
    c.rect(38, 14, 62, 30, outline=BROWN, width=5, radius=4)
    c.rect(6, 26, 94, 88, fill=BROWN, radius=8)
    c.rect(6, 48, 94, 54, fill=(110, 74, 40))
    c.rect(44, 44, 56, 58, fill=GOLD, radius=2)


def business_target(c):
    for r, color in ((46, RED), (36, WHITE), (26, RED), (16, WHITE), (7, RED)):
        c.circle(50, 50, r, fill=color)


CATEGORIES = {
    "Arrows": [("Arrow right", arrow_right), ("Arrow up", arrow_up), ("Double arrow", arrow_double),
               ("Curved arrow", arrow_curved), ("Cycle", arrow_cycle), ("Chevrons", arrow_chevrons)],
    "Badges": [("Seal", badge_seal), ("Rosette", badge_rosette), ("Shield star", badge_shield),
               ("Hexagon check", badge_hexagon), ("Medal", badge_medal), ("Ribbon", badge_ribbon)],
    "Business": [("Bar chart", business_chart), ("Gear", business_gear), ("Globe", business_globe),
                 ("Light bulb", business_bulb), ("Briefcase", business_case), ("Target", business_target)],
    "Frames": [("Square frame", frame_square), ("Round frame", frame_round), ("Rounded frame", frame_rounded),
               ("Corner frame", frame_corners), ("Oval frame", frame_oval), ("Stamp", frame_stamp)],
    "Nature": [("Sun", nature_sun), ("Leaf", nature_leaf), ("Tree", nature_tree), ("Mountains", nature_mountain),
               ("Drop", nature_drop), ("Flower", nature_flower)],
    "Ornaments": [("Divider", ornament_divider), ("Rosette", ornament_rosette), ("Diamond", ornament_diamond),
                  ("Swirl", ornament_swirl), ("Star ring", ornament_star_ring), ("Fleuron", ornament_fleuron)],
}


def preview(picture):
    """The picture on white, centred, at the preview size."""
    sheet = Image.new("RGB", (PREVIEW, PREVIEW), WHITE)
    small = picture.resize((PREVIEW - 4, PREVIEW - 4), Image.LANCZOS)
    sheet.paste(small, (2, 2), small)
    return sheet


def write_objects(folder):
    for category, pictures in CATEGORIES.items():
        target = os.path.join(folder, category)
        os.makedirs(target, exist_ok=True)
        for name, paint in pictures:
            canvas = Canvas()
            paint(canvas)
            picture = canvas.finish()
            picture.save(os.path.join(target, name + ".png"), "PNG")
            preview(picture).save(os.path.join(target, name + ".bmp"), "BMP")
