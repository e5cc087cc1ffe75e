"""The program's mark: a white V on an accent tile. The program icon and the
splash picture show it."""

from PIL import Image

import palette as P
from raster import Shape


def mark(size):
    """The mark as an RGBA picture of the given size, its edges antialiased
    into real transparency."""
    tile = Shape((size, size)).rounded_rect(0, 0, size, size, max(2, size * 0.22))
    stroke = max(2.0, size / 8)
    v = Shape((size, size)).stroke([(size * 0.29, size * 0.31), (size * 0.5, size * 0.71),
                                    (size * 0.71, size * 0.31)], stroke)
    image = Image.new("RGBA", (size, size), (*P.ACCENT, 0))
    image.putalpha(tile.mask())
    white = Image.new("RGBA", (size, size), (*P.WHITE, 255))
    white.putalpha(v.mask())
    return Image.alpha_composite(image, white)
