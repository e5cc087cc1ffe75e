/*
 * Tests how an ObjectList names, orders, marks, copies, writes and reads its objects. The helpers
 * turn a list into something that compares in one step: its names from the bottom up, or the bytes
 * it writes. The reading tests first write a good list, then read those bytes into a second list,
 * either as they are or with a few of them changed. Objects go in as raw pointers that the list
 * owns once the insert succeeds, so a test must not delete them itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DocumentFolder.h"
#include "GroupObject.h"
#include "ImageObject.h"
#include "MemorySource.h"
#include "ObjectList.h"
#include "ObjectProbes.h"

namespace {

std::vector<std::string> Names(const ObjectList& list)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetAt(i)->Record().name);
    return names;
}

// Probes with the names, bottom first.
void FillNamed(ObjectList& list, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        auto* probe = new ProbeObject();
        probe->Record().SetName(name.c_str());
        ASSERT_TRUE(list.Append(probe));
    }
}

std::vector<uint8_t> WriteList(const ObjectList& list)
{
    return WrittenBytes([&](ByteSink& sink) { return list.Write(sink, true); });
}

// A false result can leave objects behind: those made before the failure stay in the list.
bool ReadList(ObjectList& list, const std::vector<uint8_t>& bytes)
{
    MemorySource source(bytes.data(), bytes.size());
    return list.Read(source);
}

// Overwrites four bytes in the machine's own byte order. The vector is not grown, so at + 4 must
// not pass its end.
void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    std::memcpy(&bytes[at], &value, sizeof(value));
}

using ObjectListFiles = DocumentFolder;

} // namespace

TEST(ObjectList, NewObjectsGetTheNextNameOfTheirKind)
{
    ObjectList list;
    ASSERT_NE(nullptr, list.CreateImage());
    ASSERT_NE(nullptr, list.CreateGroup());
    ASSERT_NE(nullptr, list.CreateImage());
    EXPECT_EQ((std::vector<std::string>{"Image 1", "Group 1", "Image 2"}), Names(list));
    EXPECT_EQ(2, list.Counters().Get(NameKind::Image));
    EXPECT_EQ(1, list.Counters().Get(NameKind::Group));
    EXPECT_EQ(ObjectType::Group, list.GetAt(1)->GetType());

    EXPECT_EQ(nullptr, list.CreateObject(static_cast<ObjectType>(9)));
    EXPECT_EQ(3, list.GetCount());
    GraphicObject* text = list.CreateText();
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(ObjectType::Text, text->GetType());
    EXPECT_EQ(4, list.GetCount());

    // A group's children are numbered by the group's own list.
    auto* group = static_cast<GroupObject*>(list.GetAt(1));
    ASSERT_NE(nullptr, group->Children().CreateImage());
    EXPECT_STREQ("Image 1", group->Children().GetAt(0)->Record().name);
}

TEST(ObjectList, NameKindFollowsTheTypeAndTheTextKind)
{
    // For a text the shape flag comes first: kind 4 alone has no name kind, but with the flag it
    // is a Shape. For an image both the flag and the text kind are ignored, as the row with 3 and
    // true shows.
    const struct {
        ObjectType type;
        int32_t textKind;
        bool shape;
        NameKind kind;
    } cases[] = {
        {ObjectType::Text, 1, false, NameKind::SimpleText},
        {ObjectType::Text, 2, false, NameKind::ProjectiveText},
        {ObjectType::Text, 3, false, NameKind::CircularText},
        {ObjectType::Text, 4, false, NameKind::None},
        {ObjectType::Text, 5, false, NameKind::WaveText},
        {ObjectType::Text, 6, false, NameKind::ConcaveText},
        {ObjectType::Text, 7, false, NameKind::None},
        {ObjectType::Text, 4, true, NameKind::Shape},
        {ObjectType::Text, 1, true, NameKind::Shape},
        {ObjectType::Image, 3, true, NameKind::Image},
        {ObjectType::Group, 0, false, NameKind::Group},
        {ObjectType::None, 1, false, NameKind::None},
        {static_cast<ObjectType>(42), 1, false, NameKind::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.kind, NameKindOf(c.type, c.textKind, c.shape))
            << static_cast<int>(c.type) << " " << c.textKind << " " << c.shape;
    }
}

TEST(ObjectList, DefaultNamesCountPerKind)
{
    ObjectList list;
    // Index 4 gets kind 4, which has no default name, so it keeps whatever name it is given below.
    for (auto* probe : {new TextProbe(3, false), new TextProbe(3, false), new TextProbe(1, true),
                        new TextProbe(5, false), new TextProbe(4, false), new TextProbe(1, false)})
        ASSERT_TRUE(list.Append(probe));
    list.GetAt(4)->Record().SetName("Own name");
    char counted[NameCounters::NameLength];
    ASSERT_TRUE(list.Counters().Next(NameKind::CircularText, counted));  // the reset forgets it

    // The result counts the range and not the new names: 6 comes back although index 4 keeps its
    // own name.
    EXPECT_EQ(6, list.AssignDefaultNames(0, 6, true));
    EXPECT_EQ((std::vector<std::string>{"Circular text 1", "Circular text 2", "Shape 1", "Wavy text 1", "Own name",
                                        "Simple text 1"}),
              Names(list));
    EXPECT_EQ(1, list.Counters().Get(NameKind::WaveText));
    EXPECT_EQ(2, list.Counters().Get(NameKind::CircularText));

    // Without a reset the counters go on; only the range is renamed.
    list.AssignDefaultNames(1, 3, false);
    // The end index is not part of the range: 1 to 3 renames indexes 1 and 2, and the wavy text at
    // 3 stays at number 1.
    EXPECT_EQ((std::vector<std::string>{"Circular text 1", "Circular text 3", "Shape 2", "Wavy text 1", "Own name",
                                        "Simple text 1"}),
              Names(list));
}

TEST(ObjectList, MovesKeepTheStackingOrder)
{
    ObjectList list;
    FillNamed(list, {"A", "B"});
    ObjectList other;
    FillNamed(other, {"X", "Y"});
    ASSERT_TRUE(list.InsertListAt(1, other));
    EXPECT_EQ((std::vector<std::string>{"A", "X", "Y", "B"}), Names(list));
    EXPECT_EQ(0, other.GetCount());
    EXPECT_FALSE(list.InsertListAt(5, other));
    EXPECT_FALSE(list.InsertListAt(0, list));

    list.SwapItems(0, 3);
    EXPECT_EQ((std::vector<std::string>{"B", "X", "Y", "A"}), Names(list));
    std::unique_ptr<GraphicObject> taken = list.TakeAt(1);
    ASSERT_NE(nullptr, taken);
    EXPECT_STREQ("X", taken->Record().name);
    EXPECT_EQ(nullptr, list.TakeAt(7));
    // The list owns the object only after a successful insert, so the unique_ptr lets go
    // afterwards. If the insert failed, ASSERT_TRUE would leave the test with taken still owning
    // X.
    ASSERT_TRUE(list.InsertAt(0, taken.get()));
    taken.release();
    list.DeleteAt(1);
    list.DeleteLast();
    EXPECT_EQ((std::vector<std::string>{"X", "Y"}), Names(list));
    list.DeleteAll();
    list.DeleteLast();
    EXPECT_EQ(0, list.GetCount());
}

TEST(ObjectList, SelectionLockAndHideQuestions)
{
    ObjectList list;
    // An empty list has no object to break the rule, so all three questions answer true, while the
    // index queries use -1 for no match.
    EXPECT_TRUE(list.AllHidden());
    EXPECT_TRUE(list.AllLocked());
    EXPECT_TRUE(list.AllSelected());
    EXPECT_EQ(-1, list.FirstSelected());
    EXPECT_EQ(-1, list.LastSelected());

    FillNamed(list, {"0", "1", "2", "3", "4"});
    ASSERT_NE(nullptr, list.CreateGroup());
    list.GetAt(1)->Record().selected = 1;
    list.GetAt(4)->Record().selected = 1;
    list.GetAt(5)->Record().selected = 1;
    list.GetAt(2)->Record().locked = 1;
    list.GetAt(3)->Record().locked = 1;
    list.GetAt(3)->Record().hidden = 1;
    EXPECT_EQ(1, list.FirstSelected());
    EXPECT_EQ(5, list.LastSelected());
    EXPECT_EQ(3, list.CountSelected());
    EXPECT_EQ(1, list.CountHidden());
    // Objects 2 and 3 are locked, but 3 is hidden too, so only 2 counts here.
    EXPECT_EQ(1, list.CountLockedVisible());
    EXPECT_EQ(1, list.CountGroups());
    EXPECT_EQ(1, list.CountSelectedGroups());
    EXPECT_FALSE(list.AllSelected());

    EXPECT_EQ(6, list.SetAllSelected(false));
    EXPECT_EQ(-1, list.LastSelected());
    list.SetAllHidden(true);
    EXPECT_TRUE(list.AllHidden());
    // Hidden objects are left out of this question. With all six hidden no visible one is
    // unlocked, so the answer is true; once they are shown again, the four unlocked objects make
    // it false.
    EXPECT_TRUE(list.AllLocked());
    EXPECT_EQ(0, list.CountLockedVisible());
    list.SetAllHidden(false);
    EXPECT_EQ(0, list.CountHidden());
    EXPECT_FALSE(list.AllLocked());
    list.SetAllLocked(true);
    EXPECT_TRUE(list.AllLocked());
}

TEST(ObjectList, CopiesAreClonesWithCountersOfTheirOwn)
{
    ObjectList list;
    ASSERT_NE(nullptr, list.CreateImage());
    ASSERT_NE(nullptr, list.CreateImage());
    list.GetAt(1)->Record().selected = 1;

    std::unique_ptr<ObjectList> copy = list.Duplicate();
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(Names(list), Names(*copy));
    EXPECT_NE(list.GetAt(0), copy->GetAt(0));
    // The names are copied with the objects, but the counters are not: two images are in the copy
    // and its image counter is still 0.
    EXPECT_EQ(0, copy->Counters().Get(NameKind::Image));

    ObjectList selected;
    ASSERT_TRUE(selected.CopySelectedFrom(list));
    EXPECT_EQ((std::vector<std::string>{"Image 2"}), Names(selected));

    // A clone that fails leaves the target as it was.
    ASSERT_TRUE(list.Append(new UncloneableProbe()));
    // The probe comes last, after two images that can be cloned, so this also shows that no part
    // of a failed copy reaches the target.
    EXPECT_FALSE(selected.CopyFrom(list));
    EXPECT_EQ((std::vector<std::string>{"Image 2"}), Names(selected));
    EXPECT_EQ(nullptr, list.Duplicate());
}

TEST_F(ObjectListFiles, ReadCreatesTheObjectsInFileOrderWithTheirStoredNames)
{
    // The images need a real picture file, because one whose picture cannot be loaded would still
    // need preparing after the read.
    const std::wstring picture = WritePicture("red.bmp", MakeSolidBmpFile(3, 3, RGB(255, 0, 0)));
    ObjectList list;
    for (int i = 0; i < 3; ++i) {
        GraphicObject* object = i == 1 ? list.CreateGroup() : list.CreateImage();
        ASSERT_NE(nullptr, object);
        if (i != 1) {
            ASSERT_TRUE(static_cast<ImageObject*>(object)->LoadImage(picture.c_str()));
        }
    }
    // The counter gave this object Image 2, so finding Image 9 after the read shows that the name
    // came from the bytes.
    list.GetAt(2)->Record().SetName("Image 9");
    const std::vector<uint8_t> bytes = WriteList(list);

    ObjectList reread;
    ASSERT_NE(nullptr, reread.CreateGroup());  // replaced by the read
    ASSERT_TRUE(ReadList(reread, bytes));
    EXPECT_EQ((std::vector<std::string>{"Image 1", "Group 1", "Image 9"}), Names(reread));
    EXPECT_EQ(ObjectType::Image, reread.GetAt(0)->GetType());
    EXPECT_EQ(ObjectType::Group, reread.GetAt(1)->GetType());
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_FALSE(reread.GetAt(i)->NeedsPrepare()) << i;
    EXPECT_EQ(bytes, WriteList(reread));

    // A load renames the top-level objects per kind in list order.
    reread.AssignDefaultNames(0, reread.GetCount(), true);
    EXPECT_EQ((std::vector<std::string>{"Image 1", "Group 1", "Image 2"}), Names(reread));
}

TEST_F(ObjectListFiles, MalformedListsFailToRead)
{
    ObjectList list;
    ASSERT_NE(nullptr, list.CreateGroup());
    ASSERT_NE(nullptr, list.CreateGroup());
    const std::vector<uint8_t> good = WriteList(list);
    // For example, 204 bytes would be the count plus two entries of 100, which puts the second
    // entry at 104. This holds only while both groups write the same number of bytes.
    const size_t second = (good.size() - 4) / 2 + 4;  // two equal entries after the count

    std::vector<uint8_t> unknownType = good;
    PutInt32(unknownType, second, 9);
    std::vector<uint8_t> textType = good;
    PutInt32(textType, second, static_cast<int32_t>(ObjectType::Text));
    std::vector<uint8_t> hugeCount = good;
    PutInt32(hugeCount, 0, 100000000);
    const std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    // objectsLeft tells how far the read got. The unknown type is refused before an object is
    // made, so only the first group stays. The cut input lacks its last byte, which is missed when
    // the second group is already in the list, so two stay.
    const struct {
        const char* what;
        const std::vector<uint8_t>& bytes;
        int32_t objectsLeft;
    } cases[] = {
        {"unknown type", unknownType, 1},
        {"text object", textType, 2},  // made, then short of its text record
        {"count beyond the input", hugeCount, 0},
        {"cut short", cut, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectList reread;
        EXPECT_FALSE(ReadList(reread, c.bytes));
        EXPECT_EQ(c.objectsLeft, reread.GetCount());
    }
    ObjectList empty;
    // Four 0xFF bytes are -1 as a 32-bit count, which reads as an empty list and not as a failure.
    std::vector<uint8_t> negative(4, 0xFF);
    EXPECT_TRUE(ReadList(empty, negative));
    EXPECT_EQ(0, empty.GetCount());
}

TEST_F(ObjectListFiles, ObjectThatCannotBePreparedStaysMarkedAfterTheRead)
{
    ObjectList list;
    auto* image = static_cast<ImageObject*>(list.CreateImage());
    ASSERT_NE(nullptr, image);
    // The file exists but holds no picture, so the image can be written and reread by its path,
    // yet cannot be prepared.
    image->GetImageRecord().SetPath(WritePicture("broken.bmp", "not a picture").c_str());
    ASSERT_NE(nullptr, list.CreateGroup());

    ObjectList reread;
    ASSERT_TRUE(ReadList(reread, WriteList(list)));
    ASSERT_EQ(2, reread.GetCount());
    EXPECT_TRUE(reread.GetAt(0)->NeedsPrepare());
    EXPECT_FALSE(reread.GetAt(1)->NeedsPrepare());
    // The result is 0 as long as the broken image is in the list, even though the group is ready;
    // with the image deleted below, it becomes 1.
    EXPECT_EQ(0, reread.PrepareAll());

    // Drawing it fails and leaves a failure to report.
    Gdiplus::Bitmap page(10, 10, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&page);
    EXPECT_FALSE(reread.GetAt(0)->Draw(graphics));
    EXPECT_TRUE(reread.GetAt(0)->HasPendingFailure());

    reread.DeleteAt(0);
    EXPECT_EQ(1, reread.PrepareAll());
}
