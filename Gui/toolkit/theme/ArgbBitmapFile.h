#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstddef>
#include <cstdint>
#include <memory>

// Where the pixels of an uncompressed 24-bit BMP lie in its file: the kind
// of file every skin picture is. Such a file is read here row by row; GDI+'s
// decoder, which costs many times more than the pixels themselves, reads
// every other kind.
struct RgbBitmapLayout
{
    int width = 0;
    int height = 0;
    bool topDown = false;
    // The offset of the first stored row and the bytes of each stored row
    // (padded to four).
    size_t pixelOffset = 0;
    size_t rowBytes = 0;

    size_t PixelBytes() const { return rowBytes * static_cast<size_t>(height); }
};

// The bytes of a BMP file's two headers.
constexpr size_t RgbBitmapHeaderBytes = 54;

// The layout when the headers (at least RgbBitmapHeaderBytes of them) are
// those of an uncompressed 24-bit BMP without a colour table, of a size
// within the picture limits, whose pixels follow the headers at once; false
// for anything else.
bool ReadRgbBitmapLayout(const uint8_t* headers, size_t size, RgbBitmapLayout* layout);

// Turns the stored rows (layout.PixelBytes() of them) into 32-bit ARGB
// rows of full alpha, top row first, each stride bytes from the last.
void ConvertRgbBitmapRows(const uint8_t* stored, const RgbBitmapLayout& layout, uint8_t* rows, int stride);

// The picture of the file as a 32-bit ARGB bitmap that does not keep the
// file (GDI+ keeps a file it decodes open for as long as the bitmap lives):
// the same pixels as GDI+'s decode of the file converted to that format.
// Null when the file does not decode.
std::unique_ptr<Gdiplus::Bitmap> LoadArgbBitmap(const char* path);
