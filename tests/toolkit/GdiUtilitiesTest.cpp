/*
 * Tests the drawing helpers at two levels: functions that compute steps, bands and tiles are
 * compared with tables of numbers, and functions that paint are checked by reading single pixels
 * from a canvas of known size and colour. Border tests feed in SolidBorderImages, where each image
 * has its own colour, so a pixel tells which image was drawn there. Timed functions run on a fake
 * clock put in through PlatformHooks, and its two counters are shared globals that a test sets
 * before relying on them. The global theme is shared as well, so a test that changes its colours
 * puts them back.
 */
#include "DrawContext.h"
#include "FixtureTheme.h"
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "MemoryDC.h"
#include "ObjectSelection.h"
#include "PixelCanvas.h"
#include "ScopedPlatformHooks.h"
#include "ThemeResources.h"
#include "UIWnd.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A top-level toolkit window of a given client size, destroyed with the scope.
class TestWindow : public UIWnd
{
public:
    // With a parent the window is a child, otherwise a popup. Neither style has a border or
    // caption, so the size passed to Move is also the client size that the painting code sees.
    TestWindow(int width, int height, UIWnd* parent = nullptr)
    {
        Create(parent, "test", parent ? WS_CHILD : WS_POPUP);
        Move(0, 0, width, height, 0);
    }
    ~TestWindow() override { Destroy(); }
};

void ExpectRect(const RECT& expected, const RECT& actual)
{
    EXPECT_EQ(expected.left, actual.left);
    EXPECT_EQ(expected.top, actual.top);
    EXPECT_EQ(expected.right, actual.right);
    EXPECT_EQ(expected.bottom, actual.bottom);
}

// Border images of solid colours with sizes the test chooses.
class SolidBorderImages : public BorderImageSource
{
public:
    // Sizes and colours are kept apart so that a test can take away or zero a size alone. An image
    // with a size needs a colour too, because DrawTiled looks it up with at(), which throws when
    // the key is absent.
    std::map<int, SIZE> sizes;
    std::map<int, COLORREF> colors;

    SIZE ImageSize(int image) const override
    {
        const auto found = sizes.find(image);
        // An image without an entry reports 0 x 0, which is how a test stands in for a picture the
        // theme lacks.
        return found == sizes.end() ? SIZE{0, 0} : found->second;
    }
    void DrawTiled(HDC dc, int image, const RECT& area) const override
    {
        FillSolidRect(dc, &area, colors.at(image));
    }
};

// Edge pieces are 5 thick and 30 long, and corners are 8 x 8, so the corners reach past the edges
// they cover. There are two pairs of top corners, Wp and Pn, but one pair of bottom corners.
SolidBorderImages MakeBorder()
{
    SolidBorderImages images;
    const struct
    {
        int image;
        SIZE size;
        COLORREF color;
    } parts[] = {
        {ThemeImage::WpTop, {30, 5}, RGB(255, 0, 0)},
        {ThemeImage::WpLeft, {5, 30}, RGB(0, 255, 0)},
        {ThemeImage::WpRight, {5, 30}, RGB(0, 0, 255)},
        {ThemeImage::WpBottom, {30, 5}, RGB(255, 255, 0)},
        {ThemeImage::WpLeftTop, {8, 8}, RGB(10, 10, 10)},
        {ThemeImage::WpRightTop, {8, 8}, RGB(20, 20, 20)},
        {ThemeImage::WpRightBottom, {8, 8}, RGB(30, 30, 30)},
        {ThemeImage::WpLeftBottom, {8, 8}, RGB(40, 40, 40)},
        {ThemeImage::PnLeftTop, {8, 8}, RGB(50, 50, 50)},
        {ThemeImage::PnRightTop, {8, 8}, RGB(60, 60, 60)},
    };
    for (const auto& part : parts) {
        images.sizes[part.image] = part.size;
        images.colors[part.image] = part.color;
    }
    return images;
}

// The clock's current value and the number of times it was read. Both carry over from test to
// test.
DWORD fakeTicks = 0;
int tickCalls = 0;

// Each read moves time on by one tick, so a loop waiting on the clock ends after a fixed number of
// reads, without real time passing.
DWORD AdvancingTicks()
{
    ++tickCalls;
    return ++fakeTicks;
}

} // namespace

TEST(Gradient, CountGradientSteps)
{
    struct Case
    {
        int from[3];
        int to[3];
        int steps;
    };
    // The count is the largest rise of a channel plus one: 210 to 255 rises by 45 and gives 46.
    // Falling channels add nothing, so 200 to 0 gives 1, and 100,100,100 to 50,200,50 gives 101
    // from green alone.
    const Case cases[] = {
        {{210, 210, 210}, {255, 255, 255}, 46}, {{0, 0, 0}, {2, 0, 0}, 3},       {{9, 9, 9}, {9, 9, 9}, 1},
        {{100, 100, 100}, {50, 200, 50}, 101},  {{200, 200, 200}, {0, 0, 0}, 1}, {{0, 0, 0}, {255, 255, 255}, 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.steps, CountGradientSteps(c.from[0], c.from[1], c.from[2], c.to[0], c.to[1], c.to[2]));
}

TEST(Gradient, BandsOfEachDirection)
{
    struct Case
    {
        RECT rect;
        int direction;
        std::vector<GradientBand> bands;
    };
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF dark = RGB(1, 0, 0);
    // Black to RGB(2,0,0) has 3 steps but yields 2 bands, as the end colour gets none. Three
    // directions cut the length by 3, so 30 leaves its last 10 uncovered; BottomToTop cuts by 2
    // and covers it all. In the last row the edges are 5 + 20/3 = 11 and 5 + 40/3 = 18, each
    // worked out from the start, so rounding does not add up.
    const Case cases[] = {
        {{0, 0, 10, 30}, GradientDirection::TopToBottom, {{{0, 0, 10, 10}, black}, {{0, 10, 10, 20}, dark}}},
        {{0, 0, 10, 30}, GradientDirection::BottomToTop, {{{0, 15, 10, 30}, black}, {{0, 0, 10, 15}, dark}}},
        {{0, 0, 30, 10}, GradientDirection::LeftToRight, {{{0, 0, 10, 10}, black}, {{10, 0, 20, 10}, dark}}},
        {{0, 0, 30, 10}, GradientDirection::RightToLeft, {{{20, 0, 30, 10}, black}, {{10, 0, 20, 10}, dark}}},
        {{5, 5, 25, 25}, GradientDirection::TopToBottom, {{{5, 5, 25, 11}, black}, {{5, 11, 25, 18}, dark}}},
    };
    for (const Case& c : cases) {
        const std::vector<GradientBand> bands = ComputeGradientBands(c.rect, black, RGB(2, 0, 0), c.direction);
        // An ASSERT, because the loop below indexes both vectors by the same number.
        ASSERT_EQ(c.bands.size(), bands.size()) << c.direction;
        for (size_t i = 0; i < bands.size(); ++i) {
            ExpectRect(c.bands[i].rect, bands[i].rect);
            EXPECT_EQ(c.bands[i].color, bands[i].color);
        }
    }
}

TEST(Gradient, EqualColoursFillTheWholeRectangleInEveryDirection)
{
    const RECT rect{0, 0, 40, 30};
    for (int direction = 1; direction <= 4; ++direction) {
        const std::vector<GradientBand> bands = ComputeGradientBands(rect, RGB(7, 8, 9), RGB(7, 8, 9), direction);
        // Equal colours count as one step, so leaving out the last step as in the other cases
        // would leave no band at all. Here the single band is kept and fills the rectangle.
        ASSERT_EQ(1u, bands.size());
        ExpectRect(rect, bands[0].rect);
        EXPECT_EQ(RGB(7, 8, 9), bands[0].color);
    }
}

TEST(Gradient, FallingChannelsDropToTheirEndAfterTheFirstBand)
{
    // Green rises by 100, which makes 101 steps and 100 bands. Red and blue fall, so they jump
    // from 100 to 50 at the second band while green climbs by one a band and stops at 199, one
    // short of its end.
    const std::vector<GradientBand> bands =
        ComputeGradientBands(RECT{0, 0, 10, 101}, RGB(100, 100, 100), RGB(50, 200, 50), GradientDirection::TopToBottom);
    ASSERT_EQ(100u, bands.size());
    EXPECT_EQ(RGB(100, 100, 100), bands[0].color);
    EXPECT_EQ(RGB(50, 101, 50), bands[1].color);
    EXPECT_EQ(RGB(50, 199, 50), bands.back().color);
}

TEST(Gradient, PaintsBandsAndLeavesTheLastOneUntouched)
{
    const COLORREF white = RGB(255, 255, 255);
    PixelCanvas down(10, 30, white);
    const RECT rect{0, 0, 10, 30};
    FillSteppedGradient(down.Get(), &rect, RGB(0, 0, 0), RGB(2, 0, 0), GradientDirection::TopToBottom);
    for (int y = 0; y < 30; ++y) {
        // Rows 20 to 29 belong to the end colour, which is not painted, so the canvas white shows
        // through.
        const COLORREF expected = y < 10 ? RGB(0, 0, 0) : y < 20 ? RGB(1, 0, 0) : white;
        EXPECT_EQ(expected, down.At(5, y)) << y;
    }

    PixelCanvas up(10, 30, white);
    FillSteppedGradient(up.Get(), &rect, RGB(0, 0, 0), RGB(2, 0, 0), GradientDirection::BottomToTop);
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(y < 15 ? RGB(1, 0, 0) : RGB(0, 0, 0), up.At(5, y)) << y;
}

TEST(DialogBackground, BorderTilesFollowEachOtherAndTheCornersSitOnTop)
{
    const SolidBorderImages images = MakeBorder();
    // With 0 as second argument the layout uses the Wp top corners; the painting test below passes
    // 1 and gets the Pn ones.
    const std::vector<BorderTile> tiles = LayoutDialogBorder(RECT{0, 0, 100, 70}, 0, images);
    std::map<int, std::vector<RECT>> byImage;
    for (const BorderTile& tile : tiles)
        byImage[tile.image].push_back(tile.area);

    // Whole copies of 30 x 5 and 5 x 30 pieces: the last passes the client.
    const auto expectArea = [&](int image, const RECT& area) {
        // Each image gives one tile whose area spans all its copies. Looking up a missing image
        // adds an empty entry to the map, so this check fails cleanly. A failed ASSERT leaves the
        // lambda only, and the later areas are still compared.
        ASSERT_EQ(1u, byImage[image].size()) << image;
        const RECT& got = byImage[image][0];
        EXPECT_EQ((std::vector<LONG>{area.left, area.top, area.right, area.bottom}),
                  (std::vector<LONG>{got.left, got.top, got.right, got.bottom}))
            << image;
    };
    // Four copies of 30 are needed to cover a width of 100, hence 120; three cover the height of
    // 70, hence 90. The right and bottom edges start at 100 - 5 and 70 - 5, and the corner at 100
    // - 8 and 70 - 8.
    expectArea(ThemeImage::WpTop, RECT{0, 0, 120, 5});
    expectArea(ThemeImage::WpBottom, RECT{0, 65, 120, 70});
    expectArea(ThemeImage::WpLeft, RECT{0, 0, 5, 90});
    expectArea(ThemeImage::WpRight, RECT{95, 0, 100, 90});
    expectArea(ThemeImage::WpRightBottom, RECT{92, 62, 100, 70});
    // The corners are drawn last.
    EXPECT_EQ(ThemeImage::WpLeftBottom, tiles.back().image);
    EXPECT_EQ(0u, byImage.count(ThemeImage::PnLeftTop));
}

TEST(DialogBackground, AnEmptyImageIsNotTiled)
{
    SolidBorderImages images = MakeBorder();
    // A piece with no extent along its edge would never get to the far side, however many copies
    // were laid. One zero side is enough to leave an image out, and erasing the entry makes both
    // sides zero.
    images.sizes[ThemeImage::WpTop] = SIZE{0, 5};
    images.sizes[ThemeImage::WpLeft] = SIZE{5, 0};
    images.sizes.erase(ThemeImage::WpLeftTop);
    const std::vector<BorderTile> tiles = LayoutDialogBorder(RECT{0, 0, 100, 70}, 0, images);
    for (const BorderTile& tile : tiles) {
        EXPECT_NE(ThemeImage::WpTop, tile.image);
        EXPECT_NE(ThemeImage::WpLeft, tile.image);
        EXPECT_NE(ThemeImage::WpLeftTop, tile.image);
    }
    EXPECT_FALSE(tiles.empty());
    // Nothing at all in the theme: only fill and grid, and no hang.
    EXPECT_TRUE(LayoutDialogBorder(RECT{0, 0, 100, 70}, 1, SolidBorderImages()).empty());
}

TEST(DialogBackground, PaintsFillBorderAndDottedGrid)
{
    // The theme is global, so its colours are saved here and restored at the end. The test uses
    // EXPECT throughout: an ASSERT in between could return early and leave later tests with these
    // colours.
    const COLORREF back = theme.drawParentBack;
    const COLORREF line = theme.drawParentLine;
    theme.drawParentBack = RGB(240, 240, 240);
    theme.drawParentLine = RGB(0, 0, 128);

    TestWindow window(100, 70);
    PixelCanvas canvas(100, 70, RGB(255, 255, 255));
    DrawContext context(canvas.Get());
    const SolidBorderImages images = MakeBorder();
    PaintDialogBackground(&window, &context, 1, &images);

    EXPECT_EQ(RGB(240, 240, 240), canvas.At(50, 30));
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(50, 2));
    EXPECT_EQ(RGB(0, 255, 0), canvas.At(2, 30));
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(97, 30));
    EXPECT_EQ(RGB(255, 255, 0), canvas.At(50, 67));
    // Argument 1 selects the Pn top corners, while the bottom corners are the same Wp images as
    // with 0. All four are sampled where an edge also lies, which shows that they are drawn over
    // it.
    EXPECT_EQ(RGB(50, 50, 50), canvas.At(1, 1));
    EXPECT_EQ(RGB(60, 60, 60), canvas.At(98, 1));
    EXPECT_EQ(RGB(30, 30, 30), canvas.At(98, 68));
    EXPECT_EQ(RGB(40, 40, 40), canvas.At(1, 68));

    // Every third point of a line, starting with the fourth, is painted.
    int dots = 0;
    // Rows 9 to 59 of column 21 lie clear of the top and bottom edges. Painted rows are 10, 13 and
    // so on to 58, which makes 17 dots.
    for (int y = 9; y < 60; ++y) {
        const bool painted = canvas.At(21, y) == RGB(0, 0, 128);
        EXPECT_EQ((y - 1) % 3 == 0, painted) << y;
        dots += painted;
    }
    EXPECT_EQ(17, dots);
    // Rows 21 and 41 carry horizontal grid lines with the same spacing of dots: 10 and 13 are
    // painted, 11 is a gap. The point 30,30 is on no line and keeps the fill.
    EXPECT_EQ(RGB(0, 0, 128), canvas.At(10, 21));
    EXPECT_EQ(RGB(240, 240, 240), canvas.At(11, 21));
    EXPECT_EQ(RGB(0, 0, 128), canvas.At(13, 41));
    EXPECT_EQ(RGB(240, 240, 240), canvas.At(30, 30));

    theme.drawParentBack = back;
    theme.drawParentLine = line;
}

TEST(DialogBackground, AnEmptyThemeStillPaintsFillAndGrid)
{
    TestWindow window(60, 50);
    PixelCanvas canvas(60, 50, RGB(1, 2, 3));
    DrawContext context(canvas.Get());
    PaintDialogBackground(&window, &context, 0, nullptr);
    EXPECT_EQ(theme.drawParentBack, canvas.At(0, 0));
    EXPECT_EQ(theme.drawParentBack, canvas.At(59, 49));
}

TEST(DialogBackground, WithoutASourceTheThemesBorderImagesAreDrawn)
{
    FixtureTheme fixture;
    // The bitmaps must be on disk before Load reads the theme. The green Wp corner is there to be
    // passed over, since argument 1 should pick the blue Pn one.
    ASSERT_TRUE(fixture.WriteSolidBitmap("wp_top.bmp", 10, 3, RGB(255, 0, 0)));
    ASSERT_TRUE(fixture.WriteSolidBitmap("pn_left_top.bmp", 4, 4, RGB(0, 0, 255)));
    ASSERT_TRUE(fixture.WriteSolidBitmap("wp_left_top.bmp", 4, 4, RGB(0, 255, 0)));
    fixture.Load();
    TestWindow window(60, 50);
    PixelCanvas canvas(60, 50, RGB(1, 2, 3));
    DrawContext context(canvas.Get());
    PaintDialogBackground(&window, &context, 1, nullptr);
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(30, 1));
    // Copies 10 wide reach the last column, 59, and fill all three rows of the bitmap. No bottom
    // image was written, so row 49 shows the plain fill.
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(59, 2));
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(1, 1));
    EXPECT_EQ(theme.drawParentBack, canvas.At(30, 49));
}

TEST(RollAnimation, StepsAreAFifteenthOfTheHeightAtLeastFive)
{
    struct Case
    {
        int top;
        int bottom;
        int step;
        int outlines;
    };
    // A height of 300 gives 300/15 = 20 and 15 outlines. For 60 the fifteenth is 4 and is raised
    // to 5, giving 12. A remainder takes one more outline, so 76 needs 16 and 7 needs 2. Empty or
    // inverted ranges keep the step of 5 but draw none.
    const Case cases[] = {
        {0, 60, 5, 12}, {100, 400, 20, 15}, {0, 7, 5, 2}, {0, 76, 5, 16}, {10, 10, 5, 0}, {10, 5, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.step, RollStepSize(c.top, c.bottom)) << c.top << ".." << c.bottom;
        EXPECT_EQ(c.outlines, CountRollSteps(c.top, c.bottom)) << c.top << ".." << c.bottom;
    }
}

TEST(RollAnimation, LeavesTheScreenAsItWasAndWaitsOnTheClock)
{
    ScopedPlatformHooks hooks;
    PlatformHooks::tickCount = AdvancingTicks;
    // Encloses both animations below with a margin, so an outline left behind by either one
    // changes the second capture.
    const RECT area{100, 100, 200, 220};
    GdiBitmap before(CaptureScreenRect(&area));
    ASSERT_TRUE(before);

    // Reset here so that the count covers the downward roll alone. Its height of 60 gives the 12
    // outlines.
    tickCalls = 0;
    RollDownAnimation(110, 110, 190, 170, RGB(255, 0, 0));
    // Each of the 12 outlines waited on the clock.
    EXPECT_GE(tickCalls, 12);
    RollUpAnimation(110, 110, 190, 210, RGB(0, 255, 0));

    GdiBitmap after(CaptureScreenRect(&area));
    ASSERT_TRUE(after);
    // Room for 100 x 120 pixels at four bytes each, the size of the captured area.
    std::vector<DWORD> first(100 * 120), second(100 * 120);
    GetBitmapBits(before.Get(), static_cast<LONG>(first.size() * 4), first.data());
    GetBitmapBits(after.Get(), static_cast<LONG>(second.size() * 4), second.data());
    EXPECT_EQ(first, second);
}

TEST(ScreenCapture, IsClippedToTheScreen)
{
    const RECT empty{10, 10, 10, 40};
    EXPECT_EQ(nullptr, CaptureScreenRect(&empty));

    // Only the part on the screen is kept: -10 to 30 becomes 30 wide and -20 to 40 becomes 40
    // high. On the right, 5 of the 55 columns remain.
    const RECT overLeft{-10, -20, 30, 40};
    GdiBitmap captured(CaptureScreenRect(&overLeft));
    ASSERT_TRUE(captured);
    BITMAP info{};
    GetObjectA(captured.Get(), sizeof(info), &info);
    EXPECT_EQ(30, info.bmWidth);
    EXPECT_EQ(40, info.bmHeight);

    const int width = GetSystemMetrics(SM_CXSCREEN);
    const RECT overRight{width - 5, 0, width + 50, 10};
    captured.Reset(CaptureScreenRect(&overRight));
    ASSERT_TRUE(captured);
    GetObjectA(captured.Get(), sizeof(info), &info);
    EXPECT_EQ(5, info.bmWidth);
}

TEST(Bitmaps, StretchAndReplaceColours)
{
    PixelCanvas source(2, 2, RGB(0, 0, 0));
    const RECT topRight{1, 0, 2, 1};
    FillSolidRect(source.Get(), &topRight, RGB(200, 0, 0));
    GdiBitmap bitmap(CreateCompatibleBitmap(source.Get(), 2, 2));
    {
        // The inner block ends the selection before the bitmap is used again, because GDI lets a
        // bitmap be selected into only one device context at a time.
        MemoryDC copy(source.Get());
        ObjectSelection selection(copy.Get(), bitmap.Get());
        BitBlt(copy.Get(), 0, 0, 2, 2, source.Get(), 0, 0, SRCCOPY);
    }

    // Replacing a colour by itself counts as success. The next call turns the three black pixels
    // green and must leave the red one alone.
    EXPECT_TRUE(ReplaceBitmapColor(bitmap.Get(), RGB(5, 5, 5), RGB(5, 5, 5)));
    EXPECT_TRUE(ReplaceBitmapColor(bitmap.Get(), RGB(0, 0, 0), RGB(0, 90, 0)));

    PixelCanvas target(20, 20, RGB(255, 255, 255));
    const RECT destination{0, 0, 20, 20};
    // Each of the four source pixels becomes a block of about 10 x 10, so the sampled points lie
    // well inside a block, away from its borders.
    StretchBitmap(target.Get(), bitmap.Get(), &destination);
    EXPECT_EQ(RGB(0, 90, 0), target.At(3, 3));
    EXPECT_EQ(RGB(200, 0, 0), target.At(15, 3));
    EXPECT_EQ(RGB(0, 90, 0), target.At(15, 15));
}

TEST(Lines, DottedLinesLeaveGapsAndFramesSurroundTheChild)
{
    PixelCanvas canvas(60, 10, RGB(255, 255, 255));
    DrawDottedLine(canvas.Get(), 0, 5, 60, 5, RGB(0, 0, 0), 0);
    int painted = 0;
    for (int x = 0; x < 60; ++x)
        painted += canvas.At(x, 5) == RGB(0, 0, 0);
    // The exact dot pattern is left open: the bounds only rule out a solid line and an almost
    // empty one.
    EXPECT_GT(painted, 10);
    EXPECT_LT(painted, 50);

    TestWindow parent(80, 80);
    // Declared after its parent, so it is destroyed first.
    TestWindow child(20, 20, &parent);
    // The child covers 30 to 49 both ways. A frame of width 2 lies outside it, in columns 28 and
    // 29 on the left and rows 50 and 51 below, and must not touch column 30.
    child.Move(30, 30, 20, 20, 0);
    PixelCanvas frames(80, 80, RGB(255, 255, 255));
    DrawContext context(frames.Get());
    FrameChildWindow(&context, &parent, &child, RGB(0, 0, 200), 2);
    EXPECT_EQ(RGB(0, 0, 200), frames.At(29, 40));
    EXPECT_EQ(RGB(0, 0, 200), frames.At(28, 40));
    EXPECT_EQ(RGB(255, 255, 255), frames.At(27, 40));
    EXPECT_EQ(RGB(255, 255, 255), frames.At(30, 40));
    EXPECT_EQ(RGB(0, 0, 200), frames.At(40, 51));
}

TEST(Text, MeasuresWithTheFontAndReportsFailures)
{
    GdiFont font(CreateUIFont("DejaVu Sans", -12, FW_NORMAL));
    ASSERT_TRUE(font);
    // Loose bounds, since exact measures depend on the font that the system supplies.
    EXPECT_GT(GetFontLineHeight(font.Get()), 10);
    const int narrow = GetTextWidth(font.Get(), "ii");
    const int wide = GetTextWidth(font.Get(), "iiiiii");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow);

    int width = -1;
    int height = -1;
    // On failure the output values are left as they were, while GetTextWidthDC, which has no
    // separate result, reports 0.
    EXPECT_FALSE(GetTextExtentDC(nullptr, "text", 4, &width, &height));
    EXPECT_EQ(-1, width);
    EXPECT_EQ(-1, height);
    EXPECT_EQ(0, GetTextWidthDC(nullptr, "text", 4));
}

TEST(Ticks, BusyWaitRunsOnTheClockHook)
{
    ScopedPlatformHooks hooks;
    PlatformHooks::tickCount = AdvancingTicks;
    fakeTicks = 1000;
    EXPECT_EQ(1001u, GetTicks());
    tickCalls = 0;
    BusyWait(25);
    // The first read sets the start at 1002, and 25 more bring the clock to 1027, where 25 ticks
    // have passed. That makes 26 reads.
    EXPECT_EQ(26, tickCalls);
}
