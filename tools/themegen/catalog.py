"""Every picture of the theme folder: its file name, size, how the program
draws it and what paints it. The one list of what the generator writes."""

from collections import namedtuple
from functools import partial

import palette as P
import skin
import splash
from glyphs import glyph_mask
from raster import Picture

# keyed: the program draws it blended, with the key colour transparent, and
# key pixels are expected in it. opaque: drawn (or meant to be drawn) whole;
# the key colour must not appear. solid: blended, but nothing of it is
# transparent.
Entry = namedtuple("Entry", "name width height mode paint")

KEYED, OPAQUE, SOLID = "keyed", "opaque", "solid"


def _icon(size, glyph, ink, matte):
    picture = Picture((size, size))
    picture.paint(ink, glyph_mask(glyph, size))
    return picture, matte


tool_icon = partial(_icon, ink=P.CHROME_TEXT, matte=P.CHROME)
list_icon = partial(_icon, ink=P.TEXT, matte=P.WHITE)


def _entries():
    e = []

    def add(name, width, height, mode, paint, *args):
        e.append(Entry(name, width, height, mode, lambda size: paint(size, *args)))

    # Application window frame and caption.
    add("nc_frame_left_top.bmp", 6, 6, OPAQUE, skin.frame_corner, False)
    add("nc_frame_right_top.bmp", 6, 6, OPAQUE, skin.frame_corner, True)
    add("nc_frame_top_line.bmp", 4, 3, OPAQUE, skin.frame_top_line)
    add("nc_caption.bmp", 4, 4, OPAQUE, skin.flat, P.CHROME)
    add("nc_back_mid.bmp", 4, 4, OPAQUE, skin.flat, P.CHROME)
    for glyph in ("close", "minimize", "restore"):
        for state in (1, 2, 3, 4):
            add(f"nc_{glyph}_{state}.bmp", 15, 15, KEYED, skin.caption_button, glyph, state)
    add("resize.bmp", 14, 14, KEYED, skin.resize_grip)
    add("back_up.bmp", 4, 107, OPAQUE, skin.bar_band)
    add("nc_caption_down_line.bmp", 4, 1, OPAQUE, skin.flat, P.CHROME_DARK_EDGE)
    add("menu_back.bmp", 4, 25, OPAQUE, skin.flat, P.CHROME)

    # Page backgrounds.
    add("wnd_back_line.bmp", 6, 4, OPAQUE, skin.splitter)
    for name, width, height in (("left_top", 1, 1), ("left", 1, 4), ("left_bottom", 1, 1),
                                ("top", 4, 1), ("right_top", 1, 1), ("right", 1, 4),
                                ("right_bottom", 1, 1), ("bottom", 4, 1)):
        add(f"wp_{name}.bmp", width, height, OPAQUE, skin.flat, P.PANEL_SUNKEN)
    add("pn_left_top.bmp", 1, 1, OPAQUE, skin.flat, P.PANEL_SUNKEN)
    add("pn_right_top.bmp", 1, 1, OPAQUE, skin.flat, P.PANEL_SUNKEN)
    add("t_back.bmp", 4, 4, SOLID, skin.flat, P.SIDE_PAGE)

    # Scroll bars. Vertical thumbs are _2 on hover and _3 pressed; the
    # horizontal ones the other way round, as the slider picks them.
    s = skin.SCROLL
    cap = skin.THUMB_CAP
    thumb_looks = {"v": {1: "normal", 2: "hover", 3: "pressed"},
                   "h": {1: "normal", 2: "pressed", 3: "hover"}}
    for state in (1, 2, 3):
        for name, part in (("top", "start"), ("mid", "middle"), ("bottom", "end")):
            height = 1 if part == "middle" else cap
            add(f"slider_{name}_v_{state}.bmp", s, height, OPAQUE, skin.thumb_piece,
                thumb_looks["v"][state], part, False)
        for name, part in (("left", "start"), ("mid", "middle"), ("right", "end")):
            width = 1 if part == "middle" else cap
            add(f"slider_{name}_h_{state}.bmp", width, s, OPAQUE, skin.thumb_piece,
                thumb_looks["h"][state], part, True)
    for suffix in ("", "2"):
        for name in ("top", "bottom"):
            add(f"slider_back_{name}_v{suffix}.bmp", s, s, OPAQUE, skin.flat, P.PANEL_SUNKEN)
        add(f"slider_back_mid_v{suffix}.bmp", s, 1, OPAQUE, skin.flat, P.PANEL_SUNKEN)
    for name in ("left", "right"):
        add(f"slider_back_{name}_h.bmp", s, s, OPAQUE, skin.flat, P.PANEL_SUNKEN)
    add("slider_back_mid_h.bmp", 1, s, OPAQUE, skin.flat, P.PANEL_SUNKEN)
    add("slider_lines_v.bmp", s, 5, KEYED, skin.thumb_grip, False)
    add("slider_lines_h.bmp", 5, s, KEYED, skin.thumb_grip, True)
    arrow_looks = {1: "normal", 2: "hover", 3: "pressed"}
    for state, look in arrow_looks.items():
        for name, direction in (("up_v", "up"), ("down_v", "down"),
                                ("left_h", "left"), ("right_h", "right")):
            add(f"spin_{name}_{state}.bmp", s, s, OPAQUE, skin.scroll_arrow, direction, look)
    for state in (1, 2):
        for name, direction in (("up_v", "up"), ("down_v", "down")):
            add(f"spin_{name}_{state}_2.bmp", s, s, OPAQUE, skin.scroll_arrow, direction,
                arrow_looks[state])

    # Push buttons (_2 hover, _3 pressed), check boxes likewise, combo boxes
    # and choice buttons (_2 pressed, _3 hover).
    button_looks = {1: "normal", 2: "hover", 3: "pressed", 4: "disabled"}
    combo_looks = {1: "normal", 2: "pressed", 3: "hover", 4: "disabled"}
    for state in (1, 2, 3, 4):
        for part, width in (("left", 6), ("mid", 1), ("right", 6)):
            add(f"bt_{part}_{state}.bmp", width, 27, KEYED if width > 1 else SOLID,
                skin.button_piece, button_looks[state], "middle" if part == "mid" else part)
        add(f"bt_check_{state}.bmp", skin.CHECK_MARGIN + skin.CHECK_BOX, skin.CHECK_BOX, KEYED,
            skin.check_box, button_looks[state])
        look = combo_looks[state]
        add(f"combo_left_{state}.bmp", 3, 20, KEYED, skin.combo_piece, look, "left")
        add(f"combo_mid_{state}.bmp", 1, 20, SOLID, skin.combo_piece, look, "middle")
        for name in ("combo_right", "combo_button_right"):
            add(f"{name}_{state}.bmp", skin.COMBO_ARROW, 20, KEYED, skin.combo_piece, look,
                "right")
    add("check.bmp", skin.CHECK_BOX, skin.CHECK_BOX, KEYED, skin.check_mark)

    # Scale bars: the track, a white variant, and the thumb by state.
    for tone, suffix in (("dark", ""), ("white", "_white")):
        add(f"scale_left{suffix}.bmp", 3, 4, KEYED, skin.scale_track_piece, tone, "left")
        add(f"scale_mid{suffix}.bmp", 1, 4, OPAQUE, skin.scale_track_piece, tone, "middle")
        add(f"scale_right{suffix}.bmp", 3, 4, KEYED, skin.scale_track_piece, tone, "right")
    for suffix, look in (("", "normal"), ("_mouse_on", "hover"), ("_mouse_down", "pressed"),
                         ("_disable", "disabled")):
        add(f"scale_slider{suffix}.bmp", 12, 16, KEYED, skin.scale_thumb, look)

    # Full-screen edge handles.
    add("full_sc_top.bmp", 12, 6, KEYED, skin.edge_handle, "down")
    add("full_sc_left.bmp", 6, 12, KEYED, skin.edge_handle, "right")
    add("full_sc_right.bmp", 6, 12, KEYED, skin.edge_handle, "left")

    # Tool bars: the app and browser bars, the page bar and the edit palette.
    for part, width in (("left", 3), ("mid", 1), ("right", 3)):
        add(f"app_tbar_{part}.bmp", width, 34, SOLID, skin.flat, P.CHROME)
        add(f"panel_bar_{part}.bmp", width, 28, SOLID, skin.flat, P.CHROME)
    add("separator.bmp", 1, 20, SOLID, skin.flat, P.CHROME_DIVIDER)
    add("panel_bar_separator.bmp", 1, 14, SOLID, skin.flat, P.CHROME_DIVIDER)
    for part, name, length in (("start", "left", skin.GRIP), ("middle", "mid", 1),
                               ("end", "right", 6)):
        add(f"tbar_{name}_v.bmp", 62, length, KEYED if length > 1 else SOLID,
            skin.palette_piece, part, False)
        add(f"tbar_{name}_h.bmp", length, 62, KEYED if length > 1 else SOLID,
            skin.palette_piece, part, True)
    add("tbar_left_h_2.bmp", 3, 62, KEYED, skin.palette_piece, "start", True, False)
    for suffix in ("", "2"):
        add(f"tb_separator_h{suffix}.bmp", 25, 1, SOLID, skin.flat, P.CHROME_DIVIDER)
        add(f"tb_separator_v{suffix}.bmp", 1, 22, SOLID, skin.flat, P.CHROME_DIVIDER)

    # Icons: 24 pixels on the app and browser bars, 20 on the edit palette
    # (its 420-pixel length holds 12 rows of 20-pixel icons), all light on
    # chrome; the full-screen icon is accent, for it also shows on the white
    # exit button of full-screen mode.
    for name, glyph in (("new", "new"), ("open", "open"), ("save", "save"),
                        ("print", "print"), ("export", "export"), ("canvas", "canvas")):
        add(f"app_{name}.bmp", 24, 24, KEYED, lambda size, g: tool_icon(size[0], g), glyph)
    add("app_full_screen.bmp", 24, 24, KEYED,
        lambda size: _icon(size[0], "full_screen", P.ACCENT, P.CHROME))
    for name in ("back", "forward", "stop", "refresh", "home"):
        add(f"ie_{name}.bmp", 24, 24, KEYED, lambda size, g: tool_icon(size[0], g), name)
    for name, glyph in (("zoom_page_height", "zoom_actual"), ("zoom_page_width", "zoom_fit"),
                        ("zoom_in", "zoom_in"), ("zoom_out", "zoom_out"),
                        ("copy", "copy"), ("paste", "paste"), ("cut", "cut"),
                        ("del", "delete"), ("undo", "undo"), ("redo", "redo"),
                        ("align_left", "align_left"), ("align_right", "align_right"),
                        ("align_top", "align_top"), ("align_bottom", "align_bottom"),
                        ("align_v_center", "align_centre_x"),
                        ("align_h_center", "align_centre_y"),
                        ("to_front", "bring_forward"), ("send_back", "send_backward"),
                        ("look", "lock"), ("unlook_all", "unlock"),
                        ("hide", "eye_struck"), ("unhide_all", "eye"),
                        ("group", "group"), ("un_group", "ungroup")):
        add(f"tb_{name}.bmp", 20, 20, KEYED, lambda size, g: tool_icon(size[0], g), glyph)
    # The Layers page's buttons are white, so their icons are dark.
    for name in ("up", "down", "minus"):
        add(f"{name}.bmp", 16, 16, KEYED, lambda size, g: list_icon(size[0], g), name)

    add("spl.bmp", splash.WIDTH, splash.HEIGHT, OPAQUE, splash.paint)
    return e


ENTRIES = _entries()
