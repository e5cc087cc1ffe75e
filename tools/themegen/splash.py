"""The splash picture: the name large on chrome beside the mark, the version
quiet below."""

from PIL import ImageDraw

import palette as P
from fonts import font
from mark import mark
from raster import Picture

WIDTH, HEIGHT = 480, 300
VERSION = "Version 1.0"


def paint(size):
    picture = Picture(size, P.CHROME)
    picture.image.alpha_composite(mark(72), (48, 100))
    draw = ImageDraw.Draw(picture.image)
    draw.text((140, 97), "Vantorel", font=font("DejaVuSans-Bold.ttf", 50), fill=P.CHROME_TEXT)
    draw.text((143, 156), "Logo editor", font=font("DejaVuSans.ttf", 17), fill=P.CHROME_QUIET)
    draw.rectangle([48, 226, 48 + 24 - 1, 226 + 2 - 1], fill=P.ACCENT)
    draw.text((48, 240), VERSION, font=font("DejaVuSans.ttf", 12), fill=P.CHROME_QUIET)
    return picture, P.CHROME
