/*
 * Exercises WarpMesh, a grid of points read as At(column, row), through its builders: identity,
 * four corners, arcs, waves, bowed edges and Coons patches. A build is checked by reading grid
 * points back or by sending points through MapPoint, which takes the source rectangle and
 * extrapolates outside it. WarpPoints and WarpPath then carry arrays and GDI+ paths through the
 * grid and report the bounds of the new points. A refused build must leave zero columns, so
 * several tests fill the mesh first and look for that afterwards. GDI+ must be running before the
 * path tests create their objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "BoundsF.h"
#include "SplineCurve.h"
#include "Vector2.h"
#include "WarpMesh.h"

namespace {

// NaN fails every ordered comparison, so a plain range check such as "x < 0" lets it through; the
// refusal tests pass it in for that reason.
const float Nan = std::numeric_limits<float>::quiet_NaN();
const float Infinity = std::numeric_limits<float>::infinity();

// Compares each coordinate on its own. A tolerance of 0 demands equal values, and a NaN in either
// vector fails at any tolerance.
void ExpectNear(const Vector2& expected, const Vector2& actual, float tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}

// Stops at the first coordinate that is NaN or infinite. An empty mesh has nothing to visit and
// counts as finite, so a caller has to know that the build succeeded before this result means
// anything.
bool IsFinite(const WarpMesh& mesh)
{
    for (int32_t i = 0; i < mesh.GetColumnCount(); ++i) {
        for (int32_t j = 0; j < mesh.GetRowCount(); ++j) {
            if (!std::isfinite(mesh.At(i, j).x) || !std::isfinite(mesh.At(i, j).y))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(WarpMesh, AllocateStartsFromZeroPoints)
{
    WarpMesh mesh;
    // Leaves non-zero points such as (40, 20) in a 2 by 2 grid. Allocating the same size again
    // would show them if the storage were reused without clearing.
    ASSERT_TRUE(mesh.BuildIdentity(40.0f, 20.0f));
    ASSERT_TRUE(mesh.Allocate(2, 2));
    for (int32_t i = 0; i < 2; ++i) {
        for (int32_t j = 0; j < 2; ++j)
            ExpectNear(Vector2(), mesh.At(i, j), 0.0f);
    }
    // Zero by zero is a valid request for an empty mesh, unlike the negative size below.
    ASSERT_TRUE(mesh.Allocate(0, 0));
    EXPECT_EQ(0, mesh.GetColumnCount());
    EXPECT_FALSE(mesh.Allocate(-1, 2));
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits: an unchecked product would look like a
    // request for an empty mesh and succeed.
    EXPECT_FALSE(mesh.Allocate(65536, 65536));
    EXPECT_EQ(0, mesh.GetColumnCount());
    EXPECT_EQ(0, mesh.GetRowCount());
}

TEST(WarpMesh, IdentityMapsTheRectangleOntoItself)
{
    // The identity needs just one cell, so two columns and two rows. The last two points lie
    // outside the 40 by 20 rectangle and must come back unchanged too, which rules out clamping to
    // the edge.
    WarpMesh mesh;
    ASSERT_TRUE(mesh.BuildIdentity(40.0f, 20.0f));
    EXPECT_EQ(2, mesh.GetColumnCount());
    EXPECT_EQ(2, mesh.GetRowCount());
    ExpectNear(Vector2(40.0f, 20.0f), mesh.At(1, 1), 0.0f);
    const BoundsF source(0.0f, 0.0f, 40.0f, 20.0f);
    const Vector2 points[] = {Vector2(0, 0), Vector2(40, 0), Vector2(40, 20), Vector2(0, 20),
                              Vector2(13, 7), Vector2(-10, 30), Vector2(55, -4)};
    for (const Vector2& p : points)
        ExpectNear(p, mesh.MapPoint(p, source), 1e-5f);
}

TEST(WarpMesh, CornersMapBilinearly)
{
    WarpMesh mesh;
    // Corners go round the shape: top left, top right, bottom right, bottom left. Swapping the
    // last two would cross the quadrilateral.
    ASSERT_TRUE(mesh.BuildFromCorners(Vector2(0, 0), Vector2(100, 10), Vector2(90, 60), Vector2(-10, 50)));
    const BoundsF source(0.0f, 0.0f, 10.0f, 10.0f);
    // The centre lands on the mean of the four corners: x = (0 + 100 + 90 - 10) / 4 = 45 and y =
    // (0 + 10 + 60 + 50) / 4 = 30. The middle of an edge lands on the mean of its two ends, so (5,
    // 0) goes to (50, 5).
    const struct {
        Vector2 p;
        Vector2 expected;
    } cases[] = {
        {Vector2(0, 0), Vector2(0, 0)},     {Vector2(10, 0), Vector2(100, 10)}, {Vector2(10, 10), Vector2(90, 60)},
        {Vector2(0, 10), Vector2(-10, 50)}, {Vector2(5, 5), Vector2(45, 30)},   {Vector2(5, 0), Vector2(50, 5)},
        {Vector2(0, 5), Vector2(-5, 25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        ExpectNear(c.expected, mesh.MapPoint(c.p, source), 1e-4f);
    }

    // A rectangle twice as wide as the source doubles every x, also outside.
    ASSERT_TRUE(mesh.BuildFromCorners(Vector2(0, 0), Vector2(20, 0), Vector2(20, 10), Vector2(0, 10)));
    const Vector2 points[] = {Vector2(3, 4), Vector2(10, 10), Vector2(-5, 30)};
    for (const Vector2& p : points)
        ExpectNear(Vector2(2.0f * p.x, p.y), mesh.MapPoint(p, source), 1e-4f);

    // The mesh still holds the doubled rectangle here, so zero columns afterwards shows that the
    // failed build dropped the old grid instead of keeping it.
    EXPECT_FALSE(mesh.BuildFromCorners(Vector2(0, 0), Vector2(Nan, 0), Vector2(20, 10), Vector2(0, 10)));
    EXPECT_EQ(0, mesh.GetColumnCount());
}

TEST(WarpMesh, CircularArcCorners)
{
    // Row 0 is the outer edge for a positive sweep, at radius 10 + 5 = 15, and the inner edge at
    // 10 for a negative one. Angles are in degrees with y pointing down, so 270 is the top at (0,
    // -15). The column counts in the table fit 128 * 360 / |sweep| + 2: 130 for a full circle, 258
    // for a half, 514 for a quarter.
    const struct {
        const char* name;
        float rx, ry, drx, dry, start, sweep;
        int32_t columns;
        Vector2 firstTop, firstBottom, lastTop, lastBottom;
    } cases[] = {
        {"full circle", 10, 10, 5, 5, 0, 360, 130, Vector2(15, 0), Vector2(10, 0), Vector2(15, 0), Vector2(10, 0)},
        {"from the top", 10, 10, 5, 5, 270, 360, 130, Vector2(0, -15), Vector2(0, -10), Vector2(0, -15),
         Vector2(0, -10)},
        {"negative quarter", 10, 10, 5, 5, 0, -90, 514, Vector2(10, 0), Vector2(15, 0), Vector2(0, -10),
         Vector2(0, -15)},
        {"ellipse half", 20, 10, 4, 2, 180, 180, 258, Vector2(-24, 0), Vector2(-20, 0), Vector2(24, 0),
         Vector2(20, 0)},
        {"quarter down", 10, 10, 5, 5, 0, 90, 514, Vector2(15, 0), Vector2(10, 0), Vector2(0, 15), Vector2(0, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WarpMesh mesh;
        ASSERT_TRUE(mesh.BuildCircularArc(c.rx, c.ry, c.drx, c.dry, c.start, c.sweep));
        // Fatal on a mismatch, because the last column is read below at an index taken from the
        // table and not from the mesh.
        ASSERT_EQ(c.columns, mesh.GetColumnCount());
        ASSERT_EQ(2, mesh.GetRowCount());
        const int32_t last = c.columns - 1;
        ExpectNear(c.firstTop, mesh.At(0, 0), 1e-4f);
        ExpectNear(c.firstBottom, mesh.At(0, 1), 1e-4f);
        ExpectNear(c.lastTop, mesh.At(last, 0), 1e-4f);
        ExpectNear(c.lastBottom, mesh.At(last, 1), 1e-4f);
    }

    // A circle has to equal an arc whose two radii and two thicknesses agree. The zero tolerance
    // asks for identical values; every 37th column is sampled to keep the loop short.
    WarpMesh circle;
    WarpMesh arc;
    ASSERT_TRUE(circle.BuildCircle(30, 8, 200, 140));
    ASSERT_TRUE(arc.BuildCircularArc(30, 30, 8, 8, 200, 140));
    ASSERT_EQ(arc.GetColumnCount(), circle.GetColumnCount());
    for (int32_t i = 0; i < arc.GetColumnCount(); i += 37)
        ExpectNear(arc.At(i, 0), circle.At(i, 0), 0.0f);
}

TEST(WarpMesh, CircularArcChecksItsInput)
{
    WarpMesh mesh;
    const struct {
        const char* name;
        float rx, start, sweep;
    } rejected[] = {
        {"zero sweep", 10, 0, 0}, {"nan sweep", 10, 0, Nan}, {"infinite sweep", 10, 0, Infinity},
        {"nan radius", Nan, 0, 90}, {"nan start", 10, Nan, 90},
    };
    for (const auto& r : rejected) {
        SCOPED_TRACE(r.name);
        // Refilled for each case, so that the zero column count belongs to this refusal and is not
        // left over from the one before.
        ASSERT_TRUE(mesh.BuildIdentity(1, 1));
        EXPECT_FALSE(mesh.BuildCircularArc(r.rx, r.rx, 5, 5, r.start, r.sweep));
        EXPECT_EQ(0, mesh.GetColumnCount());
    }
    // The outer radius leaves the float range.
    EXPECT_FALSE(mesh.BuildCircularArc(3e38f, 3e38f, 3e38f, 3e38f, 0, 90));
    // Both 3e38 terms are valid floats, but their sum of 6e38 is past the limit of about 3.4e38
    // and becomes infinite.
    EXPECT_EQ(0, mesh.GetColumnCount());
    // A tiny sweep would ask for billions of columns: the count is bounded.
    ASSERT_TRUE(mesh.BuildCircularArc(10, 10, 5, 5, 0, 1e-30f));
    // One more column than intervals, since both ends of the strip have a column.
    EXPECT_EQ(WarpMesh::MaxIntervals + 1, mesh.GetColumnCount());
    // Dividing by a sweep of 1e-30 could produce an infinite count or step; no trace of that may
    // reach the points.
    EXPECT_TRUE(IsFinite(mesh));
}

TEST(WarpMesh, WaveSamplesWholePeriods)
{
    // One cycle over 33 intervals, amplitude half the height of 10: the
    // offset of column i is 5 sin(i / 33 * 360 degrees).
    WarpMesh mesh;
    ASSERT_TRUE(mesh.BuildWave(66, 10, 1, 0.5f, 0, false));
    ASSERT_EQ(34, mesh.GetColumnCount());
    ASSERT_EQ(2, mesh.GetRowCount());
    // With 33 intervals over a width of 66, column i stands at x = 2i. Column 11 is a third of the
    // cycle, 5 sin(120 degrees) = 4.3301, and column 22 is its mirror at 240 degrees. Row 1
    // carries the same offset on top of the height of 10.
    const struct {
        int32_t i;
        float offset;
    } columns[] = {{0, 0.0f}, {11, 4.3301270f}, {22, -4.3301270f}, {33, 0.0f}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.i);
        ExpectNear(Vector2(2.0f * c.i, c.offset), mesh.At(c.i, 0), 1e-4f);
        ExpectNear(Vector2(2.0f * c.i, 10.0f + c.offset), mesh.At(c.i, 1), 1e-4f);
    }

    // A phase of 90 degrees starts the wave at its crest, 5 sin(90 degrees) = 5. After one whole
    // cycle the last column must be back at that crest.
    ASSERT_TRUE(mesh.BuildWave(66, 10, 1, 0.5f, 90, false));
    ExpectNear(Vector2(0, 5), mesh.At(0, 0), 1e-4f);
    ExpectNear(Vector2(66, 5), mesh.At(33, 0), 1e-4f);

    // Vertical: rows instead of columns, half the amplitude.
    ASSERT_TRUE(mesh.BuildWave(66, 10, 1, 0.5f, 0, true));
    ASSERT_EQ(2, mesh.GetColumnCount());
    ASSERT_EQ(34, mesh.GetRowCount());
    // Row 11 of 33 is at y = 10 * 11 / 33. The sideways offset is 2.5 sin(120 degrees) = 2.1651,
    // where 2.5 is 10 * 0.5 / 2: the amplitude still scales with the height, not with the width of
    // 66. Both columns shift by the same amount.
    ExpectNear(Vector2(2.1650635f, 10.0f / 3.0f), mesh.At(0, 11), 1e-4f);
    ExpectNear(Vector2(66.0f + 2.1650635f, 10.0f / 3.0f), mesh.At(1, 11), 1e-4f);
    ExpectNear(Vector2(0, 10), mesh.At(0, 33), 1e-4f);

    // No cycles: one interval, shifted by the phase.
    ASSERT_TRUE(mesh.BuildWave(30, 10, 0, 0.5f, 90, false));
    ASSERT_EQ(2, mesh.GetColumnCount());
    // The bottom right corner (30, 10) moves down by 10 * 0.5 * sin(90 degrees) = 5.
    ExpectNear(Vector2(30, 15), mesh.At(1, 1), 1e-4f);
}

TEST(WarpMesh, WaveChecksItsInput)
{
    WarpMesh mesh;
    // Without amplitude the three cycles and the phase have no effect, so a single flat cell is
    // enough and its corner is exact.
    ASSERT_TRUE(mesh.BuildWave(30, 10, 3, 0, 45, false));
    EXPECT_EQ(2, mesh.GetColumnCount());
    EXPECT_EQ(2, mesh.GetRowCount());
    ExpectNear(Vector2(30, 10), mesh.At(1, 1), 0.0f);

    // Negative or NaN cycles, an infinite height and a NaN amplitude are refused in both
    // directions. The last call has finite arguments, but 3e38 * 3e38 overflows to infinity.
    EXPECT_FALSE(mesh.BuildWave(30, 10, -1, 0.5f, 0, false));
    EXPECT_FALSE(mesh.BuildWave(30, 10, Nan, 0.5f, 0, false));
    EXPECT_FALSE(mesh.BuildWave(30, Infinity, 1, 0.5f, 0, false));
    EXPECT_FALSE(mesh.BuildWave(30, 10, 1, Nan, 0, true));
    EXPECT_FALSE(mesh.BuildWave(30, 3e38f, 1, 3e38f, 90, false));
    EXPECT_EQ(0, mesh.GetColumnCount());
    // A finite but absurd cycle count is accepted with the number of intervals capped. The wave is
    // vertical, so the cap shows in the rows.
    ASSERT_TRUE(mesh.BuildWave(30, 10, 1e30f, 0.5f, 0, true));
    EXPECT_EQ(WarpMesh::MaxIntervals + 1, mesh.GetRowCount());
}

TEST(WarpMesh, ConcaveWithoutBowIsTheIdentity)
{
    WarpMesh mesh;
    ASSERT_TRUE(mesh.BuildConcave(80, 40, 0, 0, 0, 0));
    // 48 intervals each way give 49 points, which makes index 24 the exact middle of an edge in
    // the tests that follow.
    ASSERT_EQ(49, mesh.GetColumnCount());
    ASSERT_EQ(49, mesh.GetRowCount());
    const BoundsF source(0.0f, 0.0f, 80.0f, 40.0f);
    const Vector2 points[] = {Vector2(0, 0), Vector2(80, 40), Vector2(33.3f, 17.1f), Vector2(79, 1),
                              Vector2(-8, 44)};
    // The tolerance is looser than for the two-column identity, as each point here goes through
    // one of 48 by 48 cells.
    for (const Vector2& p : points)
        ExpectNear(p, mesh.MapPoint(p, source), 2e-3f);
}

TEST(WarpMesh, ConcaveBowsEachEdge)
{
    const float w = 80.0f;
    const float h = 40.0f;
    WarpMesh mesh;
    // The four factors bow the top, bottom, left and right edge in that order.
    ASSERT_TRUE(mesh.BuildConcave(w, h, 0.5f, 0.25f, 0.1f, 0.2f));
    // Every bow is a fraction of the height, the side edges included: the left one moves out by 40
    // * 0.1 = 4 and the right one by 40 * 0.2 = 8, not by parts of the width. The top rises by 20
    // and the bottom sinks by 10, while the corners stay put.
    const struct {
        const char* name;
        int32_t i, j;
        Vector2 expected;
    } cases[] = {
        {"top left", 0, 0, Vector2(0, 0)},
        {"top right", 48, 0, Vector2(w, 0)},
        {"bottom right", 48, 48, Vector2(w, h)},
        {"bottom left", 0, 48, Vector2(0, h)},
        {"top up", 24, 0, Vector2(w / 2, -h * 0.5f)},
        {"bottom down", 24, 48, Vector2(w / 2, h + h * 0.25f)},
        {"left out", 0, 24, Vector2(-h * 0.1f, h / 2)},
        {"right out", 48, 24, Vector2(w + h * 0.2f, h / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is far below the smallest bow of 4, so a missing bow or two swapped
        // factors cannot pass.
        ExpectNear(c.expected, mesh.At(c.i, c.j), 0.05f);
    }
}

TEST(WarpMesh, ConcaveOfZeroSizeStaysFinite)
{
    WarpMesh mesh;
    // All edges shrink to a single point, so any division by an edge length would be 0 / 0 and
    // spread NaN through the grid.
    ASSERT_TRUE(mesh.BuildConcave(0, 0, 0.5f, 0.5f, 0, 0));
    EXPECT_TRUE(IsFinite(mesh));
    ExpectNear(Vector2(), mesh.At(24, 24), 0.0f);
    EXPECT_FALSE(mesh.BuildConcave(80, 40, Nan, 0, 0, 0));
    // 1e20 is an ordinary float, but its square of 1e40 is not: a size can be finite and still be
    // too large to compute with.
    EXPECT_FALSE(mesh.BuildConcave(80, 1e20f, 1, 0, 0, 0));
    EXPECT_EQ(0, mesh.GetColumnCount());
}

TEST(WarpMesh, CoonsPatchOfStraightEdgesIsBilinear)
{
    SplineCurve top;
    SplineCurve bottom;
    SplineCurve left;
    SplineCurve right;
    // Neighbouring curves share their corner points. Top and bottom both run left to right, and
    // left and right both run downwards; a reversed edge would no longer meet its neighbours.
    const Vector2 topPoints[] = {Vector2(0, 0), Vector2(60, 0)};
    const Vector2 bottomPoints[] = {Vector2(0, 30), Vector2(60, 30)};
    const Vector2 leftPoints[] = {Vector2(0, 0), Vector2(0, 30)};
    const Vector2 rightPoints[] = {Vector2(60, 0), Vector2(60, 30)};
    ASSERT_TRUE(top.SetPoints(topPoints, 2));
    ASSERT_TRUE(bottom.SetPoints(bottomPoints, 2));
    ASSERT_TRUE(left.SetPoints(leftPoints, 2));
    ASSERT_TRUE(right.SetPoints(rightPoints, 2));
    WarpMesh mesh;
    // 6 by 3 intervals give 7 by 4 points. On straight edges they are evenly spaced, 60 / 6 = 10
    // across and 30 / 3 = 10 down.
    ASSERT_TRUE(mesh.BuildCoonsPatch(top, bottom, left, right, 6, 3));
    ASSERT_EQ(7, mesh.GetColumnCount());
    ASSERT_EQ(4, mesh.GetRowCount());
    for (int32_t i = 0; i <= 6; ++i) {
        for (int32_t j = 0; j <= 3; ++j)
            ExpectNear(Vector2(10.0f * i, 10.0f * j), mesh.At(i, j), 1e-4f);
    }

    SplineCurve empty;
    // The table refers to the curves instead of copying them, so they must outlive it. Only the
    // left edge varies, because one curve without points has to be enough for a refusal.
    const struct {
        const char* name;
        const CurveBase& left;
        int32_t nu, nv;
    } rejected[] = {
        {"no columns", left, 0, 3},
        {"no rows", left, 6, 0},
        {"negative", left, -2, 3},
        {"too many", left, WarpMesh::MaxPatchIntervals + 1, 3},
        {"empty curve", empty, 6, 3},
    };
    // The first refusal has to empty the 7 by 4 mesh; the later ones must not fill it again.
    for (const auto& r : rejected) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(mesh.BuildCoonsPatch(top, bottom, r.left, right, r.nu, r.nv));
        EXPECT_EQ(0, mesh.GetColumnCount());
    }
}

TEST(WarpMesh, WarpPointsGivesTheBoundsOfTheNewPoints)
{
    WarpMesh mesh;
    ASSERT_TRUE(mesh.BuildWave(100, 20, 2, 0.25f, 0, false));
    const BoundsF source(10.0f, 10.0f, 60.0f, 30.0f);
    // The last point lies outside the source and still counts towards the bounds.
    const Vector2 in[] = {Vector2(10, 10), Vector2(22, 13), Vector2(47, 29), Vector2(60, 30), Vector2(70, 5)};
    Vector2 out[5];
    BoundsF result;
    ASSERT_TRUE(mesh.WarpPoints(in, out, 5, source, result));
    // Starts as a box around the first output point. A box starting at the origin would wrongly
    // include (0, 0) whenever no point reaches it.
    BoundsF expected(out[0].x, out[0].y, out[0].x, out[0].y);
    for (const Vector2& p : out)
        expected.Extend(p);
    // Compared exactly: the bounds have to be taken from the very values written to the output.
    EXPECT_EQ(expected.min.x, result.min.x);
    EXPECT_EQ(expected.min.y, result.min.y);
    EXPECT_EQ(expected.max.x, result.max.x);
    EXPECT_EQ(expected.max.y, result.max.y);
    // The source's corners land on the mesh's corners.
    ExpectNear(mesh.At(0, 0), out[0], 1e-4f);
    // Input 3 is (60, 30), the bottom right corner of the source.
    ExpectNear(mesh.At(mesh.GetColumnCount() - 1, 1), out[3], 1e-4f);

    ASSERT_TRUE(mesh.WarpPoints(in, out, 0, source, result));
    // No points is a success, but the bounds come back inverted, with min beyond max. Check for
    // that before taking a width from them.
    EXPECT_GT(result.min.x, result.max.x);
}

TEST(WarpMesh, WarpPointsRefusesWhatCannotBeMapped)
{
    const Vector2 in[] = {Vector2(1, 1)};
    Vector2 out[1];
    BoundsF result;
    WarpMesh mesh;
    const BoundsF source(0.0f, 0.0f, 10.0f, 10.0f);
    // A mesh that was never built has no cells to map through, and neither has the single column
    // allocated next.
    EXPECT_FALSE(mesh.WarpPoints(in, out, 1, source, result));
    ASSERT_TRUE(mesh.Allocate(1, 2));
    EXPECT_FALSE(mesh.WarpPoints(in, out, 1, source, result));
    // With a usable mesh in place, the refusals that follow can only come from the rectangle or
    // the count.
    ASSERT_TRUE(mesh.BuildIdentity(10, 10));
    // In order: no width, no height, a NaN edge and an infinite edge. Each would put a zero, NaN
    // or infinity under the division that turns a point into a position within the source.
    const BoundsF rejected[] = {
        BoundsF(0.0f, 0.0f, 0.0f, 10.0f), BoundsF(0.0f, 5.0f, 10.0f, 5.0f), BoundsF(0.0f, 0.0f, Nan, 10.0f),
        BoundsF(0.0f, -Infinity, 10.0f, 10.0f),
    };
    for (const BoundsF& r : rejected)
        EXPECT_FALSE(mesh.WarpPoints(in, out, 1, r, result));
    EXPECT_FALSE(mesh.WarpPoints(in, out, -1, source, result));

    // A mesh of zero size maps everything onto one point.
    ASSERT_TRUE(mesh.BuildIdentity(0, 0));
    ASSERT_TRUE(mesh.WarpPoints(in, out, 1, source, result));
    ExpectNear(Vector2(), out[0], 0.0f);
    ExpectNear(Vector2(), result.min, 0.0f);
    ExpectNear(Vector2(), result.max, 0.0f);

    // A cell far narrower than a float step at its coordinates divides by nothing.
    ASSERT_TRUE(mesh.BuildIdentity(1, 1));
    // Floats near 1e6 are 0.0625 apart, so this source is exactly one step wide. Split into
    // MaxIntervals columns, neighbouring cell edges round to the same float and a cell's computed
    // width can be 0.
    const BoundsF narrow(1e6f, 0.0f, 1e6f + 0.0625f, 1.0f);
    ASSERT_TRUE(mesh.Allocate(WarpMesh::MaxIntervals + 1, 2));
    const Vector2 distant[] = {Vector2(1e6f, 0.5f)};
    ASSERT_TRUE(mesh.WarpPoints(distant, out, 1, narrow, result));
    EXPECT_TRUE(std::isfinite(out[0].x) && std::isfinite(out[0].y));
}

TEST(WarpMesh, WarpPathKeepsTypesAndFillMode)
{
    Gdiplus::GraphicsPath path(Gdiplus::FillModeWinding);
    path.AddLine(Gdiplus::PointF(0, 0), Gdiplus::PointF(10, 0));
    // The Bezier puts control points among the line points, and closing the figure sets a flag on
    // the last type byte, so the path carries several kinds of type to preserve.
    path.AddBezier(Gdiplus::PointF(10, 0), Gdiplus::PointF(12, 3), Gdiplus::PointF(12, 7), Gdiplus::PointF(10, 10));
    path.AddLine(Gdiplus::PointF(10, 10), Gdiplus::PointF(0, 10));
    path.CloseFigure();
    const INT count = path.GetPointCount();
    ASSERT_GT(count, 0);

    WarpMesh mesh;
    ASSERT_TRUE(mesh.BuildFromCorners(Vector2(0, 0), Vector2(20, 0), Vector2(20, 10), Vector2(0, 10)));
    BoundsF result;
    std::unique_ptr<Gdiplus::GraphicsPath> warped = mesh.WarpPath(path, BoundsF(0, 0, 10, 10), result);
    ASSERT_TRUE(warped);
    // Fatal on a mismatch, as the count sizes all four arrays below.
    ASSERT_EQ(count, warped->GetPointCount());
    EXPECT_EQ(Gdiplus::FillModeWinding, warped->GetFillMode());

    std::unique_ptr<Gdiplus::PointF[]> before(new Gdiplus::PointF[count]);
    std::unique_ptr<Gdiplus::PointF[]> after(new Gdiplus::PointF[count]);
    std::unique_ptr<BYTE[]> typesBefore(new BYTE[count]);
    std::unique_ptr<BYTE[]> typesAfter(new BYTE[count]);
    ASSERT_EQ(Gdiplus::Ok, path.GetPathPoints(before.get(), count));
    ASSERT_EQ(Gdiplus::Ok, warped->GetPathPoints(after.get(), count));
    ASSERT_EQ(Gdiplus::Ok, path.GetPathTypes(typesBefore.get(), count));
    ASSERT_EQ(Gdiplus::Ok, warped->GetPathTypes(typesAfter.get(), count));
    for (INT i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        // The raw bytes are compared, which covers line, Bezier and close flags at once.
        EXPECT_EQ(typesBefore[i], typesAfter[i]);
        EXPECT_NEAR(2.0f * before[i].X, after[i].X, 1e-4f);
        EXPECT_NEAR(before[i].Y, after[i].Y, 1e-4f);
    }
    // The source keeps its points; the bounds are those of the new ones,
    // control points included.
    float sourceRight = 0.0f;
    for (INT i = 0; i < count; ++i)
        sourceRight = before[i].X > sourceRight ? before[i].X : sourceRight;
    EXPECT_EQ(12.0f, sourceRight);
    EXPECT_EQ(0.0f, result.min.x);
    EXPECT_EQ(0.0f, result.min.y);
    // The control points at x = 12 double to 24. The curve itself reaches only x = 11.5, or 23
    // after the warp, so tight bounds would fail here.
    EXPECT_NEAR(24.0f, result.max.x, 1e-4f);
    EXPECT_EQ(10.0f, result.max.y);

    // A source without width yields a null pointer, unlike an empty path, which yields an empty
    // result.
    EXPECT_FALSE(mesh.WarpPath(path, BoundsF(0, 0, 0, 10), result));
}

TEST(WarpMesh, WarpPathOfAnEmptyPathIsEmpty)
{
    // Uses the other fill mode than the test above; together they show that the mode is taken from
    // the source and is not a constant.
    Gdiplus::GraphicsPath empty(Gdiplus::FillModeAlternate);
    WarpMesh mesh;
    ASSERT_TRUE(mesh.BuildIdentity(10, 10));
    BoundsF result;
    std::unique_ptr<Gdiplus::GraphicsPath> warped = mesh.WarpPath(empty, BoundsF(0, 0, 10, 10), result);
    ASSERT_TRUE(warped);
    EXPECT_EQ(0, warped->GetPointCount());
    EXPECT_EQ(Gdiplus::FillModeAlternate, warped->GetFillMode());
}

TEST(WarpMesh, WarpedSquareFillsTheQuadrilateral)
{
    // A square filled after a warp onto a rectangle twice as wide and moved
    // right covers that rectangle's pixels and no others.
    Gdiplus::GraphicsPath square(Gdiplus::FillModeWinding);
    square.AddRectangle(Gdiplus::RectF(0, 0, 10, 10));
    WarpMesh mesh;
    // The target spans x from 20 to 60 and y from 4 to 24, inside the 80 by 32 bitmap with room on
    // all sides for pixels that must stay white.
    ASSERT_TRUE(mesh.BuildFromCorners(Vector2(20, 4), Vector2(60, 4), Vector2(60, 24), Vector2(20, 24)));
    BoundsF result;
    std::unique_ptr<Gdiplus::GraphicsPath> warped = mesh.WarpPath(square, BoundsF(0, 0, 10, 10), result);
    ASSERT_TRUE(warped);

    Gdiplus::Bitmap bitmap(80, 32, PixelFormat32bppARGB);
    ASSERT_EQ(Gdiplus::Ok, bitmap.GetLastStatus());
    {
        // The graphics object ends with this block, so drawing is finished before pixels are read
        // from the bitmap.
        Gdiplus::Graphics graphics(&bitmap);
        ASSERT_EQ(Gdiplus::Ok, graphics.GetLastStatus());
        ASSERT_EQ(Gdiplus::Ok, graphics.Clear(Gdiplus::Color(255, 255, 255, 255)));
        Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
        ASSERT_EQ(Gdiplus::Ok, graphics.FillPath(&black, warped.get()));
    }
    // Each sample is at least two pixels from an edge of the target, so the rounding of edge
    // pixels does not decide the result.
    const struct {
        INT x, y;
        bool filled;
    } pixels[] = {
        {22, 6, true}, {58, 22, true}, {40, 14, true}, {10, 14, false}, {65, 14, false}, {40, 1, false},
        {40, 28, false},
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        Gdiplus::Color color;
        ASSERT_EQ(Gdiplus::Ok, bitmap.GetPixel(p.x, p.y, &color));
        // The page is opaque white and the fill black, so one channel is enough to tell them
        // apart.
        EXPECT_EQ(p.filled ? 0 : 255, color.GetRed());
    }
}
