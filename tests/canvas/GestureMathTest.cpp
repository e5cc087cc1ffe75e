/*
 * Checks the arithmetic that turns mouse movement into moves, turns, resizes and band selections.
 * Most tests start from one unturned frame, choose its active handle and compare the result with
 * values worked out by hand. For a resize, the scaled frame is rebuilt about its centre and then
 * shifted so that the opposite handle stays put. Band tests count calls to a visibility callback,
 * because avoiding needless calls is part of what is expected. Overflow, infinity, NaN and frames
 * of no size must yield finite results or a defined refusal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "CanvasCursors.h"
#include "GestureMath.h"
#include "SelectionFrame.h"

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A NaN coordinate fails here too, since no comparison with NaN holds.
void ExpectPoint(const Vector2& actual, float x, float y)
{
    EXPECT_NEAR(actual.x, x, 1e-3f);
    EXPECT_NEAR(actual.y, y, 1e-3f);
}

// An unturned frame of a 100 x 50 object centred on (200, 100).
SelectionFrame PlainFrame(int32_t activeHandle)
{
    SelectionFrame frame;
    frame.corners[0] = Vector2(150.0f, 75.0f);
    frame.corners[1] = Vector2(250.0f, 75.0f);
    frame.corners[2] = Vector2(250.0f, 125.0f);
    frame.corners[3] = Vector2(150.0f, 125.0f);
    frame.PlaceCornerHandles();
    frame.SetRotatePoint(Vector2(200.0f, 55.0f));
    frame.activeHandle = activeHandle;
    return frame;
}

TEST(GestureMathTest, SnapMovesByWholeGridSteps)
{
    struct Case {
        POINT delta;
        bool snap;
        int32_t spacing;
        float zoom;
        POINT snapped;
    };
    // A step is spacing * zoom screen pixels, and the expected values follow floor(delta / step +
    // 0.5) * step, per axis. For 30 by 50 that is floor(1.1) * 50 = 50; for -25 it is floor(0) =
    // 0. An unusable spacing or zoom returns the delta unchanged.
    const Case cases[] = {
        {{30, 20}, true, 50, 1.0f, {50, 0}},
        {{-30, -25}, true, 50, 1.0f, {-50, 0}},   // halves go up, also below zero
        {{25, 74}, true, 50, 1.0f, {50, 50}},
        {{130, 0}, true, 50, 1.0f, {150, 0}},
        {{60, 40}, true, 50, 2.0f, {100, 0}},     // the grid is in page pixels
        {{20, 0}, true, 30, 0.5f, {15, 0}},       // steps of 15 screen pixels
        {{12, 0}, true, 15, 0.7f, {10, 0}},       // 10.5 truncated
        {{30, 20}, false, 50, 1.0f, {30, 20}},
        {{30, 20}, true, 0, 1.0f, {30, 20}},      // a grid of no size does not snap
        {{30, 20}, true, -50, 1.0f, {30, 20}},
        {{30, 20}, true, 50, NaN, {30, 20}},
        {{32767, -32768}, true, 1, 0.125f, {32767, -32768}},
    };
    for (const Case& c : cases) {
        const POINT snapped = SnapDelta(c.delta, c.snap, c.spacing, c.zoom);
        EXPECT_EQ(snapped.x, c.snapped.x) << c.delta.x << " by " << c.spacing << " at " << c.zoom;
        EXPECT_EQ(snapped.y, c.snapped.y) << c.delta.y << " by " << c.spacing << " at " << c.zoom;
    }
}

TEST(GestureMathTest, AnglesAreBroughtIntoOneTurn)
{
    struct Case {
        float degrees;
        float normal;
    };
    // The tiny negative angle matters: -1e-6 + 360 rounds to 360 in a float, which is outside the
    // half-open range, so it has to come out as 0. Values that are not finite also give 0.
    const Case cases[] = {
        {0.0f, 0.0f},       {90.0f, 90.0f},   {360.0f, 0.0f},     {-90.0f, 270.0f},
        {450.0f, 90.0f},    {-720.0f, 0.0f},  {359.5f, 359.5f},   {1e9f, std::fmod(1e9f, 360.0f)},
        {-1e-6f, 0.0f},     {-0.0f, 0.0f},    {Infinity, 0.0f},   {NaN, 0.0f},
        {-Infinity, 0.0f},
    };
    for (const Case& c : cases) {
        const float normal = NormalizeDegrees(c.degrees);
        EXPECT_GE(normal, 0.0f) << c.degrees;
        EXPECT_LT(normal, 360.0f) << c.degrees;
        EXPECT_NEAR(normal, c.normal, 1e-3f) << c.degrees;
        // Checked separately because -0.0 passes the >= 0 test; fmod of -720 by 360 gives just
        // that.
        EXPECT_FALSE(std::signbit(normal)) << c.degrees;
    }
}

TEST(GestureMathTest, RotateHandleGivesTheAngleOfTheMouseAroundTheCentre)
{
    const SelectionFrame frame = PlainFrame(SelectionHandle::Rotate);
    struct Case {
        int32_t dx, dy;
        float degrees;
    };
    // The handle starts 45 pixels above the centre.
    const Case cases[] = {
        {0, 0, 0.0f},      {50, 45, 90.0f},   {0, 95, 180.0f},   {-50, 45, 270.0f},
        {45, 0, 45.0f},    {-45, 0, -45.0f},  {0, 45, 0.0f},     // onto the centre: the handle keeps its way
        {1, 45, 90.0f},    {-1, 45, 270.0f},
    };
    for (const Case& c : cases) {
        const float degrees = RotateHandleDegrees(frame, c.dx, c.dy);
        EXPECT_TRUE(std::isfinite(degrees));
        // Both sides are normalised, since -45 and 315 are the same turn and either may be
        // returned.
        EXPECT_NEAR(NormalizeDegrees(degrees), NormalizeDegrees(c.degrees), 0.01f) << c.dx << ", " << c.dy;
    }
}

TEST(GestureMathTest, TurnAboutACentre)
{
    // Positive angles turn clockwise on the screen, where y points down: the offset -100, -50
    // becomes 50, -100.
    ExpectPoint(TurnAbout(Vector2(100.0f, 100.0f), Vector2(200.0f, 150.0f), 90.0f), 250.0f, 50.0f);
    ExpectPoint(TurnAbout(Vector2(300.0f, 200.0f), Vector2(200.0f, 150.0f), 90.0f), 150.0f, 250.0f);
    ExpectPoint(TurnAbout(Vector2(300.0f, 150.0f), Vector2(200.0f, 150.0f), 180.0f), 100.0f, 150.0f);
    ExpectPoint(TurnAbout(Vector2(5.0f, 7.0f), Vector2(5.0f, 7.0f), 33.0f), 5.0f, 7.0f);
}

TEST(GestureMathTest, ResizedScalesStayFiniteAndAboveTheMinimum)
{
    struct Case {
        float scale, factor;
        float resized, applied;
    };
    // The applied factor is the new scale over the old one, not the factor asked for: 0.5 * 0.01
    // is raised to 0.01, and 0.01 / 0.5 gives 0.02.
    const Case cases[] = {
        {1.0f, 1.1f, 1.1f, 1.1f},
        {2.0f, 0.5f, 1.0f, 0.5f},
        {0.5f, 0.01f, 0.01f, 0.02f},        // raised to the minimum: less was applied
        {1.0f, -0.5f, 0.01f, 0.01f},
        {0.0f, 2.0f, 0.01f, 1.0f},          // from nothing no factor can be told
        {1e30f, 1e30f, 1e30f, 1.0f},        // the product overflows: the scale stays
        {1.0f, Infinity, 1.0f, 1.0f},
        {1.0f, NaN, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const ResizedScale result = ResizeScale(c.scale, c.factor);
        EXPECT_TRUE(std::isfinite(result.scale)) << c.scale << " * " << c.factor;
        EXPECT_TRUE(std::isfinite(result.factor)) << c.scale << " * " << c.factor;
        EXPECT_FLOAT_EQ(result.scale, c.resized) << c.scale << " * " << c.factor;
        EXPECT_FLOAT_EQ(result.factor, c.applied) << c.scale << " * " << c.factor;
    }
}

TEST(GestureMathTest, ResizeKeepsTheOppositeHandleInPlace)
{
    struct Case {
        int32_t handle;
        int32_t opposite;
        float sx, sy;
    };
    // Edge handles scale one axis and corner handles both; the opposite handle is four places
    // round the ring of eight.
    const Case cases[] = {
        {3, 7, 1.1f, 1.0f}, {7, 3, 1.3f, 1.0f}, {1, 5, 1.0f, 0.6f}, {5, 1, 1.0f, 1.2f},
        {4, 0, 1.2f, 1.2f}, {0, 4, 0.5f, 0.5f}, {2, 6, 1.5f, 1.5f}, {6, 2, 0.9f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        const SelectionFrame atPress = PlainFrame(c.handle);
        EXPECT_EQ(OppositeHandle(c.handle), c.opposite);
        // The frame of the object scaled about its centre, as a rebuild gives it.
        SelectionFrame resized = atPress;
        for (Vector2& corner : resized.corners)
            corner = Vector2(200.0f + (corner.x - 200.0f) * c.sx, 100.0f + (corner.y - 100.0f) * c.sy);
        resized.PlaceCornerHandles();
        // Scaling about the centre moves both sides. With handle 3 and 1.1 the left edge goes from
        // 150 to 145, so the whole frame has to shift right by 5.
        PinOppositeHandle(atPress, resized);
        const Vector2 fixed = resized.HandlePoint(c.opposite);
        const Vector2 was = atPress.HandlePoint(c.opposite);
        ExpectPoint(fixed, was.x, was.y);
        // Once pinned, no shift may remain, so the two functions have to agree.
        ExpectPoint(OppositeHandleShift(atPress, resized), 0.0f, 0.0f);
        // Pinning may only move the frame, so the scaled width and height must survive it.
        EXPECT_NEAR(resized.corners[1].x - resized.corners[0].x, 100.0f * c.sx, 1e-3f);
        EXPECT_NEAR(resized.corners[3].y - resized.corners[0].y, 50.0f * c.sy, 1e-3f);
    }
}

TEST(GestureMathTest, MultiFrameScalesFromTheOppositeCorner)
{
    struct Case {
        int32_t handle;
        float factor;
        float angle;
        // corners 0 and 2 afterwards
        float x0, y0, x2, y2;
    };
    // Handle 2 at 0.5 holds the bottom left corner at 150, 125 and shrinks 100 x 50 to 50 x 25, so
    // corner 0 drops to y 100 and corner 2 moves in to x 200.
    const Case cases[] = {
        {4, 1.5f, 0.0f, 150.0f, 75.0f, 300.0f, 150.0f},
        {0, 2.0f, 0.0f, 50.0f, 25.0f, 250.0f, 125.0f},
        {2, 0.5f, 0.0f, 150.0f, 100.0f, 200.0f, 125.0f},
        {6, 1.0f, 0.0f, 150.0f, 75.0f, 250.0f, 125.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        const SelectionFrame scaled = ScaleMultiFrame(PlainFrame(c.handle), c.factor, c.angle);
        ExpectPoint(scaled.corners[0], c.x0, c.y0);
        ExpectPoint(scaled.corners[2], c.x2, c.y2);
        // The rotate handle keeps its distance of 20 from the top edge whatever the factor.
        ExpectPoint(scaled.rotatePoint, (c.x0 + c.x2) / 2.0f, c.y0 - 20.0f);
        EXPECT_EQ(scaled.activeHandle, c.handle);
        EXPECT_EQ(scaled.cornerRects[2].x, static_cast<int32_t>(c.x2) - 3);
    }
    // A turned frame keeps its rotate handle outward from its top edge.
    const SelectionFrame turned = ScaleMultiFrame(PlainFrame(4), 1.0f, 90.0f);
    // The angle sets only the outward direction: from the top edge's middle at 200, 75, a quarter
    // turn makes up into right, giving 220, 75.
    ExpectPoint(turned.rotatePoint, 220.0f, 75.0f);
}

TEST(GestureMathTest, BandIsNormalisedAndAClickTestsOnePixel)
{
    const IntRect band = BandBetween(POINT{160, 140}, POINT{40, 60});
    EXPECT_EQ(band.x, 40);
    EXPECT_EQ(band.y, 60);
    EXPECT_EQ(band.width, 120);
    EXPECT_EQ(band.height, 80);
    // Press and release on one point span no area, so the bounds are widened to one pixel to leave
    // something that can meet an object.
    const BoundsF click = BandBounds(BandBetween(POINT{7, 9}, POINT{7, 9}));
    ExpectPoint(click.min, 7.0f, 9.0f);
    ExpectPoint(click.max, 8.0f, 10.0f);
}

TEST(GestureMathTest, BandSelectsWhatItEnclosesOrWhereItMeetsAVisiblePoint)
{
    const SelectionFrame frame = PlainFrame(SelectionHandle::None);
    IntRect page;
    page.width = 400;
    page.height = 300;
    // Visible on the left half of the object only.
    int32_t tried = 0;
    // Counts its calls so that the test can tell whether visibility was asked at all.
    const VisibleAt leftHalf = [&tried](int32_t x, int32_t) {
        ++tried;
        return x < 200;
    };
    struct Case {
        const char* name;
        BoundsF band;
        BandTest result;
    };
    // Missed means the band meets the frame but no visible point; Apart means it does not meet the
    // frame. A band equal to the frame counts as enclosing it.
    const Case cases[] = {
        {"encloses", BoundsF(140.0f, 60.0f, 260.0f, 140.0f), BandTest::Enclosed},
        {"encloses exactly", BoundsF(150.0f, 75.0f, 250.0f, 125.0f), BandTest::Enclosed},
        {"crosses the visible half", BoundsF(180.0f, 60.0f, 190.0f, 140.0f), BandTest::Hit},
        {"crosses the invisible half", BoundsF(210.0f, 60.0f, 270.0f, 140.0f), BandTest::Missed},
        {"inside the invisible half", BoundsF(210.0f, 90.0f, 220.0f, 110.0f), BandTest::Missed},
        {"inside the visible half", BoundsF(160.0f, 90.0f, 170.0f, 110.0f), BandTest::Hit},
        {"beside the frame", BoundsF(260.0f, 60.0f, 300.0f, 140.0f), BandTest::Apart},
        {"a click on the edge", BoundsF(150.0f, 100.0f, 151.0f, 101.0f), BandTest::Hit},
    };
    // The visible area spans the whole frame here, so it rules nothing out and the callback alone
    // decides.
    VisibleArea wholeFrame;
    wholeFrame.any = true;
    wholeFrame.bounds = BoundsF(150.0f, 75.0f, 250.0f, 125.0f);
    for (const Case& c : cases)
        EXPECT_EQ(TestBand(c.band, frame, page, wholeFrame, leftHalf), c.result) << c.name;

    // Beyond the page the frame itself decides: the visibility is not asked.
    IntRect farPage;
    farPage.x = 1000;
    // The cases above have already raised the count.
    tried = 0;
    EXPECT_EQ(TestBand(BoundsF(210.0f, 60.0f, 270.0f, 140.0f), frame, farPage, wholeFrame, leftHalf), BandTest::Hit);
    EXPECT_EQ(tried, 0);

    SelectionFrame broken = frame;
    // One NaN corner is enough to refuse the frame, even though this band would otherwise enclose
    // it.
    broken.corners[2].x = NaN;
    EXPECT_EQ(TestBand(BoundsF(0.0f, 0.0f, 400.0f, 300.0f), broken, page, wholeFrame, leftHalf), BandTest::Apart);
}

TEST(GestureMathTest, BandAsksForVisibilityOnlyWhereTheObjectShows)
{
    const SelectionFrame frame = PlainFrame(SelectionHandle::None);
    IntRect page;
    page.width = 400;
    page.height = 300;
    int32_t tried = 0;
    const VisibleAt everywhere = [&tried](int32_t, int32_t) {
        ++tried;
        return true;
    };
    // Visible only in a 10 x 10 spot at the frame's bottom-right.
    VisibleArea spot;
    spot.any = true;
    spot.bounds = BoundsF(240.0f, 115.0f, 250.0f, 125.0f);
    const VisibleArea nowhere;
    struct Case {
        const char* name;
        BoundsF band;
        const VisibleArea& area;
        BandTest result;
        int32_t mostTries;
    };
    // Each band starts at x 151, just inside the left edge at 150, so none encloses the frame. The
    // first ends at 230, short of the spot at 240, and must miss without a single call even though
    // the callback would say yes. The third overlaps the spot and may ask once.
    const Case cases[] = {
        {"wide band beside the spot", BoundsF(151.0f, 60.0f, 230.0f, 140.0f), spot, BandTest::Missed, 0},
        {"band over an invisible object", BoundsF(151.0f, 60.0f, 260.0f, 140.0f), nowhere, BandTest::Missed, 0},
        {"band reaching the spot", BoundsF(151.0f, 60.0f, 245.0f, 140.0f), spot, BandTest::Hit, 1},
    };
    for (const Case& c : cases) {
        tried = 0;
        EXPECT_EQ(TestBand(c.band, frame, page, c.area, everywhere), c.result) << c.name;
        EXPECT_LE(tried, c.mostTries) << c.name;
    }
}

TEST(GestureMathTest, EveryHandleShowsItsCursor)
{
    struct Case {
        int32_t handle;
        float angle;
        CanvasCursor cursor;
    };
    // Every 45 degrees moves the cursor one place round the ring: handle 7 becomes 0, handle 3 at
    // -45 becomes 2, and a full turn changes nothing. The rotate cursor does not follow the angle.
    const Case cases[] = {
        {0, 0.0f, CanvasCursors::ResizeCursor(0)},   {3, 0.0f, CanvasCursors::ResizeCursor(3)},
        {7, 45.0f, CanvasCursors::ResizeCursor(0)},  {3, -45.0f, CanvasCursors::ResizeCursor(2)},
        {1, 360.0f, CanvasCursors::ResizeCursor(1)}, {SelectionHandle::Rotate, 30.0f, CanvasCursor::Rotate},
        {SelectionHandle::Perspective + 2, 0.0f, CanvasCursor::Perspective},
        {SelectionHandle::None, 0.0f, CanvasCursor::Arrow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanvasCursors::ForHandle(c.handle, c.angle), c.cursor) << c.handle << " at " << c.angle;

    // The same cursor twice round: NWSE, NS, NESW, WE.
    const CanvasCursors table;
    for (int32_t i = 0; i < 4; ++i) {
        // Opposite handles pull along the same line, so eight positions share four system cursors.
        EXPECT_EQ(table.Handle(CanvasCursors::ResizeCursor(i)), table.Handle(CanvasCursors::ResizeCursor(i + 4)));
        EXPECT_NE(table.Handle(CanvasCursors::ResizeCursor(i)), nullptr);
    }
    EXPECT_TRUE(CanvasCursors::IsResize(CanvasCursors::ResizeCursor(7)));
    EXPECT_FALSE(CanvasCursors::IsResize(CanvasCursor::Rotate));
    EXPECT_FALSE(CanvasCursors::IsResize(CanvasCursor::Move));
}

TEST(SelectionFrameLimitsTest, DegenerateFramesNeverGiveNaN)
{
    // A frame of no size, one with a corner at infinity and one with NaN.
    SelectionFrame point;
    // The infinite corner is set before the handles are placed, so placing them has to cope with
    // it as well.
    SelectionFrame infinite = PlainFrame(SelectionHandle::None);
    infinite.corners[2] = Vector2(Infinity, Infinity);
    infinite.PlaceCornerHandles();
    SelectionFrame broken = PlainFrame(SelectionHandle::None);
    broken.center = Vector2(NaN, 100.0f);
    broken.rotatePoint = Vector2(200.0f, NaN);
    const SelectionFrame* frames[] = {&point, &infinite, &broken};
    // Includes no movement at all and the largest signed 16-bit value on both axes.
    const POINT deltas[] = {{0, 0}, {10, 0}, {0, -10}, {32767, 32767}};
    for (const SelectionFrame* frame : frames) {
        for (const POINT d : deltas) {
            EXPECT_TRUE(std::isfinite(frame->AngleTo(d.x, d.y))) << d.x << ", " << d.y;
            for (int32_t handle = 0; handle < SelectionHandle::ResizeCount; ++handle) {
                // The frames are shared and const, and ScaleFactor depends on the active handle,
                // so each handle gets its own copy.
                SelectionFrame copy = *frame;
                copy.activeHandle = handle;
                const Vector2 f = copy.ScaleFactor(d.x, d.y);
                EXPECT_TRUE(std::isfinite(f.x) && std::isfinite(f.y)) << handle;
            }
        }
    }
    // No size in the handle's direction is no change at all: the gesture refuses it.
    for (int32_t handle = 0; handle < SelectionHandle::ResizeCount; ++handle) {
        point.activeHandle = handle;
        const Vector2 f = point.ScaleFactor(10, 10);
        EXPECT_EQ(f.x, 0.0f);
        EXPECT_EQ(f.y, 0.0f);
    }
}

TEST(SelectionFrameLimitsTest, AngleToIsPreciseNearTheAxes)
{
    // A handle 45 pixels above the centre moved a hair off the vertical: acos
    // of a normalised x this close to 0 or 1 would lose the difference.
    const SelectionFrame frame = PlainFrame(SelectionHandle::Rotate);
    struct Case {
        int32_t dx, dy;
        double radians;
    };
    // Angles here are radians from the positive x axis, not from straight up. Moving by 10000, 44
    // leaves the handle at 10000, -1 from the centre, an angle of about -0.0001; its cosine is so
    // close to 1 that a float rounds it to 1. On the left side, one pixel above or below the axis
    // flips the sign near pi.
    const Case cases[] = {
        {1, 0, std::atan2(-45.0, 1.0)},
        {10000, 45, 0.0},
        {10000, 44, std::atan2(-1.0, 10000.0)},
        {10000, 46, std::atan2(1.0, 10000.0)},
        {-10000, 46, std::atan2(1.0, -10000.0)},
        {-10000, 44, std::atan2(-1.0, -10000.0)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(frame.AngleTo(c.dx, c.dy), c.radians, 5e-7) << c.dx << ", " << c.dy;
}

} // namespace
