#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <vector>

// The bytes of the export files, made in memory so that nothing reaches the
// destination until a whole file exists, and so that an encoder that reports
// success without writing anything is caught.

// The image through GDI+'s encoder of the MIME type; false when there is no
// such encoder, it fails or it gives no bytes.
bool EncodeWithGdiplus(Gdiplus::Image& image, const wchar_t* mimeType, const Gdiplus::EncoderParameters* parameters,
                       std::vector<uint8_t>& out);
// A JPEG at quality (clamped to 1 to 100).
bool EncodeJpeg(Gdiplus::Bitmap& bitmap, int32_t quality, std::vector<uint8_t>& out);
// A BMP of bitDepth 16, 24 or 32 bits per pixel, written by our own writer
// with the bitmap's resolution.
bool EncodeBmpFile(Gdiplus::Bitmap& bitmap, int32_t bitDepth, std::vector<uint8_t>& out);
// A GIF of the bitmap reduced to an 8-bit palette first (see
// PaletteQuantiser.h), with the bitmap's resolution.
bool EncodeGif(Gdiplus::Bitmap& bitmap, std::vector<uint8_t>& out);
