/*
 * Checks the client that draws previews straight from files, and the header check that decides
 * whether a bitmap file is complete. The fixture writes good and damaged files to a temporary
 * folder, a test picks the preview mode and loads the list, and Draw paints one item into a fresh
 * canvas whose pixels are then compared. Loading gathers the names; the files' contents matter at
 * drawing time, so tests change or delete files between the two. In the Normal state a damaged
 * file gives a plain background, while an item without a list paints nothing.
 */
#include "FileThumbnailClient.h"
#include "FixtureTheme.h"
#include "PixelCanvas.h"
#include "PreviewBitmapCheck.h"
#include "RectCompare.h"
#include "TempFolder.h"
#include "ThemeResources.h"

#include "DrawContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF Blank = RGB(200, 210, 220);

std::string SolidBitmap(int width, int height, COLORREF color)
{
    return MakeBitmapFile(width, height, std::vector<COLORREF>(static_cast<size_t>(width * height), color));
}

// Overwrites four bytes in place, so the file keeps its length and only the header field at that
// offset changes. The copy also avoids writing through a misaligned pointer.
void Put32(std::string& bytes, size_t at, uint32_t value)
{
    std::memcpy(&bytes[at], &value, sizeof value);
}

bool IsWhole(const std::string& bytes)
{
    // The check gets only the head of the file but the length of all of it, so it has to work out
    // from the header whether the pixel rows fit. A file shorter than the head passes what it has.
    const size_t head = std::min(bytes.size(), PreviewBitmapHeadBytes);
    return IsWholePreviewBitmap(reinterpret_cast<const uint8_t*>(bytes.data()), head, bytes.size());
}

// A shape file of one triangle: the cell's four corners and three outline
// points.
std::string TriangleShape()
{
    std::string bytes;
    // Appends raw bytes with nothing between the blocks, so the order of the calls below is the
    // layout of the file.
    const auto add = [&bytes](const void* data, size_t size) {
        bytes.append(static_cast<const char*>(data), size);
    };
    const int32_t header[3] = {44, 1, 7};
    const float bounds[4] = {-50.0f, -50.0f, 100.0f, 100.0f};
    const int32_t cell[4] = {0, 0, 100, 100};
    add(header, sizeof header);
    add(bounds, sizeof bounds);
    add(cell, sizeof cell);
    const float points[6] = {0.0f, -50.0f, 50.0f, 50.0f, -50.0f, 50.0f};
    add(points, sizeof points);
    const uint8_t types[3] = {0, 1, 0x81};
    add(types, sizeof types);
    // Seven x, y pairs: the four corners of the cell, then the same triangle measured from the
    // cell's corner instead of its centre. Each value is 50 more than above, so (0, -50) becomes
    // (50, 0). The seven types that follow go with these pairs one by one.
    const int32_t gdi[14] = {0, 0, 100, 0, 100, 100, 0, 100, 50, 0, 100, 100, 0, 100};
    add(gdi, sizeof gdi);
    const uint8_t gdiTypes[7] = {6, 2, 2, 3, 6, 2, 3};
    add(gdiTypes, sizeof gdiTypes);
    return bytes;
}

TEST(PreviewBitmapCheck, OnlyFilesHoldingWhatTheirHeadersPromisePass)
{
    // Each refused file below is this one with a single thing changed, so a refusal can only come
    // from that change.
    const std::string good = SolidBitmap(10, 6, Red);
    EXPECT_TRUE(IsWhole(good));

    std::string cutRows = good.substr(0, good.size() - 1);
    // The info header starts at byte 14 and is 40 bytes long, so 30 bytes end in the middle of it.
    std::string cutHeader = good.substr(0, 30);
    std::string wrongMagic = good;
    wrongMagic[0] = 'X';
    std::string huge = good;
    // Byte 18 holds the width. The file keeps the rows of a 10 pixel wide picture.
    Put32(huge, 18, 30000);
    std::string compressed = good;
    Put32(compressed, 30, BI_RLE8);
    std::string offsetBeyond = good;
    // Byte 10 holds where the pixels start; an offset equal to the file's size is the first one
    // with nothing behind it.
    Put32(offsetBeyond, 10, static_cast<uint32_t>(good.size()));
    std::string palettedWithoutTable = good;
    // Byte 28 is the low byte of the bits per pixel. At 8 bits a full colour table takes 256 * 4 =
    // 1024 bytes, which this small file does not have between its header and its pixels.
    palettedWithoutTable[28] = 8;
    const struct
    {
        const std::string& bytes;
        const char* what;
    } refused[] = {
        {cutRows, "pixel rows cut short"},
        {cutHeader, "header cut short"},
        {wrongMagic, "not a bitmap file"},
        {huge, "wider than the picture limit"},
        {compressed, "compressed rows"},
        {offsetBeyond, "pixels start past the end"},
        {palettedWithoutTable, "256 colours without room for their table"},
    };
    for (const auto& file : refused)
        EXPECT_FALSE(IsWhole(file.bytes)) << file.what;
}

// A folder of previews: a good bitmap, a cut one, a good and a broken shape
// file. Each test draws one item into a cell of its own.
class FileThumbnailClientTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.IsReady());
        ASSERT_TRUE(folder.WriteBytes("a good.bmp", SolidBitmap(40, 20, Red)));
        const std::string whole = SolidBitmap(40, 20, Red);
        ASSERT_TRUE(folder.WriteBytes("b cut.bmp", whole.substr(0, whole.size() / 2)));
        ASSERT_TRUE(folder.WriteBytes("c good.shp", TriangleShape()));
        // The blocks before the outline points take 12 + 16 + 16 = 44 bytes, so 60 bytes hold two
        // of the three points and none of the types.
        ASSERT_TRUE(folder.WriteBytes("d broken.shp", TriangleShape().substr(0, 60)));
        path = folder.Path() + "\\";
    }

    // Draws the item in a 90 x 90 cell on a blank canvas.
    std::unique_ptr<PixelCanvas> Draw(int index, ListItemState state)
    {
        auto canvas = std::make_unique<PixelCanvas>(90, 90, Blank);
        DrawContext context(canvas->Get());
        const RECT cell{0, 0, 90, 90};
        client.DrawItem(&context, &cell, index, state);
        return canvas;
    }

    TempFolder folder;
    std::string path;
    FileThumbnailClient client;
};

TEST_F(FileThumbnailClientTest, BitmapPreviewsAreFittedAndCentredAndCutFilesShowAnEmptyCell)
{
    client.previewMode = PreviewMode::Bitmap;
    ASSERT_EQ(2, client.LoadFolder(path.c_str(), "*.bmp"));
    EXPECT_STREQ("a good.bmp", client.GetFiles()->GetString(0));

    const auto good = Draw(0, ListItemState::Normal);
    // This corner lies outside the picture's bounds checked next, so the two checks together also
    // tell that the theme's background colour is white here.
    EXPECT_EQ(RGB(255, 255, 255), good->At(2, 2)) << "the cell's own background";
    // 40 x 20 is smaller than 70 x 70: natural size, centred on (45, 45).
    EXPECT_EQ((RECT{25, 35, 65, 55}), good->BoundsOfAllBut(theme.lb_regular_back1));

    const auto cut = Draw(1, ListItemState::Normal);
    EXPECT_EQ(0, cut->CountAllBut(theme.lb_regular_back1));
    // A selected item leaves the background alone, so here the whole cell stays Blank, while the
    // Normal state above filled it first.
    EXPECT_EQ(0, Draw(1, ListItemState::Selected)->CountAllBut(Blank)) << "nothing drawn, nothing framed";
}

TEST_F(FileThumbnailClientTest, TheSelectedPreviewIsFramedOutsideItsRectangle)
{
    client.previewMode = PreviewMode::Bitmap;
    ASSERT_EQ(2, client.LoadFolder(path.c_str(), "*.bmp"));
    const auto selected = Draw(0, ListItemState::Selected);
    // The picture at 25..65 x 35..55 grown by 8 both ways: the veil's edge,
    // then two frames.
    EXPECT_EQ((RECT{17, 27, 73, 63}), selected->BoundsOfAllBut(Blank));
    // Row 40 crosses the left side of the frame, which is two pixels wide at 18 and 19; 17 belongs
    // to the veil and must have another colour.
    EXPECT_EQ(RGB(0x00, 0x9E, 0xFF), selected->At(18, 40));
    EXPECT_EQ(RGB(0x00, 0x9E, 0xFF), selected->At(19, 40));
    EXPECT_NE(RGB(0x00, 0x9E, 0xFF), selected->At(17, 40));
}

TEST_F(FileThumbnailClientTest, ShapeFilesAreDrawnAndABrokenOneDrawsNothing)
{
    client.previewMode = PreviewMode::Shape;
    ASSERT_EQ(2, client.LoadFolder(path.c_str(), "*.shp"));
    const auto good = Draw(0, ListItemState::Normal);
    const RECT drawn = good->BoundsOfAllBut(theme.lb_regular_back1);
    // Two thirds of the cell around its centre.
    EXPECT_GE(drawn.left, 14);
    // Two thirds of 90 is 60, so the shape lies at 15 to 75, with one pixel allowed on either
    // side. A filled triangle of that size covers about 1800 pixels, which leaves the limit of 500
    // well below it.
    EXPECT_LE(drawn.right, 76);
    EXPECT_GT(good->CountAllBut(theme.lb_regular_back1), 500);
    // Indexes count within the files that matched, so 1 is "d broken.shp" here.
    EXPECT_EQ(0, Draw(1, ListItemState::Normal)->CountAllBut(theme.lb_regular_back1));
    // A good shape drawn after the broken one still shows.
    EXPECT_GT(Draw(0, ListItemState::Normal)->CountAllBut(theme.lb_regular_back1), 500);
}

TEST_F(FileThumbnailClientTest, AVanishedFileShowsAnEmptyCellAndAMissingFolderGivesNoList)
{
    client.previewMode = PreviewMode::Bitmap;
    ASSERT_EQ(2, client.LoadFolder(path.c_str(), "*.bmp"));
    ASSERT_TRUE(DeleteFileA(folder.PathOf("a good.bmp").c_str()));
    // The name is still in the list, so the cell is painted as for a damaged file: background and
    // no picture.
    EXPECT_EQ(0, Draw(0, ListItemState::Normal)->CountAllBut(theme.lb_regular_back1));

    EXPECT_EQ(0, client.LoadFolder((path + "missing\\").c_str(), "*.bmp"));
    EXPECT_EQ(nullptr, client.GetFiles());
    // A failed load drops the former list as well, and without one DrawItem has to return before
    // it paints even the background.
    EXPECT_EQ(0, Draw(0, ListItemState::Normal)->CountAllBut(Blank)) << "no files, nothing drawn";
}

TEST_F(FileThumbnailClientTest, ABitmapChangedOnDiskOrAListFilledAgainShowsTheNewPicture)
{
    client.previewMode = PreviewMode::Bitmap;
    ASSERT_EQ(2, client.LoadFolder(path.c_str(), "*.bmp"));
    EXPECT_EQ((RECT{25, 35, 65, 55}), Draw(0, ListItemState::Normal)->BoundsOfAllBut(theme.lb_regular_back1));
    // Whatever the client keeps from the first drawing must give the same result as reading the
    // file.
    EXPECT_EQ((RECT{25, 35, 65, 55}), Draw(0, ListItemState::Normal)->BoundsOfAllBut(theme.lb_regular_back1))
        << "the same picture the second time";

    ASSERT_TRUE(folder.WriteBytes("a good.bmp", SolidBitmap(60, 30, Blue)));
    const auto changed = Draw(0, ListItemState::Normal);
    // The new picture differs in size and colour, so an old one would show in either check: 60 x
    // 30 centred on (45, 45) runs from 15 to 75 and from 30 to 60.
    EXPECT_EQ((RECT{15, 30, 75, 60}), changed->BoundsOfAllBut(theme.lb_regular_back1));
    EXPECT_EQ(Blue, changed->At(45, 45));

    // The cut file made whole shows; a list filled again reads its files
    // again, even one rewritten at the same size.
    ASSERT_TRUE(folder.WriteBytes("b cut.bmp", SolidBitmap(40, 20, Red)));
    EXPECT_EQ((RECT{25, 35, 65, 55}), Draw(1, ListItemState::Normal)->BoundsOfAllBut(theme.lb_regular_back1));
    ASSERT_TRUE(folder.WriteBytes("a good.bmp", SolidBitmap(60, 30, Red)));
    // Nothing is drawn between the rewrite and this load, since only the load is required to
    // notice a file whose size did not change.
    ASSERT_EQ(2, client.LoadFolder(path.c_str(), "*.bmp"));
    EXPECT_EQ(Red, Draw(0, ListItemState::Normal)->At(45, 45));
}

TEST_F(FileThumbnailClientTest, NamesWhosePathWouldNotFitAreLeftOut)
{
    // A folder whose path leaves room for short names only.
    std::string deep = folder.Path();
    const std::string part(40, 'd');
    std::string relative;
    // Adds 41 characters a round while the path stays below 235, so with its final backslash it
    // has at most 235 and "short.bmp" still fits in MAX_PATH.
    while (deep.size() + part.size() + 1 < 235) {
        relative += (relative.empty() ? "" : "\\") + part;
        deep += "\\" + part;
        ASSERT_TRUE(folder.MakeFolder(relative));
    }
    deep += "\\";
    const std::string fitting = "short.bmp";
    // The padding makes the full path MAX_PATH + 4 = 264 characters whatever the length of the
    // temporary folder, because the extension comes on top.
    const std::string tooLong = std::string(MAX_PATH - deep.size(), 'x') + ".bmp";
    ASSERT_TRUE(folder.WriteBytes(relative + "\\" + fitting, SolidBitmap(4, 4, Red)));
    // The prefix lets the wide file functions go beyond MAX_PATH; the file has to be created and
    // deleted through it.
    const std::wstring longPath = L"\\\\?\\" + Widen(deep + tooLong);
    const HANDLE file = CreateFileW(longPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    CloseHandle(file);

    // The long name must be missing from the list itself, not just fail to draw, so the count is 1
    // although both files match.
    ASSERT_EQ(1, client.LoadFolder(deep.c_str(), "*.bmp"));
    EXPECT_EQ(fitting, client.GetFiles()->GetString(0));
    DeleteFileW(longPath.c_str());
}

} // namespace
