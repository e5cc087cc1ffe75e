/*
 * Loads a picture file as a 32-bit ARGB bitmap by one of two routes. LoadArgbBitmap first tries
 * LoadRgbBitmap, which checks the headers with ReadRgbBitmapLayout, reads all pixel bytes at once
 * and expands them with ConvertRgbBitmapRows into a locked bitmap. A null from that route,
 * whatever the cause, sends the path to GDI+ instead, so only a failure of both gives the caller
 * null.
 */
#include "ArgbBitmapFile.h"

#include "FileHandle.h"
#include "LittleEndian.h"
#include "PictureHeader.h"
#include "SystemUtilities.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint16_t BitmapSignature = 0x4D42;  // "BM"
constexpr uint32_t InfoHeaderBytes = 40;      // BITMAPINFOHEADER
constexpr uint16_t RgbBits = 24;

int32_t ReadSigned32(const uint8_t* bytes)
{
    return static_cast<int32_t>(ReadLittle32(bytes));
}

// The file's pixels through this reader; null when the file is of another
// kind or cannot be read whole, for GDI+ to try.
std::unique_ptr<Gdiplus::Bitmap> LoadRgbBitmap(const char* path)
{
    FileHandle file;
    if (file.Open(path, GENERIC_READ, FILE_SHARE_READ) != FileResult::Ok)
        return nullptr;
    uint8_t headers[RgbBitmapHeaderBytes];
    RgbBitmapLayout layout;
    if (file.Read(headers, sizeof(headers)) != static_cast<int>(sizeof(headers)) ||
        !ReadRgbBitmapLayout(headers, sizeof(headers), &layout))
        return nullptr;
    const size_t pixelBytes = layout.PixelBytes();
    const int64_t fileSize = file.GetSize();
    // Checked before the buffer is allocated, so a short file whose headers promise a large
    // picture costs no memory.
    if (fileSize < 0 || static_cast<uint64_t>(fileSize) < layout.pixelOffset + pixelBytes)
        return nullptr;
    std::vector<uint8_t> stored(pixelBytes);
    // The layout check requires the pixels to start right after the headers, so the file position
    // is already correct and no seek is needed.
    if (file.Read(stored.data(), static_cast<int>(pixelBytes)) != static_cast<int>(pixelBytes))
        return nullptr;
    auto picture = std::make_unique<Gdiplus::Bitmap>(layout.width, layout.height, PixelFormat32bppARGB);
    if (picture->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    const Gdiplus::Rect whole(0, 0, layout.width, layout.height);
    Gdiplus::BitmapData data{};
    if (picture->LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return nullptr;
    ConvertRgbBitmapRows(stored.data(), layout, static_cast<uint8_t*>(data.Scan0), data.Stride);
    // Unlocking ends the write access and commits the rows to the bitmap, so a failure here means
    // the pixels cannot be relied on.
    if (picture->UnlockBits(&data) != Gdiplus::Ok)
        return nullptr;
    return picture;
}

std::unique_ptr<Gdiplus::Bitmap> LoadThroughGdiplus(const char* path)
{
    std::unique_ptr<Gdiplus::Bitmap> decoded(Gdiplus::Bitmap::FromFile(ToWide(path), FALSE));
    if (!decoded || decoded->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    const INT width = static_cast<INT>(decoded->GetWidth());
    const INT height = static_cast<INT>(decoded->GetHeight());
    if (width <= 0 || height <= 0)
        return nullptr;
    // Clone also converts to the wanted pixel format, whatever format the decoder produced.
    std::unique_ptr<Gdiplus::Bitmap> copy(decoded->Clone(0, 0, width, height, PixelFormat32bppARGB));
    if (!copy || copy->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    return copy;
}

} // namespace

bool ReadRgbBitmapLayout(const uint8_t* headers, size_t size, RgbBitmapLayout* layout)
{
    if (!headers || !layout || size < RgbBitmapHeaderBytes)
        return false;
    // The file header takes 14 bytes, with the pixel offset at byte 10. In the info header that
    // follows, width is at 4, height at 8, planes at 12, bits per pixel at 14, compression at 16
    // and the colour count at 32.
    const uint8_t* info = headers + 14;
    const uint32_t pixelOffset = ReadLittle32(headers + 10);
    const int32_t width = ReadSigned32(info + 4);
    const int32_t height = ReadSigned32(info + 8);
    if (ReadLittle16(headers) != BitmapSignature || pixelOffset != RgbBitmapHeaderBytes ||
        ReadLittle32(info) != InfoHeaderBytes || ReadLittle16(info + 12) != 1 || ReadLittle16(info + 14) != RgbBits ||
        ReadLittle32(info + 16) != BI_RGB || ReadLittle32(info + 32) != 0)
        return false;
    // The sign of the height gives the row order; INT32_MIN has no positive counterpart.
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return false;
    // The negation cannot overflow, since INT32_MIN was turned away above.
    const uint32_t rows = height < 0 ? static_cast<uint32_t>(-height) : static_cast<uint32_t>(height);
    const uint32_t columns = static_cast<uint32_t>(width);
    // The product is taken in 64 bits, so it cannot wrap round and slip under the pixel limit.
    if (columns > MaxPictureSide || rows > MaxPictureSide ||
        static_cast<uint64_t>(columns) * rows > MaxPicturePixels)
        return false;
    layout->width = static_cast<int>(columns);
    layout->height = static_cast<int>(rows);
    layout->topDown = height < 0;
    layout->pixelOffset = pixelOffset;
    // Rounds three bytes per pixel up to a multiple of four: 5 columns need 15 bytes and take 16,
    // while 4 columns need 12 and stay at 12.
    layout->rowBytes = (static_cast<size_t>(columns) * 3 + 3) & ~static_cast<size_t>(3);
    return true;
}

void ConvertRgbBitmapRows(const uint8_t* stored, const RgbBitmapLayout& layout, uint8_t* rows, int stride)
{
    for (int y = 0; y < layout.height; ++y) {
        // A bottom-up file stores its last row first: with a height of 3, output row 0 comes from
        // stored row 2.
        const int storedRow = layout.topDown ? y : layout.height - 1 - y;
        const uint8_t* source = stored + static_cast<size_t>(storedRow) * layout.rowBytes;
        // The signed product lets a negative stride step backwards through memory.
        uint8_t* target = rows + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < layout.width; ++x, source += 3, target += 4) {
            // Both formats keep blue, green and red in this byte order, so only the alpha byte has
            // to be added.
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
            target[3] = 0xFF;
        }
    }
}

std::unique_ptr<Gdiplus::Bitmap> LoadArgbBitmap(const char* path)
{
    if (std::unique_ptr<Gdiplus::Bitmap> picture = LoadRgbBitmap(path))
        return picture;
    return LoadThroughGdiplus(path);
}
