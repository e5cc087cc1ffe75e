/*
 * Builds small groups of coloured probes and compares the group's bitmap, frame and copies with
 * sizes and pixels worked out by hand. Children go in through Children(), then BuildGroupBitmap,
 * Prepare, PrepareIfNeeded or Draw turns them into a picture that PixelAt samples. Other tests
 * send lists through WriteList and ReadList in memory, to check that names, types and order
 * survive and that the depth of nesting is bounded. The order of appending matters, because the
 * tests reach the children by index.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "DocumentFolder.h"
#include "GroupObject.h"
#include "ImageObject.h"
#include "MemorySource.h"
#include "ObjectProbes.h"

namespace {

constexpr uint32_t RedArgb = 0xFFFF0000u;
constexpr uint32_t BlueArgb = 0xFF0000FFu;

// Two 10 x 10 children side by side: red centred at (5, 5), blue at (25, 5).
void AddSideBySide(GroupObject& group)
{
    // A failed ASSERT leaves this helper but not the calling test, which would go on with fewer
    // children.
    ASSERT_TRUE(group.Children().Append(PlacedProbe(RedArgb, 10, 10, 5.0f, 5.0f)));
    ASSERT_TRUE(group.Children().Append(PlacedProbe(BlueArgb, 10, 10, 25.0f, 5.0f)));
}

std::vector<uint8_t> WriteList(const ObjectList& list)
{
    return WrittenBytes([&](ByteSink& sink) { return list.Write(sink, true); });
}

bool ReadList(ObjectList& list, const std::vector<uint8_t>& bytes)
{
    MemorySource source(bytes.data(), bytes.size());
    return list.Read(source);
}

// A list holding one group that holds one group ... depth groups deep.
std::vector<uint8_t> NestedGroups(int depth)
{
    ObjectList top;
    ObjectList* level = &top;
    for (int i = 0; i < depth; ++i) {
        auto* group = new GroupObject();
        // EXPECT rather than ASSERT: a failed ASSERT returns without a value, which a function
        // returning a vector does not allow.
        EXPECT_TRUE(level->Append(group));
        // Descending through this pointer relies on the list holding this very group, not a copy.
        // With depth 2, top holds the first group, that one holds the second, and the second stays
        // empty.
        level = &group->Children();
    }
    return WriteList(top);
}

} // namespace

// The children span 0 .. 30 by 0 .. 10, so one pixel on each side gives 32 x 12. Red then fills
// columns 1 .. 10 and blue 21 .. 30, and the sampled corners pin down those edges.
TEST(GroupObject, GroupBitmapHoldsTheChildrenWithABorderOfOnePixel)
{
    GroupObject group;
    AddSideBySide(group);
    GraphicObject* blue = group.Children().GetAt(1);
    // Moved down by 8, the shadow would reach from row 9 to about row 18. Were it drawn, the
    // bitmap would be higher than 12 and (25, 11) would not be empty.
    blue->Record().shadowOn = 1;
    blue->Record().shadowColor = 0xFF000000u;
    blue->Record().shadowOffsetX = 0.0f;
    blue->Record().shadowOffsetY = 8.0f;

    ASSERT_TRUE(group.BuildGroupBitmap());
    Gdiplus::Bitmap* bitmap = group.GetGroupBitmap();
    ASSERT_NE(nullptr, bitmap);
    EXPECT_EQ(32u, bitmap->GetWidth());
    EXPECT_EQ(12u, bitmap->GetHeight());
    EXPECT_EQ(RedArgb, PixelAt(bitmap, 1, 1));
    EXPECT_EQ(RedArgb, PixelAt(bitmap, 10, 10));
    EXPECT_EQ(BlueArgb, PixelAt(bitmap, 21, 1));
    EXPECT_EQ(BlueArgb, PixelAt(bitmap, 30, 10));
    for (const POINT empty : {POINT{0, 0}, POINT{15, 5}, POINT{31, 11}, POINT{25, 11}})
        EXPECT_EQ(0, ChannelOf(PixelAt(bitmap, empty.x, empty.y), 24)) << empty.x << "," << empty.y;

    // The shadow was left out and its switch is back; the children hold no
    // bitmaps and are fully dirty.
    EXPECT_EQ(1, blue->Record().shadowOn);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(nullptr, group.Children().GetAt(i)->GetFinalBitmap());
        EXPECT_TRUE(group.Children().GetAt(i)->NeedsPrepare());
    }
}

// A quarter turn swaps the sides: 10 x 20 covers 20 x 10, and the border makes that 22 x 12.
// Measuring the unturned child would give 12 x 22.
TEST(GroupObject, TurnedChildTakesTheSpaceItCovers)
{
    GroupObject group;
    ProbeObject* child = PlacedProbe(RedArgb, 10, 20, 50.0f, 50.0f);
    child->Record().angle = 90.0f;
    ASSERT_TRUE(group.Children().Append(child));
    ASSERT_TRUE(group.BuildGroupBitmap());
    EXPECT_EQ(22u, group.GetGroupBitmap()->GetWidth());
    EXPECT_EQ(12u, group.GetGroupBitmap()->GetHeight());
}

TEST(GroupObject, ChildrenSpreadBeyondABitmapFailCleanly)
{
    // 1e30 and infinity do not fit an integer size, and NaN compares false with everything, so a
    // test of the form "extent > limit" alone would let it pass.
    const float farAway[] = {30000.0f, 1e30f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    for (float x : farAway) {
        SCOPED_TRACE(x);
        GroupObject group;
        ASSERT_TRUE(group.Children().Append(PlacedProbe(RedArgb, 10, 10, 0.0f, 0.0f)));
        ASSERT_TRUE(group.Children().Append(PlacedProbe(BlueArgb, 10, 10, x, 0.0f)));
        EXPECT_FALSE(group.BuildGroupBitmap());
        EXPECT_EQ(nullptr, group.GetGroupBitmap());
        EXPECT_FALSE(group.Prepare());
    }
}

TEST(GroupObject, GroupDrawsItsChildrenAsOnePicture)
{
    GroupObject group;
    AddSideBySide(group);
    group.Record().centerX = 50.0f;
    group.Record().centerY = 50.0f;
    Gdiplus::Bitmap page(100, 100, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&page);
    ASSERT_TRUE(group.Draw(graphics));
    // A 33 x 13 frame (the 32 x 12 group bitmap at scale 1) centred at (50, 50).
    EXPECT_EQ(33, group.GetFrameRect().Width);
    EXPECT_EQ(13, group.GetFrameRect().Height);
    // With its left edge near 34, the frame shows red at about 35 .. 44, the gap at 45 .. 54 and
    // blue at 55 .. 64. So (50, 50) falls into the gap and (30, 50) outside the frame.
    EXPECT_EQ(RedArgb, PixelAt(&page, 36, 50));
    EXPECT_EQ(RedArgb, PixelAt(&page, 42, 46));
    EXPECT_EQ(BlueArgb, PixelAt(&page, 57, 50));
    EXPECT_EQ(BlueArgb, PixelAt(&page, 64, 53));
    EXPECT_EQ(0, ChannelOf(PixelAt(&page, 50, 50), 24));
    EXPECT_EQ(0, ChannelOf(PixelAt(&page, 30, 50), 24));
}

// Copying is deep: the clone has child objects of its own, with the same content at other
// addresses. One child that cannot be cloned fails the whole copy, and Clone then returns null
// rather than a group with a child missing.
TEST(GroupObject, AssignCopiesEveryChildOrFails)
{
    GroupObject group;
    AddSideBySide(group);
    group.Children().GetAt(0)->Record().SetName("left");
    std::unique_ptr<GraphicObject> clone = group.Clone();
    ASSERT_NE(nullptr, clone);
    const ObjectList& copied = static_cast<GroupObject&>(*clone).Children();
    ASSERT_EQ(2, copied.GetCount());
    EXPECT_NE(group.Children().GetAt(0), copied.GetAt(0));
    EXPECT_STREQ("left", copied.GetAt(0)->Record().name);

    auto* stuck = new UncloneableProbe(ObjectType::Image, 10, 10);
    ASSERT_TRUE(group.Children().Append(stuck));
    GroupObject target;
    EXPECT_FALSE(target.Assign(group));
    EXPECT_EQ(nullptr, group.Clone());

    ImageObject image;
    EXPECT_FALSE(target.Assign(image));
}

TEST(GroupObject, ResizedGroupFillsLikeAFreshCopyOfIt)
{
    // A fresh copy stands for the group as saved and opened again: its fill
    // is built for the frame it has now.
    GroupObject group;
    AddSideBySide(group);
    BrushRecord& brush = group.Record().brush;
    brush.kind = static_cast<int32_t>(BrushKind::LinearGradient);
    brush.mode = 1;
    brush.cycles = 1.0f;
    brush.angle = 0.0f;
    brush.color1 = 0xFF00FF00u;
    brush.color2 = 0xFFFFFF00u;
    // Prepared once at the old scale, so that a fill of the old size exists and would show as
    // differing pixels if the resize kept it.
    ASSERT_TRUE(group.PrepareIfNeeded());

    group.Record().scaleX = 3.0f;
    // The scale was written straight into the record, so the change is announced here before
    // PrepareIfNeeded is asked to act on it.
    group.MarkDirty(DirtyFlag::Size);
    ASSERT_TRUE(group.PrepareIfNeeded());
    std::unique_ptr<GraphicObject> fresh = group.Clone();
    ASSERT_NE(nullptr, fresh);
    ASSERT_TRUE(fresh->PrepareIfNeeded());

    Gdiplus::Bitmap* resized = group.GetFinalBitmap();
    Gdiplus::Bitmap* copied = fresh->GetFinalBitmap();
    ASSERT_NE(nullptr, resized);
    ASSERT_NE(nullptr, copied);
    ASSERT_EQ(copied->GetWidth(), resized->GetWidth());
    ASSERT_EQ(copied->GetHeight(), resized->GetHeight());
    int differing = 0;
    for (UINT y = 0; y < resized->GetHeight(); ++y)
        for (UINT x = 0; x < resized->GetWidth(); ++x)
            differing += PixelAt(resized, x, y) != PixelAt(copied, x, y);
    EXPECT_EQ(0, differing);
}

using GroupObjectFiles = DocumentFolder;

// The alias gives these tests a suite name of their own, since googletest refuses TEST and TEST_F
// with different fixtures in one suite.
TEST_F(GroupObjectFiles, ChildrenTravelInTheDocumentWithTheirNames)
{
    ObjectList list;
    auto* group = static_cast<GroupObject*>(list.CreateGroup());
    ASSERT_NE(nullptr, group);
    auto* image = static_cast<ImageObject*>(group->Children().CreateImage());
    ASSERT_NE(nullptr, image);
    ASSERT_TRUE(image->LoadImage(WritePicture("red.bmp", MakeSolidBmpFile(4, 4, RGB(255, 0, 0))).c_str()));
    image->Record().SetName("Kept name");
    // A group without children has to survive the trip too, and stay second.
    ASSERT_NE(nullptr, group->Children().CreateGroup());

    ObjectList reread;
    ASSERT_TRUE(ReadList(reread, WriteList(list)));
    ASSERT_EQ(1, reread.GetCount());
    ASSERT_EQ(ObjectType::Group, reread.GetAt(0)->GetType());
    const ObjectList& children = static_cast<GroupObject*>(reread.GetAt(0))->Children();
    ASSERT_EQ(2, children.GetCount());
    EXPECT_EQ(ObjectType::Image, children.GetAt(0)->GetType());
    EXPECT_STREQ("Kept name", children.GetAt(0)->Record().name);
    EXPECT_EQ(ObjectType::Group, children.GetAt(1)->GetType());
    // Nothing calls Prepare after ReadList, so reading itself must leave the group prepared.
    EXPECT_FALSE(reread.GetAt(0)->NeedsPrepare());
}

// Both sides of the limit: MaxReadDepth groups inside one another still read, and one more makes
// the whole read return false.
TEST(GroupObject, NestingDeeperThanTheLimitFailsToRead)
{
    ObjectList deepest;
    EXPECT_TRUE(ReadList(deepest, NestedGroups(ObjectList::MaxReadDepth)));
    EXPECT_EQ(1, deepest.GetCount());
    ObjectList tooDeep;
    EXPECT_FALSE(ReadList(tooDeep, NestedGroups(ObjectList::MaxReadDepth + 1)));
}
