/*
 * Decides from the start of a .bmp file and its total size whether the colour table and pixel rows
 * described by the headers fit in the file. IsWholePreviewBitmap rejects unusable fields as it
 * reads them and leaves the size arithmetic to the end, when the sides and the bit depth are
 * already bounded.
 */
#include "PreviewBitmapCheck.h"

#include "PictureHeader.h"

#include <windows.h>

#include <cstring>

namespace {

constexpr size_t FileHeaderBytes = 14;
constexpr uint32_t CoreHeaderBytes = 12;
constexpr uint32_t InfoHeaderBytes = 40;
constexpr uint32_t LargestInfoHeader = 124;

// Copies the bytes because a field such as the one at offset 10 need not be aligned for a direct
// 32-bit read.
uint32_t Read32(const uint8_t* bytes)
{
    uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

uint16_t Read16(const uint8_t* bytes)
{
    uint16_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

bool IsWholePreviewBitmap(const uint8_t* head, size_t headBytes, uint64_t fileSize)
{
    // The 4 extra bytes are the info header's own size field, which is read before its length is
    // known.
    if (!head || headBytes < FileHeaderBytes + 4 || headBytes > fileSize || head[0] != 'B' || head[1] != 'M')
        return false;
    const uint32_t pixelOffset = Read32(head + 10);
    const uint8_t* info = head + FileHeaderBytes;
    const uint32_t infoBytes = Read32(info);
    if (infoBytes != CoreHeaderBytes && (infoBytes < InfoHeaderBytes || infoBytes > LargestInfoHeader))
        return false;
    if (headBytes < FileHeaderBytes + infoBytes)
        return false;
    int64_t width = 0;
    int64_t height = 0;
    uint32_t bitCount = 0;
    uint32_t compression = BI_RGB;
    uint64_t colours = 0;
    uint32_t entryBytes = 4;
    if (infoBytes == CoreHeaderBytes) {
        width = Read16(info + 4);
        height = Read16(info + 6);
        bitCount = Read16(info + 10);
        entryBytes = 3;
    } else {
        // The sides are signed here, and a negative height means rows stored top-down. Held in 64
        // bits, even the lowest 32-bit value can be negated without overflow.
        width = static_cast<int32_t>(Read32(info + 4));
        height = static_cast<int32_t>(Read32(info + 8));
        bitCount = Read16(info + 14);
        compression = Read32(info + 16);
        colours = Read32(info + 32);
    }
    if (height < 0)
        height = -height;
    if (width <= 0 || height <= 0 || width > MaxPictureSide || height > MaxPictureSide ||
        static_cast<uint64_t>(width * height) > MaxPicturePixels)
        return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return false;
    // Compressed rows have no size to check ahead: previews are never compressed.
    if (compression != BI_RGB && compression != BI_BITFIELDS)
        return false;
    if (bitCount <= 8 && colours == 0)
        colours = uint64_t{1} << bitCount;
    // A 40-byte header is followed by three 4-byte colour masks; longer headers hold them inside.
    const uint64_t masks = (compression == BI_BITFIELDS && infoBytes == InfoHeaderBytes) ? 12 : 0;
    const uint64_t tableEnd = FileHeaderBytes + infoBytes + masks + colours * entryBytes;
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which round up to 16 bytes.
    const uint64_t rowBytes = ((static_cast<uint64_t>(width) * bitCount + 31) / 32) * 4;
    return tableEnd <= pixelOffset && pixelOffset + rowBytes * static_cast<uint64_t>(height) <= fileSize;
}
