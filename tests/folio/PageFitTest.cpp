/*
 * Checks the arithmetic that sizes a picture for the printed page and its preview. NaturalScale
 * gives the picture's size as fractions of the printable area, and ApplyFitChoice turns that into
 * the final scale while updating the check-box state passed to it. The remaining tests give the
 * preview and print rectangles fixed numbers. No window or printer is needed.
 */
#include "PageFit.h"

#include <gtest/gtest.h>

namespace {

// A printable area of 8 x 11 inches at 300 dpi.
constexpr PrinterPage LetterLike{2400, 3300, 300, 300};

// One row: a picture in pixels and dpi, the check boxes before the call, and the scale and check
// boxes expected after it.
struct FitCase
{
    const char* name;
    PictureSize picture;
    FitChoice before;
    float fx;
    float fy;
    FitChoice after;
};

// All five flags are bool, so two swapped arguments would still compile; keep them in the order of
// the parameters.
FitChoice Choice(bool shrinkEnabled, bool shrinkChecked, bool stretchEnabled, bool stretchChecked, bool autoShrink)
{
    return {shrinkEnabled, shrinkChecked, stretchEnabled, stretchChecked, autoShrink};
}

TEST(PageFitTest, FitChoiceDecidesScaleAndCheckBoxes)
{
    const FitChoice fresh;
    // 1200 pixels at 300 dpi are 4 of 8 inches, so fx is 0.5; 900 are 3 of 11, so fy is 0.272727.
    // Stretching divides both by the larger, giving 1 and 0.545454. The large picture is 30 by 15
    // inches, 3.75 and 1.363636, and shrinks to 1 and 0.363636 the same way.
    const FitCase cases[] = {
        {"small picture, neither", {1200, 900, 300, 300}, fresh, 0.5f, 0.272727f,
         Choice(false, false, true, false, true)},
        {"small picture, stretch", {1200, 900, 300, 300}, Choice(false, false, true, true, true), 1.0f, 0.545454f,
         Choice(false, false, true, true, true)},
        {"large picture shrinks on its own", {3000, 1500, 100, 100}, fresh, 1.0f, 0.363636f,
         Choice(true, true, false, false, false)},
        {"large picture after the user unchecked shrink", {3000, 1500, 100, 100},
         Choice(true, false, false, false, false), 3.75f, 1.363636f, Choice(true, false, false, false, false)},
        {"stretch on a picture that fills the page is unchecked", {3000, 1500, 100, 100},
         Choice(true, false, false, true, false), 3.75f, 1.363636f, Choice(true, false, false, false, false)},
        {"tall picture shrinks by its height", {600, 6600, 300, 300}, fresh, 0.125f, 1.0f,
         Choice(true, true, false, false, false)},
        {"resolution below 10 dpi counts as 10", {100, 100, 5, 5}, fresh, 1.0f, 0.727272f,
         Choice(true, true, false, false, false)},
        {"no resolution counts as 10", {100, 100, 0, 0}, fresh, 1.0f, 0.727272f,
         Choice(true, true, false, false, false)},
        {"shrunk small picture is disabled and unchecked", {1200, 900, 300, 300},
         Choice(true, true, true, false, false), 0.5f, 0.272727f, Choice(false, false, true, false, false)},
    };
    for (const FitCase& c : cases) {
        // Names the row in the message when a check in this pass fails.
        SCOPED_TRACE(c.name);
        PageScale natural;
        ASSERT_TRUE(NaturalScale(c.picture, LetterLike, natural));
        FitChoice choice = c.before;
        const PageScale scale = ApplyFitChoice(natural, choice);
        EXPECT_NEAR(scale.fx, c.fx, 1e-5f);
        EXPECT_NEAR(scale.fy, c.fy, 1e-5f);
        EXPECT_EQ(choice.shrinkEnabled, c.after.shrinkEnabled);
        EXPECT_EQ(choice.shrinkChecked, c.after.shrinkChecked);
        EXPECT_EQ(choice.stretchEnabled, c.after.stretchEnabled);
        EXPECT_EQ(choice.stretchChecked, c.after.stretchChecked);
        EXPECT_EQ(choice.autoShrink, c.after.autoShrink);
    }
}

TEST(PageFitTest, ShrinkIsCheckedOnItsOwnOnlyOnce)
{
    const PictureSize large{3000, 1500, 100, 100};
    PageScale natural;
    ASSERT_TRUE(NaturalScale(large, LetterLike, natural));
    FitChoice choice;
    ApplyFitChoice(natural, choice);
    ASSERT_TRUE(choice.shrinkChecked);
    // Stands for the user clearing the box. The first call used up autoShrink, so later calls must
    // leave it clear and keep the natural 3.75.
    choice.shrinkChecked = false;
    for (int paint = 0; paint < 3; ++paint) {
        const PageScale scale = ApplyFitChoice(natural, choice);
        EXPECT_FALSE(choice.shrinkChecked);
        EXPECT_NEAR(scale.fx, 3.75f, 1e-5f);
    }
}

TEST(PageFitTest, EmptyPictureOrPageHasNoScale)
{
    // One bad value each: width, height, horizontal and vertical resolution. A page without
    // resolution is refused, while a picture without one counts as 10 dpi.
    const PrinterPage pages[] = {{0, 3300, 300, 300}, {2400, 0, 300, 300}, {2400, 3300, 0, 300}, {2400, 3300, 300, -1}};
    PageScale scale;
    for (const PrinterPage& page : pages)
        EXPECT_FALSE(NaturalScale({100, 100, 300, 300}, page, scale));
    EXPECT_FALSE(NaturalScale({0, 100, 300, 300}, LetterLike, scale));
    EXPECT_FALSE(NaturalScale({100, 0, 300, 300}, LetterLike, scale));
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(PageFitTest, SheetTakesThePageProportions)
{
    struct Case
    {
        RECT sheet;
        float pageWidth;
        float pageHeight;
        RECT fitted;
    };
    // 400 * 800 / 1100 is 290 after truncation, and the 110 pixels left over split into 55 on each
    // side. Equal proportions keep the sheet and its origin, and an empty sheet or page side
    // returns the sheet unchanged.
    const Case cases[] = {
        {{0, 0, 400, 400}, 800, 1100, {55, 0, 345, 400}},
        {{0, 0, 400, 400}, 1100, 800, {0, 55, 400, 345}},
        {{10, 20, 410, 320}, 800, 600, {10, 20, 410, 320}},
        {{0, 0, 0, 400}, 800, 1100, {0, 0, 0, 400}},
        {{0, 0, 400, 400}, 0, 1100, {0, 0, 400, 400}},
        {{0, 0, 400, 400}, 800, 0, {0, 0, 400, 400}},
    };
    for (const Case& c : cases) {
        const RECT fitted = FitSheetToPage(c.sheet, c.pageWidth, c.pageHeight);
        EXPECT_TRUE(SameRect(fitted, c.fitted)) << fitted.left << "," << fitted.top << "," << fitted.right << ","
                                                << fitted.bottom;
    }
}

TEST(PageFitTest, DeskAndSheetLeaveRoomForTheButtons)
{
    // The desk keeps 10 pixels at the sides and bottom and 40 at the top. The sheet is inset by a
    // twentieth of the desk, truncated: 574 gives 28 and 521 gives 26.
    const RECT desk = PreviewDesk({0, 0, 594, 571});
    EXPECT_TRUE(SameRect(desk, {10, 40, 584, 561}));
    EXPECT_TRUE(SameRect(PreviewSheet(desk), {38, 66, 556, 535}));
}

TEST(PageFitTest, PreviewCentresThePictureInsideTheMargin)
{
    // The margin is a hundredth of each side: 2 of 200 and 1 of 100. Half of the clip's height is
    // 49, so the picture starts at 51 + 49 / 2 = 75.5.
    const RECT sheet{100, 50, 300, 150};
    const FloatRect clip = PreviewClip(sheet);
    EXPECT_FLOAT_EQ(clip.x, 102.0f);
    EXPECT_FLOAT_EQ(clip.y, 51.0f);
    EXPECT_FLOAT_EQ(clip.width, 196.0f);
    EXPECT_FLOAT_EQ(clip.height, 98.0f);
    const FloatRect picture = PreviewDestination(sheet, {1.0f, 0.5f});
    EXPECT_FLOAT_EQ(picture.x, 102.0f);
    EXPECT_FLOAT_EQ(picture.y, 75.5f);
    EXPECT_FLOAT_EQ(picture.width, 196.0f);
    EXPECT_FLOAT_EQ(picture.height, 49.0f);
}

TEST(PageFitTest, PrintedPictureIsCentredOnThePrintableArea)
{
    // For this page one unit of the result is nine pixels: 2400 / 9 is 266.6667 wide, half of that
    // is 133.3333, and the rest is split evenly between left and right.
    const FloatRect picture = PrintDestination(LetterLike, {0.5f, 0.25f});
    EXPECT_NEAR(picture.width, 133.3333f, 1e-3f);
    EXPECT_NEAR(picture.height, 91.6667f, 1e-3f);
    EXPECT_NEAR(picture.x, 66.6667f, 1e-3f);
    EXPECT_NEAR(picture.y, 137.5f, 1e-3f);
}

} // namespace
