/*
 * Tests picture loading in two stages: reading kind and size from the header bytes, then decoding
 * into a bitmap if the limits allow. Sample files come from GDI+'s own encoders, which show that
 * the header reader agrees with real output, and from MakeDeclaredPicture, which supplies headers
 * for chosen sizes. The header decides the outcome, and PictureRefusal turns it into the reason
 * that Load reports. GDI+ must already be running when these tests start.
 */
#include "DeclaredPictures.h"
#include "PictureFile.h"
#include "PictureHeader.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct KindCase {
    PictureKind kind;
    const wchar_t* mime;
};

const KindCase Kinds[] = {
    {PictureKind::Png, L"image/png"},   {PictureKind::Jpeg, L"image/jpeg"}, {PictureKind::Gif, L"image/gif"},
    {PictureKind::Bmp, L"image/bmp"},   {PictureKind::Tiff, L"image/tiff"},
};

// Finds the installed encoder for a MIME type. On failure it returns false and leaves clsid as it
// was.
bool EncoderOf(const wchar_t* mime, CLSID& clsid)
{
    UINT count = 0;
    UINT bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0)
        return false;
    // Sized in bytes, not in entries: GDI+ puts the strings that the entries point to in the same
    // block, so MimeType is valid only while this buffer lives.
    std::vector<uint8_t> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring(encoders[i].MimeType) == mime) {
            clsid = encoders[i].Clsid;
            return true;
        }
    }
    return false;
}

// A picture of width x height written by GDI+'s own encoder.
std::string Encoded(const wchar_t* mime, int width, int height)
{
    CLSID encoder;
    Gdiplus::Bitmap bitmap(width, height, PixelFormat8bppIndexed);
    IStream* stream = nullptr;
    // The encoder is looked up first, so when that fails no stream exists that would need
    // releasing.
    if (!EncoderOf(mime, encoder) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)))
        return std::string();
    std::string bytes;
    HGLOBAL memory = nullptr;
    STATSTG status{};
    if (bitmap.Save(stream, &encoder, nullptr) == Gdiplus::Ok && SUCCEEDED(GetHGlobalFromStream(stream, &memory)) &&
        SUCCEEDED(stream->Stat(&status, STATFLAG_NONAME))) {
        const char* data = static_cast<const char*>(GlobalLock(memory));
        // The length comes from the stream, because the memory block behind it may be larger than
        // the data written.
        bytes.assign(data, static_cast<size_t>(status.cbSize.QuadPart));
        GlobalUnlock(memory);
    }
    // The stream was created to free its memory on release, so the bytes have to be copied out
    // before this. A failed save arrives here too and returns an empty string.
    stream->Release();
    return bytes;
}

PictureHeader HeaderOf(const std::string& bytes)
{
    return ReadPictureHeader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(PictureHeader, ReadsTheSizeOfEveryKindAsItsEncoderWroteIt)
{
    for (const KindCase& c : Kinds) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The sides differ, so a reader that swapped width and height would be caught.
        const std::string bytes = Encoded(c.mime, 37, 21);
        ASSERT_FALSE(bytes.empty());
        const PictureHeader header = HeaderOf(bytes);
        EXPECT_EQ(c.kind, header.kind);
        EXPECT_EQ(37u, header.width);
        EXPECT_EQ(21u, header.height);

        // The same bytes are decoded as well, so the size in the header is compared with that of
        // the finished bitmap.
        PictureFile picture;
        std::string reason;
        ASSERT_TRUE(picture.LoadBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), reason)) << reason;
        EXPECT_EQ(37u, picture.Bitmap()->GetWidth());
        EXPECT_EQ(21u, picture.Bitmap()->GetHeight());
    }
}

TEST(PictureHeader, RefusesMoreThanTheSideOrPixelLimitWithTheDeclaredSize)
{
    const struct {
        uint32_t width;
        uint32_t height;
        // Both limits are inclusive: 20000 x 5000 is exactly 100 million, while 10001 x 10000 is
        // 100,010,000 and too many. For 65500 x 65500 the product is 4,290,250,000, which does not
        // fit a signed 32-bit integer.
        bool fits;
    } sizes[] = {
        {20000, 5000, true},    // exactly 100 million pixels
        {20001, 1, false},      // one more than a side
        {1, 20001, false},
        {10001, 10000, false},  // each side allowed, the area not
        {60000, 60000, false},
        {65500, 65500, false},
    };
    for (const KindCase& c : Kinds) {
        for (const auto& size : sizes) {
            // A JPEG's sides have 16 bits, a GIF's too.
            if ((c.kind == PictureKind::Jpeg || c.kind == PictureKind::Gif) && size.width > 65535)
                continue;
            SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + ": " + std::to_string(size.width) + " x " +
                         std::to_string(size.height));
            const PictureHeader header = HeaderOf(MakeDeclaredPicture(c.kind, size.width, size.height));
            // A picture beyond the limits still reports its kind and size, which the refusal text
            // needs. For one that fits, the refusal is an empty string.
            EXPECT_EQ(c.kind, header.kind);
            EXPECT_EQ(size.width, header.width);
            EXPECT_EQ(size.height, header.height);
            EXPECT_EQ(size.fits, header.FitsLimits());
            const std::string expected = "the picture is " + std::to_string(size.width) + " x " +
                                         std::to_string(size.height) +
                                         " pixels, more than 20000 a side or 100 million in all";
            EXPECT_EQ(size.fits ? std::string() : expected, PictureRefusal(header));
        }
    }
}

TEST(PictureHeader, CutOrForeignHeadersGiveNoSize)
{
    for (const KindCase& c : Kinds) {
        // The width of 300 needs more than one byte, so a field cut in half cannot pass for the
        // right value.
        const std::string whole = MakeDeclaredPicture(c.kind, 300, 200);
        // Makes sure the whole header is readable; otherwise each cut would pass below just by
        // being unknown.
        ASSERT_EQ(c.kind, HeaderOf(whole).kind);
        // Every cut either still holds the size fields or gives none.
        for (size_t length = 0; length < whole.size(); ++length) {
            const PictureHeader header = HeaderOf(whole.substr(0, length));
            EXPECT_TRUE(!header.IsKnown() || (header.width == 300 && header.height == 200))
                << static_cast<int>(c.kind) << " cut to " << length;
        }
    }
    const std::string zeroSide = MakeDeclaredPicture(PictureKind::Png, 0, 200);
    // The last string gets an explicit length because it contains a zero byte, where a plain
    // literal would end. A side of zero counts as unreadable, like foreign text or no bytes at
    // all.
    for (const std::string& bytes : {std::string("plain text"), std::string(), zeroSide,
                                     std::string("\xFF\xD8\xFF\xDA\x00\x02", 6)}) {
        const PictureHeader header = HeaderOf(bytes);
        EXPECT_FALSE(header.IsKnown()) << bytes;
        EXPECT_EQ("the picture is not a JPEG, PNG, GIF, BMP or TIFF file with a readable size",
                  PictureRefusal(header));
    }
}

TEST(PictureFile, RefusesAPictureByItsHeaderAndSaysWhy)
{
    TempFolder folder;
    ASSERT_TRUE(folder.WriteBytes("huge.png", MakeDeclaredPicture(PictureKind::Png, 60000, 60000)));
    ASSERT_TRUE(folder.WriteBytes("text.png", "not a picture"));
    ASSERT_TRUE(folder.WriteBytes("empty.png", ""));
    // An empty file gives the same reason as a missing one, while text that can be read but not
    // recognised gets the header's reason.
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"huge.png", "the picture is 60000 x 60000 pixels, more than 20000 a side or 100 million in all"},
        {"text.png", "the picture is not a JPEG, PNG, GIF, BMP or TIFF file with a readable size"},
        {"empty.png", "the file cannot be read"},
        {"missing.png", "the file cannot be read"},
    };
    for (const auto& c : cases) {
        PictureFile picture;
        std::string reason;
        EXPECT_FALSE(picture.Load(Widen(folder.PathOf(c.name)).c_str(), reason)) << c.name;
        EXPECT_EQ(c.reason, reason) << c.name;
        EXPECT_FALSE(picture);
    }
}

TEST(PictureFile, KeepsNoFileOpenWhileThePictureLives)
{
    TempFolder folder;
    ASSERT_TRUE(folder.WriteBytes("logo.png", Encoded(L"image/png", 4, 3)));
    const std::string path = folder.PathOf("logo.png");
    PictureFile picture;
    std::string reason;
    ASSERT_TRUE(picture.Load(Widen(path).c_str(), reason)) << reason;
    // Windows refuses to delete a file that is held open without delete sharing, so success shows
    // that the picture let go of it. The bitmap must then work without the file.
    EXPECT_TRUE(DeleteFileA(path.c_str()));
    EXPECT_EQ(4u, picture.Bitmap()->GetWidth());
}

} // namespace
