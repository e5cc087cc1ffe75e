/*
 * Checks the frame drawn round selected objects, its handles and the arithmetic of dragging them.
 * BuildObjectFrame maps one object through zoom and scroll to screen points and handle squares;
 * ScaleFactor, AngleTo, HandleAt and ContainsPoint then answer from that frame alone. For several
 * objects, the frames are rebuilt first, and BuildMultiFrame surrounds those that are selected.
 * Resize handles are numbered clockwise from the top-left corner, with corners even and edges odd.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "FrameGeometry.h"
#include "Geometry.h"
#include "ObjectList.h"
#include "SelectionFrame.h"
#include "SplitObject.h"
#include "TextObject.h"

namespace {

void ExpectPoint(const Vector2& actual, float x, float y)
{
    EXPECT_NEAR(actual.x, x, 1e-3f);
    EXPECT_NEAR(actual.y, y, 1e-3f);
}

// Corners 0 to 3 at (x0, y0) ... (x3, y3).
void ExpectCorners(const Vector2 corners[4], std::initializer_list<float> xy)
{
    // The values are read by index below, so a list of another length must stop the helper here.
    // The assertion leaves this helper only, not the calling test.
    ASSERT_EQ(xy.size(), 8u);
    const float* v = xy.begin();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectPoint(corners[i], v[2 * i], v[2 * i + 1]);
    }
}

// Handle squares are 7 pixels wide with the point in the middle, so x and y are the point less 3:
// a corner at 150 gives 147.
void ExpectRect(const IntRect& rect, int32_t x, int32_t y)
{
    EXPECT_EQ(rect.x, x);
    EXPECT_EQ(rect.y, y);
    EXPECT_EQ(rect.width, 7);
    EXPECT_EQ(rect.height, 7);
}

// A prepared 100 x 50 object centred on (200, 100).
class FrameFixture : public testing::Test {
protected:
    // The object must be prepared before a frame is built from it. A failed assertion in SetUp
    // keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(object.Prepare()); }

    // sx and sy are the preview scale of a drag in progress. They stretch the frame about the
    // object's centre without touching its record.
    SelectionFrame Build(float zoom = 1.0f, int32_t scrollX = 0, int32_t scrollY = 0, float sx = 1.0f,
                         float sy = 1.0f)
    {
        ViewMapping view;
        view.zoom = zoom;
        view.scrollX = scrollX;
        view.scrollY = scrollY;
        SelectionFrame frame;
        BuildObjectFrame(object, view, sx, sy, frame);
        return frame;
    }

    SplitObject object{200.0f, 100.0f, 100, 50};
};

TEST(SelectionFrameTest, StartsEmpty)
{
    // Declared without an initializer, so the zeros have to come from the type itself.
    const SelectionFrame frame;
    EXPECT_EQ(frame.activeHandle, SelectionHandle::None);
    EXPECT_EQ(frame.hasPerspective, 0);
    ExpectPoint(frame.corners[2], 0.0f, 0.0f);
    EXPECT_EQ(frame.rotateRect.width, 0);
}

// Edge midpoint i lies between corner i and the next one, beginning with the top edge. The rotate
// handle stands 20 pixels outside the top midpoint: 75 - 20 = 55.
TEST_F(FrameFixture, PlainObjectHasHandlesOnItsRectangle)
{
    const SelectionFrame frame = Build();
    ExpectCorners(frame.corners, {150.0f, 75.0f, 250.0f, 75.0f, 250.0f, 125.0f, 150.0f, 125.0f});
    ExpectCorners(frame.edgeMidpoints, {200.0f, 75.0f, 250.0f, 100.0f, 200.0f, 125.0f, 150.0f, 100.0f});
    ExpectPoint(frame.center, 200.0f, 100.0f);
    ExpectPoint(frame.rotatePoint, 200.0f, 55.0f);
    ExpectRect(frame.cornerRects[0], 147, 72);
    ExpectRect(frame.cornerRects[2], 247, 122);
    ExpectRect(frame.edgeRects[1], 247, 97);
    ExpectRect(frame.rotateRect, 197, 52);
    EXPECT_EQ(frame.hasPerspective, 0);
}

TEST_F(FrameFixture, ZoomScrollAndPreviewScaleMoveTheCorners)
{
    const SelectionFrame zoomed = Build(2.0f);
    ExpectPoint(zoomed.corners[0], 300.0f, 150.0f);
    ExpectPoint(zoomed.corners[2], 500.0f, 250.0f);
    ExpectRect(zoomed.cornerRects[2], 497, 247);
    // The distance of the rotate handle is not zoomed: the top edge is at 75 * 2 = 150 and the
    // handle is still 20 pixels above it, at 130.
    ExpectPoint(zoomed.rotatePoint, 400.0f, 130.0f);

    const SelectionFrame scrolled = Build(1.0f, 50, 20);
    ExpectPoint(scrolled.corners[0], 100.0f, 55.0f);
    ExpectPoint(scrolled.center, 150.0f, 80.0f);

    // 100 * 1.5 = 150 and 50 * 2 = 100, spread evenly about (200, 100), give 125 to 275 across and
    // 50 to 150 down.
    const SelectionFrame preview = Build(1.0f, 0, 0, 1.5f, 2.0f);
    ExpectPoint(preview.corners[0], 125.0f, 50.0f);
    ExpectPoint(preview.corners[2], 275.0f, 150.0f);
}

TEST_F(FrameFixture, TurnedObjectTurnsItsFrameAndRotateHandle)
{
    // A positive angle turns clockwise on the screen. Corner 0 lies at (-50, -25) from the centre,
    // a quarter turn makes that (25, -50), and so it lands on (225, 50).
    object.Record().angle = 90.0f;
    const SelectionFrame frame = Build();
    ExpectCorners(frame.corners, {225.0f, 50.0f, 225.0f, 150.0f, 175.0f, 150.0f, 175.0f, 50.0f});
    ExpectPoint(frame.edgeMidpoints[0], 225.0f, 100.0f);
    // The top edge faces right now, and so does the rotate handle.
    ExpectPoint(frame.rotatePoint, 245.0f, 100.0f);
    ExpectRect(frame.rotateRect, 242, 97);

    // Minus 45 degrees points the top edge up and to the left, so the midpoint's 25 pixels and the
    // handle's further 20 are both split equally between x and y.
    object.Record().angle = -45.0f;
    const SelectionFrame diagonal = Build();
    const float half = 25.0f * std::sqrt(0.5f);
    ExpectPoint(diagonal.edgeMidpoints[0], 200.0f - half, 100.0f - half);
    ExpectPoint(diagonal.rotatePoint, 200.0f - half - 20.0f * std::sqrt(0.5f), 100.0f - half - 20.0f * std::sqrt(0.5f));
}

// Flips mirror the content, not the frame. Were the frame mirrored as well, corner 0 would land at
// (250, 125) and a drag would pull the wrong corner.
TEST_F(FrameFixture, FlippedObjectKeepsTheFrameOfThePlainOne)
{
    const SelectionFrame plain = Build();
    object.Record().flipHorizontal = 1;
    object.Record().flipVertical = 1;
    const SelectionFrame flipped = Build();
    for (int i = 0; i < 4; ++i) {
        ExpectPoint(flipped.corners[i], plain.corners[i].x, plain.corners[i].y);
        ExpectRect(flipped.cornerRects[i], plain.cornerRects[i].x, plain.cornerRects[i].y);
    }
    ExpectPoint(flipped.rotatePoint, plain.rotatePoint.x, plain.rotatePoint.y);
}

// The move is measured along the handle's own direction against the full size, as if the opposite
// side stayed put: 10 on a width of 100 gives 1.1, and 10 on a height of 50 gives 1.2. A corner
// projects the move onto the diagonal (100, 50): (10, 5) gives 1250 / 12500 = 0.1, while (10, -20)
// is perpendicular to it and gives 0.
TEST_F(FrameFixture, ScaleFactorFollowsTheDraggedHandle)
{
    struct Case {
        int32_t handle;
        int32_t dx, dy;
        float fx, fy;
    };
    const Case cases[] = {
        {3, 10, 0, 1.1f, 1.0f},    // right edge
        {7, -10, 0, 1.1f, 1.0f},   // left edge, outward
        {1, 0, -10, 1.0f, 1.2f},   // top edge
        {5, 0, -10, 1.0f, 0.8f},   // bottom edge, inward
        {4, 10, 5, 1.1f, 1.1f},    // bottom-right corner along its diagonal
        {4, 10, -20, 1.0f, 1.0f},  // across the diagonal
        {0, -10, -5, 1.1f, 1.1f},  // top-left corner
        {3, 0, 30, 1.0f, 1.0f},    // along the edge
    };
    SelectionFrame frame = Build();
    for (const Case& c : cases) {
        frame.activeHandle = c.handle;
        const Vector2 f = frame.ScaleFactor(c.dx, c.dy);
        SCOPED_TRACE(c.handle);
        EXPECT_NEAR(f.x, c.fx, 1e-5f);
        EXPECT_NEAR(f.y, c.fy, 1e-5f);
    }
}

// Zero in both factors means that there is nothing to scale, in contrast to 1, which means no
// change. A caller must not apply it as a scale.
TEST_F(FrameFixture, ScaleFactorRejectsWhatCannotScale)
{
    SelectionFrame frame = Build();
    for (int32_t handle : {SelectionHandle::None, SelectionHandle::Rotate, SelectionHandle::Perspective, 99}) {
        frame.activeHandle = handle;
        const Vector2 f = frame.ScaleFactor(10, 10);
        EXPECT_EQ(f.x, 0.0f);
        EXPECT_EQ(f.y, 0.0f);
    }
    // A frame of no size: every handle sits on the centre.
    SelectionFrame point;
    point.activeHandle = 4;
    const Vector2 f = point.ScaleFactor(10, 10);
    EXPECT_EQ(f.x, 0.0f);
    EXPECT_EQ(f.y, 0.0f);
}

TEST_F(FrameFixture, ContainsPointOnEdgesButNotBeyond)
{
    const SelectionFrame frame = Build();
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {200.0f, 100.0f, true},  {150.0f, 100.0f, true}, {150.0f, 75.0f, true},  {250.0f, 125.0f, true},
        {200.0f, 125.0f, true},  {149.9f, 100.0f, false}, {200.0f, 74.9f, false}, {250.1f, 125.0f, false},
        {200.0f, 55.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame.ContainsPoint(Vector2(c.x, c.y)), c.inside) << c.x << ", " << c.y;

    // Comparisons with NaN are false, so a test that merely looks for a point being outside would
    // accept it. The point used is the centre, which the intact frame contains.
    SelectionFrame broken = frame;
    broken.corners[1].x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(broken.ContainsPoint(Vector2(200.0f, 100.0f)));
}

TEST_F(FrameFixture, HandleAtFindsEveryHandle)
{
    const SelectionFrame frame = Build();
    for (int32_t k = 0; k < SelectionHandle::ResizeCount; ++k) {
        const Vector2 p = frame.HandlePoint(k);
        const int32_t x = static_cast<int32_t>(p.x);
        const int32_t y = static_cast<int32_t>(p.y);
        EXPECT_EQ(frame.HandleAt(x, y, false), k);
        // Three pixels is the furthest reach of a 7 pixel square from its middle, so this offset
        // hits its top-right pixel.
        EXPECT_EQ(frame.HandleAt(x + 3, y - 3, false), k);
        EXPECT_EQ(frame.HandleAt(x, y, true), k % 2 == 0 ? k : SelectionHandle::None);
    }
    EXPECT_EQ(frame.HandleAt(200, 55, false), SelectionHandle::Rotate);
    EXPECT_EQ(frame.HandleAt(200, 55, true), SelectionHandle::Rotate);
    // The square of the corner at 250 covers 247 to 253, which makes 254 the first column outside.
    EXPECT_EQ(frame.HandleAt(254, 125, false), SelectionHandle::None);  // past the square's right edge
    EXPECT_EQ(frame.HandleAt(200, 100, false), SelectionHandle::None);  // the body holds no handle
}

// The result is the direction in radians from the centre to the dragged handle, with 0 to the
// right and growing clockwise. The handle starts at (0, -45) from the centre, so a drag of (45,
// 45) leads to (45, 0) and angle 0.
TEST_F(FrameFixture, AngleToFollowsTheRotateHandle)
{
    const SelectionFrame frame = Build();
    const float halfPi = 1.5707964f;
    struct Case {
        int32_t dx, dy;
        float angle;
    };
    const Case cases[] = {
        {0, 0, -halfPi}, {45, 45, 0.0f}, {0, 90, halfPi}, {-45, 45, 2.0f * halfPi}, {45, 0, -halfPi / 2.0f},
        // Dragged onto the centre: the handle keeps its direction.
        {0, 45, -halfPi},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(frame.AngleTo(c.dx, c.dy), c.angle, 1e-5f) << c.dx << ", " << c.dy;
}

TEST_F(FrameFixture, OffsetMovesAllButThePerspectiveHandles)
{
    SelectionFrame frame = Build();
    // A plain object has no perspective points, so one is filled in by hand to show that it stays
    // where it is.
    frame.perspectivePoints[0] = Vector2(10.0f, 10.0f);
    frame.perspectiveRects[0] = IntRect::Handle(frame.perspectivePoints[0]);
    frame.Offset(5, -7);
    ExpectPoint(frame.corners[0], 155.0f, 68.0f);
    ExpectPoint(frame.edgeMidpoints[2], 205.0f, 118.0f);
    ExpectPoint(frame.center, 205.0f, 93.0f);
    ExpectPoint(frame.rotatePoint, 205.0f, 48.0f);
    ExpectRect(frame.cornerRects[0], 152, 65);
    ExpectRect(frame.edgeRects[3], 152, 90);
    ExpectRect(frame.rotateRect, 202, 45);
    ExpectPoint(frame.perspectivePoints[0], 10.0f, 10.0f);
    ExpectRect(frame.perspectiveRects[0], 7, 7);

    frame.OffsetF(0.6f, -0.4f);
    ExpectPoint(frame.corners[0], 155.6f, 67.6f);
    // Squares sit on whole pixels while points keep their fraction: 155.6 rounds to 156 and gives
    // 153, and 67.6 rounds to 68 and gives 65.
    ExpectRect(frame.cornerRects[0], 153, 65);
    ExpectRect(frame.rotateRect, 203, 45);
}

TEST(SelectionFrameTest, ProjectiveTextHasPerspectiveHandles)
{
    TextObject text;
    text.Record().centerX = 200.0f;
    text.Record().centerY = 100.0f;
    text.Record().scaleX = 1.5f;
    TextRecord& record = text.GetTextRecord();
    record.kind = static_cast<int32_t>(TextKind::Projective);
    const float xs[4] = {-40.0f, 40.0f, 50.0f, -50.0f};
    const float ys[4] = {-20.0f, -20.0f, 30.0f, 30.0f};
    // Parameters 0 to 3 hold the x offsets of the four points and 4 to 7 their y offsets, both
    // relative to the text's centre.
    for (int32_t i = 0; i < 4; ++i) {
        record.SetParam(i, xs[i]);
        record.SetParam(4 + i, ys[i]);
    }
    ViewMapping view;
    view.zoom = 2.0f;
    SelectionFrame frame;
    BuildObjectFrame(text, view, 1.0f, 1.0f, frame);
    // The frame is captured by reference, so the lambda also sees the rebuilt frame at the end of
    // the test.
    const auto handleOn = [&frame](int32_t i, bool cornersOnly) {
        const Vector2& p = frame.perspectivePoints[i];
        return frame.HandleAt(RoundToInt(p.x), RoundToInt(p.y), cornersOnly);
    };
    ASSERT_EQ(frame.hasPerspective, 1);
    for (int32_t i = 0; i < 4; ++i) {
        // (400, 200) on the screen, each point times zoom and scale.
        ExpectPoint(frame.perspectivePoints[i], 400.0f + xs[i] * 3.0f, 200.0f + ys[i] * 2.0f);
        EXPECT_EQ(handleOn(i, false), SelectionHandle::Perspective + i);
        EXPECT_EQ(handleOn(i, true), SelectionHandle::None);
    }

    // The same frame is filled again, so the build must clear the perspective flag and HandleAt
    // must no longer find a handle at the old place.
    record.kind = static_cast<int32_t>(TextKind::Simple);
    BuildObjectFrame(text, view, 1.0f, 1.0f, frame);
    EXPECT_EQ(frame.hasPerspective, 0);
    EXPECT_EQ(handleOn(0, false), SelectionHandle::None);
}

// Two objects, 100 x 50 at (200, 100) and 40 x 20 at (400, 300), framed at zoom 1.
class MultiFrameFixture : public testing::Test {
protected:
    // The order matters: objects are prepared before their frames are built. Frame i belongs to
    // object i, which is how the multi-selection code pairs them. The list takes raw pointers that
    // the tests never delete.
    void SetUp() override
    {
        ASSERT_TRUE(objects.Append(new SplitObject(200.0f, 100.0f, 100, 50)));
        ASSERT_TRUE(objects.Append(new SplitObject(400.0f, 300.0f, 40, 20)));
        for (int32_t i = 0; i < objects.GetCount(); ++i)
            ASSERT_TRUE(objects.GetAt(i)->Prepare());
        ASSERT_TRUE(RebuildObjectFrames(objects, ViewMapping(), frames));
    }

    void Select(int32_t i) { objects.GetAt(i)->Record().selected = 1; }

    ObjectList objects;
    FrameArray frames;
};

TEST_F(MultiFrameFixture, SurroundsAllSelectedObjects)
{
    // The second object covers 380 to 420 and 290 to 310, so together with the first the bounds
    // run from (150, 75) to (420, 310).
    Select(0);
    Select(1);
    SelectionFrame multi;
    ASSERT_TRUE(BuildMultiFrame(objects, frames, 0.0f, multi));
    ExpectCorners(multi.corners, {150.0f, 75.0f, 420.0f, 75.0f, 420.0f, 310.0f, 150.0f, 310.0f});
    ExpectPoint(multi.rotatePoint, 285.0f, 55.0f);
    ExpectRect(multi.cornerRects[2], 417, 307);
    EXPECT_EQ(multi.hasPerspective, 0);
    EXPECT_EQ(multi.HandleAt(285, 75, true), SelectionHandle::None);  // no edge handles
    EXPECT_EQ(multi.HandleAt(420, 310, true), 4);
}

// Bounds are measured in axes turned by the angle, and BuildOrientedFrame turns them back. Corner
// 0 is 75 * u - 420 * v = (420, 75), and the rotate handle lies 20 beyond the turned top edge, at
// x = 440.
TEST_F(MultiFrameFixture, TurnedBoundsGiveATurnedFrame)
{
    Select(0);
    Select(1);
    BoundsF bounds;
    ASSERT_TRUE(GetMultiSelectionBounds(objects, frames, 90.0f, bounds));
    // u = (0, 1) and v = (-1, 0): x runs down the screen, y to the left.
    EXPECT_NEAR(bounds.min.x, 75.0f, 1e-3f);
    EXPECT_NEAR(bounds.max.x, 310.0f, 1e-3f);
    EXPECT_NEAR(bounds.min.y, -420.0f, 1e-3f);
    EXPECT_NEAR(bounds.max.y, -150.0f, 1e-3f);
    SelectionFrame multi;
    BuildOrientedFrame(multi, bounds, 90.0f);
    ExpectPoint(multi.corners[0], 420.0f, 75.0f);
    ExpectPoint(multi.corners[2], 150.0f, 310.0f);
    ExpectPoint(multi.center, 285.0f, 192.5f);
    ExpectPoint(multi.rotatePoint, 440.0f, 192.5f);
}

// Bounds need at least one selected object that has a frame, while a multi-selection frame needs
// two.
TEST_F(MultiFrameFixture, NeedsTwoFramedSelections)
{
    SelectionFrame multi;
    BoundsF bounds;
    EXPECT_FALSE(GetMultiSelectionBounds(objects, frames, 0.0f, bounds));
    Select(1);
    EXPECT_FALSE(BuildMultiFrame(objects, frames, 0.0f, multi));
    Select(0);
    // Frames not yet rebuilt for the second object: only the first counts.
    frames.SetCount(1);
    EXPECT_FALSE(BuildMultiFrame(objects, frames, 0.0f, multi));
    ASSERT_TRUE(GetMultiSelectionBounds(objects, frames, 0.0f, bounds));
    EXPECT_EQ(bounds.max.x, 250.0f);
}

}  // namespace
