/*
 * Pins down the zoom arithmetic of a canvas with plain numbers and no window. Stepping, fitting,
 * scroll bar layout and point conversion are called as free functions, so nothing carries over
 * between tests. Most tests are tables of inputs and expected results. The parts meet where a
 * fitted zoom, which may lie off the ladder, is passed on to a step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "CanvasZoom.h"

namespace {

// Feeds each result into the next step; the start value itself is not recorded.
std::vector<float> Steps(float start, float (*step)(float), int count)
{
    std::vector<float> zooms;
    float zoom = start;
    for (int i = 0; i < count; ++i) {
        zoom = step(zoom);
        zooms.push_back(zoom);
    }
    return zooms;
}

TEST(CanvasZoomTest, LadderStepsInAndOutFromActualSize)
{
    // The sixth step reaches the end of the ladder and the seventh must stay there. Exact
    // comparison works because every rung is a binary fraction.
    EXPECT_EQ(Steps(1.0f, CanvasZoom::StepIn, 7), (std::vector<float>{1.5f, 2, 3, 4, 6, 8, 8}));
    EXPECT_EQ(Steps(1.0f, CanvasZoom::StepOut, 7),
              (std::vector<float>{0.75f, 0.5f, 0.375f, 0.25f, 0.1875f, 0.125f, 0.125f}));
}

TEST(CanvasZoomTest, StepsFromOffTheLadderLandOnIt)
{
    struct Case {
        float from;
        float in;
        float out;
    };
    // Between rungs the results match one step from the nearest rung: 0.647 is nearest 0.75, so it
    // goes in to 1 and out to 0.5. Beyond either end both directions land on the end rung.
    const Case cases[] = {
        {0.97f * 800 / 1200, 1.0f, 0.5f}, {20.0f, 8.0f, 8.0f}, {0.01f, 0.125f, 0.125f}, {1.2f, 1.5f, 0.75f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanvasZoom::StepIn(c.from), c.in) << c.from;
        EXPECT_EQ(CanvasZoom::StepOut(c.from), c.out) << c.from;
    }
}

TEST(CanvasZoomTest, FitPageTakesTheTighterSideOrKeepsThePreviousZoom)
{
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        int clientWidth, clientHeight, pageWidth, pageHeight;
        float expected;
    };
    const Case cases[] = {
        {1000, 800, 1200, 1200, 800.0f / 1200.0f * 0.97f},
        {1000, 800, 10, 10, 800.0f / 10.0f * 0.97f},  // beyond the ladder: a fit is not clamped
        {0, 800, 1200, 1200, 1.5f},
        {1000, 0, 1200, 1200, 1.5f},
        {1000, 800, 0, 1200, 1.5f},
        {1000, 800, 1200, -5, 1.5f},
    };
    for (const Case& c : cases) {
        const float zoom = CanvasZoom::FitPage(1.5f, c.clientWidth, c.clientHeight, c.pageWidth, c.pageHeight);
        EXPECT_FLOAT_EQ(zoom, c.expected) << c.clientWidth << "x" << c.clientHeight;
        EXPECT_TRUE(std::isfinite(zoom) && zoom > 0.0f && zoom != inf);
    }
    EXPECT_EQ(CanvasZoom::StepIn(CanvasZoom::FitPage(1.0f, 1000, 800, 10, 10)), 8.0f);
    EXPECT_EQ(CanvasZoom::FitSide(2.0f, 0, 100), 2.0f);
    EXPECT_FLOAT_EQ(CanvasZoom::FitSide(2.0f, 500, 1000), 0.485f);
    // Unlike FitPage, a one-sided fit is held to the ladder's end: 5000 / 10 * 0.97 is 485 and
    // becomes 8.
    EXPECT_EQ(CanvasZoom::FitSide(2.0f, 5000, 10), 8.0f);
}

TEST(CanvasZoomTest, ScrollBarsCoverThePageAndAFramePixel)
{
    struct Case {
        int pageSide, clientSide;
        float zoom;
        int range, page;
    };
    // Both values are in document pixels: page is client / zoom and range is the page side plus
    // two screen pixels, so zoom 0.5 gives 1200 + 4 and 800 / 0.5.
    const Case cases[] = {
        {1200, 800, 1.0f, 1202, 800}, {1200, 800, 2.0f, 1201, 400}, {1200, 800, 0.5f, 1204, 1600},
        {1200, 0, 1.0f, 1202, 0},
    };
    for (const Case& c : cases) {
        const CanvasZoom::BarLayout bar = CanvasZoom::LayoutBar(c.pageSide, c.clientSide, c.zoom);
        EXPECT_EQ(bar.range, c.range);
        EXPECT_EQ(bar.page, c.page);
    }
    const CanvasZoom::BarLayout bar{1202, 800};
    EXPECT_EQ(CanvasZoom::ClampPosition(-10, bar), 0);
    EXPECT_EQ(CanvasZoom::ClampPosition(100, bar), 100);
    // The last position is range - page, 1202 - 800; when the page exceeds the range that would be
    // negative, and 0 is expected.
    EXPECT_EQ(CanvasZoom::ClampPosition(5000, bar), 402);
    EXPECT_EQ(CanvasZoom::ClampPosition(50, CanvasZoom::BarLayout{1204, 1600}), 0);
}

TEST(CanvasZoomTest, ScreenAndDocumentPointsConvertBothWays)
{
    struct Case {
        float x, y;
        int scrollX, scrollY;
        float zoom;
        float docX, docY;
    };
    // The scroll offset is in document pixels and is added after dividing by the zoom: 100 / 0.5 +
    // 30 is 230.
    const Case cases[] = {
        {0, 0, 0, 0, 1.0f, 0, 0},
        {100, 50, 0, 0, 2.0f, 50, 25},
        {100, 50, 30, 40, 0.5f, 230, 140},
        {-8, 12, 10, 10, 4.0f, 8, 13},
    };
    for (const Case& c : cases) {
        const Vector2 doc = CanvasZoom::ScreenToDocument(c.x, c.y, c.scrollX, c.scrollY, c.zoom);
        EXPECT_FLOAT_EQ(doc.x, c.docX);
        EXPECT_FLOAT_EQ(doc.y, c.docY);
        const Vector2 back = CanvasZoom::DocumentToScreen(doc.x, doc.y, c.scrollX, c.scrollY, c.zoom);
        EXPECT_FLOAT_EQ(back.x, c.x);
        EXPECT_FLOAT_EQ(back.y, c.y);
    }
}

} // namespace
