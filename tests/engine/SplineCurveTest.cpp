/*
 * Checks a curve that passes through its points as a chain of cubic Bezier segments. Adding,
 * inserting or setting points yields the segments with their control points, measured lengths and
 * end parameters, and PointAt uses these to find a place on the curve. An end parameter is the
 * share of the total length reached at the end of a segment, so equal steps of the parameter stand
 * for roughly equal distances. The tests go from single segments to whole curves, and include
 * coincident points, huge coordinates and refused input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "SplineCurve.h"
#include "SplineSegment.h"
#include "Vector2.h"

namespace {

void ExpectNear(const Vector2& expected, const Vector2& actual, float tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
}

// A failed assertion here leaves only this helper; the calling test is marked as failed but goes
// on.
void AddAll(SplineCurve& curve, std::initializer_list<Vector2> points)
{
    for (const Vector2& p : points)
        ASSERT_TRUE(curve.AddPoint(p));
}

// Sets just the two control points. SegmentLength gets the end points as separate arguments, since
// a segment does not carry them.
SplineSegment SegmentOf(const Vector2& control1, const Vector2& control2)
{
    SplineSegment segment;
    segment.control1 = control1;
    segment.control2 = control2;
    return segment;
}

} // namespace

TEST(SplineCurve, BezierPointAtKnownParameters)
{
    const Vector2 p0(0.0f, 0.0f);
    const Vector2 c1(0.0f, 10.0f);
    const Vector2 c2(10.0f, 10.0f);
    const Vector2 p1(10.0f, 0.0f);
    // At t = 0.25 the weights are 0.421875, 0.421875, 0.140625 and 0.015625. So x is 10 *
    // (0.140625 + 0.015625) = 1.5625 and y is 10 * (0.421875 + 0.140625) = 5.625.
    const struct {
        float t;
        Vector2 expected;
    } cases[] = {
        {0.0f, Vector2(0.0f, 0.0f)},
        {1.0f, Vector2(10.0f, 0.0f)},
        {0.5f, Vector2(5.0f, 7.5f)},
        {0.25f, Vector2(1.5625f, 5.625f)},
        {0.75f, Vector2(8.4375f, 5.625f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(c.expected, BezierPoint(p0, c1, c2, p1, c.t), 1e-5f);
    }
}

TEST(SplineCurve, SegmentLengthOfAQuarterCircle)
{
    // The usual cubic for a quarter circle of radius 100: its length is
    // within a few hundredths of 50 pi.
    const float k = 55.228475f;
    const float length = SplineCurve::SegmentLength(SegmentOf(Vector2(100.0f, k), Vector2(k, 100.0f)),
                                                    Vector2(100.0f, 0.0f), Vector2(0.0f, 100.0f),
                                                    SplineCurve::LengthTolerance);
    // 50 pi is 157.0796. The tolerance covers both the cubic's small departure from a true circle
    // and the error of the measurement.
    EXPECT_NEAR(157.0796f, length, 0.05f);
    // Control points on the chord leave a straight line, however unevenly
    // they are spaced: its length is the chord.
    EXPECT_NEAR(5.0f,
                SplineCurve::SegmentLength(SegmentOf(Vector2(1.5f, 2.0f), Vector2(2.7f, 3.6f)), Vector2(0.0f, 0.0f),
                                           Vector2(3.0f, 4.0f), SplineCurve::LengthTolerance),
                1e-4f);
}

TEST(SplineCurve, LargeCoordinatesKeepAUsableLengthTable)
{
    // At 1e7 a float step is 1: the measure still ends near the chord.
    const Vector2 p0(1e7f, 1e7f);
    const Vector2 p1(1e7f + 3.0f, 1e7f + 4.0f);
    const float length = SplineCurve::SegmentLength(
        SegmentOf(Vector2(1e7f + 1.0f, 1e7f + 1.0f), Vector2(1e7f + 2.0f, 1e7f + 3.0f)), p0, p1,
        SplineCurve::LengthTolerance);
    // No path between the end points is shorter than their chord, which is 5 for steps of 3 and 4.
    // Points in between are rounded to whole units and can make the measured path longer, so the
    // upper bound leaves room.
    EXPECT_GE(length, 5.0f);
    EXPECT_LE(length, 7.5f);

    // Points far out still give a finite length table; points whose
    // distances would leave the float range are refused.
    SplineCurve curve;
    AddAll(curve, {Vector2(-1e18f, 0.0f), Vector2(0.0f, 1e18f), Vector2(1e18f, 0.0f)});
    // The two segments mirror each other, so the first ends at half of the total length.
    EXPECT_FLOAT_EQ(0.5f, curve.GetSegment(0).endParameter);
    const Vector2 middle = curve.PointAt(0.5f);
    // Near 1e18 neighbouring floats are about 7e10 apart, so a tolerance of 1e12 is only some
    // fifteen steps.
    EXPECT_NEAR(0.0f, middle.x, 1e12f);
    EXPECT_NEAR(1e18f, middle.y, 1e12f);
    // Both refused points are finite, so a test for infinity or NaN alone would let them in. The
    // curve keeps its three points.
    EXPECT_FALSE(curve.AddPoint(Vector2(3e38f, 0.0f)));
    EXPECT_FALSE(curve.AddPoint(Vector2(0.0f, -2e18f)));
    EXPECT_EQ(3, curve.GetPointCount());
}

TEST(SplineCurve, TwoPointsMakeAStraightSegment)
{
    SplineCurve curve;
    AddAll(curve, {Vector2(0.0f, 0.0f), Vector2(30.0f, 0.0f)});
    ASSERT_EQ(1, curve.GetSegmentCount());
    const SplineSegment& s = curve.GetSegment(0);
    EXPECT_FLOAT_EQ(30.0f, s.length);
    EXPECT_EQ(1.0f, s.endParameter);
    // With the control points at one and two thirds of the chord the cubic is linear in its
    // parameter. That is why 0.1 gives x = 3 and 1.5 gives x = 45.
    ExpectNear(Vector2(10.0f, 0.0f), s.control1, 1e-5f);
    ExpectNear(Vector2(20.0f, 0.0f), s.control2, 1e-5f);
    const struct {
        float t;
        Vector2 expected;
    } cases[] = {
        {0.0f, Vector2(0.0f, 0.0f)},
        {0.5f, Vector2(15.0f, 0.0f)},
        {1.0f, Vector2(30.0f, 0.0f)},
        {0.1f, Vector2(3.0f, 0.0f)},
        // Outside 0..1 the segment's cubic goes on.
        {-0.5f, Vector2(-15.0f, 0.0f)},
        {1.5f, Vector2(45.0f, 0.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(c.expected, curve.PointAt(c.t), 1e-4f);
    }
}

TEST(SplineCurve, PointsAtKnownParameters)
{
    // Two segments of equal length meet at parameter 0.5. A parameter of 0.25 is therefore halfway
    // along the first one, which gives x = 5 on the straight line, and 0.5 is the middle point
    // itself.
    const struct {
        const char* name;
        Vector2 points[3];
        float t;
        Vector2 expected;
    } cases[] = {
        {"collinear start", {Vector2(0, 0), Vector2(10, 0), Vector2(20, 0)}, 0.0f, Vector2(0, 0)},
        {"collinear quarter", {Vector2(0, 0), Vector2(10, 0), Vector2(20, 0)}, 0.25f, Vector2(5, 0)},
        {"collinear three quarters", {Vector2(0, 0), Vector2(10, 0), Vector2(20, 0)}, 0.75f, Vector2(15, 0)},
        {"collinear end", {Vector2(0, 0), Vector2(10, 0), Vector2(20, 0)}, 1.0f, Vector2(20, 0)},
        {"peak start", {Vector2(0, 0), Vector2(10, 5), Vector2(20, 0)}, 0.0f, Vector2(0, 0)},
        {"peak middle", {Vector2(0, 0), Vector2(10, 5), Vector2(20, 0)}, 0.5f, Vector2(10, 5)},
        {"peak end", {Vector2(0, 0), Vector2(10, 5), Vector2(20, 0)}, 1.0f, Vector2(20, 0)},
        {"vertical middle", {Vector2(3, -4), Vector2(3, 6), Vector2(3, 16)}, 0.5f, Vector2(3, 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SplineCurve curve;
        AddAll(curve, {c.points[0], c.points[1], c.points[2]});
        ASSERT_EQ(2, curve.GetSegmentCount());
        ExpectNear(c.expected, curve.PointAt(c.t), 1e-3f);
        // Compared exactly: the last end parameter must be 1 and not a sum of shares that rounding
        // has left just below it.
        EXPECT_EQ(1.0f, curve.GetSegment(1).endParameter);
    }
}

TEST(SplineCurve, InnerControlPointsFollowTheNeighboursAtAThirdOfTheChord)
{
    SplineCurve curve;
    AddAll(curve, {Vector2(0.0f, 0.0f), Vector2(30.0f, 0.0f), Vector2(30.0f, 60.0f)});
    // The tangent at the middle point runs from (0, 0) to (30, 60).
    const float dx = 1.0f / std::sqrt(5.0f);
    const float dy = 2.0f / std::sqrt(5.0f);
    const SplineSegment& first = curve.GetSegment(0);
    const SplineSegment& second = curve.GetSegment(1);
    ExpectNear(Vector2(10.0f, 0.0f), first.control1, 1e-4f);
    // The chords are 30 and 60 long, so the control points lie 10 before and 20 after the middle
    // point along the tangent: about (25.53, -8.94) and (38.94, 17.89). Each side uses its own
    // chord, so the two distances differ while the direction is shared.
    ExpectNear(Vector2(30.0f - 10.0f * dx, -10.0f * dy), first.control2, 1e-4f);
    ExpectNear(Vector2(30.0f + 20.0f * dx, 20.0f * dy), second.control1, 1e-4f);
    ExpectNear(Vector2(30.0f, 40.0f), second.control2, 1e-4f);
    // The length table follows the measured lengths.
    EXPECT_GT(first.length, 30.0f);
    EXPECT_GT(second.length, 60.0f);
    EXPECT_FLOAT_EQ(first.length / (first.length + second.length), first.endParameter);
}

TEST(SplineCurve, FewPointsHaveNoSegments)
{
    SplineCurve curve;
    EXPECT_EQ(0, curve.GetSegmentCount());
    // An empty curve answers with a default Vector2, and a single point is returned for any
    // parameter asked here. The tolerance of 0 demands exact values.
    ExpectNear(Vector2(), curve.PointAt(0.5f), 0.0f);
    ASSERT_TRUE(curve.AddPoint(Vector2(7.0f, 8.0f)));
    EXPECT_EQ(1, curve.GetPointCount());
    EXPECT_EQ(0, curve.GetSegmentCount());
    ExpectNear(Vector2(7.0f, 8.0f), curve.PointAt(0.5f), 0.0f);
}

TEST(SplineCurve, CoincidentPointsStayFinite)
{
    // These inputs lead to divisions by zero if taken carelessly. Equal points give a chord or
    // even a total length of 0, and in "out and back" the neighbours of the middle point coincide,
    // so its tangent has no direction. In "repeated middle" the first two segments both end at
    // 0.5, and the lookup must still give (10, 0).
    const struct {
        const char* name;
        Vector2 points[4];
        int32_t count;
        float t;
        Vector2 expected;
    } cases[] = {
        {"two equal", {Vector2(5, 5), Vector2(5, 5)}, 2, 0.0f, Vector2(5, 5)},
        {"two equal beyond", {Vector2(5, 5), Vector2(5, 5)}, 2, 2.0f, Vector2(5, 5)},
        {"three equal", {Vector2(1, 2), Vector2(1, 2), Vector2(1, 2)}, 3, 0.7f, Vector2(1, 2)},
        {"repeated start", {Vector2(0, 0), Vector2(0, 0), Vector2(10, 0)}, 3, 0.0f, Vector2(0, 0)},
        {"repeated start end", {Vector2(0, 0), Vector2(0, 0), Vector2(10, 0)}, 3, 1.0f, Vector2(10, 0)},
        {"repeated middle", {Vector2(0, 0), Vector2(10, 0), Vector2(10, 0), Vector2(20, 0)}, 4, 0.5f,
         Vector2(10, 0)},
        {"out and back", {Vector2(0, 0), Vector2(10, 0), Vector2(0, 0)}, 3, 0.5f, Vector2(10, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SplineCurve curve;
        // Only the first count entries belong to the case; the array has room for four.
        for (int32_t i = 0; i < c.count; ++i)
            ASSERT_TRUE(curve.AddPoint(c.points[i]));
        for (int32_t i = 0; i < curve.GetSegmentCount(); ++i) {
            const SplineSegment& s = curve.GetSegment(i);
            EXPECT_TRUE(std::isfinite(s.control1.x) && std::isfinite(s.control1.y) &&
                        std::isfinite(s.control2.x) && std::isfinite(s.control2.y));
            EXPECT_TRUE(std::isfinite(s.endParameter));
        }
        // Must hold even when the total length is 0 and no share can be computed from it.
        EXPECT_EQ(1.0f, curve.GetSegment(curve.GetSegmentCount() - 1).endParameter);
        ExpectNear(c.expected, curve.PointAt(c.t), 1e-4f);
    }
}

TEST(SplineCurve, InsertPointPlacesThePointAndRejectsBadInput)
{
    SplineCurve curve;
    AddAll(curve, {Vector2(0.0f, 0.0f), Vector2(20.0f, 0.0f)});
    // Index 1 puts the new point before the old second one, which moves to index 2; the single
    // segment becomes two.
    ASSERT_TRUE(curve.InsertPoint(1, Vector2(10.0f, 5.0f)));
    ASSERT_EQ(3, curve.GetPointCount());
    EXPECT_EQ(2, curve.GetSegmentCount());
    EXPECT_EQ(10.0f, curve.GetPoint(1).x);
    EXPECT_EQ(20.0f, curve.GetPoint(2).x);
    ExpectNear(Vector2(10.0f, 5.0f), curve.PointAt(0.5f), 1e-3f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // With three points the valid indices are 0 to 3, where 3 appends. So -1 and 4 fail for their
    // index, while the last two have a valid index and fail for a coordinate that is not finite.
    const struct {
        int32_t index;
        Vector2 p;
    } rejected[] = {
        {-1, Vector2(1, 1)}, {4, Vector2(1, 1)}, {1, Vector2(nan, 0)}, {3, Vector2(0, infinity)},
    };
    for (const auto& r : rejected) {
        SCOPED_TRACE(r.index);
        EXPECT_FALSE(curve.InsertPoint(r.index, r.p));
        EXPECT_EQ(3, curve.GetPointCount());
        EXPECT_EQ(2, curve.GetSegmentCount());
    }
}

TEST(SplineCurve, SetPointsBuildsWhatAddingOneByOneBuilds)
{
    const Vector2 points[] = {Vector2(0, 0), Vector2(12, -3), Vector2(25, 4), Vector2(31, 20), Vector2(50, 21)};
    SplineCurve added;
    for (const Vector2& p : points)
        ASSERT_TRUE(added.AddPoint(p));
    SplineCurve set;
    // This point must vanish: SetPoints replaces the content and does not append to it.
    ASSERT_TRUE(set.AddPoint(Vector2(99, 99)));
    ASSERT_TRUE(set.SetPoints(points, 5));
    ASSERT_EQ(added.GetSegmentCount(), set.GetSegmentCount());
    for (int32_t i = 0; i < set.GetSegmentCount(); ++i) {
        const SplineSegment& a = added.GetSegment(i);
        const SplineSegment& b = set.GetSegment(i);
        // Exact comparison, as both ways must yield the very same floats, not merely close ones.
        EXPECT_EQ(a.control1.x, b.control1.x);
        EXPECT_EQ(a.control2.y, b.control2.y);
        EXPECT_EQ(a.endParameter, b.endParameter);
        EXPECT_EQ(a.length, b.length);
    }

    const Vector2 bad[] = {Vector2(0, 0), Vector2(std::numeric_limits<float>::infinity(), 0)};
    // A refused call changes nothing, so the five points from before are still there, even though
    // the first point of the bad array is valid.
    EXPECT_FALSE(set.SetPoints(bad, 2));
    EXPECT_FALSE(set.SetPoints(points, -1));
    EXPECT_EQ(5, set.GetPointCount());
    // A null pointer is accepted with a count of 0, and the call empties the curve.
    ASSERT_TRUE(set.SetPoints(nullptr, 0));
    EXPECT_EQ(0, set.GetPointCount());
    EXPECT_EQ(0, set.GetSegmentCount());
}
