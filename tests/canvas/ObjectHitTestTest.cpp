#include <gtest/gtest.h>

#include <limits>

#include "ObjectHitTest.h"
#include "ObjectList.h"
#include "SplitObject.h"

namespace {

// Three objects at zoom 1 on a 600 x 400 page, each opaque on its left half:
// 0: 100 x 50 at (200, 100); 1: 100 x 50 at (250, 100), over the right half
// of 0; 2: 80 x 40 at (580, 200), reaching past the page's right edge.
class HitFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(objects.Append(new SplitObject(200.0f, 100.0f, 100, 50)));
        ASSERT_TRUE(objects.Append(new SplitObject(250.0f, 100.0f, 100, 50)));
        ASSERT_TRUE(objects.Append(new SplitObject(580.0f, 200.0f, 80, 40)));
        for (int32_t i = 0; i < objects.GetCount(); ++i)
            ASSERT_TRUE(objects.GetAt(i)->Prepare());
        ASSERT_TRUE(RebuildObjectFrames(objects, ViewMapping(), frames));
        page.width = 600;
        page.height = 400;
    }

    ObjectRecord& RecordOf(int32_t i) { return objects.GetAt(i)->Record(); }
    int32_t HitAt(int32_t x, int32_t y) { return FindObjectAt(objects, frames, x, y, page); }

    ObjectList objects;
    FrameArray frames;
    IntRect page;
};

TEST_F(HitFixture, UnselectedObjectsAreHitOnOpaquePixelsOnly)
{
    EXPECT_EQ(HitAt(160, 100), 0);   // opaque half of 0
    EXPECT_EQ(HitAt(210, 100), 1);   // opaque half of 1 covers 0's transparent half
    EXPECT_EQ(HitAt(280, 100), -1);  // transparent half of 1, outside 0
    EXPECT_EQ(HitAt(100, 300), -1);  // page outside every frame
    EXPECT_EQ(HitAt(150, 75), 0);    // the corner pixel
    EXPECT_EQ(HitAt(149, 75), -1);
}

TEST_F(HitFixture, SelectedObjectsAreHitAnywhereInTheirFrame)
{
    RecordOf(1).selected = 1;
    EXPECT_EQ(HitAt(280, 100), 1);
    EXPECT_EQ(HitAt(300, 125), 1);  // on the frame's corner
    EXPECT_EQ(HitAt(301, 100), -1);
}

TEST_F(HitFixture, LockedHiddenAndUnpreparedObjectsAreSkipped)
{
    RecordOf(1).locked = 1;
    EXPECT_EQ(HitAt(210, 100), -1);  // 0 is transparent there
    EXPECT_EQ(HitAt(180, 100), 0);
    RecordOf(1).locked = 0;
    RecordOf(1).hidden = 1;
    RecordOf(1).selected = 1;
    EXPECT_EQ(HitAt(210, 100), -1);
    RecordOf(0).hidden = 1;
    EXPECT_EQ(HitAt(180, 100), -1);

    SplitObject* fresh = new SplitObject(400.0f, 300.0f, 60, 60);
    ASSERT_TRUE(objects.Append(fresh));
    fresh->Record().selected = 1;
    ASSERT_TRUE(RebuildObjectFrames(objects, ViewMapping(), frames));
    EXPECT_EQ(HitAt(400, 300), -1);
    ASSERT_TRUE(fresh->Prepare());
    EXPECT_EQ(HitAt(400, 300), 3);
}

TEST_F(HitFixture, OutsideThePageAnyFrameCounts)
{
    EXPECT_EQ(HitAt(610, 200), 2);   // transparent half, but off the page
    EXPECT_EQ(HitAt(590, 200), -1);  // the same half on the page
    EXPECT_EQ(HitAt(560, 200), 2);   // opaque, on the page
    EXPECT_EQ(HitAt(621, 200), -1);
    EXPECT_EQ(HitAt(600, 200), 2);   // the page's right edge is outside it
}

TEST_F(HitFixture, OnlyObjectsWithFramesAreTested)
{
    // Frames left over from a longer list, or not yet grown for a new object.
    frames.SetCount(1);
    EXPECT_EQ(HitAt(210, 100), -1);
    EXPECT_EQ(HitAt(160, 100), 0);
    EXPECT_EQ(HitAt(610, 200), -1);
    const HandleHit hover = MarkHandlesAt(objects, frames, 290, 75);
    EXPECT_EQ(hover.index, -1);

    frames.SetCount(3);
    std::unique_ptr<GraphicObject> top = objects.TakeAt(2);
    EXPECT_EQ(HitAt(610, 200), -1);
}

TEST_F(HitFixture, HoverMarksHandlesOfSelectedFrames)
{
    RecordOf(0).selected = 1;
    RecordOf(1).selected = 1;
    frames[2].activeHandle = 5;

    // (200, 75): the top edge of 0 and the top-left corner of 1.
    const HandleHit both = MarkHandlesAt(objects, frames, 200, 75);
    EXPECT_EQ(both.index, 0);
    EXPECT_EQ(both.handle, 1);
    EXPECT_EQ(frames[0].activeHandle, 1);
    EXPECT_EQ(frames[1].activeHandle, 0);
    EXPECT_EQ(frames[2].activeHandle, SelectionHandle::None);

    const HandleHit rotate = MarkHandlesAt(objects, frames, 250, 55);
    EXPECT_EQ(rotate.index, 1);
    EXPECT_EQ(rotate.handle, SelectionHandle::Rotate);
    EXPECT_EQ(frames[0].activeHandle, SelectionHandle::None);

    // The unselected object's handles do not count.
    RecordOf(1).selected = 0;
    const HandleHit none = MarkHandlesAt(objects, frames, 250, 55);
    EXPECT_EQ(none.index, -1);
    EXPECT_EQ(none.handle, SelectionHandle::None);
}

TEST_F(HitFixture, RebuildKeepsHandlesAndFollowsTheObjectCount)
{
    frames[1].activeHandle = 4;
    RecordOf(1).centerX = 300.0f;
    ASSERT_TRUE(RebuildObjectFrames(objects, ViewMapping(), frames));
    EXPECT_EQ(frames.GetCount(), 3);
    EXPECT_EQ(frames[1].activeHandle, 4);
    EXPECT_EQ(frames[1].corners[0].x, 250.0f);

    SplitObject* added = new SplitObject(10.0f, 10.0f, 4, 4);
    ASSERT_TRUE(objects.Append(added));
    ASSERT_TRUE(added->Prepare());
    ASSERT_TRUE(RebuildObjectFrames(objects, ViewMapping(), frames));
    ASSERT_EQ(frames.GetCount(), 4);
    EXPECT_EQ(frames[3].activeHandle, SelectionHandle::None);
    EXPECT_EQ(frames[3].corners[2].x, 12.0f);

    objects.DeleteAll();
    ASSERT_TRUE(RebuildObjectFrames(objects, ViewMapping(), frames));
    EXPECT_EQ(frames.GetCount(), 0);
}

TEST(ResizeCursorTest, EachEighthTurnMovesTheCursorOn)
{
    struct Case {
        int32_t handle;
        float angle;
        int32_t cursor;
    };
    const Case cases[] = {
        {0, 0.0f, 0},   {1, 0.0f, 1},    {3, 0.0f, 3},   {7, 0.0f, 7},  {0, 45.0f, 1},
        {7, 45.0f, 0},  {0, -45.0f, 7},  {2, 100.0f, 4}, {6, 22.4f, 6}, {6, 22.5f, 7},
        {1, 720.0f, 1}, {1, -700.0f, 1}, {4, std::numeric_limits<float>::quiet_NaN(), 4},
        {4, std::numeric_limits<float>::infinity(), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResizeCursorIndex(c.handle, c.angle), c.cursor) << c.handle << " at " << c.angle;
}

}  // namespace
