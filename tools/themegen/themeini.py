"""theme.ini: the colours by role and the fonts, under the keys the program
reads."""

import palette as P

FACE = "DejaVu Sans"


def _rgb(color):
    return ",".join(str(c) for c in color)


def _rgba(color, alpha=255):
    return f"{_rgb(color)},{alpha}"


COLORS = [
    ("disableIconTransparency", "100"),
    ("colorUp", _rgb(P.CHROME_LIGHT_EDGE)),
    ("colorDn", _rgb(P.CHROME_DARK_EDGE)),
    ("windowTextTitleColor", _rgb(P.CHROME_TEXT)),
    ("windowTextTitleColorInactive", _rgb(P.CHROME_QUIET)),
    ("higlightMenuTitle1", _rgb(P.CHROME_RAISED)),
    ("higlightMenuTitle2", _rgb(P.CHROME_RAISED)),
    ("menuTitleText", _rgb(P.CHROME_TEXT)),
    ("higlightMenuTitleText", _rgb(P.WHITE)),
    ("toolbarText", _rgb(P.CHROME_TEXT)),
    ("toolbarMouseOnBack", _rgba(P.CHROME_RAISED)),
    ("toolbarMouseOnFrame", _rgba(P.CHROME_RAISED)),
    ("toolbarMouseDownBack", _rgba(P.ACCENT_PRESSED)),
    ("toolbarMouseDownFrame", _rgba(P.ACCENT_PRESSED)),
    ("toolbarMouseUpBack", _rgba(P.CHROME_RAISED)),
    ("toolbarMouseUpFrame", _rgba(P.ACCENT)),
    ("toolbarSelectedBack", _rgba(P.ACCENT)),
    ("toolbarSelectedFrame", _rgba(P.ACCENT)),
    ("toolTipBack", _rgba(P.CHROME, 245)),
    ("toolTipFrame", _rgba(P.CHROME_DIVIDER)),
    ("toolTipText", _rgb(P.CHROME_TEXT)),
    ("panelText", _rgb(P.CHROME_TEXT)),
    ("panelTextShadow", _rgb(P.CHROME_DARK_EDGE)),
    ("panelTextMouseOn", _rgb(P.WHITE)),
    ("panelTextMouseDown", _rgb(P.WHITE)),
    ("panelTextSelected", _rgb(P.WHITE)),
    ("panelMouseOnBack1", _rgb(P.CHROME_RAISED)),
    ("panelMouseOnBack2", _rgb(P.CHROME_RAISED)),
    ("panelBackMouseDown1", _rgb(P.ACCENT_PRESSED)),
    ("panelBackMouseDown2", _rgb(P.ACCENT_PRESSED)),
    ("panelSelectedBack", _rgb(P.ACCENT)),
    ("drawParentBack", _rgb(P.PANEL)),
    ("drawParentLine", _rgb(P.PANEL_SUNKEN)),
    ("gdipWindowFrame", _rgb(P.FRAME)),
    ("ie_status_fill", _rgb(P.PANEL)),
    ("ie_status_gradient1", _rgb(P.PANEL_SUNKEN)),
    ("ie_status_gradient2", _rgb(P.PANEL)),
    ("ie_status_font", _rgb(P.TEXT)),
    ("ie_progress_fill", _rgb(P.WHITE)),
    ("ie_progress_frame", _rgb(P.ACCENT)),
    ("ie_progress_gradient1", _rgb(P.ACCENT)),
    ("ie_progress_gradient2", _rgb(P.ACCENT)),
    ("lb_regular_text", _rgb(P.TEXT)),
    ("lb_disabled_text", _rgb(P.TEXT_DISABLED)),
    ("lb_selected_text", _rgb(P.WHITE)),
    ("lb_selected_disabled_text", _rgb(P.WHITE)),
    ("lb_mouse_on_text", _rgb(P.TEXT)),
    ("lb_regular_back1", _rgb(P.WHITE)),
    ("lb_regular_back2", _rgb(P.WHITE)),
    ("lb_selected_back_gradient1", _rgb(P.ACCENT)),
    ("lb_selected_back_gradient2", _rgb(P.ACCENT)),
    ("lb_selected_back_gradient1_disable", _rgb(P.TEXT_DISABLED)),
    ("lb_selected_back_gradient2_disable", _rgb(P.TEXT_DISABLED)),
    ("lb_mouse_on_back", _rgb(P.ACCENT_LIGHT)),
    ("formFrame", _rgb(P.FRAME)),
    ("editFocusFrame", _rgb(P.ACCENT)),
    ("comboText", _rgb(P.TEXT)),
    ("comboTextDisable", _rgb(P.TEXT_DISABLED)),
    ("edBkColor", _rgb(P.WHITE)),
    ("edTxColor", _rgb(P.TEXT)),
    ("edBkColorDisable", _rgb(P.PANEL_SUNKEN)),
    ("edTxColorDisable", _rgb(P.TEXT_DISABLED)),
    ("buttonText", _rgb(P.TEXT)),
    ("buttonTextDisable", _rgb(P.TEXT_DISABLED)),
]

FONTS = [
    ("szFontSmall", FACE),
    ("appFontSizeSmall", "9"),
    ("szFontNormal", FACE),
    ("appFontSizeNormal", "11"),
    ("szFontLarge", FACE),
    ("appFontSizeLarge", "14"),
    ("antialiasText", "1"),
]

SECTIONS = [("Colors", COLORS), ("Fonts", FONTS)]


def text():
    lines = ["; The generated look of Vantorel."]
    for section, keys in SECTIONS:
        lines.extend(["", f"[{section}]"])
        lines.extend(f"uiResource.{key}={value}" for key, value in keys)
    return "\r\n".join(lines) + "\r\n"
