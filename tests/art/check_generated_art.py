"""Checks what the build drew with tools/themegen: every picture the program
looks up in the theme folder is there as a 24-bit bitmap of its size, keyed
pictures hold the key colour and no edge blended into it, theme.ini holds
every key with a well-formed value, the program's table of theme images and
the keys it reads are all generated, and the icon and cursors are sound
Windows files.

    check_generated_art.py THEME_DIR ART_DIR"""

import configparser
import os
import re
import struct
import sys
import unittest

SOURCE_DIR = os.path.join(os.path.dirname(__file__), "..", "..")
sys.path.insert(0, os.path.join(SOURCE_DIR, "tools", "themegen"))

from PIL import Image  # noqa: E402

import themeini  # noqa: E402
import winres  # noqa: E402
from catalog import ENTRIES, KEYED  # noqa: E402
from palette import KEY  # noqa: E402

THEME_DIR = ART_DIR = None


def bitmap_header(path):
    """Width, height and bits per pixel of an uncompressed Windows bitmap."""
    with open(path, "rb") as f:
        head = f.read(54)
    if len(head) < 54 or head[:2] != b"BM":
        return None
    size, width, height, planes, bits, compression = struct.unpack("<IiiHHI", head[14:34])
    if size < 40 or compression != 0:
        return None
    return width, abs(height), bits


def blended_into_key(color):
    """A pinkish colour that is not the key itself: an edge mixed with it."""
    r, g, b = color
    return color != KEY and r - g >= 24 and b - g >= 24


class ThemeFolderTest(unittest.TestCase):
    def test_every_picture_is_a_24_bit_bitmap_of_its_size(self):
        for entry in ENTRIES:
            with self.subTest(entry.name):
                path = os.path.join(THEME_DIR, entry.name)
                self.assertTrue(os.path.isfile(path))
                self.assertEqual(bitmap_header(path), (entry.width, entry.height, 24))

    def test_key_colour_only_where_pictures_are_transparent(self):
        for entry in ENTRIES:
            with self.subTest(entry.name):
                colors = {c for _, c in Image.open(os.path.join(THEME_DIR, entry.name))
                          .convert("RGB").getcolors(1 << 16)}
                self.assertEqual(KEY in colors, entry.mode == KEYED)
                self.assertEqual([c for c in colors if blended_into_key(c)], [])

    def test_theme_ini_holds_every_key_with_a_value_of_its_form(self):
        ini = configparser.ConfigParser(interpolation=None)
        ini.optionxform = str
        ini.read(os.path.join(THEME_DIR, "theme.ini"))
        for section, keys in themeini.SECTIONS:
            for key, _ in keys:
                with self.subTest(key):
                    value = ini.get(section, "uiResource." + key, fallback="")
                    if key.startswith("szFont"):
                        self.assertTrue(value.strip())
                        continue
                    numbers = [int(part) for part in value.split(",")]
                    self.assertIn(len(numbers), (1, 3, 4))
                    self.assertTrue(all(0 <= n <= 255 for n in numbers))


def program_source(name):
    with open(os.path.join(SOURCE_DIR, "Gui", "toolkit", "theme", name)) as f:
        return f.read()


class WhatTheProgramReadsTest(unittest.TestCase):
    """The theme images and theme.ini keys as the program's own tables name
    them."""

    def test_every_theme_image_is_generated(self):
        names = re.findall(r'\{"([\w.]+\.bmp)", [OB]\}', program_source("ThemeImage.cpp"))
        self.assertEqual(len(names), 128)
        generated = {entry.name for entry in ENTRIES}
        self.assertEqual([name for name in names if name not in generated], [])

    def test_every_key_the_theme_reads_is_generated(self):
        source = program_source("ThemeResources.cpp")
        keys = set(re.findall(r'\{"(\w+)", &ThemeResources::', source))
        keys |= set(re.findall(r'KeyOf\("(\w+)"\)', source))
        keys |= set(re.findall(r'\{"(szFont\w+)", ', source))
        self.assertGreater(len(keys), 70)
        ini = configparser.ConfigParser(interpolation=None)
        ini.optionxform = str
        ini.read(os.path.join(THEME_DIR, "theme.ini"))
        fonts = {key for key in keys if key.startswith(("szFont", "appFontSize", "antialias"))}
        for key in sorted(keys):
            with self.subTest(key):
                section = "Fonts" if key in fonts else "Colors"
                self.assertTrue(ini.get(section, "uiResource." + key, fallback="").strip())


class WindowsResourcesTest(unittest.TestCase):
    @staticmethod
    def read_icon_file(path):
        """The kind and, for each picture, (width, height, x, y, bits of its
        header) where x and y are a cursor's hotspot."""
        with open(path, "rb") as f:
            data = f.read()
        _, kind, count = struct.unpack_from("<HHH", data, 0)
        pictures = []
        for i in range(count):
            width, height, _, _, x, y, length, offset = struct.unpack_from("<BBBBHHII", data,
                                                                           6 + 16 * i)
            header_size, dib_width, dib_height, _, bits = struct.unpack_from("<IiiHH", data, offset)
            assert offset + length <= len(data) and header_size == 40
            assert (dib_width, dib_height) == (width or 256, 2 * (height or 256))
            pictures.append((width or 256, height or 256, x, y, bits))
        return kind, pictures

    def test_the_program_icon_has_the_list_and_menu_and_desktop_sizes(self):
        kind, pictures = self.read_icon_file(os.path.join(ART_DIR, "Vantorel.ico"))
        self.assertEqual(kind, 1)
        sizes = {(w, h) for w, h, _, _, _ in pictures}
        self.assertTrue({(16, 16), (32, 32), (48, 48)} <= sizes)
        self.assertTrue(all(bits == 32 for *_, bits in pictures))

    def test_cursors_have_their_hotspot_inside(self):
        for name in winres.CURSORS:
            with self.subTest(name):
                kind, pictures = self.read_icon_file(os.path.join(ART_DIR, name))
                self.assertEqual(kind, 2)
                self.assertEqual(len(pictures), 1)
                width, height, x, y, _ = pictures[0]
                self.assertTrue(0 <= x < width and 0 <= y < height)


if __name__ == "__main__":
    THEME_DIR, ART_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=1)
