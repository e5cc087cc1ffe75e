/*
 * Checks the layout arithmetic without drawing anything: fitting a size to the outline's
 * proportions, centring a sweep on a circle, and mapping outline points through a warp mesh.
 * RecordOf fills a text record with a kind and its parameters, BuildMesh turns the record and the
 * outline's bounds into a mesh, and ExpectMapped compares mapped points with a table. BuildMesh
 * also writes derived values back into the record, which some tests read afterwards. Most tables
 * use the same 400 x 100 outline, so the expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TextLayout.h"
#include "TextRecord.h"

namespace {

// Comparisons with NaN are false, so a plain test for a negative size would let it through; the
// tables use it to see that it is refused as well.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Values go into the parameter slots in order from 0; slots beyond the list keep their initial
// value.
TextRecord RecordOf(TextKind kind, std::initializer_list<float> params)
{
    TextRecord record = {};
    record.kind = static_cast<int32_t>(kind);
    int32_t i = 0;
    for (float value : params)
        record.SetParam(i++, value);
    return record;
}

TEST(TextLayoutTest, FitSizeKeepsTheOutlineProportions)
{
    struct Case {
        float width, height, w0, h0;
        bool fits;
        float fittedWidth, fittedHeight;
    } cases[] = {
        {0.0f, 50.0f, 400.0f, 100.0f, true, 200.0f, 50.0f},
        {999.0f, 50.0f, 400.0f, 100.0f, true, 200.0f, 50.0f},  // the height wins
        {300.0f, 0.0f, 400.0f, 100.0f, true, 300.0f, 75.0f},
        {0.0f, 0.0f, 400.0f, 100.0f, true, 0.0f, 0.0f},
        {-10.0f, 0.0f, 400.0f, 100.0f, false, 0, 0},
        {0.0f, -5.0f, 400.0f, 100.0f, false, 0, 0},
        {NaN, 0.0f, 400.0f, 100.0f, false, 0, 0},
        {10.0f, 0.0f, 0.0f, 100.0f, false, 0, 0},  // an outline without width
        {0.0f, 10.0f, 400.0f, 0.0f, false, 0, 0},
    };
    // Height 50 gives the width 400 * 50 / 100 = 200, and width 300 gives the height 100 * 300 /
    // 400 = 75. Zero means not given, and two zeros stay zero and still count as a fit.
    for (const Case& c : cases) {
        // FitSize changes its arguments in place, so copies go in and the row stays intact for the
        // message.
        float width = c.width;
        float height = c.height;
        ASSERT_EQ(c.fits, TextLayout::FitSize(width, height, c.w0, c.h0)) << c.width << " " << c.height;
        if (c.fits) {
            EXPECT_FLOAT_EQ(c.fittedWidth, width);
            EXPECT_FLOAT_EQ(c.fittedHeight, height);
        }
    }
}

TEST(TextLayoutTest, CircleSweepCentresTheTextOnTop)
{
    struct Case {
        float radius, length;
        bool valid;
        float start, sweep;
    } cases[] = {
        {100.0f, 314.15927f, true, 180.0f, 180.0f},
        {100.0f, 10000.0f, true, 90.0f, 360.0f},  // longer than the circle: one full turn
        {0.0f, 50.0f, true, 90.0f, 360.0f},       // no circumference: no division by it
        {-1.0f, 50.0f, false, 0, 0},
        {100.0f, -5.0f, false, 0, 0},
        {NaN, 5.0f, false, 0, 0},
    };
    // The length 314.16 is half the circumference of radius 100, so the sweep is 180 degrees and
    // starts at 270 - 90 = 180. A full turn starts at 270 - 180 = 90; 270 degrees is the top.
    for (const Case& c : cases) {
        float start = 0.0f;
        float sweep = 0.0f;
        ASSERT_EQ(c.valid, TextLayout::CircleSweep(c.radius, c.length, start, sweep)) << c.radius;
        if (c.valid) {
            EXPECT_NEAR(c.start, start, 0.01f);
            EXPECT_NEAR(c.sweep, sweep, 0.01f);
        }
    }
}

// The source is a point in the outline's coordinates, the expected one a point after the layout.
struct MappedPoint {
    Vector2 source;
    Vector2 expected;
};

void ExpectMapped(const TextRecord& original, const BoundsF& base, const std::vector<MappedPoint>& table,
                  float tolerance)
{
    // BuildMesh writes into the record it gets, so it works on a copy and the caller's record
    // keeps its parameters.
    TextRecord record = original;
    WarpMesh mesh;
    // Inside a helper a failed ASSERT ends only the helper; the calling test goes on.
    ASSERT_TRUE(TextLayout::BuildMesh(record, base, mesh));
    for (const MappedPoint& row : table) {
        const Vector2 p = mesh.MapPoint(row.source, base);
        EXPECT_NEAR(row.expected.x, p.x, tolerance) << row.source.x << "," << row.source.y;
        EXPECT_NEAR(row.expected.y, p.y, tolerance) << row.source.x << "," << row.source.y;
    }
}

const BoundsF Base(0.0f, 0.0f, 400.0f, 100.0f);

TEST(TextLayoutTest, SimpleAndProjectiveMapTheCorners)
{
    TextRecord simple = RecordOf(TextKind::Simple, {0.0f, 50.0f});
    ExpectMapped(simple, Base,
                 {{Vector2(0, 0), Vector2(0, 0)}, {Vector2(400, 100), Vector2(200, 50)},
                  {Vector2(200, 50), Vector2(100, 25)}},
                 0.001f);
    WarpMesh mesh;
    ASSERT_TRUE(TextLayout::BuildMesh(simple, Base, mesh));
    // Only the height was given; the width 400 * 50 / 100 has been stored in slot 0.
    EXPECT_FLOAT_EQ(200.0f, simple.GetParam(0));

    // The first four values are the x and the last four the y of the corners, clockwise from the
    // top left. The middle of the outline lands on the average of the corners, (10 + 90 + 110 + 0)
    // / 4 = 52.5 and (0 + 20 + 80 + 60) / 4 = 40.
    TextRecord projective = RecordOf(TextKind::Projective, {10, 90, 110, 0, 0, 20, 80, 60});
    ExpectMapped(projective, Base,
                 {{Vector2(0, 0), Vector2(10, 0)},
                  {Vector2(400, 0), Vector2(90, 20)},
                  {Vector2(400, 100), Vector2(110, 80)},
                  {Vector2(0, 100), Vector2(0, 60)},
                  {Vector2(200, 50), Vector2(52.5f, 40)}},
                 0.001f);
}

TEST(TextLayoutTest, WaveShiftsTheColumnsBySine)
{
    // Height 50 from an outline 100 high: scale 0.5, one cycle, amplitude
    // 0.2 of the height, so the shift is 10 sin(2 pi u).
    TextRecord wave = RecordOf(TextKind::Wave, {0.0f, 50.0f, 1.0f, 0.0f, 0.2f, 0.0f});
    // u runs from 0 to 1 over the width, so x = 100 is a quarter cycle with the full shift of 10,
    // and x = 300 is three quarters: 25 - 10 = 15.
    ExpectMapped(wave, Base,
                 {{Vector2(0, 0), Vector2(0, 0)},
                  {Vector2(100, 0), Vector2(50, 10)},
                  {Vector2(200, 100), Vector2(100, 50)},
                  {Vector2(300, 50), Vector2(150, 15)},
                  {Vector2(400, 100), Vector2(200, 50)}},
                 0.1f);
    // Phase 90 starts at the crest.
    TextRecord shifted = RecordOf(TextKind::Wave, {0.0f, 50.0f, 1.0f, 90.0f, 0.2f, 0.0f});
    ExpectMapped(shifted, Base, {{Vector2(0, 0), Vector2(0, 10)}, {Vector2(200, 0), Vector2(100, -10)}}, 0.1f);
    // Vertical: the rows move sideways by half the amplitude.
    TextRecord vertical = RecordOf(TextKind::Wave, {0.0f, 50.0f, 1.0f, 90.0f, 0.2f, 0.0f});
    vertical.params[20] = 1;
    // Here the sine runs down the height: row 50 is half a cycle on from the crest, so its right
    // end moves from 200 to 195.
    ExpectMapped(vertical, Base, {{Vector2(0, 0), Vector2(5, 0)}, {Vector2(400, 50), Vector2(195, 25)}}, 0.1f);
}

TEST(TextLayoutTest, ConcaveBowsTheChosenEdges)
{
    struct Case {
        int32_t side;
        float topMiddle, bottomMiddle;
    } cases[] = {
        {0, -10.0f, 60.0f},  // both edges by half the amount
        {1, -20.0f, 50.0f},
        {2, 0.0f, 70.0f},
    };
    // The amount is 0.4 * 50 = 20. Side 0 gives each edge 10, side 1 puts all 20 on the top, side
    // 2 all 20 on the bottom; the corners stay where they are.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        TextRecord concave = RecordOf(TextKind::Concave, {0.0f, 50.0f, 0.4f});
        // The side is stored as an integer, unlike the float parameters before it, so it cannot go
        // through RecordOf.
        concave.SetParamInt(3, c.side);
        ExpectMapped(concave, Base,
                     {{Vector2(0, 0), Vector2(0, 0)},
                      {Vector2(400, 0), Vector2(200, 0)},
                      {Vector2(400, 100), Vector2(200, 50)},
                      {Vector2(0, 100), Vector2(0, 50)},
                      {Vector2(200, 0), Vector2(100, c.topMiddle)},
                      {Vector2(200, 100), Vector2(100, c.bottomMiddle)}},
                     0.5f);
    }
}

TEST(TextLayoutTest, CircularPutsTheTopOnTheOuterCircle)
{
    // An outline four times as wide as high at letter height 20 is 80 long.
    TextRecord circular = RecordOf(TextKind::Circular, {100.0f, 20.0f});
    WarpMesh mesh;
    ASSERT_TRUE(TextLayout::BuildMesh(circular, Base, mesh));
    // About 45.8 degrees, so the text starts near 247.1. The sweep is read back from slot 3 and
    // the start from slot 2.
    const float sweep = 80.0f / 100.0f / 6.2831855f * 360.0f;
    EXPECT_NEAR(sweep, circular.GetParam(3), 0.001f);
    EXPECT_NEAR(270.0f - sweep / 2.0f, circular.GetParam(2), 0.001f);
    // The circle's centre is the origin and y grows downwards: the bottom of the letters lies on
    // the radius, 100 above the centre, and their top one letter height further out, at 120.
    ExpectMapped(circular, Base,
                 {{Vector2(200, 0), Vector2(0, -120)}, {Vector2(200, 100), Vector2(0, -100)}}, 0.05f);
}

TEST(TextLayoutTest, RefusesNegativeSizesAndUnknownKinds)
{
    WarpMesh mesh;
    const TextRecord cases[] = {
        RecordOf(TextKind::Simple, {-100.0f, 0.0f}),
        RecordOf(TextKind::Simple, {0.0f, -50.0f}),
        RecordOf(TextKind::Concave, {0.0f, -50.0f, 0.3f}),
        RecordOf(TextKind::Circular, {-100.0f, 20.0f}),
        RecordOf(TextKind::Circular, {100.0f, -20.0f}),
        RecordOf(TextKind::Wave, {0.0f, -50.0f, 1.0f, 0.0f, 0.2f}),
        RecordOf(TextKind::Wave, {0.0f, NaN, 1.0f, 0.0f, 0.2f}),
        RecordOf(TextKind::EllipticalArc, {100.0f, 50.0f, 20.0f, 20.0f, 180.0f, 0.0f}),  // no sweep
        RecordOf(TextKind::None, {}),
        RecordOf(static_cast<TextKind>(77), {}),
    };
    int i = 0;
    // Taken by value, because BuildMesh needs a record it can write to and the table is const.
    for (TextRecord record : cases) {
        EXPECT_FALSE(TextLayout::BuildMesh(record, Base, mesh)) << i++;
    }
    TextRecord concave = RecordOf(TextKind::Concave, {0.0f, 50.0f, 0.3f});
    // Sides 0 to 2 are known; with a valid size, the side alone causes the refusal.
    concave.SetParamInt(3, 3);
    EXPECT_FALSE(TextLayout::BuildMesh(concave, Base, mesh));
    // An outline without area has nothing to scale by.
    TextRecord simple = RecordOf(TextKind::Simple, {0.0f, 50.0f});
    EXPECT_FALSE(TextLayout::BuildMesh(simple, BoundsF(0, 0, 400, 0), mesh));
}

} // namespace
