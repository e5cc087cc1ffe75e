"""The skin pieces of the window frame, bars and controls. Each painter
returns a Picture and the colour it is meant to lie on (its matte)."""

from PIL import Image

import palette as P
from raster import Picture, Shape, crisp_round_rect, inner_edge


# --- shared figures ---------------------------------------------------------

def flat(size, color):
    return Picture(size, color), color


def framed_box(size, box, radius, fill, frame):
    """A keyed picture with one rounded, framed box in it, crisp at its
    edges so that it can meet the key colour."""
    picture = Picture(size)
    shape = crisp_round_rect(size, *box, radius)
    picture.paint(fill, shape)
    picture.paint(frame, inner_edge(shape))
    return picture


def chevron_mask(size, centre_x, top, arms, direction="down"):
    """A crisp chevron two pixels thick along the grid, its point at the
    bottom for "down"; other directions are turns of it."""
    width, height = size
    turned = direction in ("left", "right")
    canvas = Image.new("L", (height, width) if turned else size, 0)
    for row in range(arms):
        spread = arms - 1 - row
        for x in (centre_x - 1 - spread, centre_x - spread,
                  centre_x - 1 + spread, centre_x + spread):
            canvas.putpixel((x, top + row), 255)
    turns = {"down": None, "up": Image.FLIP_TOP_BOTTOM,
             "right": Image.ROTATE_90, "left": Image.ROTATE_270}
    return canvas.transpose(turns[direction]) if turns[direction] is not None else canvas


def three_slice(picture, start, end, vertical=False):
    """Cuts a picture into a start cap, a one-pixel middle and an end cap."""
    image = picture.image
    width, height = image.size
    if vertical:
        boxes = ((0, 0, width, start), (0, start, width, start + 1), (0, height - end, width, height))
    else:
        boxes = ((0, 0, start, height), (start, 0, start + 1, height), (width - end, 0, width, height))
    pieces = []
    for box in boxes:
        piece = Picture((box[2] - box[0], box[3] - box[1]))
        piece.image = image.crop(box)
        pieces.append(piece)
    return pieces


def transposed(picture):
    turned = Picture(picture.size[::-1])
    turned.image = picture.image.transpose(Image.TRANSPOSE)
    return turned


# The four looks a framed control takes: fill, frame and glyph colour.
CONTROL_LOOKS = {
    "normal": (P.WHITE, P.FRAME, P.TEXT),
    "hover": (P.WHITE, P.ACCENT, P.TEXT),
    "pressed": (P.ACCENT_LIGHT, P.ACCENT_PRESSED, P.ACCENT_PRESSED),
    "disabled": (P.PANEL_SUNKEN, P.FRAME, P.TEXT_DISABLED),
}


# --- application window ------------------------------------------------------

def frame_corner(size, mirrored):
    """A cut top corner: chrome with the lit edge following the cut."""
    picture = Picture(size, P.CHROME)
    width = size[0]
    lit = [(4, 0), (5, 0), (3, 1), (2, 2), (1, 3), (0, 4), (0, 5)]
    for x, y in lit:
        picture.put(width - 1 - x if mirrored else x, y, P.CHROME_LIGHT_EDGE)
    return picture, P.CHROME


def frame_top_line(size):
    picture = Picture(size, P.CHROME)
    picture.fill(P.CHROME_LIGHT_EDGE, (0, 0, size[0], 1))
    return picture, P.CHROME


def bar_band(size):
    """The band behind the menu, tool and page bars, ending in a dark line
    above the pages."""
    picture = Picture(size, P.CHROME)
    picture.fill(P.CHROME_DARK_EDGE, (0, size[1] - 1, size[0], size[1]))
    return picture, P.CHROME


CAPTION_GLYPHS = {
    "close": lambda s: (s.stroke([(4.5, 4.5), (10.5, 10.5)], 1.5, caps=False),
                        s.stroke([(10.5, 4.5), (4.5, 10.5)], 1.5, caps=False)),
    "minimize": lambda s: s.rect(4, 10, 11, 11),
    "restore": lambda s: (s.rect(4, 4, 11, 11), s.rect(5, 6, 10, 10, 0)),
}


def caption_button(size, glyph, state):
    """Caption buttons: 1 normal, 2 mouse over, 3 pressed, 4 inactive."""
    danger = glyph == "close"
    back = {1: None, 2: P.DANGER if danger else P.CHROME_RAISED,
            3: P.DANGER_PRESSED if danger else P.ACCENT_PRESSED, 4: None}[state]
    ink = {1: P.CHROME_TEXT, 2: P.WHITE, 3: P.WHITE, 4: P.CHROME_QUIET}[state]
    picture = Picture(size)
    if back:
        picture.paint(back, crisp_round_rect(size, 0, 0, *size, 3))
    shape = Shape(size)
    CAPTION_GLYPHS[glyph](shape)
    picture.paint(ink, shape.mask())
    return picture, P.CHROME


def resize_grip(size):
    """Three diagonal rows of dots in the bottom-right corner."""
    picture = Picture(size)
    width, height = size
    for row in range(3):
        for step in range(row + 1):
            x = width - 4 - 4 * (row - step)
            y = height - 4 - 4 * step
            picture.fill(P.CHROME_QUIET, (x, y, x + 2, y + 2))
    return picture, P.CHROME


# --- page backgrounds ---------------------------------------------------------

def splitter(size):
    picture = Picture(size, P.PANEL_SUNKEN)
    picture.fill(P.FRAME, (0, 0, 1, size[1]))
    picture.fill(P.FRAME, (size[0] - 1, 0, size[0], size[1]))
    return picture, P.PANEL_SUNKEN


# --- scroll bars --------------------------------------------------------------

SCROLL = 18
THUMB_WIDTH = 8
THUMB_CAP = 4


def scroll_arrow(size, direction, look):
    back, ink = {"normal": (P.PANEL_SUNKEN, P.ARROW_GLYPH),
                 "hover": (P.ARROW_HOVER_BACK, P.TEXT),
                 "pressed": (P.ACCENT_PRESSED, P.WHITE)}[look]
    picture = Picture(size, back)
    picture.paint(ink, chevron_mask(size, SCROLL // 2, 7, 4, direction))
    return picture, back


def thumb(look):
    """A whole vertical thumb on its track, to be cut into pieces."""
    color = {"normal": P.THUMB, "hover": P.ACCENT, "pressed": P.ACCENT_PRESSED}[look]
    size = (SCROLL, 2 * THUMB_CAP + 1)
    picture = Picture(size, P.PANEL_SUNKEN)
    left = (SCROLL - THUMB_WIDTH) // 2
    shape = Shape(size).rounded_rect(left, 0, left + THUMB_WIDTH, size[1], 3)
    picture.paint(color, shape.mask())
    return picture


def thumb_piece(size, look, part, horizontal):
    pieces = three_slice(thumb(look), THUMB_CAP, THUMB_CAP, vertical=True)
    piece = pieces[("start", "middle", "end").index(part)]
    return (transposed(piece) if horizontal else piece), P.PANEL_SUNKEN


def thumb_grip(size, horizontal):
    """Three short lines across the thumb's middle."""
    picture = Picture((SCROLL, 5))
    left = (SCROLL - 4) // 2
    for row in (0, 2, 4):
        picture.fill(P.FRAME, (left, row, left + 4, row + 1))
    return (transposed(picture) if horizontal else picture), P.THUMB


# --- buttons, check boxes, combo boxes, scale bars ---------------------------

def button_piece(size, look, part):
    fill, frame, _ = CONTROL_LOOKS[look]
    height = size[1]
    whole = framed_box((13, height), (0, 0, 13, height), 3, fill, frame)
    pieces = three_slice(whole, 6, 6)
    return pieces[("left", "middle", "right").index(part)], P.PANEL


CHECK_BOX = 13
CHECK_MARGIN = 3


def check_box(size, look):
    """The box sits 3 pixels in, where the check mark is drawn over it."""
    fill, frame, _ = CONTROL_LOOKS[look]
    return framed_box(size, (CHECK_MARGIN, 0, CHECK_MARGIN + CHECK_BOX, CHECK_BOX), 2, fill,
                      frame), P.PANEL


def check_mark(size):
    picture = Picture(size)
    picture.paint(P.ACCENT, crisp_round_rect(size, 0, 0, *size, 2))
    tick = Shape(size).stroke([(3.5, 6.5), (5.5, 8.5), (9.5, 4.5)], 2)
    picture.paint(P.WHITE, tick.mask())
    return picture, P.ACCENT


COMBO_ARROW = 20


def combo_piece(size, look, part):
    """Combo faces: a framed box with a chevron in its right 20 pixels."""
    fill, frame, ink = CONTROL_LOOKS[look]
    height = size[1]
    whole = framed_box((COMBO_ARROW + 6, height), (0, 0, COMBO_ARROW + 6, height), 3, fill,
                       frame)
    whole.paint(ink, chevron_mask(whole.size, 6 + COMBO_ARROW // 2, height // 2 - 2, 4))
    left, middle, _ = three_slice(whole, 3, COMBO_ARROW)
    if part == "right":
        right = Picture((COMBO_ARROW, height))
        right.image = whole.image.crop((6, 0, 6 + COMBO_ARROW, height))
        return right, P.PANEL
    return (left if part == "left" else middle), P.PANEL


SCALE_TRACK = {"dark": P.CHROME_DIVIDER, "white": P.WHITE}


def scale_track_piece(size, tone, part):
    whole = Picture((8, size[1]))
    whole.paint(SCALE_TRACK[tone], crisp_round_rect(whole.size, 0, 0, 8, size[1], 2))
    pieces = three_slice(whole, 3, 3)
    return pieces[("left", "middle", "right").index(part)], P.SIDE_PAGE


def scale_thumb(size, look):
    fill, frame, _ = CONTROL_LOOKS[look]
    if look == "pressed":
        fill = frame = P.ACCENT_PRESSED
    return framed_box(size, (0, 0, *size), 3, fill, frame), P.SIDE_PAGE


# --- full-screen handles and bars ---------------------------------------------

def edge_handle(size, direction):
    picture = Picture(size)
    width, height = size
    across = width if direction in ("up", "down") else height
    picture.paint(P.TEXT, chevron_mask(size, across // 2, 1, across // 2 - 1, direction))
    return picture, (200, 200, 200)


PALETTE_RADIUS = 4
GRIP = 11


def palette_piece(size, part, horizontal, grip=True):
    """The edit palette: a chrome box with a row of grip dots at its start."""
    length = GRIP + 1 + 6
    whole = Picture((62, length))
    whole.paint(P.CHROME, crisp_round_rect(whole.size, 0, 0, 62, length, PALETTE_RADIUS))
    if grip:
        for x in range(21, 41, 4):
            whole.fill(P.CHROME_QUIET, (x, 4, x + 2, 6))
    start = GRIP if grip else 3
    pieces = three_slice(whole, start, 6, vertical=True)
    piece = pieces[("start", "middle", "end").index(part)]
    return (transposed(piece) if horizontal else piece), P.PANEL
