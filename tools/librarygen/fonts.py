"""The TrueType fonts installed in the library's font folder: faces copied
from Debian's font packages, with their licences beside them."""

import os
import shutil

DEJAVU = "/usr/share/fonts/truetype/dejavu"
LIBERATION = "/usr/share/fonts/truetype/liberation"

FONTS = [
    (DEJAVU, "DejaVuSans.ttf"),
    (DEJAVU, "DejaVuSans-Bold.ttf"),
    (DEJAVU, "DejaVuSansCondensed-Bold.ttf"),
    (DEJAVU, "DejaVuSerif.ttf"),
    (DEJAVU, "DejaVuSerif-Bold.ttf"),
    (LIBERATION, "LiberationSans-Regular.ttf"),
    (LIBERATION, "LiberationSans-Bold.ttf"),
    (LIBERATION, "LiberationSerif-Regular.ttf"),
    (LIBERATION, "LiberationSerif-Bold.ttf"),
    (LIBERATION, "LiberationMono-Regular.ttf"),
]

LICENCES = [
    ("/usr/share/doc/fonts-dejavu-core/copyright", "DejaVu fonts licence.txt"),
    ("/usr/share/doc/fonts-liberation/copyright", "Liberation fonts licence.txt"),
]


def write_fonts(folder):
    os.makedirs(folder, exist_ok=True)
    for source, name in FONTS:
        shutil.copyfile(os.path.join(source, name), os.path.join(folder, name))
    for source, name in LICENCES:
        shutil.copyfile(source, os.path.join(folder, name))
