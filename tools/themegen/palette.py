"""The colours of the look, by role. Every picture and theme.ini take theirs
from here."""


def rgb(hex_text):
    value = int(hex_text.lstrip("#"), 16)
    return (value >> 16, (value >> 8) & 0xFF, value & 0xFF)


CHROME = rgb("#2B2F36")
CHROME_RAISED = rgb("#363B44")
CHROME_TEXT = rgb("#E8EAED")
CHROME_QUIET = rgb("#9AA0A6")
PANEL = rgb("#F3F4F6")
PANEL_SUNKEN = rgb("#E6E8EC")
FRAME = rgb("#C9CDD3")
TEXT = rgb("#1F2328")
TEXT_DISABLED = rgb("#8C939D")
ACCENT = rgb("#2F7CF6")
ACCENT_PRESSED = rgb("#1F5FD0")
ACCENT_LIGHT = rgb("#DCE8FD")
DESK = rgb("#5A606A")
DANGER = rgb("#D93F3F")
WHITE = (255, 255, 255)

# Shades the roles above need at their edges: the lit and the shaded line of
# the chrome, and the lines that part one chrome area from the next.
CHROME_LIGHT_EDGE = rgb("#40454F")
CHROME_DARK_EDGE = rgb("#1C1F24")
CHROME_DIVIDER = rgb("#4A505A")
# A pressed close button: the danger colour a step darker.
DANGER_PRESSED = rgb("#B32F2F")
# Side-bar pages carry white labels and black list texts that the program
# draws in fixed colours; this slate reads well under both.
SIDE_PAGE = rgb("#6E747E")
# Scroll-bar pieces: the thumb at rest and the arrow glyphs at rest.
THUMB = rgb("#A9AFB8")
ARROW_GLYPH = rgb("#5F6670")
ARROW_HOVER_BACK = rgb("#D7DBE1")

# Transparent parts of keyed pictures; never a real colour.
KEY = (255, 192, 255)
