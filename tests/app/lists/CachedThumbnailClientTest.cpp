/*
 * Loads a folder of small JPEG files into the thumbnail client and checks the names it keeps, the
 * pixels it draws and the progress panel it paints while loading. Each test starts with the
 * fixture's own temporary folder and an empty client, and has to call Load before it draws.
 * Pictures are decoded during the load, so drawing no longer depends on the files.
 */
#include "CachedThumbnailClient.h"

#include <gtest/gtest.h>

#include "DrawContext.h"
#include "PixelCanvas.h"
#include "ThumbnailPictures.h"

namespace {

constexpr COLORREF Red = RGB(220, 30, 30);
constexpr COLORREF Blue = RGB(30, 60, 220);
constexpr COLORREF White = RGB(255, 255, 255);
// A COLORREF keeps blue in its high byte, so this is red 0, green 0x9E, blue 0xFF; the panel
// colours of the progress test read the same way.
constexpr COLORREF CardFrame = 0xFF9E00;
constexpr COLORREF Paper = RGB(10, 20, 30);
constexpr int Side = 150;

class CachedThumbnailClientTest : public testing::Test
{
protected:
    // These are EXPECT checks because the ASSERT macros return from the function, which a
    // constructor does not allow. broken.jpg matches the pattern but cannot be decoded, while
    // notes.txt does not match at all.
    CachedThumbnailClientTest()
    {
        EXPECT_TRUE(WriteJpeg(folder.PathOf("b red.jpg"), 50, 50, Red));
        EXPECT_TRUE(WriteJpeg(folder.PathOf("A blue.jpg"), 300, 100, Blue));
        EXPECT_TRUE(folder.WriteBytes("broken.jpg", "not a picture"));
        EXPECT_TRUE(folder.WriteBytes("notes.txt", "not matched"));
        client.margin = 1;
    }

    bool Load(DrawContext* context, bool forceProgress)
    {
        const std::string path = folder.Path() + "\\";
        return client.LoadFolder(path.c_str(), "*.jpg", context, progress, forceProgress);
    }

    // The item drawn alone into a fresh cell.
    void Draw(PixelCanvas& canvas, int index, ListItemState state)
    {
        // Paper left after drawing marks what the item did not paint; the hover check relies on
        // this.
        canvas.Fill(Paper);
        DrawContext context(canvas.Get());
        const RECT cell{0, 0, Side, Side};
        client.DrawItem(&context, &cell, index, state);
    }

    // Whether the colour appears in row y between x0 and x1 (a pen's pixels
    // lie to either side of its line).
    static bool RowHas(const PixelCanvas& canvas, int y, int x0, int x1, COLORREF color)
    {
        for (int x = x0; x <= x1; ++x)
            if (canvas.At(x, y) == color)
                return true;
        return false;
    }

    const ThumbnailProgressArea progress{{0, 0, 200, 50}, {0, 25, 200, 50}, {20, 23, 180, 27}};
    TempFolder folder;
    CachedThumbnailClient client;
};

TEST_F(CachedThumbnailClientTest, LoadsThePicturesOnceInNameOrderAndSkipsWhatIsNoPicture)
{
    ASSERT_TRUE(Load(nullptr, false));
    ASSERT_EQ(2, client.GetCount());
    EXPECT_STREQ("A blue.jpg", client.GetItemName(0));
    EXPECT_STREQ("b red.jpg", client.GetItemName(1));
    EXPECT_EQ(nullptr, client.GetItemName(2));
    EXPECT_EQ(nullptr, client.GetItemName(-1));

    // Another folder that cannot be listed leaves nothing of the last one.
    const std::string missing = folder.PathOf("missing") + "\\";
    EXPECT_FALSE(client.LoadFolder(missing.c_str(), "*.jpg", nullptr, progress, false));
    EXPECT_EQ(0, client.GetCount());
}

TEST_F(CachedThumbnailClientTest, DrawsTheKeptPictureFittedOnAFramedCard)
{
    ASSERT_TRUE(Load(nullptr, false));
    // Drawing uses the bitmaps made at loading, not the files.
    ASSERT_TRUE(DeleteFileA(folder.PathOf("b red.jpg").c_str()));
    PixelCanvas canvas(Side, Side, Paper);

    Draw(canvas, 1, ListItemState::Normal);
    // A 50 x 50 picture in the 150 x 150 cell starts at 75 - 25 = 50, so 51 lies just inside it
    // and 48 on the card.
    EXPECT_PRED2(IsNear, Red, canvas.At(75, 75)) << "the small picture at its natural size, centred";
    EXPECT_PRED2(IsNear, Red, canvas.At(51, 51));
    EXPECT_EQ(White, canvas.At(48, 75)) << "the card around it";
    EXPECT_TRUE(RowHas(canvas, 75, 3, 7, CardFrame)) << "the card's frame";
    EXPECT_EQ(Paper, canvas.At(2, 75)) << "outside the card";

    Draw(canvas, 0, ListItemState::Normal);
    // 300 x 100 shrinks to about 149 x 50 with the margin of 1, so it covers x = 3 and y = 54, but
    // not y = 45.
    EXPECT_PRED2(IsNear, Blue, canvas.At(3, 75)) << "the wide picture fills the cell's width";
    EXPECT_PRED2(IsNear, Blue, canvas.At(75, 54));
    EXPECT_EQ(White, canvas.At(75, 45)) << "above it, the card";

    Draw(canvas, 1, ListItemState::Selected);
    // A point of the white card left of the picture, so a red value below 255 comes from the
    // selection.
    const COLORREF veiled = canvas.At(30, 75);
    EXPECT_LT(GetRValue(veiled), 250) << "the selection darkens the card";
    EXPECT_GT(GetRValue(veiled), 220);
    EXPECT_TRUE(RowHas(canvas, 75, 3, 7, CardFrame));

    for (ListItemState state : {ListItemState::Hover, ListItemState::Unhover}) {
        Draw(canvas, 1, state);
        EXPECT_EQ(0, canvas.CountAllBut(Paper)) << "hovering leaves the card as it was drawn";
    }
}

TEST_F(CachedThumbnailClientTest, AFastLoadShowsNoProgressUnlessItIsForced)
{
    struct Case
    {
        bool forced;
        COLORREF panel, lowerHalf, bar;
    };
    const Case cases[] = {
        {false, Paper, Paper, Paper},
        {true, 0xF69754, 0xE78845, White},
    };
    PixelCanvas canvas(200, 50, Paper);
    for (const Case& c : cases) {
        canvas.Fill(Paper);
        DrawContext context(canvas.Get());
        ASSERT_TRUE(Load(&context, c.forced));
        EXPECT_EQ(c.panel, canvas.At(100, 8)) << c.forced;
        EXPECT_EQ(c.lowerHalf, canvas.At(100, 40)) << c.forced;
        // Every file counted, loaded or not: the bar ends full.
        EXPECT_EQ(c.bar, canvas.At(21, 25)) << c.forced;
        // The bar's inside runs from x = 20 to 180, so both ends are probed. Three files match the
        // pattern, and broken.jpg has to count too or the right end would stay unfilled.
        EXPECT_EQ(c.bar, canvas.At(178, 25)) << c.forced;
        EXPECT_EQ(c.bar, canvas.At(100, 21)) << "its frame, " << c.forced;
    }
}

} // namespace
