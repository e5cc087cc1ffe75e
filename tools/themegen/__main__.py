"""Draws Vantorel's theme folder and the pictures compiled into the program.

    python3 tools/themegen --theme DIR --resources DIR [--stamp FILE]
                           [--contact-sheet PNG]

--theme receives every bitmap of the catalogue and theme.ini; --resources the
program icon and the canvas cursors; --stamp is touched when all is written;
--contact-sheet draws every picture, enlarged, into one PNG to look at."""

import argparse
import os
import sys

from PIL import Image

import themeini
import winres
from catalog import ENTRIES, OPAQUE

ICON_FILE = "Vantorel.ico"


def render(entry):
    picture, matte = entry.paint((entry.width, entry.height))
    if picture.size != (entry.width, entry.height):
        raise SystemExit(f"{entry.name}: drawn {picture.size}, listed {entry.width}x{entry.height}")
    if entry.mode == OPAQUE and not picture.is_opaque():
        raise SystemExit(f"{entry.name}: drawn with transparent parts, listed opaque")
    return picture.to_bitmap(matte)


def write_theme(folder):
    os.makedirs(folder, exist_ok=True)
    bitmaps = {}
    for entry in ENTRIES:
        bitmap = render(entry)
        bitmap.save(os.path.join(folder, entry.name), "BMP")
        bitmaps[entry.name] = bitmap
    with open(os.path.join(folder, "theme.ini"), "w", newline="") as out:
        out.write(themeini.text())
    return bitmaps


def write_resources(folder):
    os.makedirs(folder, exist_ok=True)
    winres.program_icon(os.path.join(folder, ICON_FILE))
    winres.write_cursors(folder)


def contact_sheet(bitmaps, path, scale=3, columns=12):
    """Every picture enlarged, key colour and all, in a grid; the splash
    below them."""
    cell = 64 * scale
    names = [name for name in bitmaps if name != "spl.bmp"]
    rows = (len(names) + columns - 1) // columns
    sheet = Image.new("RGB", (columns * cell, rows * cell + 300 * 2), (128, 128, 128))
    for i, name in enumerate(names):
        bitmap = bitmaps[name]
        fit = max(1, min(scale * 2, (cell - 8) // max(bitmap.size)))
        big = bitmap.resize((bitmap.width * fit, bitmap.height * fit), Image.NEAREST)
        x, y = (i % columns) * cell, (i // columns) * cell
        sheet.paste(big, (x + (cell - big.width) // 2, y + (cell - big.height) // 2))
    splash = bitmaps["spl.bmp"]
    sheet.paste(splash.resize((splash.width * 2, splash.height * 2), Image.NEAREST),
                (0, rows * cell))
    sheet.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--theme", required=True)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--stamp")
    parser.add_argument("--contact-sheet")
    args = parser.parse_args()
    bitmaps = write_theme(args.theme)
    write_resources(args.resources)
    if args.contact_sheet:
        contact_sheet(bitmaps, args.contact_sheet)
    if args.stamp:
        with open(args.stamp, "w") as out:
            out.write("generated\n")


if __name__ == "__main__":
    sys.exit(main())
