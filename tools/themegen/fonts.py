"""The fonts the pictures are drawn with, from Debian's font packages."""

import os

from PIL import ImageFont

FOLDERS = ("/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation")


def font(file_name, size):
    for folder in FOLDERS:
        path = os.path.join(folder, file_name)
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    raise SystemExit(f"font {file_name} not found; install fonts-dejavu-core")
