/*
 * Checks the pure geometry behind aligning objects and rescuing those that have left the page.
 * Each case compares a computed centre or verdict with one worked out by hand.
 */
#include <gtest/gtest.h>

#include "EditGeometry.h"

namespace {

struct AlignCase {
    AlignKind kind;
    float x;
    float y;
};

TEST(EditGeometryTest, AlignedCenterMovesOnlyTheAlignedCoordinate)
{
    // An object centred at (50, 60) whose frame spans 30..70 by 50..90 (a
    // turned frame need not be centred on the object), against 0..200 by 0..100.
    const Vector2 center(50.0f, 60.0f);
    const BoundsF extent(30.0f, 50.0f, 70.0f, 90.0f);
    const BoundsF target(0.0f, 0.0f, 200.0f, 100.0f);
    // Edges align by the frame, so Top moves the centre by 0 - 50 to y 10. Centring uses the
    // object's own centre: y becomes 50, where centring the frame would give 40.
    const AlignCase cases[] = {
        {AlignKind::Top, 50.0f, 10.0f},
        {AlignKind::Bottom, 50.0f, 70.0f},
        {AlignKind::Left, 20.0f, 60.0f},
        {AlignKind::Right, 180.0f, 60.0f},
        {AlignKind::CenterVertically, 50.0f, 50.0f},
        {AlignKind::CenterHorizontally, 100.0f, 60.0f},
    };
    for (const AlignCase& c : cases) {
        const Vector2 aligned = AlignedCenter(c.kind, center, extent, target);
        EXPECT_FLOAT_EQ(c.x, aligned.x) << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(c.y, aligned.y) << static_cast<int>(c.kind);
    }
}

TEST(EditGeometryTest, LostOnlyWhenNoCornerLiesOnThePageSide)
{
    struct Case {
        Vector2 corners[4];
        bool lost;
    };
    // An object is kept when some corner has both x and y above 0; touching 0 is still lost. Only
    // the top and left sides count, so 500, 500 is not lost.
    const Case cases[] = {
        {{{-10, -10}, {-1, -10}, {-1, -1}, {-10, -1}}, true},
        {{{-10, 5}, {0, 5}, {0, 15}, {-10, 15}}, true},
        {{{5, -20}, {25, -20}, {25, 0}, {5, 0}}, true},
        {{{-10, 5}, {1, 5}, {1, 15}, {-10, 15}}, false},
        {{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, false},
        {{{500, 500}, {600, 500}, {600, 600}, {500, 600}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lost, IsLostOffPage(c.corners)) << c.corners[0].x << "," << c.corners[0].y;

    // Each negative coordinate is raised to 0 independently, so a valid y of 12 survives.
    const Vector2 back = BroughtBackOntoPage(Vector2(-5.0f, 12.0f));
    EXPECT_EQ(0.0f, back.x);
    EXPECT_EQ(12.0f, back.y);
    const Vector2 corner = BroughtBackOntoPage(Vector2(-5.0f, -7.0f));
    EXPECT_EQ(0.0f, corner.x);
    EXPECT_EQ(0.0f, corner.y);
}

} // namespace
