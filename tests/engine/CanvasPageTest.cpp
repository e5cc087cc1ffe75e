/*
 * Checks how a CanvasPage draws its fill, grid and background picture, and how its PageRecord is
 * saved and read back. Drawing tests set fields of the record, draw into a PixelCanvas of a
 * contrasting colour and read pixels back, so that paint outside the page shows. For pictures,
 * UsePicture writes a small file into a temporary folder, names it in the record and resets the
 * page, which lets the page try the load afresh. File tests write to a memory sink and compare
 * bytes, or read from a memory source whose content may be cut short or malformed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CanvasPage.h"
#include "MemorySink.h"
#include "MemorySource.h"
#include "PictureFiles.h"
#include "PixelCanvas.h"
#include "TempFiles.h"
#include "TempFolder.h"

namespace {

// COLORREF keeps red in its lowest byte, whereas the record's colours are 0xAARRGGBB. Record
// colour 0xFF3366CC is thus expected on the canvas as RGB(0x33, 0x66, 0xCC).
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);
// The two greys are fixed by the drawing code, not by the record. They differ by only 6 per
// channel, so they are compared exactly.
constexpr COLORREF CheckerGrey = RGB(0xCC, 0xCC, 0xCC);
constexpr COLORREF GridGrey = RGB(0xD2, 0xD2, 0xD2);

using Bytes = std::vector<uint8_t>;

// Expects the write to succeed, so a test of a failing save has to call Write itself. The bytes
// are copied out because the sink ends with this function.
Bytes WritePage(const CanvasPage& page, bool embed)
{
    MemorySink sink;
    EXPECT_TRUE(page.Write(sink, embed));
    return ToVector(sink.GetBytes().GetData(), sink.GetBytes().GetCount());
}

// The record's memory image is also its file form, so a save without an embedded picture must
// equal these bytes.
Bytes RecordBytes(const PageRecord& record)
{
    return ToVector(reinterpret_cast<const uint8_t*>(&record), sizeof(record));
}

// The array starts zeroed and at most PathLength - 1 characters go in, because wstring::copy adds
// no terminator. A longer path is cut.
void SetPath(PageRecord& record, const std::wstring& path)
{
    wchar_t field[PageRecord::PathLength] = {};
    path.copy(field, PageRecord::PathLength - 1);
    record.SetBackgroundImagePath(field);
}

// Relies on the getter to end the string inside the array, since the conversion to wstring reads
// up to the first null.
std::wstring GetPath(const PageRecord& record)
{
    wchar_t field[PageRecord::PathLength];
    record.GetBackgroundImagePath(field);
    return field;
}

// The page bitmap must have been built before this is called. Ask for alpha where transparency
// matters, as the returned colour cannot show it.
COLORREF PageBitmapAt(const CanvasPage& page, int x, int y, BYTE* alpha = nullptr)
{
    Gdiplus::Color color;
    EXPECT_EQ(Gdiplus::Ok, page.GetPageBitmap()->GetPixel(x, y, &color));
    if (alpha)
        *alpha = color.GetA();
    return RGB(color.GetR(), color.GetG(), color.GetB());
}

// RECT has no comparison operator, and as text a mismatch prints all four edges.
std::string Describe(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
           std::to_string(rect.bottom);
}

// Looks at rows 0 to height - 1; each matching pixel adds 1 because true converts to 1.
int CountInColumn(const PixelCanvas& canvas, int x, int height, COLORREF color)
{
    int count = 0;
    for (int y = 0; y < height; ++y)
        count += canvas.At(x, y) == color;
    return count;
}

int CountInRow(const PixelCanvas& canvas, int y, int width, COLORREF color)
{
    int count = 0;
    for (int x = 0; x < width; ++x)
        count += canvas.At(x, y) == color;
    return count;
}

// A page whose temporary files go into a folder of the test's own.
class CanvasPageFiles : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without its
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(folder.IsReady());
        SetTempFileFolder(Widen(folder.Path()).c_str());
    }
    // The folder setting is not tied to a page, so it is reset here, while the folder member still
    // exists. Otherwise a later test could be sent to a folder that is gone.
    void TearDown() override { SetTempFileFolder(nullptr); }

    // The record has three separate flags for this; the enum makes sure that exactly one of them
    // is set.
    enum class Layout { Stretch, Tile, Centre };

    // Writes a picture into the folder and lets a width x height page show it.
    std::wstring UsePicture(CanvasPage& page, int32_t width, int32_t height, Layout layout, const std::string& name,
                            const std::string& bytes)
    {
        PageRecord& record = page.Record();
        record.width = width;
        record.height = height;
        // All three flags are written because a new record starts with stretchImage at 1.
        record.stretchImage = layout == Layout::Stretch;
        record.tileImage = layout == Layout::Tile;
        record.centerImage = layout == Layout::Centre;
        EXPECT_TRUE(folder.WriteBytes(name, bytes));
        const std::wstring path = Widen(folder.PathOf(name));
        SetPath(page.Record(), path);
        page.Record().useBackgroundImage = 1;
        // Comes after the file and the record are in place. A failed load is remembered until a
        // reset, so without it a page used before would not look at the new picture.
        page.Reset();
        return path;
    }

    TempFolder folder;
};

} // namespace

TEST(CanvasPage, StartsWithTheNewPageRecordAndTheApplicationsSettings)
{
    CanvasPage page;
    const PageRecord& record = page.Record();
    EXPECT_EQ(610, record.width);
    EXPECT_EQ(2600, record.height);
    EXPECT_EQ(0, record.showGrid);
    EXPECT_EQ(40, record.gridSpacing);
    EXPECT_EQ(0xFFFFFFFFu, record.backgroundColor);
    EXPECT_EQ(0xFFAAAAAAu, record.gridColor);
    EXPECT_EQ(0, record.useBackgroundImage);
    EXPECT_EQ(L"", GetPath(record));
    EXPECT_EQ(0, record.embeddedImageSize);
    EXPECT_EQ(1, record.stretchImage);
    EXPECT_EQ(0, record.tileImage);
    EXPECT_EQ(0, record.centerImage);
    // A new page does not take over the application's settings: its own block is all zeros, and
    // the values checked below come from CanvasSettings::Defaults().
    EXPECT_EQ(Bytes(sizeof(CanvasSettings), 0), ToVector(reinterpret_cast<const uint8_t*>(&record.canvasSettings),
                                                         sizeof(CanvasSettings)));

    const CanvasSettings settings = CanvasSettings::Defaults();
    EXPECT_EQ(static_cast<int32_t>(PaperPreset::Custom), settings.preset);
    EXPECT_EQ(300.0, settings.resolution);
    EXPECT_EQ(1200.0, settings.width);
    EXPECT_EQ(1200.0, settings.height);
    EXPECT_EQ(static_cast<int32_t>(BackgroundMode::White), settings.background);
    EXPECT_EQ(0xFFFFFFu, settings.color);
    EXPECT_EQ(50, settings.gridSize);
    EXPECT_EQ(0, settings.tiledImage);
    EXPECT_EQ('\0', settings.imagePath[0]);
}

TEST(CanvasPage, OpaqueColourFillsOnlyThePageRect)
{
    CanvasPage page;
    page.Record().backgroundColor = 0xFF3366CC;
    PixelCanvas canvas(40, 40, Black);
    // The fill follows the rect, not the record's 610 x 2600. Right and bottom are exclusive, so
    // the last filled pixel is (34, 24).
    ASSERT_TRUE(page.DrawFillAndGrid(canvas.Get(), RECT{5, 5, 35, 25}, 1.0f));
    EXPECT_EQ(RGB(0x33, 0x66, 0xCC), canvas.At(5, 5));
    EXPECT_EQ(RGB(0x33, 0x66, 0xCC), canvas.At(34, 24));
    EXPECT_EQ("5,5,35,25", Describe(canvas.BoundsOfAllBut(Black)));
}

TEST(CanvasPage, TransparentPageShowsTheCheckerboardTiledFromTheDeviceOrigin)
{
    CanvasPage page;
    page.Record().backgroundColor = 0x00FF0000;  // alpha 0: the colour itself plays no part
    PixelCanvas canvas(48, 40, Black);
    ASSERT_TRUE(page.DrawFillAndGrid(canvas.Get(), RECT{4, 4, 44, 36}, 1.0f));
    // Cells are 8 pixels wide and white where x / 8 + y / 8 is even, in device coordinates: (43,
    // 35) gives 5 + 4 = 9, so grey. Had the pattern started at the rect's corner (4, 4), pixel (8,
    // 4) would still be in the first white cell. The last two entries lie just outside the rect.
    const struct {
        int x, y;
        COLORREF expected;
    } pixels[] = {
        {4, 4, White},       {7, 7, White},        {8, 4, CheckerGrey}, {15, 7, CheckerGrey},
        {4, 8, CheckerGrey}, {7, 15, CheckerGrey}, {8, 8, White},       {15, 15, White},
        {16, 4, White},      {24, 4, CheckerGrey}, {32, 16, White},     {40, 16, CheckerGrey},
        {43, 35, CheckerGrey},
        {3, 3, Black},       {44, 20, Black},
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(p.expected, canvas.At(p.x, p.y));
    }
}

TEST(CanvasPage, GridIsDottedFixedGreyOnEveryMultipleOfTheSpacing)
{
    CanvasPage page;
    PageRecord& record = page.Record();
    record.width = 100;
    record.height = 100;
    record.gridSpacing = 40;
    record.showGrid = 1;
    record.gridColor = 0xFFFF0000;  // stored only
    PixelCanvas canvas(60, 60, Black);
    // A spacing of 40 page units at scale 0.5 gives 20 device pixels. The next line after 40 would
    // be at 60, beyond the 50-pixel rect.
    ASSERT_TRUE(page.DrawFillAndGrid(canvas.Get(), RECT{0, 0, 50, 50}, 0.5f));
    // Lines at 0, 20 and 40 device pixels: dotted, so some of their pixels
    // are grey and the rest keep the fill; every other column and row is
    // grey only where it crosses a line.
    const auto isLine = [](int at) { return at == 0 || at == 20 || at == 40; };
    for (int at = 0; at < 50; ++at) {
        SCOPED_TRACE(at);
        // A column between the vertical lines still crosses the three horizontal ones, so up to
        // three of its pixels may be grey.
        const int crossings = 3;
        const int column = CountInColumn(canvas, at, 50, GridGrey);
        const int row = CountInRow(canvas, at, 50, GridGrey);
        if (isLine(at)) {
            // The limits 10 and 50 tell a dotted line from a missing or a solid one without fixing
            // the exact dot pattern.
            EXPECT_GT(column, 10);
            EXPECT_LT(column, 50);
            EXPECT_GT(row, 10);
            EXPECT_LT(row, 50);
        } else {
            EXPECT_LE(column, crossings);
            EXPECT_LE(row, crossings);
        }
    }
    // Column and row 50 are the first ones outside the rect.
    EXPECT_EQ(0, CountInColumn(canvas, 50, 60, GridGrey));
    EXPECT_EQ(0, CountInRow(canvas, 50, 60, GridGrey));
    // Red is the record's grid colour, so a single red pixel would mean that the drawing had used
    // it.
    int red = 0;
    for (int x = 0; x < 60; ++x)
        red += CountInColumn(canvas, x, 60, Red);
    EXPECT_EQ(0, red);
}

TEST(CanvasPage, GridWithoutUsableSpacingIsRefusedAfterTheFill)
{
    CanvasPage page;
    page.Record().width = 100;
    page.Record().height = 100;
    page.Record().showGrid = 1;
    page.Record().backgroundColor = 0xFF00FF00;
    PixelCanvas canvas(100, 100, Black);
    // Steps of 0 or -8 would never reach the far edge, so the grid must be refused rather than
    // drawn.
    for (int32_t spacing : {0, -8}) {
        page.Record().gridSpacing = spacing;
        EXPECT_FALSE(page.DrawFillAndGrid(canvas.Get(), RECT{0, 0, 100, 100}, 1.0f));
        // The false result does not undo the fill: the canvas is green throughout, and with no
        // other pixel left the bounds are all zero.
        EXPECT_EQ("0,0,0,0", Describe(canvas.BoundsOfAllBut(Green)));
    }
}

TEST_F(CanvasPageFiles, StretchedPictureCoversThePage)
{
    CanvasPage page;
    UsePicture(page, 40, 20, Layout::Stretch, "red.bmp", MakeSolidBmpFile(4, 2, Red));
    PixelCanvas canvas(60, 40, Black);
    ASSERT_TRUE(page.DrawBackgroundImage(canvas.Get(), RECT{10, 10, 50, 30}));
    // Wine stretches without bicubic filtering and fades the last source
    // column and row into transparency; all before them is solid.
    for (int y = 10; y < 19; ++y) {
        // Checks 31 of the 40 columns and 9 of the 20 rows. ASSERT stops at the first wrong pixel
        // instead of reporting up to 279 of them.
        for (int x = 10; x < 41; ++x)
            ASSERT_EQ(Red, canvas.At(x, y)) << x << "," << y;
    }
    // These two pixels touch the rect's corners from outside, as right 50 and bottom 30 are
    // exclusive.
    EXPECT_EQ(Black, canvas.At(9, 9));
    EXPECT_EQ(Black, canvas.At(50, 30));
}

TEST_F(CanvasPageFiles, PageBitmapIsDrawnScaledIntoTheRect)
{
    CanvasPage page;
    const auto halves = [](int x, int) { return x < 5 ? Red : Blue; };
    // The picture has the page's own size, so one unscaled tile covers it, and the only scaling
    // left is that from page to rect.
    UsePicture(page, 10, 10, Layout::Tile, "halves.bmp", MakeBmpFile(10, 10, halves));
    PixelCanvas canvas(40, 40, Black);
    ASSERT_TRUE(page.DrawBackgroundImage(canvas.Get(), RECT{0, 0, 40, 40}));
    // Four device pixels per page pixel; the columns next to the colour
    // change and the last page column are blended by the interpolation.
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(Red, canvas.At(x, 20)) << x;
    for (int x = 24; x < 36; ++x)
        EXPECT_EQ(Blue, canvas.At(x, 20)) << x;
}

TEST_F(CanvasPageFiles, TiledPictureRepeatsUnscaledFromTheTopLeft)
{
    CanvasPage page;
    const auto corner = [](int x, int y) { return x == 0 && y == 0 ? Green : Blue; };
    UsePicture(page, 10, 5, Layout::Tile, "tile.bmp", MakeBmpFile(3, 2, corner));
    // Builds the page bitmap and reads it directly, which keeps the interpolation of the final
    // drawing out of the comparison.
    ASSERT_TRUE(page.BuildBackgroundBitmap());
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 10; ++x) {
            BYTE alpha = 0;
            // Tiles of 3 x 2 start at columns 0, 3, 6, 9 and rows 0, 2, 4. Those starting at
            // column 9 or row 4 are cut by the page edge but must still show their green corner.
            const COLORREF expected = x % 3 == 0 && y % 2 == 0 ? Green : Blue;
            ASSERT_EQ(expected, PageBitmapAt(page, x, y, &alpha)) << x << "," << y;
            ASSERT_EQ(255, alpha);
        }
    }
}

TEST_F(CanvasPageFiles, CentredPictureLiesInTheMiddleOverTransparency)
{
    CanvasPage page;
    UsePicture(page, 10, 10, Layout::Centre, "small.bmp", MakeSolidBmpFile(4, 2, Green));
    ASSERT_TRUE(page.BuildBackgroundBitmap());
    BYTE alpha = 0;
    // The origin is (10 - 4) / 2 = 3 and (10 - 2) / 2 = 4, so the picture covers columns 3 to 6
    // and rows 4 to 5.
    EXPECT_EQ(Green, PageBitmapAt(page, 3, 4, &alpha));
    EXPECT_EQ(255, alpha);
    EXPECT_EQ(Green, PageBitmapAt(page, 6, 5));
    // The first four points are direct neighbours of the picture, one on each side, so an error of
    // one pixel shows.
    for (const POINT outside : {POINT{2, 4}, POINT{7, 4}, POINT{3, 3}, POINT{3, 6}, POINT{0, 0}}) {
        PageBitmapAt(page, outside.x, outside.y, &alpha);
        EXPECT_EQ(0, alpha) << outside.x << "," << outside.y;
    }
}

TEST_F(CanvasPageFiles, LargerCentredPictureStartsLeftOfAndAboveThePage)
{
    CanvasPage page;
    const auto marked = [](int x, int y) { return x == 6 && y == 5 ? Green : Blue; };
    UsePicture(page, 10, 10, Layout::Centre, "large.bmp", MakeBmpFile(21, 20, marked));
    ASSERT_TRUE(page.BuildBackgroundBitmap());
    // (10 - 21) / 2 rounds down: the picture's origin is (-6, -5).
    EXPECT_EQ(Green, PageBitmapAt(page, 0, 0));
    // Rounding towards zero would put the origin at (-5, -5) and the green pixel here instead of
    // at (0, 0).
    EXPECT_EQ(Blue, PageBitmapAt(page, 1, 0));
    EXPECT_EQ(Blue, PageBitmapAt(page, 9, 9));
}

TEST_F(CanvasPageFiles, PictureThatCannotBeLoadedIsNotDrawnAndTheSettingStays)
{
    CanvasPage page;
    page.Record().backgroundColor = 0xFFFF0000;
    // The file exists but holds no picture, so it is the decoding that fails, not the opening.
    UsePicture(page, 20, 20, Layout::Stretch, "broken.bmp", "not a picture");
    PixelCanvas canvas(20, 20, Black);
    const RECT rect{0, 0, 20, 20};
    EXPECT_FALSE(page.DrawBackgroundImage(canvas.Get(), rect));
    EXPECT_TRUE(page.HasBackgroundFailed());
    // The failure is kept apart from the record, so saving the page does not lose the user's
    // choice of picture.
    EXPECT_EQ(1, page.Record().useBackgroundImage);
    EXPECT_EQ(Black, canvas.At(10, 10));
    // The page colour stands in for the picture.
    EXPECT_TRUE(page.DrawFillAndGrid(canvas.Get(), rect, 1.0f));
    EXPECT_EQ(Red, canvas.At(10, 10));
    // Drawing the fill does not clear the failure; the picture is still refused until Reset.
    EXPECT_FALSE(page.DrawBackgroundImage(canvas.Get(), rect));

    const Bytes saved = WritePage(page, false);
    // A wrong size must stop the test here, because the next check indexes into these bytes.
    ASSERT_EQ(sizeof(PageRecord), saved.size());
    EXPECT_EQ(1, saved[offsetof(PageRecord, useBackgroundImage)]);

    // Once the picture is there, the next attempt after a reset shows it.
    EXPECT_TRUE(folder.WriteBytes("broken.bmp", MakeSolidBmpFile(2, 2, Blue)));
    // The path in the record is still the same; the reset is what allows another attempt.
    page.Reset();
    EXPECT_FALSE(page.HasBackgroundFailed());
    EXPECT_TRUE(page.DrawBackgroundImage(canvas.Get(), rect));
    EXPECT_EQ(Blue, canvas.At(10, 10));
}

TEST(CanvasPage, RecordRoundTripsByteExact)
{
    CanvasPage page;
    PageRecord& record = page.Record();
    record.width = 1234;
    record.height = 567;
    record.showGrid = 1;
    record.gridSpacing = 25;
    record.snapToGrid = 1;
    record.backgroundColor = 0x80112233;
    record.gridColor = 0xFF445566;
    SetPath(record, L"C:\\pictures\\back.png");
    record.stretchImage = 0;
    // Tile and centre are both set, and both must come back: saving and reading do not settle
    // which of them applies.
    record.tileImage = 1;
    record.centerImage = 1;
    record.canvasSettings = CanvasSettings::Defaults();
    record.canvasSettings.unit = 2;
    std::strcpy(record.canvasSettings.imagePath, "C:\\pictures\\back.png");

    const Bytes saved = WritePage(page, true);  // no picture shown: nothing to embed
    EXPECT_EQ(RecordBytes(record), saved);

    CanvasPage reread;
    MemorySource source(saved.data(), saved.size());
    ASSERT_TRUE(reread.Read(source));
    // Comparing the bytes of a second save covers the whole record, including fields that no test
    // names one by one.
    EXPECT_EQ(saved, WritePage(reread, false));
}

TEST_F(CanvasPageFiles, EmbeddedPictureTravelsThroughANewTemporaryFile)
{
    CanvasPage page;
    const std::string picture = MakeSolidBmpFile(3, 3, Green);
    const std::wstring original = UsePicture(page, 610, 2600, Layout::Stretch, "back.bmp", picture);

    // Without embedding, the record keeps the path to the picture and no picture bytes follow it.
    const Bytes template_ = WritePage(page, false);
    ASSERT_EQ(sizeof(PageRecord), template_.size());
    EXPECT_EQ(RecordBytes(page.Record()), template_);

    const Bytes logo = WritePage(page, true);
    ASSERT_EQ(sizeof(PageRecord) + picture.size(), logo.size());
    // Copied out instead of cast, since a byte buffer need not be aligned for a PageRecord.
    PageRecord header;
    std::memcpy(&header, logo.data(), sizeof(header));
    // The saved path is empty because the bytes after the record replace the file;
    // embeddedImageSize says how many there are.
    EXPECT_EQ(L"", GetPath(header));
    EXPECT_EQ(static_cast<int32_t>(picture.size()), header.embeddedImageSize);
    EXPECT_EQ(picture, std::string(logo.begin() + sizeof(PageRecord), logo.end()));
    EXPECT_EQ(original, GetPath(page.Record()));  // saving leaves the page as it was

    CanvasPage reread;
    MemorySource source(logo.data(), logo.size());
    ASSERT_TRUE(reread.Read(source));
    // Reading writes the embedded bytes to a new file and points the record at it. Position 0 in
    // the check below means that the path begins with the folder chosen in SetUp.
    const std::wstring copy = GetPath(reread.Record());
    EXPECT_NE(original, copy);
    EXPECT_EQ(0u, copy.find(Widen(folder.Path())));
    EXPECT_EQ(picture, ReadFileBytes(copy));
    EXPECT_EQ(static_cast<int32_t>(picture.size()), reread.Record().embeddedImageSize);
}

TEST_F(CanvasPageFiles, EmbeddingAMissingPictureFailsTheSave)
{
    CanvasPage page;
    SetPath(page.Record(), Widen(folder.PathOf("gone.bmp")));
    // This flag makes the missing file matter: with it at 0 there would be nothing to embed and
    // the save would succeed.
    page.Record().useBackgroundImage = 1;
    MemorySink sink;
    EXPECT_FALSE(page.Write(sink, true));
}

TEST(CanvasPage, MalformedRecordsFailToRead)
{
    // Each case spoils one value of a default record. In "picture beyond the file" the record
    // claims 11 bytes and 10 follow, so the size is wrong by a single byte.
    const struct {
        const char* what;
        int32_t width, height, embeddedImageSize;
        size_t extraBytes;
    } cases[] = {
        {"zero width", 0, 100, 0, 0},
        {"negative height", 100, -1, 0, 0},
        {"side beyond a bitmap", 20001, 100, 0, 0},
        {"negative picture size", 100, 100, -1, 0},
        {"picture beyond the file", 100, 100, 11, 10},
        {"huge picture size", 100, 100, INT32_MAX, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PageRecord record = PageRecord::Defaults();
        record.width = c.width;
        record.height = c.height;
        // The embedded size is tested with the picture in use; a page without one merely skips the
        // bytes, as the next test shows.
        record.useBackgroundImage = 1;
        record.embeddedImageSize = c.embeddedImageSize;
        Bytes bytes = RecordBytes(record);
        bytes.resize(bytes.size() + c.extraBytes, 0x55);
        CanvasPage page;
        MemorySource source(bytes.data(), bytes.size());
        EXPECT_FALSE(page.Read(source));
    }
    // The source ends one byte before the record does, so a partial record must not be accepted.
    const Bytes cut = RecordBytes(PageRecord::Defaults());
    CanvasPage page;
    MemorySource source(cut.data(), cut.size() - 1);
    EXPECT_FALSE(page.Read(source));
}

TEST(CanvasPage, EmbeddedBytesOfAPageWithoutPictureAreSkipped)
{
    PageRecord record = PageRecord::Defaults();
    SetPath(record, L"kept.png");
    record.embeddedImageSize = 5;
    Bytes bytes = RecordBytes(record);
    // Five bytes belong to the picture and 0xAB stands for whatever follows the page in the file.
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5, 0xAB});
    CanvasPage page;
    MemorySource source(bytes.data(), bytes.size());
    ASSERT_TRUE(page.Read(source));
    // The source must stop right before 0xAB, or the next reader would start at the wrong place.
    EXPECT_EQ(sizeof(PageRecord) + 5, source.GetPosition());
    // Since the bytes are skipped, no temporary file is made and the stored path is not replaced.
    EXPECT_EQ(L"kept.png", GetPath(page.Record()));
}

TEST(CanvasPage, StringsReadFromAFileEndInsideTheirArrays)
{
    // Fills both path arrays to the last byte, so neither has a terminator of its own. Reading
    // must put one into the last element, which leaves PathLength - 1 characters.
    Bytes bytes = RecordBytes(PageRecord::Defaults());
    for (size_t i = 0; i < sizeof(wchar_t) * PageRecord::PathLength; ++i)
        bytes[offsetof(PageRecord, backgroundImagePath) + i] = 'A';
    // The settings are nested in the page record, so the two offsets add up to the position in the
    // file.
    const size_t settingsPath = offsetof(PageRecord, canvasSettings) + offsetof(CanvasSettings, imagePath);
    std::memset(&bytes[settingsPath], 'B', CanvasSettings::PathLength);
    CanvasPage page;
    MemorySource source(bytes.data(), bytes.size());
    ASSERT_TRUE(page.Read(source));
    const std::wstring path = GetPath(page.Record());
    EXPECT_EQ(static_cast<size_t>(PageRecord::PathLength - 1), path.size());
    EXPECT_EQ(std::string(CanvasSettings::PathLength - 1, 'B'), page.Record().canvasSettings.imagePath);
}
