"""The line glyphs of the tool bars and lists, drawn on a 20-pixel grid with
2-pixel strokes (1 pixel for fine detail). Each glyph draws into a Shape; a
24-pixel icon places the same glyph 2 pixels in."""

GRID = 20
W = 2


def _document(s):
    s.stroke([(5, 3), (12, 3), (16, 7), (16, 17), (5, 17)], W, closed=True)
    s.stroke([(12, 3), (12, 7), (16, 7)], W)


def _folder_open(s):
    s.stroke([(15, 9), (15, 6), (9.5, 6), (7.5, 4), (3, 4), (3, 16)], W)
    s.stroke([(3, 16), (6, 9), (18, 9), (15, 16)], W, closed=True)


def _disk(s):
    s.stroke([(3, 3), (14, 3), (17, 6), (17, 17), (3, 17)], W, closed=True)
    s.square_stroke([(7, 3), (7, 7), (13, 7), (13, 3)], W)
    s.square_stroke([(6, 17), (6, 12), (14, 12), (14, 17)], W)


def _export(s):
    s.square_stroke([(10, 4), (4, 4), (4, 16), (16, 16), (16, 10)], W)
    s.stroke([(9, 11), (16.5, 3.5)], W)
    s.stroke([(11, 3.5), (16.5, 3.5), (16.5, 9)], W)


def _printer(s):
    s.square_stroke([(6, 7), (6, 3), (14, 3), (14, 7)], W)
    s.square_stroke([(6, 14), (3, 14), (3, 7), (17, 7), (17, 14), (14, 14)], W)
    s.square_stroke([(6, 11), (14, 11), (14, 17), (6, 17)], W, closed=True)
    s.rect(14, 9, 15, 10)


def _canvas(s):
    """A page with its four size handles."""
    s.square_stroke([(4, 5), (16, 5), (16, 15), (4, 15)], W, closed=True)
    for x in (2, 14):
        for y in (3, 13):
            s.rect(x, y, x + 4, y + 4)


def _corners(s):
    for x, y, dx, dy in ((3, 3, 1, 1), (17, 3, -1, 1), (17, 17, -1, -1), (3, 17, 1, -1)):
        s.square_stroke([(x, y + dy * 5), (x, y), (x + dx * 5, y)], W)


def _arrow_left(s):
    s.stroke([(16, 10), (4.5, 10)], W)
    s.stroke([(9.5, 5), (4.5, 10), (9.5, 15)], W)


def _arrow_right(s):
    s.stroke([(4, 10), (15.5, 10)], W)
    s.stroke([(10.5, 5), (15.5, 10), (10.5, 15)], W)


def _stop(s):
    s.stroke([(5, 5), (15, 15)], W)
    s.stroke([(15, 5), (5, 15)], W)


def _refresh(s):
    s.arc(10, 10, 6, 20, 290, W, caps=False)
    s.polygon([(15.8, 5.7), (10.8, 1.5), (9.8, 7.9)])


def _home(s):
    s.stroke([(2.5, 10), (10, 3), (17.5, 10)], W)
    s.square_stroke([(5, 9), (5, 17), (15, 17), (15, 9)], W)
    s.square_stroke([(9, 17), (9, 12), (11, 12), (11, 17)], W)


def _magnifier(s):
    s.ring(8, 8, 5, W)
    s.stroke([(12, 12), (17, 17)], W + 0.5)


def _zoom_in(s):
    _magnifier(s)
    s.rect(5, 7, 11, 9)
    s.rect(7, 5, 9, 11)


def _zoom_out(s):
    _magnifier(s)
    s.rect(5, 7, 11, 9)


def _zoom_actual(s):
    s.square_stroke([(3, 4), (17, 4), (17, 16), (3, 16)], W, closed=True)
    s.rect(6, 7, 8, 14)
    s.rect(12, 7, 14, 14)
    s.rect(9, 8, 11, 10)
    s.rect(9, 11, 11, 13)


def _zoom_fit(s):
    _corners(s)
    s.square_stroke([(8, 8), (12, 8), (12, 12), (8, 12)], W, closed=True)


def _copy(s):
    s.square_stroke([(8, 6), (8, 3), (17, 3), (17, 13), (14, 13)], W)
    s.square_stroke([(4, 7), (13, 7), (13, 17), (4, 17)], W, closed=True)


def _paste(s):
    s.square_stroke([(7, 4), (4, 4), (4, 18), (16, 18), (16, 4), (13, 4)], W)
    s.rect(7, 2, 13, 6)
    s.rect(7, 10, 13, 11)
    s.rect(7, 13, 13, 14)


def _cut(s):
    s.ring(6, 15, 2.5, W)
    s.ring(14, 15, 2.5, W)
    s.stroke([(7.5, 12.5), (14, 3)], W)
    s.stroke([(12.5, 12.5), (6, 3)], W)


def _bin(s):
    s.square_stroke([(3, 5), (17, 5)], W)
    s.square_stroke([(8, 5), (8, 3), (12, 3), (12, 5)], W)
    s.square_stroke([(5, 6), (5, 17), (15, 17), (15, 6)], W)
    s.rect(8, 8, 9, 15)
    s.rect(11, 8, 12, 15)


def _undo(s):
    s.stroke([(5, 8), (12, 8)], W, caps=False)
    s.arc(12, 12.5, 4.5, -90, 90, W, caps=False)
    s.stroke([(12, 17), (9, 17)], W)
    s.stroke([(8.5, 4.5), (5, 8), (8.5, 11.5)], W)


def _redo(s):
    s.stroke([(15, 8), (8, 8)], W, caps=False)
    s.arc(8, 12.5, 4.5, 270, 90, W, caps=False)
    s.stroke([(8, 17), (11, 17)], W)
    s.stroke([(11.5, 4.5), (15, 8), (11.5, 11.5)], W)


def _align(s, axis, side):
    """Two bars against a line. axis 'x': the line is vertical and the bars
    lie across it; side 0, 1 or 0.5: the line at the start, end or middle."""
    def box(a0, a1, b0, b1):
        if axis == "x":
            s.rect(a0, b0, a1, b1)
        else:
            s.rect(b0, a0, b1, a1)
    line = {0: 2, 1: 16, 0.5: 9}[side]
    box(line, line + 2, 2, 18)
    for start, length, across in ((4, 12, 5), (4, 7, 12)):
        if side == 0:
            a0 = start
        elif side == 1:
            a0 = 20 - start - length
        else:
            a0 = 10 - length // 2
        box(a0, a0 + length, across, across + 3)


def _sheets(s, front_filled):
    """Two stacked squares and an arrow: the filled square in front and an
    arrow up for bring forward; the filled one behind and an arrow down for
    send backward."""
    if front_filled:
        s.square_stroke([(7, 3), (13, 3), (13, 9), (7, 9)], W, closed=True)
        s.rect(2, 6, 12, 16, 0)
        s.rect(3, 7, 11, 15)
        s.stroke([(17, 16), (17, 4.5)], W)
        s.stroke([(15, 6.5), (17, 4.5), (19, 6.5)], W, caps=False)
    else:
        s.rect(6, 2, 14, 10)
        s.rect(2, 6, 12, 16, 0)
        s.square_stroke([(4, 8), (10, 8), (10, 14), (4, 14)], W, closed=True)
        s.stroke([(17, 4), (17, 15.5)], W)
        s.stroke([(15, 13.5), (17, 15.5), (19, 13.5)], W, caps=False)


def _padlock(s, closed):
    """A padlock; open, its shackle is lifted out of the body, and the whole
    sits a pixel lower to make room for it."""
    y = 0 if closed else 1
    s.square_stroke([(4, 9 + y), (16, 9 + y), (16, 17 + y), (4, 17 + y)], W, closed=True)
    s.rect(9, 12 + y, 11, 15 + y)
    lift = 0 if closed else 2
    s.stroke([(7, 9 + y), (7, 6 + y - lift)], W, caps=False)
    s.arc(10, 6 + y - lift, 3, 180, 360, W, caps=False)
    s.stroke([(13, 6 + y - lift), (13, 9 + y - lift * 2)], W, caps=not closed)


def _eye(s, struck):
    # Two arcs meeting at (2.5, 10) and (17.5, 10), 5 pixels from the middle.
    s.arc(10, 13.125, 8.125, 202.6, 337.4, W)
    s.arc(10, 6.875, 8.125, 22.6, 157.4, W)
    s.ellipse(10, 10, 2.5)
    if struck:
        s.stroke([(3, 17), (17, 3)], W + 3, value=0)
        s.stroke([(4, 16), (16, 4)], W)


def _dashes(s, x0, y0, x1, y1):
    """A 1-pixel dashed frame, 2 on and 2 off."""
    for x in range(x0, x1, 4):
        s.rect(x, y0, min(x + 2, x1), y0 + 1)
        s.rect(x, y1 - 1, min(x + 2, x1), y1)
    for y in range(y0, y1, 4):
        s.rect(x0, y, x0 + 1, min(y + 2, y1))
        s.rect(x1 - 1, y, x1, min(y + 2, y1))


def _group(s):
    _dashes(s, 1, 1, 19, 19)
    s.square_stroke([(5, 5), (11, 5), (11, 11), (5, 11)], W, closed=True)
    s.square_stroke([(9, 9), (15, 9), (15, 15), (9, 15)], W, closed=True)


def _ungroup(s):
    _dashes(s, 1, 1, 11, 11)
    _dashes(s, 9, 9, 19, 19)
    s.square_stroke([(4, 4), (8, 4), (8, 8), (4, 8)], W, closed=True)
    s.square_stroke([(12, 12), (16, 12), (16, 16), (12, 16)], W, closed=True)


def _arrow_up(s):
    s.stroke([(10, 15.5), (10, 5.5)], W)
    s.stroke([(6, 9.5), (10, 5.5), (14, 9.5)], W)


def _arrow_down(s):
    s.stroke([(10, 4.5), (10, 14.5)], W)
    s.stroke([(6, 10.5), (10, 14.5), (14, 10.5)], W)


def _minus(s):
    s.rect(5, 9, 15, 11)


GLYPHS = {
    "new": _document,
    "open": _folder_open,
    "save": _disk,
    "export": _export,
    "print": _printer,
    "canvas": _canvas,
    "full_screen": _corners,
    "back": _arrow_left,
    "forward": _arrow_right,
    "stop": _stop,
    "refresh": _refresh,
    "home": _home,
    "zoom_in": _zoom_in,
    "zoom_out": _zoom_out,
    "zoom_actual": _zoom_actual,
    "zoom_fit": _zoom_fit,
    "copy": _copy,
    "paste": _paste,
    "cut": _cut,
    "delete": _bin,
    "undo": _undo,
    "redo": _redo,
    "align_left": lambda s: _align(s, "x", 0),
    "align_right": lambda s: _align(s, "x", 1),
    "align_top": lambda s: _align(s, "y", 0),
    "align_bottom": lambda s: _align(s, "y", 1),
    "align_centre_x": lambda s: _align(s, "x", 0.5),
    "align_centre_y": lambda s: _align(s, "y", 0.5),
    "bring_forward": lambda s: _sheets(s, True),
    "send_backward": lambda s: _sheets(s, False),
    "lock": lambda s: _padlock(s, True),
    "unlock": lambda s: _padlock(s, False),
    "eye": lambda s: _eye(s, False),
    "eye_struck": lambda s: _eye(s, True),
    "group": _group,
    "ungroup": _ungroup,
    "up": _arrow_up,
    "down": _arrow_down,
    "minus": _minus,
}


def glyph_mask(name, size):
    """The glyph's coverage mask centred in a square icon of the given size."""
    from raster import Shape
    inset = (size - GRID) / 2
    shape = Shape((size, size), origin=(inset, inset))
    GLYPHS[name](shape)
    return shape.mask()
