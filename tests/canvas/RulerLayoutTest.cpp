/*
 * Checks how a ruler picks the spacing of its labels and where it puts them. ChooseRulerStep turns
 * a wanted span into a round step, LayoutRulers adds the first label, its offset from the client's
 * edge and the count for each axis, and FormatRulerLabel writes a value as text. The layout tests
 * start from PixelView and change the few fields they need. Bad zooms, resolutions and sizes must
 * still end in counts that a drawing loop can run through.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RulerLayout.h"

namespace {

// Nearest is meant by ratio, not by difference. 100 / 0.3 is 333.3, which lies 133 from 200 and
// 167 from 500, yet 500 wins because 500 / 333.3 = 1.5 is less than 333.3 / 200 = 1.67. Steps that
// begin with 5 get five subdivisions, those that begin with 1 or 2 get ten.
TEST(RulerLayoutTest, ChoosesTheNearestStep)
{
    struct Case {
        double span;
        double step;
        int32_t subdivisions;
    };
    const Case cases[] = {
        {100.0, 100.0, 10},      // pixels at zoom 1
        {50.0, 50.0, 5},         // pixels at zoom 2
        {100.0 / 0.3, 500.0, 5}, // pixels at zoom 0.3
        {12.5, 10.0, 10},        // pixels at zoom 8
        {800.0, 1000.0, 10},     // pixels at zoom 0.125
        {1.0 / 3.0, 0.5, 5},     // inches at 300 dpi
        {0.8466666, 1.0, 10},    // centimetres at 300 dpi
        {8.4666666, 10.0, 10},   // millimetres at 300 dpi
        {1.6, 2.0, 10},
        {3.0, 2.0, 10},
        {4.0, 5.0, 5},
        {0.02, 0.02, 10},
    };
    for (const Case& c : cases) {
        const RulerStep step = ChooseRulerStep(c.span);
        // The tolerance is relative because the steps run from 0.02 to 1000.
        EXPECT_NEAR(step.step, c.step, c.step * 1e-12) << c.span;
        EXPECT_EQ(step.subdivisions, c.subdivisions) << c.span;
    }
}

TEST(RulerLayoutTest, SpansThatCannotBeMeasuredGiveNoStep)
{
    const double spans[] = {0.0, -5.0, std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (double span : spans) {
        const RulerStep step = ChooseRulerStep(span);
        // A step of 0 stands for no ruler, so a caller has to test for it before dividing by it.
        EXPECT_EQ(step.step, 0.0) << span;
        EXPECT_EQ(step.subdivisions, 0) << span;
    }
}

// The unit and the resolution keep RulerView's defaults. The tests rely on these being pixels and
// 300 dpi: half an inch is expected to cover 150 screen pixels.
RulerView PixelView(float zoom, int32_t scrollX, int32_t scrollY)
{
    RulerView view;
    view.zoom = zoom;
    view.scrollX = scrollX;
    view.scrollY = scrollY;
    view.clientWidth = 1000;
    view.clientHeight = 700;
    return view;
}

// Counts are rounded up. At zoom 2 and scroll 130 the first multiple of 50 is 150, its offset is
// (150 - 130) * 2 = 40, and (1000 - 40) / 100 = 9.6 gives 10 labels.
TEST(RulerLayoutTest, LaysOutLabelsInEachUnit)
{
    struct Case {
        LengthUnit unit;
        float zoom;
        int32_t scrollX, scrollY;
        double step;
        int32_t subdivisions;
        double stepScreen, firstX, offsetX, firstY, offsetY;
        int32_t countX, countY;
    };
    const Case cases[] = {
        {LengthUnit::Pixels, 1.0f, 0, 0, 100.0, 10, 100.0, 0.0, 0.0, 0.0, 0.0, 10, 7},
        // Scrolled to 130, 250 at zoom 2: labels every 50 from 150 and 250.
        {LengthUnit::Pixels, 2.0f, 130, 250, 50.0, 5, 100.0, 150.0, 40.0, 250.0, 0.0, 10, 7},
        {LengthUnit::Pixels, 0.3f, 0, 0, 500.0, 5, 150.0, 0.0, 0.0, 0.0, 0.0, 7, 5},
        // Half inches at 300 dpi, scrolled by a quarter inch.
        {LengthUnit::Inches, 1.0f, 75, 0, 0.5, 5, 150.0, 0.5, 75.0, 0.0, 0.0, 7, 5},
        // Centimetres at 300 dpi: one centimetre is 118.11 pixels.
        {LengthUnit::Centimeters, 1.0f, 0, 0, 1.0, 10, 118.110, 0.0, 0.0, 0.0, 0.0, 9, 6},
        {LengthUnit::Millimeters, 0.5f, 0, 0, 20.0, 10, 118.110, 0.0, 0.0, 0.0, 0.0, 9, 6},
    };
    for (const Case& c : cases) {
        RulerView view = PixelView(c.zoom, c.scrollX, c.scrollY);
        view.unit = c.unit;
        const RulerLayout layout = LayoutRulers(view);
        SCOPED_TRACE(testing::Message() << "unit " << static_cast<int>(c.unit) << " zoom " << c.zoom);
        EXPECT_NEAR(layout.step.step, c.step, 1e-9);
        EXPECT_EQ(layout.step.subdivisions, c.subdivisions);
        // Looser than the other checks because the table rounds 118.1102 to 118.110.
        EXPECT_NEAR(layout.stepScreen, c.stepScreen, 1e-3);
        EXPECT_NEAR(layout.firstX, c.firstX, 1e-9);
        EXPECT_NEAR(layout.offsetX, c.offsetX, 1e-6);
        EXPECT_NEAR(layout.firstY, c.firstY, 1e-9);
        EXPECT_NEAR(layout.offsetY, c.offsetY, 1e-6);
        EXPECT_EQ(layout.countX, c.countX);
        EXPECT_EQ(layout.countY, c.countY);
    }
}

// The step decides the decimals, not the value: a whole step prints none and a fractional one
// prints two, so 0.5 at step 0.5 reads 0.50.
TEST(RulerLayoutTest, WholeStepsGiveWholeLabels)
{
    struct Case {
        double value;
        double step;
        const char* text;
    };
    const Case cases[] = {{0.0, 100.0, "0"}, {300.0, 100.0, "300"}, {20.0, 2.0, "20"}, {-50.0, 50.0, "-50"},
                          {0.25, 0.05, "0.25"}, {0.5, 0.5, "0.50"}, {1.5, 0.5, "1.50"}};
    for (const Case& c : cases) {
        char label[16];
        FormatRulerLabel(label, sizeof(label), c.value, c.step);
        EXPECT_STREQ(label, c.text);
    }
    // Four chars hold three digits and the terminator, so the label is cut there instead of
    // running past the buffer.
    char small[4];
    FormatRulerLabel(small, sizeof(small), 123456.0, 1000.0);
    EXPECT_STREQ(small, "123");
}

TEST(RulerLayoutTest, ViewsThatCannotBeMeasuredDrawNoLabels)
{
    const float zooms[] = {0.0f, -1.0f, std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()};
    for (float zoom : zooms) {
        const RulerLayout layout = LayoutRulers(PixelView(zoom, 0, 0));
        EXPECT_EQ(layout.countX, 0) << zoom;
        EXPECT_EQ(layout.countY, 0) << zoom;
    }
    // 1e-300 and 1e300 are positive and finite, so they pass a plain check for bad values but can
    // still overflow or vanish in the arithmetic that follows.
    const double resolutions[] = {0.0, -72.0, std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(), 1e-300, 1e300};
    for (LengthUnit unit : {LengthUnit::Inches, LengthUnit::Centimeters, LengthUnit::Millimeters}) {
        for (double dpi : resolutions) {
            RulerView view = PixelView(1.0f, 0, 0);
            view.unit = unit;
            view.resolution = dpi;
            const RulerLayout layout = LayoutRulers(view);
            SCOPED_TRACE(dpi);
            // Either nothing or labels at least the minimum apart: the
            // drawing loop stays within the client.
            EXPECT_LE(layout.countX, view.clientWidth / MinRulerStepScreen + 1);
            EXPECT_LE(layout.countY, view.clientHeight / MinRulerStepScreen + 1);
            if (layout.countX > 0) {
                EXPECT_GE(layout.stepScreen, MinRulerStepScreen);
            }
        }
    }
}

TEST(RulerLayoutTest, ExtremeScrollsAndClientsStayBounded)
{
    // The first multiple of 10 after a scroll of 2147483647 is 2147483650, which no int32_t can
    // hold, so label values have to stay in double. Its offset is 3 * 8 = 24, within one step of
    // 80 screen pixels.
    RulerView view = PixelView(8.0f, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min());
    view.clientWidth = std::numeric_limits<int32_t>::max();
    view.clientHeight = -5;
    const RulerLayout layout = LayoutRulers(view);
    EXPECT_EQ(layout.step.step, 10.0);
    // The offset of 24 does not change the count here: 2147483647 / 80 and 2147483623 / 80 both
    // round up to 26843546.
    EXPECT_EQ(layout.countX, static_cast<int32_t>(std::ceil(view.clientWidth / layout.stepScreen)));
    EXPECT_EQ(layout.countY, 0);
    EXPECT_GE(layout.offsetX, 0.0);
    EXPECT_LT(layout.offsetX, layout.stepScreen);
}

}  // namespace
