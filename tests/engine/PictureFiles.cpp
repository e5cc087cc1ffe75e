/*
 * Builds uncompressed BMP files in memory, header field by header field, and offers two small
 * conversions for comparing results. The pixel colours come from a callback, and the one-colour
 * picture is just a constant callback.
 */
#include "PictureFiles.h"

namespace {

// Lowest byte first: 54 in four bytes is 36 00 00 00 in hex.
void PutLittleEndian(std::string& bytes, uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string MakeBmpFile(int width, int height, const PixelColor& color)
{
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in
    // 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
    const uint32_t headerBytes = 14 + 40;
    std::string bytes = "BM";
    PutLittleEndian(bytes, headerBytes + pixelBytes, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, headerBytes, 4);
    PutLittleEndian(bytes, 40, 4);
    PutLittleEndian(bytes, static_cast<uint32_t>(width), 4);
    PutLittleEndian(bytes, static_cast<uint32_t>(height), 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 24, 2);
    PutLittleEndian(bytes, 0, 4);  // BI_RGB
    PutLittleEndian(bytes, pixelBytes, 4);
    PutLittleEndian(bytes, 3780, 4);  // 96 dpi
    PutLittleEndian(bytes, 3780, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 4);
    // A positive height in the header means the bottom row comes first.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const COLORREF c = color(x, y);
            row.push_back(static_cast<char>(GetBValue(c)));
            row.push_back(static_cast<char>(GetGValue(c)));
            row.push_back(static_cast<char>(GetRValue(c)));
        }
        row.resize(rowBytes, '\0');
        bytes += row;
    }
    return bytes;
}

std::string MakeSolidBmpFile(int width, int height, COLORREF color)
{
    return MakeBmpFile(width, height, [color](int, int) { return color; });
}

std::vector<uint8_t> ToVector(const uint8_t* bytes, int32_t count)
{
    // With a count of zero the pointer is not used, so it may be null.
    return count > 0 ? std::vector<uint8_t>(bytes, bytes + count) : std::vector<uint8_t>();
}

uint32_t OpaqueArgb(COLORREF color)
{
    // COLORREF keeps red in the low byte and ARGB keeps blue there, so RGB(255, 0, 0) becomes
    // 0xFFFF0000.
    return 0xFF000000u | (uint32_t{GetRValue(color)} << 16) | (uint32_t{GetGValue(color)} << 8) | GetBValue(color);
}
