/*
 * Builds small BMP files in memory and checks two things: which header layouts ReadRgbBitmapLayout
 * accepts, and that LoadArgbBitmap gives the same picture as GDI+ for accepted and refused layouts
 * alike. BitmapFields describes a file, MakeBitmap turns it into bytes, and LayoutCases feeds both
 * checks. ExpectSameAsGdiplus loads one path both ways and compares size, format, resolution and
 * pixels, or the shared failure to load.
 */
#include "ArgbBitmapFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The fields of a BMP file's headers that decide how it is read.
struct BitmapFields
{
    int width = 3;
    int height = 2;  // negative: top row stored first
    int bits = 24;
    uint32_t compression = BI_RGB;
    uint32_t infoBytes = 40;
    uint32_t colorsUsed = 0;
    uint32_t gapBytes = 0;  // between the headers (and colour table) and the pixels
    int32_t pelsPerMeter = 0;
    int cutBytes = 0;  // missing from the end of the pixels
};

void Put16(std::string& bytes, size_t at, uint16_t value)
{
    // Low byte first, as BMP stores numbers; the caller provides room for both bytes.
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& bytes, size_t at, uint32_t value)
{
    // A negative height passes through as two's complement: -4 becomes FC FF FF FF.
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A BMP file of the fields whose pixel bytes count up from 1, so that every
// colour, row and padding byte differs from its neighbours.
std::string MakeBitmap(const BitmapFields& fields)
{
    const int rows = std::abs(fields.height);
    // Rows are padded to whole groups of four bytes: three 24-bit pixels give (72 + 31) / 32 * 4 =
    // 12, nine of colour and three of padding.
    const size_t rowBytes = ((static_cast<size_t>(fields.width) * fields.bits + 31) / 32) * 4;
    // Up to 8 bits a colour count of 0 means the full table, 256 entries at 8 bits; above that a
    // table exists only when a count is given.
    const size_t tableColors = fields.bits <= 8 ? (fields.colorsUsed ? fields.colorsUsed : 1u << fields.bits)
                                                : fields.colorsUsed;
    // 14 bytes of file header come first, so the default fields put the pixels at 14 + 40 = 54.
    const size_t pixelOffset = 14 + fields.infoBytes + tableColors * 4 + fields.gapBytes;
    // Zero-filled, so header bytes not written below, such as the rest of a 124-byte header, read
    // as 0.
    std::string bytes(pixelOffset + rowBytes * rows, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    Put32(bytes, 10, static_cast<uint32_t>(pixelOffset));
    Put32(bytes, 14, fields.infoBytes);
    Put32(bytes, 18, static_cast<uint32_t>(fields.width));
    Put32(bytes, 22, static_cast<uint32_t>(fields.height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, static_cast<uint16_t>(fields.bits));
    Put32(bytes, 30, fields.compression);
    Put32(bytes, 34, static_cast<uint32_t>(rowBytes * rows));
    Put32(bytes, 38, static_cast<uint32_t>(fields.pelsPerMeter));
    Put32(bytes, 42, static_cast<uint32_t>(fields.pelsPerMeter));
    Put32(bytes, 46, fields.colorsUsed);
    // Starts behind the headers, so colour table and gap are filled as well. Steps of 7 wrap at
    // 256: byte 54 gets 379 - 256 = 123.
    for (size_t i = 14 + fields.infoBytes; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + 1);
    // Cut last, so the sizes in the headers still promise the full file.
    bytes.resize(bytes.size() - fields.cutBytes);
    return bytes;
}

// GDI+'s own reading of the file, converted as the skin images always were.
std::unique_ptr<Gdiplus::Bitmap> DecodeThroughGdiplus(const std::string& path)
{
    // The constructor cannot return an error, so the status has to be asked before the size is
    // used.
    Gdiplus::Bitmap decoded(Widen(path).c_str());
    if (decoded.GetLastStatus() != Gdiplus::Ok || decoded.GetWidth() == 0 || decoded.GetHeight() == 0)
        return nullptr;
    return std::unique_ptr<Gdiplus::Bitmap>(decoded.Clone(0, 0, static_cast<INT>(decoded.GetWidth()),
                                                          static_cast<INT>(decoded.GetHeight()),
                                                          PixelFormat32bppARGB));
}

std::vector<uint8_t> PixelBytes(Gdiplus::Bitmap& bitmap)
{
    const INT width = static_cast<INT>(bitmap.GetWidth());
    const INT height = static_cast<INT>(bitmap.GetHeight());
    const Gdiplus::Rect whole(0, 0, width, height);
    Gdiplus::BitmapData data{};
    std::vector<uint8_t> pixels;
    // A failed lock gives an empty list, which callers must tell apart from a picture.
    if (bitmap.LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return pixels;
    for (INT y = 0; y < height; ++y) {
        // Stride can exceed the row's width * 4 bytes, or be negative for a bottom-up buffer, so
        // rows are stepped by it in signed arithmetic.
        const uint8_t* row = static_cast<const uint8_t*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride;
        pixels.insert(pixels.end(), row, row + width * 4);
    }
    bitmap.UnlockBits(&data);
    return pixels;
}

// Ours and GDI+'s picture of the file agree in everything a draw reads.
void ExpectSameAsGdiplus(const std::string& path)
{
    SCOPED_TRACE(path);
    std::unique_ptr<Gdiplus::Bitmap> ours = LoadArgbBitmap(path.c_str());
    std::unique_ptr<Gdiplus::Bitmap> reference = DecodeThroughGdiplus(path);
    // Both must load or both must fail; after this line one check for null covers the two.
    ASSERT_EQ(ours != nullptr, reference != nullptr);
    if (!ours)
        return;
    EXPECT_EQ(ours->GetWidth(), reference->GetWidth());
    EXPECT_EQ(ours->GetHeight(), reference->GetHeight());
    EXPECT_EQ(ours->GetPixelFormat(), reference->GetPixelFormat());
    EXPECT_EQ(ours->GetHorizontalResolution(), reference->GetHorizontalResolution());
    EXPECT_EQ(ours->GetVerticalResolution(), reference->GetVerticalResolution());
    const std::vector<uint8_t> oursPixels = PixelBytes(*ours);
    // Two failed locks would compare equal, so an empty result is ruled out first.
    EXPECT_FALSE(oursPixels.empty());
    EXPECT_EQ(oursPixels, PixelBytes(*reference));
}

struct LayoutCase
{
    const char* name;
    BitmapFields fields;
    bool readHere;
};

// Starts from the defaults, a 3 x 2 picture of 24 bits, so a case names only what differs. Lambdas
// without captures convert to the plain function pointer.
BitmapFields With(void (*change)(BitmapFields&))
{
    BitmapFields fields;
    change(fields);
    return fields;
}

// Every row padding, both row orders and the resolutions; then each kind
// of file that is left to GDI+.
const LayoutCase LayoutCases[] = {
    {"one column, three padding bytes", With([](BitmapFields& f) { f.width = 1; f.height = 3; }), true},
    {"two columns", With([](BitmapFields& f) { f.width = 2; }), true},
    {"three columns", With([](BitmapFields& f) { f.width = 3; }), true},
    {"four columns, no padding", With([](BitmapFields& f) { f.width = 4; f.height = 1; }), true},
    {"five columns, top row first", With([](BitmapFields& f) { f.width = 5; f.height = -4; }), true},
    {"a resolution of 96 dpi", With([](BitmapFields& f) { f.pelsPerMeter = 3780; }), true},
    {"a resolution of 300 dpi", With([](BitmapFields& f) { f.pelsPerMeter = 11811; }), true},
    {"32-bit", With([](BitmapFields& f) { f.bits = 32; }), false},
    {"8-bit with a colour table", With([](BitmapFields& f) { f.bits = 8; f.colorsUsed = 4; }), false},
    {"24-bit with a colour table", With([](BitmapFields& f) { f.colorsUsed = 2; }), false},
    {"a gap before the pixels", With([](BitmapFields& f) { f.gapBytes = 4; }), false},
    {"a version 5 header", With([](BitmapFields& f) { f.infoBytes = 124; }), false},
    {"bit fields", With([](BitmapFields& f) { f.compression = BI_BITFIELDS; }), false},
    {"no columns", With([](BitmapFields& f) { f.width = 0; }), false},
    {"no rows", With([](BitmapFields& f) { f.height = 0; }), false},
    {"wider than the limit", With([](BitmapFields& f) { f.width = 20001; f.height = 1; }), false},
};

TEST(ArgbBitmapFile, ReadsOnlyUncompressedRgbFilesItself)
{
    for (const LayoutCase& test : LayoutCases) {
        SCOPED_TRACE(test.name);
        const std::string bytes = MakeBitmap(test.fields);
        RgbBitmapLayout layout;
        ASSERT_EQ(ReadRgbBitmapLayout(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &layout),
                  test.readHere);
        if (!test.readHere)
            continue;
        EXPECT_EQ(layout.width, test.fields.width);
        EXPECT_EQ(layout.height, std::abs(test.fields.height));
        EXPECT_EQ(layout.topDown, test.fields.height < 0);
        // The pixels must run exactly to the end of the file: 54 + 2 * 12 = 78 bytes for the
        // default fields.
        EXPECT_EQ(layout.pixelOffset + layout.PixelBytes(), bytes.size());
    }
}

TEST(ArgbBitmapFile, HeadersCutShortAreNotRead)
{
    const std::string bytes = MakeBitmap(BitmapFields());
    RgbBitmapLayout layout;
    EXPECT_FALSE(ReadRgbBitmapLayout(reinterpret_cast<const uint8_t*>(bytes.data()), RgbBitmapHeaderBytes - 1,
                                     &layout));
    EXPECT_FALSE(ReadRgbBitmapLayout(nullptr, RgbBitmapHeaderBytes, &layout));
}

TEST(ArgbBitmapFile, GivesGdiplusPicturesByteForByte)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    int index = 0;
    for (const LayoutCase& test : LayoutCases) {
        if (test.fields.width > 100)
            continue;  // GDI+ of this machine may refuse a picture this wide as well as decode it
        const std::string name = "case" + std::to_string(index++) + ".bmp";
        ASSERT_TRUE(folder.WriteBytes(name, MakeBitmap(test.fields)));
        ExpectSameAsGdiplus(folder.PathOf(name));
    }
    BitmapFields cut;
    // The pixels take 24 bytes, so 5 missing leave the row stored last, the top one, with 7 of its
    // 12.
    cut.cutBytes = 5;
    ASSERT_TRUE(folder.WriteBytes("cut.bmp", MakeBitmap(cut)));
    ExpectSameAsGdiplus(folder.PathOf("cut.bmp"));
    ASSERT_TRUE(folder.WriteBytes("text.bmp", "not a picture"));
    ExpectSameAsGdiplus(folder.PathOf("text.bmp"));
    EXPECT_EQ(LoadArgbBitmap(folder.PathOf("missing.bmp").c_str()), nullptr);
}

TEST(ArgbBitmapFile, GivesGdiplusPicturesOfEveryThemeFile)
{
    const char* program = std::getenv("VANTOREL_PROGRAM_DIR");
    // Without the variable the test fails instead of passing unchecked.
    ASSERT_NE(program, nullptr);
    const std::string themeFolder = std::string(program) + "\\UI\\Theme\\T1";
    const std::vector<std::string> names = FileNamesIn(themeFolder, "*.bmp");
    // An empty list would let the loop pass without comparing a file.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        ExpectSameAsGdiplus(themeFolder + "\\" + name);
}

} // namespace
