"""Writes the palette files the editor installs in its palette folder.

    python3 tools/palettegen --out DIR [--stamp FILE]

Each palette is a text file of CR LF lines: its type ("RGB", or "CMYK" for a
palette whose values the colour combos show in CMYK), its name, the number
of colours and one "red,green,blue" line per colour."""

import argparse
import colorsys
import os


def basic():
    """Twelve hues, each dark, full and light, and twelve greys."""
    colors = []
    for shade in (0.3, 0.5, 0.75):
        for hue in range(0, 360, 30):
            r, g, b = colorsys.hls_to_rgb(hue / 360, shade, 1.0)
            colors.append((round(r * 255), round(g * 255), round(b * 255)))
    for step in range(12):
        level = round(255 * step / 11)
        colors.append((level, level, level))
    return colors


def web_safe():
    """Every mix of the six channel levels 0, 51, ..., 255."""
    levels = range(0, 256, 51)
    return [(r, g, b) for r in levels for g in levels for b in levels]


def greys():
    """Black ink from 0 to 100 percent in steps of 5, as the CMYK conversion
    turns it into red, green and blue."""
    return [(value, value, value) for value in
            (int(255 * (1 - k / 100) + 0.5) for k in range(0, 101, 5))]


def pastels():
    """Soft tints of the kind brand colours are paired with: every 30
    degrees of hue, light and lightly saturated, then a paler row."""
    colors = []
    for lightness, saturation in ((0.82, 0.6), (0.9, 0.7)):
        for hue in range(0, 360, 30):
            r, g, b = colorsys.hls_to_rgb(hue / 360, lightness, saturation)
            colors.append((round(r * 255), round(g * 255), round(b * 255)))
    return colors


PALETTES = [
    ("basic.upl", "RGB", "Basic", basic),
    ("websafe.upl", "RGB", "Web safe", web_safe),
    ("greys.upl", "CMYK", "Greys", greys),
    ("pastels.upl", "RGB", "Pastels", pastels),
]


def palette_text(kind, name, colors):
    lines = [kind, name, str(len(colors))]
    lines += [f"{r},{g},{b}" for r, g, b in colors]
    return "".join(line + "\r\n" for line in lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--stamp")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for file_name, kind, name, make in PALETTES:
        colors = make()
        if not 1 <= len(colors) <= 5000:
            raise SystemExit(f"{file_name}: {len(colors)} colours")
        with open(os.path.join(args.out, file_name), "w", newline="", encoding="ascii") as out:
            out.write(palette_text(kind, name, colors))
    if args.stamp:
        with open(args.stamp, "w"):
            pass


main()
