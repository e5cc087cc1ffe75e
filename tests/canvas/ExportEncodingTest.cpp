#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ExportEncoding.h"

namespace {

// A 16 x 8 picture: left half red, right half blue, opaque, in the format given.
std::unique_ptr<Gdiplus::Bitmap> TwoColours(Gdiplus::PixelFormat format)
{
    std::unique_ptr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(16, 8, format));
    Gdiplus::Graphics graphics(bitmap.get());
    Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
    Gdiplus::SolidBrush blue(Gdiplus::Color(255, 0, 0, 255));
    graphics.FillRectangle(&red, 0, 0, 8, 8);
    graphics.FillRectangle(&blue, 8, 0, 8, 8);
    return bitmap;
}

std::unique_ptr<Gdiplus::Bitmap> Decode(const std::vector<uint8_t>& bytes)
{
    IStream* stream = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    if (!stream)
        return nullptr;
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream));
    stream->Release();
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    // Copied out of the stream, which is gone.
    return std::unique_ptr<Gdiplus::Bitmap>(bitmap->Clone(0, 0, 16, 8, PixelFormat32bppARGB));
}

} // namespace

TEST(ExportEncoding, GifOfADeepBitmapHoldsItsPixels)
{
    // GDI+ may answer Ok for a GIF of a 24- or 32-bit bitmap and write only
    // a header; the palette picture it is given instead comes back whole.
    for (const Gdiplus::PixelFormat format : {PixelFormat32bppARGB, PixelFormat24bppRGB}) {
        const std::unique_ptr<Gdiplus::Bitmap> bitmap = TwoColours(format);
        std::vector<uint8_t> gif;
        ASSERT_TRUE(EncodeGif(*bitmap, gif)) << format;
        ASSERT_EQ(0, std::memcmp(gif.data(), "GIF8", 4));
        const std::unique_ptr<Gdiplus::Bitmap> read = Decode(gif);
        ASSERT_NE(nullptr, read) << format;
        Gdiplus::Color left;
        Gdiplus::Color right;
        ASSERT_EQ(Gdiplus::Ok, read->GetPixel(2, 2, &left));
        ASSERT_EQ(Gdiplus::Ok, read->GetPixel(13, 5, &right));
        EXPECT_EQ(0xFFFF0000u, left.GetValue()) << format;
        EXPECT_EQ(0xFF0000FFu, right.GetValue()) << format;
    }
}

TEST(ExportEncoding, JpegOfEveryQualityReadsBackAndUnknownTypesFail)
{
    const std::unique_ptr<Gdiplus::Bitmap> bitmap = TwoColours(PixelFormat32bppARGB);
    // Qualities out of range are clamped, not refused.
    for (const int32_t quality : {-5, 1, 50, 100, 250}) {
        std::vector<uint8_t> jpeg;
        ASSERT_TRUE(EncodeJpeg(*bitmap, quality, jpeg)) << quality;
        const std::unique_ptr<Gdiplus::Bitmap> read = Decode(jpeg);
        ASSERT_NE(nullptr, read) << quality;
        Gdiplus::Color left;
        ASSERT_EQ(Gdiplus::Ok, read->GetPixel(2, 2, &left));
        EXPECT_GT(left.GetR(), 200) << quality;
        EXPECT_LT(left.GetB(), 60) << quality;
    }
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(EncodeWithGdiplus(*bitmap, L"image/x-none", nullptr, bytes));
    EXPECT_TRUE(bytes.empty());
}
