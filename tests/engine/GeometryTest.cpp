/*
 * Checks the 2D math helpers: rounding, clamping, vectors, rectangles and the mapping of a point
 * into a parallelogram. Most tests walk a local table of inputs and expected results, so a new
 * case is usually one more row. Values that floats hold exactly are compared with EXPECT_EQ;
 * results of roots, divisions and trigonometry get a tolerance. The tests share no state and can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "BoundsF.h"
#include "Geometry.h"
#include "Vector2.h"

TEST(Geometry, RoundToIntTakesHalvesUpAndSaturates)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Halves go towards positive infinity, so 2.5 gives 3 but -2.5 gives -2. 0.49999997f guards
    // against adding 0.5 in single precision: that sum rounds to 1.0 and would yield 1 instead of
    // 0. Values beyond the int32_t range stick to its nearest end, and NaN becomes 0.
    const struct {
        float value;
        int32_t expected;
    } cases[] = {
        {0.0f, 0},          {2.5f, 3},         {-2.5f, -2},       {-2.6f, -3},
        {2.4999998f, 2},    {0.49999997f, 0},  {-0.5f, 0},        {1e9f, 1000000000},
        {3e9f, INT32_MAX},  {-3e9f, INT32_MIN}, {infinity, INT32_MAX}, {-infinity, INT32_MIN},
        {nan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.expected, RoundToInt(c.value));
    }
}

TEST(Geometry, ClampFloatKeepsNanOut)
{
    // NaN must come out as the lower limit. A clamp whose comparisons are all false for NaN would
    // hand it back, and EXPECT_EQ would then fail, since NaN equals nothing.
    const struct {
        float value;
        float expected;
    } cases[] = {
        {5.0f, 5.0f},
        {-1.0f, 0.0f},
        {200.0f, 100.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 100.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ClampFloat(c.value, 0.0f, 100.0f));
}

TEST(Geometry, SquareIntDoesNotOverflow)
{
    EXPECT_EQ(9, SquareInt(-3));
    // The product is 10,000,000,000, more than an int32_t holds, so the expected side is widened
    // before it multiplies.
    EXPECT_EQ(int64_t{100000} * 100000, SquareInt(100000));
}

TEST(Geometry, VectorArithmetic)
{
    const Vector2 a(3.0f, 4.0f);
    const Vector2 b(1.0f, -2.0f);
    EXPECT_EQ(5.0f, a.Length());
    EXPECT_EQ(25.0f, a.LengthSquared());
    EXPECT_EQ(-5.0f, a.Dot(b));
    // Cross is x1 * y2 - y1 * x2, here 3 * -2 - 4 * 1 = -10; swapping the operands would flip the
    // sign.
    EXPECT_EQ(-10.0f, a.Cross(b));
    EXPECT_EQ(5.0f, PointDistance(Vector2(), a));
    EXPECT_FLOAT_EQ(std::sqrt(40.0f), a.DistanceTo(b));

    const Vector2 sum = a.Add(b);
    const Vector2 difference = a.Subtract(b);
    const Vector2 scaled = a.Scale(2.0f);
    const Vector2 divided = a.Divide(2.0f);
    const Vector2 negated = a.Negated();
    const Vector2 unit = a.Normalized();
    const struct {
        Vector2 actual;
        float x, y;
    } cases[] = {
        {sum, 4.0f, 2.0f},        {difference, 2.0f, 6.0f}, {scaled, 6.0f, 8.0f},
        {divided, 1.5f, 2.0f},    {negated, -3.0f, -4.0f},  {unit, 0.6f, 0.8f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.x, c.actual.x);
        EXPECT_FLOAT_EQ(c.y, c.actual.y);
    }

    // The in-place calls build on each other: (3, 4) + (1, -2) = (4, 2), doubled (8, 4), offset
    // (9, 5). The perpendicular is (-y, x), hence (-5, 9).
    Vector2 v = a;
    v.AddInPlace(b);
    v.ScaleInPlace(2.0f);
    v.Offset(1.0f, 1.0f);
    EXPECT_EQ(9.0f, v.x);
    EXPECT_EQ(5.0f, v.y);
    v.MakePerpendicular();
    EXPECT_EQ(-5.0f, v.x);
    EXPECT_EQ(9.0f, v.y);
    EXPECT_EQ(-5.0f, v.GetComponent(0));
    *v.ComponentRef(1) = 7.0f;
    EXPECT_EQ(7.0f, v.GetComponent(1));
    v.MinWith(Vector2(0.0f, 10.0f));
    EXPECT_EQ(-5.0f, v.x);
    EXPECT_EQ(7.0f, v.y);
    v.MaxWith(Vector2(0.0f, 10.0f));
    EXPECT_EQ(0.0f, v.x);
    EXPECT_EQ(10.0f, v.y);
}

TEST(Geometry, RotateDegrees)
{
    const struct {
        float degrees;
        float x, y;
    } cases[] = {
        {90.0f, 0.0f, 1.0f}, {180.0f, -1.0f, 0.0f}, {-90.0f, 0.0f, -1.0f}, {45.0f, 0.70710677f, 0.70710677f},
    };
    // A positive angle turns +x towards +y. The tolerance is needed because the cosine of 90
    // degrees does not come out as exactly zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        Vector2 v(1.0f, 0.0f);
        v.RotateDegrees(c.degrees);
        EXPECT_NEAR(c.x, v.x, 1e-6f);
        EXPECT_NEAR(c.y, v.y, 1e-6f);
    }
}

TEST(Geometry, BoundsCornersAndContainment)
{
    BoundsF bounds(10.0f, 20.0f, 30.0f, 60.0f);
    EXPECT_EQ(20.0f, bounds.Width());
    EXPECT_EQ(40.0f, bounds.Height());
    EXPECT_EQ(20.0f, bounds.Center().x);
    EXPECT_EQ(40.0f, bounds.Center().y);
    // The top edge has the smaller y: y grows downwards, as on the screen.
    EXPECT_EQ(30.0f, bounds.TopRight().x);
    EXPECT_EQ(20.0f, bounds.TopRight().y);
    EXPECT_EQ(10.0f, bounds.BottomLeft().x);
    EXPECT_EQ(60.0f, bounds.BottomLeft().y);
    EXPECT_EQ(60.0f, bounds.Bottom());

    const struct {
        Vector2 p;
        bool inside;
    } points[] = {
        {{10.0f, 20.0f}, true}, {{30.0f, 60.0f}, true}, {{20.0f, 40.0f}, true},
        {{9.9f, 40.0f}, false}, {{20.0f, 60.1f}, false},
    };
    // Points on the edges count as inside, the right and bottom ones included.
    for (const auto& c : points)
        EXPECT_EQ(c.inside, bounds.Contains(c.p)) << c.p.x << "," << c.p.y;

    bounds.Inflate(1.0f, 2.0f);
    EXPECT_EQ(9.0f, bounds.Left());
    EXPECT_EQ(18.0f, bounds.Top());
    EXPECT_EQ(31.0f, bounds.Right());
    EXPECT_EQ(62.0f, bounds.Bottom());

    // Collecting points starts from an inverted rectangle.
    BoundsF collected(1e9f, 1e9f, -1e9f, -1e9f);
    // The first point replaces all four sides, because 3 is below 1e9 and above -1e9; later points
    // only widen the result.
    collected.Extend(Vector2(3.0f, -1.0f));
    collected.Extend(Vector2(-2.0f, 5.0f));
    EXPECT_EQ(-2.0f, collected.Left());
    EXPECT_EQ(-1.0f, collected.Top());
    EXPECT_EQ(3.0f, collected.Right());
    EXPECT_EQ(5.0f, collected.Bottom());
}

TEST(Geometry, SegmentAgainstRectangle)
{
    const BoundsF bounds(0.0f, 0.0f, 10.0f, 10.0f);
    const struct {
        const char* name;
        Vector2 p1, p2;
        bool touches;
    } cases[] = {
        {"first end inside", {5, 5}, {50, 50}, true},
        {"second end inside", {-50, 5}, {5, 5}, true},
        {"end on the edge", {10, 5}, {20, 5}, true},
        {"both left", {-5, -5}, {-1, 20}, false},
        {"both above", {-5, -1}, {20, -3}, false},
        {"both right", {11, 0}, {12, 10}, false},
        {"both below", {0, 11}, {10, 12}, false},
        {"crossing horizontally", {-5, 5}, {15, 5}, true},
        {"crossing vertically", {5, -5}, {5, 15}, true},
        {"crossing diagonally", {-5, -4}, {15, 14}, true},
        {"beside the top-right corner", {8, -5}, {15, 2}, false},
        {"beside the bottom-left corner", {-5, 8}, {2, 15}, false},
        {"through the corner", {5, -5}, {15, 5}, true},
        {"cutting the corner", {5, -3}, {13, 5}, true},
    };
    for (const auto& c : cases) {
        // Both directions are checked because the answer must not depend on which end comes first.
        // In the "beside" rows the segment's own bounding box overlaps the rectangle, so comparing
        // boxes is not enough: from (8, -5) to (15, 2) the line reaches x = 10 at y = -3, above
        // the corner.
        EXPECT_EQ(c.touches, bounds.IntersectsSegment(c.p1, c.p2)) << c.name;
        EXPECT_EQ(c.touches, bounds.IntersectsSegment(c.p2, c.p1)) << c.name << " reversed";
    }
}

TEST(Geometry, MapToParallelogram)
{
    // A rotated frame: c1 - c0 = (20, 10), c3 - c0 = (-10, 20).
    const Vector2 corners[4] = {{10, 10}, {30, 20}, {20, 40}, {0, 30}};
    const struct {
        int32_t x, y;
        float u, v;
    } cases[] = {
        {10, 10, 0.0f, 0.0f}, {30, 20, 1.0f, 0.0f}, {20, 40, 1.0f, 1.0f},
        {0, 30, 0.0f, 1.0f},  {20, 15, 0.5f, 0.0f}, {0, 0, -0.6f, -0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // The result is not clamped, so callers can tell that a point lies outside. For (0, 0) the
        // offset from c0 is (-10, -10), giving u = (-200 - 100) / 500 = -0.6 and v = (100 - 200) /
        // 500 = -0.2.
        const Vector2 uv = MapToParallelogram(corners, c.x, c.y);
        EXPECT_NEAR(c.u, uv.x, 1e-6f);
        EXPECT_NEAR(c.v, uv.y, 1e-6f);
    }
}
