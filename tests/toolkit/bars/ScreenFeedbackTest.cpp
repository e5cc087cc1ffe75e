#include "ScreenTestKit.h"
#include "ControlHost.h"
#include "SavedScreenArea.h"
#include "XorOutline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF Blue = RGB(0, 0, 255);
// What R2_NOTMERGEPEN with a black pen makes of blue.
constexpr COLORREF InvertedBlue = RGB(255, 255, 0);

TEST(ScreenFeedback, OutlinesInvertTheirEdgesAndLeaveNoTrace)
{
    ControlHost host(100, 100, 300, 200);
    const RECT area{100, 100, 400, 300};
    const std::vector<DWORD> before = ScreenBits(area);
    {
        XorOutline outline;
        outline.Show(RECT{150, 150, 250, 220});
        EXPECT_EQ(InvertedBlue, DisplayPixel(150, 150));
        EXPECT_EQ(InvertedBlue, DisplayPixel(250, 220));
        EXPECT_EQ(InvertedBlue, DisplayPixel(200, 220));
        EXPECT_EQ(Blue, DisplayPixel(200, 180));

        // Moving it takes the old one away.
        outline.Show(RECT{160, 160, 260, 230});
        EXPECT_EQ(Blue, DisplayPixel(150, 150));
        EXPECT_EQ(InvertedBlue, DisplayPixel(160, 160));
        // Showing it again where it is changes nothing.
        outline.Show(RECT{160, 160, 260, 230});
        EXPECT_EQ(InvertedBlue, DisplayPixel(160, 160));

        XorOutline second;
        second.Show(RECT{120, 120, 140, 140});
        second.Erase();
        EXPECT_FALSE(second.IsShown());
        // The first one goes with its object.
    }
    EXPECT_EQ(before, ScreenBits(area));
}

TEST(ScreenFeedback, SavedPixelsGoBackWhateverWasDrawnMeanwhile)
{
    ControlHost host(100, 100, 300, 200);
    const RECT saved{150, 150, 200, 180};
    {
        SavedScreenArea area;
        ASSERT_TRUE(area.Save(saved));
        PaintDisplay(saved, RGB(255, 0, 0));
        area.PutBack();
        EXPECT_EQ(Blue, DisplayPixel(160, 160));
        // Still kept after a put-back: drawn over and restored again.
        PaintDisplay(saved, RGB(0, 255, 0));
        EXPECT_EQ(RGB(0, 255, 0), DisplayPixel(160, 160));
    }
    EXPECT_EQ(Blue, DisplayPixel(160, 160));
    EXPECT_EQ(Blue, DisplayPixel(199, 179));

    SavedScreenArea offScreen;
    EXPECT_FALSE(offScreen.Save(RECT{-50, -50, -10, -10}));
    EXPECT_FALSE(offScreen.IsSaved());
}

} // namespace
