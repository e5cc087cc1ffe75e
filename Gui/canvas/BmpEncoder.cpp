/*
 * Writes a pixel buffer as a complete BMP file in memory, with 16, 24 or 32 bits per pixel.
 * EncodeBmp checks the input and the total size before it allocates, appends the headers, extends
 * the output with zeros and lets WriteRow fill each row in place. Each failure it reports leaves
 * the output empty.
 */
#include "BmpEncoder.h"

#include <windows.h>

#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr uint32_t Rgb565Masks[3] = {0xF800, 0x07E0, 0x001F};
constexpr double MetresPerInch = 0.0254;

template <typename Record>
void Append(std::vector<uint8_t>& out, const Record& record)
{
    // Copies the record's memory as it is, so it suits only plain structures and arrays whose
    // layout matches the file.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    out.insert(out.end(), bytes, bytes + sizeof(record));
}

bool PixelsPerMetre(float dpi, LONG& out)
{
    // Zero is accepted and gives 0. For example, 96 dpi becomes 3780 pixels per metre, and the
    // upper limit keeps the result within a LONG.
    if (!std::isfinite(dpi) || dpi < 0.0f || dpi > 1.0e6f)
        return false;
    out = static_cast<LONG>(std::lround(dpi / MetresPerInch));
    return true;
}

uint16_t ToRgb565(const uint8_t* bgra)
{
    // Adding 127 rounds to the nearest step: 128 on the scale to 31 gives 4095 / 255 = 16, and 255
    // gives exactly 31.
    const auto scale = [](uint8_t value, uint32_t most) { return (value * most + 127) / 255; };
    return static_cast<uint16_t>(scale(bgra[2], 31) << 11 | scale(bgra[1], 63) << 5 | scale(bgra[0], 31));
}

void WriteRow(const uint8_t* source, int32_t width, int32_t bitDepth, uint8_t* row)
{
    for (int32_t x = 0; x < width; ++x, source += 4) {
        switch (bitDepth) {
        case 16: {
            const uint16_t packed = ToRgb565(source);
            *row++ = static_cast<uint8_t>(packed & 0xFF);
            *row++ = static_cast<uint8_t>(packed >> 8);
            break;
        }
        case 24:
            std::memcpy(row, source, 3);
            row += 3;
            break;
        default:
            std::memcpy(row, source, 4);
            row += 4;
            break;
        }
    }
}

} // namespace

bool EncodeBmp(const PixelBuffer& pixels, int32_t bitDepth, float dpiX, float dpiY, std::vector<uint8_t>& out)
{
    out.clear();
    BITMAPINFOHEADER info = {};
    if ((bitDepth != 16 && bitDepth != 24 && bitDepth != 32) || pixels.IsEmpty() || !pixels.bits ||
        !PixelsPerMetre(dpiX, info.biXPelsPerMeter) || !PixelsPerMetre(dpiY, info.biYPelsPerMeter))
        return false;
    // Rows are padded to a multiple of four bytes: 3 pixels at 24 bits take 9 bytes and are stored
    // in 12.
    const uint64_t rowBytes = (static_cast<uint64_t>(pixels.width) * static_cast<uint64_t>(bitDepth) + 31) / 32 * 4;
    const uint64_t imageBytes = rowBytes * static_cast<uint64_t>(pixels.height);
    const uint64_t headerBytes =
        sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + (bitDepth == 16 ? sizeof(Rgb565Masks) : 0);
    // The file size field has 32 bits, and the size must also fit the vector's size type.
    if (headerBytes + imageBytes > UINT32_MAX || headerBytes + imageBytes > SIZE_MAX)
        return false;

    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfSize = static_cast<DWORD>(headerBytes + imageBytes);
    file.bfOffBits = static_cast<DWORD>(headerBytes);
    info.biSize = sizeof(info);
    info.biWidth = pixels.width;
    info.biHeight = pixels.height;  // positive: bottom-up
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bitDepth);
    // Plain BI_RGB at 16 bits would mean five bits per colour, so the 5-6-5 layout needs its
    // masks.
    info.biCompression = bitDepth == 16 ? BI_BITFIELDS : BI_RGB;
    info.biSizeImage = static_cast<DWORD>(imageBytes);

    try {
        out.reserve(static_cast<size_t>(headerBytes + imageBytes));
        Append(out, file);
        Append(out, info);
        if (bitDepth == 16)
            Append(out, Rgb565Masks);
        // The zeros also serve as the row padding, which WriteRow never touches.
        out.resize(static_cast<size_t>(headerBytes + imageBytes), 0);
    } catch (const std::bad_alloc&) {
        out.clear();
        return false;
    }
    for (int32_t y = 0; y < pixels.height; ++y) {
        // The file stores the bottom row first, so row 0 of the buffer goes last.
        uint8_t* row = out.data() + headerBytes + rowBytes * static_cast<uint64_t>(pixels.height - 1 - y);
        WriteRow(pixels.Row(y), pixels.width, bitDepth, row);
    }
    return true;
}
