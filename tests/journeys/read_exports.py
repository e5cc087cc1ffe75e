"""Reads back every picture the export journey wrote, with a decoder that
shares nothing with the editor, and compares each with the PNG export."""
import io
import re
import struct
import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

# The largest mean difference per channel from the PNG each format may show:
# lossy and reduced-colour formats get room for what they give up (a GIF of
# a logo with more than 256 colours takes the nearest of 6 x 7 x 6 levels).
ALLOWED_MEAN_DIFFERENCE = {
    "logo.jpg": 4.0,
    "logo-16.bmp": 4.0,
    "logo-24.bmp": 0.5,
    "logo-32.bmp": 0.5,
    "logo.tif": 0.5,
    "logo.gif": 12.0,
    "logo.pdf": 4.0,
}
BMP_DEPTHS = {"logo-16.bmp": 16, "logo-24.bmp": 24, "logo-32.bmp": 32}


def bmp_depth(data):
    if data[:2] != b"BM" or len(data) < 30:
        raise ValueError("not a BMP")
    return struct.unpack_from("<H", data, 28)[0]


def pdf_picture(data):
    """The one JPEG picture on the PDF's page, and the page's size."""
    if not data.startswith(b"%PDF-"):
        raise ValueError("not a PDF")
    if data.count(b"/Type /Page") - data.count(b"/Type /Pages") != 1:
        raise ValueError("not one page")
    box = re.search(rb"/MediaBox\s*\[\s*([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s*\]", data)
    image = re.search(rb"/Subtype\s*/Image.*?/Length\s+(\d+).*?stream\r?\n", data, re.S)
    if not box or not image or b"/DCTDecode" not in data:
        raise ValueError("no page size or no JPEG picture")
    length = int(image.group(1))
    start = image.end()
    picture = Image.open(io.BytesIO(data[start:start + length]))
    picture.load()
    return picture, tuple(float(v) for v in box.groups())


def mean_difference(a, b):
    return max(ImageStat.Stat(ImageChops.difference(a.convert("RGB"), b.convert("RGB"))).mean)


def main(folder):
    folder = Path(folder)
    failures = []
    reference = Image.open(folder / "logo.png")
    reference.load()
    width, height = reference.size
    if width < 16 or height < 16 or len(reference.convert("RGB").getcolors(1 << 24)) < 16:
        failures.append(f"logo.png: {reference.size}, too plain to be the logo")
    for name, allowed in ALLOWED_MEAN_DIFFERENCE.items():
        path = folder / name
        try:
            data = path.read_bytes()
            if name.endswith(".pdf"):
                picture, box = pdf_picture(data)
                if box[2] <= box[0] or box[3] <= box[1]:
                    failures.append(f"{name}: empty page {box}")
            else:
                picture = Image.open(path)
                picture.load()
            if name in BMP_DEPTHS and bmp_depth(data) != BMP_DEPTHS[name]:
                failures.append(f"{name}: {bmp_depth(data)} bits per pixel, not {BMP_DEPTHS[name]}")
            if picture.size != (width, height):
                failures.append(f"{name}: {picture.size}, not {(width, height)}")
                continue
            difference = mean_difference(picture, reference)
            if difference > allowed:
                failures.append(f"{name}: differs from the PNG by {difference:.2f} on average (allowed {allowed})")
            print(f"{name}: {picture.format} {picture.mode} {picture.size}, difference {difference:.2f}")
        except (OSError, ValueError) as error:
            failures.append(f"{name}: {error}")
    for failure in failures:
        print("FAILED", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
