"""Writes the library the editor installs beside itself: the object
pictures, the text-style previews, the shape files and the fonts.

    python3 tools/librarygen --graphics DIR [--stamp FILE]

DIR is the program's "Data/Graphics" folder; each part goes into its own
folder below it (Objects, Text, Shapes, Fonts). --stamp is touched when all
is written."""

import argparse
import os

from fonts import write_fonts
from objects import write_objects
from shapes import write_shapes
from textstyles import write_text_styles


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--graphics", required=True)
    parser.add_argument("--stamp")
    args = parser.parse_args()
    write_objects(os.path.join(args.graphics, "Objects"))
    write_text_styles(os.path.join(args.graphics, "Text"))
    write_shapes(os.path.join(args.graphics, "Shapes"))
    write_fonts(os.path.join(args.graphics, "Fonts"))
    if args.stamp:
        with open(args.stamp, "w"):
            pass


main()
