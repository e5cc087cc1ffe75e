#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "DrawContext.h"
#include "GdiUtilities.h"
#include "PixelCanvas.h"
#include "RulerDrawing.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);

std::vector<RulerTick> TicksOf(const RulerLayout& layout, int32_t depth)
{
    std::vector<RulerTick> ticks;
    ForEachRulerTick(layout.step, layout.stepScreen, layout.offsetX, layout.firstX, layout.countX, depth,
                     [&ticks](const RulerTick& tick) { ticks.push_back(tick); });
    return ticks;
}

RulerView PixelView(float zoom, int32_t clientWidth)
{
    RulerView view;
    view.zoom = zoom;
    view.clientWidth = clientWidth;
    view.clientHeight = 300;
    return view;
}

TEST(RulerDrawingTest, TicksOfTenAndFiveSubdivisions)
{
    // Step 100 in ten parts: label, then the nine ticks before it.
    const std::vector<RulerTick> tens = TicksOf(LayoutRulers(PixelView(1.0f, 200)), 20);
    ASSERT_EQ(tens.size(), 3u * 10u - 1u);
    EXPECT_TRUE(tens[0].labelled);
    EXPECT_EQ(tens[0].position, 0);
    EXPECT_EQ(tens[0].length, 19);
    EXPECT_EQ(tens[1].position, -10);  // before the first label, off the ruler
    EXPECT_EQ(tens[5].position, -50);
    EXPECT_EQ(tens[5].length, 12);     // the middle tick
    EXPECT_EQ(tens[6].length, 9);
    EXPECT_TRUE(tens[10].labelled);
    EXPECT_EQ(tens[10].position, 100);
    EXPECT_EQ(tens[10].value, 100.0);
    // The last step has its subdivisions but no label.
    EXPECT_FALSE(tens.back().labelled);
    EXPECT_EQ(tens.back().position, 110);

    // Step 50 at zoom 2 in five parts of 20 screen pixels, none longer.
    const std::vector<RulerTick> fives = TicksOf(LayoutRulers(PixelView(2.0f, 100)), 20);
    ASSERT_EQ(fives.size(), 2u * 5u - 1u);
    EXPECT_EQ(fives[4].position, -80);
    EXPECT_EQ(fives[5].position, 80);
    for (const RulerTick& tick : fives) {
        if (!tick.labelled) {
            EXPECT_EQ(tick.length, 9);
        }
    }
}

TEST(RulerDrawingTest, UnmeasurableViewHasNoLabels)
{
    const std::vector<RulerTick> none =
        TicksOf(LayoutRulers(PixelView(std::numeric_limits<float>::quiet_NaN(), 1000)), 20);
    EXPECT_TRUE(none.empty());
}

class RulerCanvas : public testing::Test {
protected:
    void Draw(const RulerView& view)
    {
        DrawContext dc(canvas.Get());
        DrawRulers(dc, view, leftRuler, topRuler, 30, 20, font);
    }

    PixelCanvas canvas{400, 300, White};
    RECT leftRuler{0, 20, 30, 300};
    RECT topRuler{30, 0, 400, 20};
    LOGFONTA font = MakeUIFontRecord("Liberation Sans", -11, FW_NORMAL);
};

TEST_F(RulerCanvas, DrawsTicksAndLabels)
{
    const int oldMode = SetBkMode(canvas.Get(), OPAQUE);
    const COLORREF oldColor = SetTextColor(canvas.Get(), RGB(0, 0, 255));
    Draw(PixelView(1.0f, 370));

    // Top ruler: the label tick at 0 reaches up to y 2, the one at 50 up to
    // y 9 and those between up to y 12 (lines stop before their end).
    EXPECT_EQ(canvas.At(30, 19), RulerTickColor);
    EXPECT_EQ(canvas.At(30, 2), RulerTickColor);
    EXPECT_EQ(canvas.At(130, 5), RulerTickColor);
    EXPECT_EQ(canvas.At(80, 9), RulerTickColor);
    EXPECT_EQ(canvas.At(80, 8), White);
    EXPECT_EQ(canvas.At(40, 12), RulerTickColor);
    EXPECT_EQ(canvas.At(40, 11), White);
    EXPECT_EQ(canvas.At(45, 15), White);  // between ticks
    // Left ruler, 30 wide: ticks run in from its right edge.
    EXPECT_EQ(canvas.At(29, 20), RulerTickColor);
    EXPECT_EQ(canvas.At(2, 120), RulerTickColor);
    EXPECT_EQ(canvas.At(17, 30), RulerTickColor);
    EXPECT_EQ(canvas.At(16, 30), White);

    // Labels in black: "100" beside its tick, and upward on the left ruler.
    bool topLabel = false;
    for (int x = 133; x < 160; ++x)
        for (int y = 0; y < 14; ++y)
            topLabel = topLabel || canvas.At(x, y) == RGB(0, 0, 0);
    EXPECT_TRUE(topLabel);
    bool leftLabel = false;
    for (int x = 0; x < 16; ++x)
        for (int y = 125; y < 160; ++y)
            leftLabel = leftLabel || canvas.At(x, y) == RGB(0, 0, 0);
    EXPECT_TRUE(leftLabel);

    EXPECT_EQ(GetBkMode(canvas.Get()), OPAQUE);
    EXPECT_EQ(GetTextColor(canvas.Get()), RGB(0, 0, 255));
    SetTextColor(canvas.Get(), oldColor);
    SetBkMode(canvas.Get(), oldMode);
}

TEST_F(RulerCanvas, UnmeasurableViewDrawsNothing)
{
    RulerView view = PixelView(1.0f, 370);
    view.unit = LengthUnit::Millimeters;
    view.resolution = 0.0;
    Draw(view);
    EXPECT_EQ(canvas.CountAllBut(White), 0);
}

}  // namespace
