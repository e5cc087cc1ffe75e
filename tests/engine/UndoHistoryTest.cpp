/*
 * Checks an undo history by turning documents and records into byte vectors and comparing them
 * before and after pushes, undos and redos. A table of seven changes drives the parameterised
 * tests: one round trip, and two that make allocation n fail for n = 0, 1, 2 and so on until a run
 * ends without the fault being struck. The tests further down build their own scenarios for the
 * ends of the history, dropped and resized records, object ownership, selection after an undo, and
 * records that do not match the list. A push stores the state needed to go back, so its place
 * before or after the edit matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AllocationFaults.h"
#include "DocumentFolder.h"
#include "FlagSnapshot.h"
#include "GroupObject.h"
#include "ImageObject.h"
#include "ObjectList.h"
#include "ObjectProbes.h"
#include "UndoHistory.h"

namespace {

using Bytes = std::vector<uint8_t>;

void AppendBytes(Bytes& out, const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

// The count goes in front of the elements so that neighbouring arrays cannot blur together: {5}
// followed by {} gives other bytes than {} followed by {5}. Elements are copied as raw memory, so
// T has to be a plain value type without pointers or padding for the comparison to mean anything.
template <typename T>
void AppendArray(Bytes& out, const GrowArray<T>& array)
{
    const int32_t count = array.GetCount();
    AppendBytes(out, &count, sizeof(count));
    if (count > 0)
        AppendBytes(out, array.GetData(), static_cast<size_t>(count) * sizeof(T));
}

Bytes ObjectBytes(const GraphicObject& object)
{
    return WrittenBytes([&](ByteSink& sink) { return object.Write(sink, false); });
}

Bytes ListBytes(const ObjectList& list)
{
    return WrittenBytes([&](ByteSink& sink) { return list.Write(sink, false); });
}

// What the user sees of a document: the saved bytes of its objects, which
// leave the selection out, then the selection and the multi-selection angle.
Bytes DocumentState(const ObjectList& list, float angle)
{
    Bytes state = ListBytes(list);
    // Selection is read straight from the records, one entry per object in list order, because two
    // documents that differ only in selection have equal list bytes.
    for (int32_t i = 0; i < list.GetCount(); ++i)
        state.push_back(list.GetAt(i)->Record().selected);
    AppendBytes(state, &angle, sizeof(angle));
    return state;
}

Bytes SnapshotBytes(const FlagSnapshot& snapshot)
{
    Bytes out;
    AppendArray(out, snapshot.selected);
    AppendArray(out, snapshot.locked);
    AppendArray(out, snapshot.hidden);
    AppendArray(out, snapshot.order);
    return out;
}

// Everything a record holds, as bytes.
Bytes RecordState(const UndoRecord& record)
{
    Bytes out;
    // Fields are added one at a time instead of copying the whole struct, which keeps padding and
    // pointer values out of the result. Two records with equal contents at different addresses
    // therefore compare equal.
    AppendBytes(out, &record.kind, sizeof(record.kind));
    AppendBytes(out, &record.index, sizeof(record.index));
    AppendBytes(out, &record.multiSelectionAngle, sizeof(record.multiSelectionAngle));
    // An absent payload becomes a single '-' byte, so the null pointer is not followed and a step
    // that drops or gains a payload changes the result.
    const Bytes object = record.object ? ObjectBytes(*record.object) : Bytes{'-'};
    const Bytes list = record.list ? ListBytes(*record.list) : Bytes{'-'};
    const Bytes flags = record.flags ? SnapshotBytes(*record.flags) : Bytes{'-'};
    for (const Bytes* part : {&object, &list, &flags})
        out.insert(out.end(), part->begin(), part->end());
    AppendArray(out, record.xs);
    AppendArray(out, record.ys);
    AppendArray(out, record.angles);
    return out;
}

// The position comes first, so a step that moved it without touching a record still shows up as a
// difference.
Bytes HistoryState(const UndoHistory& history)
{
    Bytes out;
    const int32_t position = history.GetPosition();
    AppendBytes(out, &position, sizeof(position));
    for (int32_t i = 0; i < history.GetCount(); ++i) {
        const Bytes record = RecordState(*history.GetAt(i));
        out.insert(out.end(), record.begin(), record.end());
    }
    return out;
}

// The list owns the image once it is appended; the returned pointer is just for setting further
// fields and dies with the list's object. EXPECT is used because googletest's fatal assertions
// need a function returning void.
ImageObject* AddImage(ObjectList& list, const char* name, float x, float y, float angle)
{
    auto* image = new ImageObject();
    image->Record().SetName(name);
    image->Record().centerX = x;
    image->Record().centerY = y;
    image->Record().angle = angle;
    EXPECT_TRUE(list.Append(image));
    return image;
}

// A document of three pictures and a group of two, the second one locked,
// the group hidden, the first and the last selected.
struct Document {
    // Tests address the objects by index, so the order here is part of the contract: sun 0, sea 1,
    // sky 2, birds 3. The group is locked as well as hidden, which the flag test counts on.
    Document()
    {
        AddImage(objects, "sun", 10.0f, 20.0f, 0.0f)->Record().selected = 1;
        AddImage(objects, "sea", 30.0f, 40.0f, 15.0f)->Record().locked = 1;
        AddImage(objects, "sky", 50.0f, 60.0f, -30.0f);
        auto* group = new GroupObject();
        group->Record().SetName("birds");
        group->Record().centerX = 70.0f;
        group->Record().hidden = 1;
        group->Record().locked = 1;
        group->Record().selected = 1;
        AddImage(group->Children(), "gull", 1.0f, 2.0f, 5.0f);
        AddImage(group->Children(), "tern", 3.0f, 4.0f, 6.0f);
        EXPECT_TRUE(objects.Append(group));
    }

    Bytes State() const { return DocumentState(objects, angle); }

    ObjectList objects;
    UndoHistory history;
    float angle = 12.5f;
};

// One recorded change of each kind: its push, then the change itself.
struct Change {
    const char* name;
    // Returns whether the push succeeded. A failed push does not stop the edit that follows it;
    // the exception is the flags entry, which returns before editing when its capture fails.
    std::function<bool(Document&)> make;
};

// The order of entries matters: tests use the position as parameter, and the allocation test
// treats 0 as removal and 1 as append. Inserting an entry before those shifts both meanings, and a
// longer table also needs a wider range in the instantiation below.
const std::vector<Change>& Changes()
{
    static const std::vector<Change> changes = {
        {"removal", [](Document& d) {
             // The push has to come first, since it reads the object that DeleteAt then destroys.
             const bool pushed = d.history.PushRemoved(*d.objects.GetAt(1), 1);
             d.objects.DeleteAt(1);
             return pushed;
         }},
        {"append", [](Document& d) {
             // Nothing is handed over here, because the object does not exist yet. Undo has to
             // take the last object off the list and keep it for redo.
             const bool pushed = d.history.PushAppended();
             AddImage(d.objects, "moon", 80.0f, 90.0f, 45.0f)->Record().selected = 1;
             return pushed;
         }},
        {"replacement", [](Document& d) {
             // The group is edited in place after the push, so the history must hold its own copy.
             // Removing a child as well as changing fields shows whether that copy includes the
             // children. The cast holds because index 3 is the group.
             const bool pushed = d.history.PushReplaced(*d.objects.GetAt(3), 3);
             auto* group = static_cast<GroupObject*>(d.objects.GetAt(3));
             group->Record().SetName("flock");
             group->Record().scaleX = 2.0f;
             group->Children().DeleteAt(0);
             return pushed;
         }},
        {"positions", [](Document& d) {
             const bool pushed = d.history.PushPositions(d.objects, d.angle);
             for (int32_t i = 0; i < d.objects.GetCount(); ++i) {
                 // Each object moves by a different amount, 5, 10, 15 and 20 for the four of them,
                 // so positions given back to the wrong object would not match.
                 d.objects.GetAt(i)->Record().centerX += 5.0f * static_cast<float>(i + 1);
                 d.objects.GetAt(i)->Record().centerY -= 3.0f;
                 d.objects.GetAt(i)->Record().angle += 90.0f;
             }
             d.angle = 90.0f;
             return pushed;
         }},
        {"list snapshot", [](Document& d) {
             const bool pushed = d.history.PushListSnapshot(d.objects);
             d.objects.GetAt(0)->Record().modulateColor = 0x80FFFFFFu;
             d.objects.GetAt(2)->Record().SetName("dusk");
             // Changing a child inside the group checks that the snapshot is deep: a copy sharing
             // its children with the list would change along with it.
             static_cast<GroupObject*>(d.objects.GetAt(3))->Children().GetAt(1)->Record().angle = 99.0f;
             return pushed;
         }},
        {"flags", [](Document& d) {
             // Unlike the entries above, this one pushes after the edit and passes the flags
             // captured before it. The capture is a local, so the history has to keep its own
             // contents for a later undo.
             FlagSnapshot before;
             if (!d.objects.CaptureFlags(before))
                 return false;
             d.objects.SetAllHidden(false);
             d.objects.GetAt(0)->Record().locked = 1;
             d.objects.GetAt(2)->Record().hidden = 1;
             return d.history.PushFlags(before);
         }},
        {"order", [](Document& d) {
             // The stored indices must be taken before the swaps, because PushOrder reads them to
             // learn where each object came from. The swaps turn sun, sea, sky, birds into sea,
             // birds, sky, sun, which gives the order 1, 3, 2, 0.
             d.objects.StoreOrderIndices();
             d.objects.SwapItems(0, 1);
             d.objects.SwapItems(1, 3);
             return d.history.PushOrder(d.objects);
         }},
    };
    return changes;
}

class UndoKinds : public testing::TestWithParam<size_t> {
protected:
    const Change& change() const { return Changes()[GetParam()]; }
};

// Googletest accepts only letters, digits and underscores in parameter names, so "list snapshot"
// becomes "list_snapshot".
std::string ChangeName(const testing::TestParamInfo<size_t>& info)
{
    std::string name = Changes()[info.param].name;
    for (char& c : name) {
        if (c == ' ')
            c = '_';
    }
    return name;
}

} // namespace

TEST_P(UndoKinds, UndoAndRedoRestoreTheSavedBytesBothWays)
{
    Document d;
    const Bytes before = ListBytes(d.objects);
    const float angleBefore = d.angle;
    ASSERT_TRUE(change().make(d));
    const Bytes after = ListBytes(d.objects);
    const float angleAfter = d.angle;
    // Guards the test itself: a change that left the bytes equal would let the comparisons below
    // pass without proving anything.
    ASSERT_NE(before, after);
    ASSERT_TRUE(d.history.CanUndo());

    // The second round matters because a step may use up its record's payload, as undoing a
    // removal does. The step the other way has to fill it again. Saved bytes are compared rather
    // than the full state because undo may alter the selection.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(d.history.Undo(d.objects, d.angle));
        EXPECT_EQ(before, ListBytes(d.objects)) << "undo, round " << round;
        EXPECT_EQ(angleBefore, d.angle);
        EXPECT_EQ(0, d.history.GetPosition());
        EXPECT_TRUE(d.history.CanRedo());

        ASSERT_TRUE(d.history.Redo(d.objects, d.angle));
        EXPECT_EQ(after, ListBytes(d.objects)) << "redo, round " << round;
        EXPECT_EQ(angleAfter, d.angle);
        EXPECT_EQ(1, d.history.GetPosition());
        EXPECT_FALSE(d.history.CanRedo());
    }
}

// Every allocation of an undo or a redo is made to fail in turn: each
// failure leaves the document and the history exactly as they were, and the
// step then succeeds once memory is back.
TEST_P(UndoKinds, AFailedAllocationLeavesDocumentAndHistoryUnchanged)
{
    for (bool redo : {false, true}) {
        int failures = 0;
        for (int64_t n = 0;; ++n) {
            // Each n starts from a fresh document, since the retry at the end of the previous pass
            // has already applied its step.
            Document d;
            const Bytes original = ListBytes(d.objects);
            ASSERT_TRUE(change().make(d));
            const Bytes changed = ListBytes(d.objects);
            if (redo) {
                ASSERT_TRUE(d.history.Undo(d.objects, d.angle));
            }
            // Taken after the push and, for redo, after the undo, so these are the states a failed
            // step must leave behind, selection included.
            const Bytes document = d.State();
            const Bytes history = HistoryState(d.history);

            bool applied;
            bool struck;
            {
                // The fault lives only in this block. Its result is read before it ends, and the
                // state comparisons and the retry below then allocate normally.
                AllocationFault fault(n);
                applied = redo ? d.history.Redo(d.objects, d.angle) : d.history.Undo(d.objects, d.angle);
                struck = fault.Struck();
            }
            if (!struck) {
                ASSERT_TRUE(applied);
                break;
            }
            // A step may succeed although an allocation failed, when it can do without that
            // memory. Such a run is not counted as a failure, and the search goes on with the next
            // n.
            if (applied)
                continue;
            ++failures;
            EXPECT_EQ(document, d.State()) << (redo ? "redo" : "undo") << ", allocation " << n;
            EXPECT_EQ(history, HistoryState(d.history)) << (redo ? "redo" : "undo") << ", allocation " << n;
            ASSERT_TRUE(redo ? d.history.Redo(d.objects, d.angle) : d.history.Undo(d.objects, d.angle));
            EXPECT_EQ(redo ? changed : original, ListBytes(d.objects)) << "allocation " << n;
        }
        // Removal undo and append redo only move a pointer into room the list
        // already has; every other step needs memory.
        const bool needsMemory = !(GetParam() == 0 && !redo) && !(GetParam() == 1 && redo);
        if (needsMemory) {
            EXPECT_GT(failures, 0) << (redo ? "redo" : "undo");
        }
    }
}

// A push whose payload cannot be made returns false and leaves a record that
// neither undo nor redo applies; a push with no room for a record leaves the
// history as it was.
TEST_P(UndoKinds, AFailedPushLeavesARecordThatChangesNothing)
{
    int failures = 0;
    for (int64_t n = 0;; ++n) {
        Document d;
        // One good record beforehand makes the two kinds of failure distinguishable by count: 1
        // means no record was added, 2 means a record was added without its payload.
        ASSERT_TRUE(d.history.PushAppended());
        AddImage(d.objects, "earlier", 1.0f, 1.0f, 0.0f);
        const Bytes earlier = HistoryState(d.history);

        bool pushed;
        bool struck;
        {
            AllocationFault fault(n);
            pushed = change().make(d);
            struck = fault.Struck();
        }
        if (!struck) {
            ASSERT_TRUE(pushed);
            break;
        }
        if (pushed)
            continue;
        ++failures;
        // This also covers the flags change whose capture failed, as it returns before reaching
        // the push.
        if (d.history.GetCount() == 1) {
            EXPECT_EQ(earlier, HistoryState(d.history)) << "allocation " << n;
            continue;
        }
        ASSERT_EQ(2, d.history.GetCount());
        EXPECT_EQ(2, d.history.GetPosition());
        // Taken after the change because the edit usually went ahead despite the failed push. What
        // undo must preserve is the edited document, not the one from before.
        const Bytes document = d.State();
        const Bytes history = HistoryState(d.history);
        EXPECT_FALSE(d.history.Undo(d.objects, d.angle)) << "allocation " << n;
        // The refused undo left the position at 2 of 2, so there is nothing to redo and the call
        // reports success without doing anything.
        EXPECT_TRUE(d.history.Redo(d.objects, d.angle));
        EXPECT_EQ(document, d.State()) << "allocation " << n;
        EXPECT_EQ(history, HistoryState(d.history)) << "allocation " << n;
    }
    EXPECT_GT(failures, 0);
}

// The range excludes its end, giving parameters 0 to 6, one for each entry of Changes(). A larger
// end would index past the table, and a smaller one would silently leave entries untested.
INSTANTIATE_TEST_SUITE_P(EachKind, UndoKinds, testing::Range<size_t>(0, 7), ChangeName);

TEST(UndoHistory, StepsAtEitherEndChangeNothing)
{
    Document d;
    const Bytes state = d.State();
    EXPECT_FALSE(d.history.CanUndo());
    EXPECT_FALSE(d.history.CanRedo());
    // With no step available, undo and redo still return true. True therefore does not mean that
    // something changed; callers who need to know ask CanUndo or CanRedo first.
    EXPECT_TRUE(d.history.Undo(d.objects, d.angle));
    EXPECT_TRUE(d.history.Redo(d.objects, d.angle));
    EXPECT_EQ(state, d.State());
    EXPECT_EQ(0, d.history.GetPosition());

    ASSERT_TRUE(d.history.PushPositions(d.objects, d.angle));
    EXPECT_TRUE(d.history.Redo(d.objects, d.angle));
    EXPECT_EQ(1, d.history.GetPosition());
    EXPECT_EQ(state, d.State());
}

TEST(UndoHistory, APushAfterUndoingDropsTheRecordsThatCouldBeRedone)
{
    Document d;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(d.history.PushAppended());
        AddImage(d.objects, "step", static_cast<float>(i), 0.0f, 0.0f);
    }
    ASSERT_TRUE(d.history.Undo(d.objects, d.angle));
    ASSERT_TRUE(d.history.Undo(d.objects, d.angle));
    // Undo moves the position and keeps the records: 3 pushes less 2 undos gives position 1 of 3,
    // and the list has its 4 objects plus 1 appended.
    EXPECT_EQ(3, d.history.GetCount());
    EXPECT_EQ(1, d.history.GetPosition());
    EXPECT_EQ(5, d.objects.GetCount());

    // The push cuts the two records beyond position 1 and then adds its own, hence 2 records with
    // the position at 2.
    ASSERT_TRUE(d.history.PushRemoved(*d.objects.GetAt(0), 0));
    d.objects.DeleteAt(0);
    EXPECT_EQ(2, d.history.GetCount());
    EXPECT_EQ(2, d.history.GetPosition());
    EXPECT_FALSE(d.history.CanRedo());
    EXPECT_EQ(UndoKind::ObjectRemoved, d.history.GetAt(1)->kind);

    // The history has no limit: many pushes stay undoable.
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(d.history.PushPositions(d.objects, d.angle));
    EXPECT_EQ(502, d.history.GetCount());
    for (int i = 0; i < 502; ++i)
        ASSERT_TRUE(d.history.Undo(d.objects, d.angle));
    EXPECT_FALSE(d.history.CanUndo());
    // Undoing all 502 records passes through the removal and the first append, so the saved bytes
    // must equal those of a newly built document.
    EXPECT_EQ(ListBytes(Document().objects), ListBytes(d.objects));
}

TEST(UndoHistory, SetSizeKeepsThePositionWithinTheRecords)
{
    Document d;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(d.history.PushPositions(d.objects, d.angle));
    // The position was 4 and is pulled back to the new size of 2. Growing to 3 afterwards leaves
    // it at 2, so the empty record lies on the redo side.
    ASSERT_TRUE(d.history.SetSize(2));
    EXPECT_EQ(2, d.history.GetPosition());
    EXPECT_FALSE(d.history.CanRedo());

    // Records added empty are no steps: they apply to nothing.
    ASSERT_TRUE(d.history.SetSize(3));
    EXPECT_EQ(UndoKind::None, d.history.GetAt(2)->kind);
    const Bytes state = d.State();
    EXPECT_FALSE(d.history.Redo(d.objects, d.angle));
    EXPECT_EQ(2, d.history.GetPosition());
    EXPECT_EQ(state, d.State());
}

// Objects in the history or the list are each owned once: every clone made
// is deleted exactly once, by the list or by the history.
namespace {

// Counts the probes alive, so a leak or a missing deletion shows as a number. Clone goes through
// the default constructor to have the copy counted, and if Assign fails the unique_ptr deletes the
// copy and the count drops back.
class CountedProbe : public ProbeObject {
public:
    CountedProbe() { ++live; }
    ~CountedProbe() override { --live; }
    std::unique_ptr<GraphicObject> Clone() const override
    {
        std::unique_ptr<CountedProbe> copy(new CountedProbe());
        if (!copy->Assign(*this))
            return nullptr;
        return copy;
    }
    static int live;
};
int CountedProbe::live = 0;

// Counts the probes held by records, as single objects or inside list snapshots. Flags and
// positions are plain numbers and add nothing.
int HeldByHistory(const UndoHistory& history)
{
    int held = 0;
    for (int32_t i = 0; i < history.GetCount(); ++i) {
        const UndoRecord& record = *history.GetAt(i);
        held += record.object != nullptr;
        held += record.list ? record.list->GetCount() : 0;
    }
    return held;
}

} // namespace

TEST(UndoHistory, EveryObjectHasOneOwnerThroughUndoRedoAndClear)
{
    {
        ObjectList list;
        UndoHistory history;
        float angle = 0.0f;
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(list.Append(new CountedProbe()));
        // After the pushes the list holds 3 and the history 5, one removed, one replaced and three
        // in the snapshot, so 8 are alive. A count above the sum means a leaked probe, and one
        // below it means a probe with two owners.
        auto check = [&](const char* step) {
            EXPECT_EQ(CountedProbe::live, list.GetCount() + HeldByHistory(history)) << step;
        };

        ASSERT_TRUE(history.PushRemoved(*list.GetAt(1), 1));
        list.DeleteAt(1);
        ASSERT_TRUE(history.PushAppended());
        ASSERT_TRUE(list.Append(new CountedProbe()));
        ASSERT_TRUE(history.PushReplaced(*list.GetAt(0), 0));
        list.GetAt(0)->Record().centerX = 7.0f;
        ASSERT_TRUE(history.PushListSnapshot(list));
        list.GetAt(1)->Record().angle = 3.0f;
        check("pushes");
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(history.Undo(list, angle));
            check("undo");
        }
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(history.Redo(list, angle));
            check("redo");
        }
        // Going back two steps first means Clear has to release records on both sides of the
        // position.
        ASSERT_TRUE(history.Undo(list, angle));
        ASSERT_TRUE(history.Undo(list, angle));

        history.Clear();
        EXPECT_EQ(0, history.GetCount());
        EXPECT_EQ(0, history.GetPosition());
        EXPECT_FALSE(history.CanUndo());
        EXPECT_FALSE(history.CanRedo());
        EXPECT_EQ(list.GetCount(), CountedProbe::live);
        EXPECT_TRUE(history.Undo(list, angle));
    }
    EXPECT_EQ(0, CountedProbe::live);
}

TEST(UndoHistory, UndoingARemovalTwiceInsertsACopyAtTheOldIndex)
{
    Document d;
    GraphicObject* removed = d.objects.GetAt(1);
    removed->Record().selected = 1;
    const Bytes removedBytes = ObjectBytes(*removed);
    ASSERT_TRUE(d.history.PushRemoved(*removed, 1));
    d.objects.DeleteAt(1);
    const Bytes afterRemoval = ListBytes(d.objects);

    ASSERT_TRUE(d.history.Undo(d.objects, d.angle));
    EXPECT_EQ(removedBytes, ObjectBytes(*d.objects.GetAt(1)));
    // The first undo hands the stored object itself to the list, leaving the record empty. Redo
    // must then give the record an object again before deleting the one in the list, or the second
    // undo would have nothing to insert.
    EXPECT_EQ(nullptr, d.history.GetAt(0)->object);
    ASSERT_TRUE(d.history.Redo(d.objects, d.angle));
    EXPECT_EQ(afterRemoval, ListBytes(d.objects));
    ASSERT_TRUE(d.history.Undo(d.objects, d.angle));
    EXPECT_EQ(removedBytes, ObjectBytes(*d.objects.GetAt(1)));
    // The others are deselected; the object comes back selected as it left.
    EXPECT_EQ(1, d.objects.CountSelected());
    EXPECT_EQ(1, d.objects.GetAt(1)->Record().selected);
}

TEST(UndoHistory, UndoingAReplacementSelectsTheObjectUnlessEitherVersionIsLocked)
{
    struct Case {
        bool lockedBefore;
        bool lockedAfter;
        bool selected;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        Document d;
        d.objects.GetAt(2)->Record().locked = c.lockedBefore;
        ASSERT_TRUE(d.history.PushReplaced(*d.objects.GetAt(2), 2));
        d.objects.GetAt(2)->Record().locked = c.lockedAfter;
        ASSERT_TRUE(d.history.Undo(d.objects, d.angle));
        EXPECT_EQ(c.selected, d.objects.GetAt(2)->Record().selected != 0);
        // The sun and the group start out selected, so a count of 0 in the locked cases shows that
        // the others are deselected even when the restored object is not selected.
        EXPECT_EQ(c.selected ? 1 : 0, d.objects.CountSelected());
    }
}

TEST(UndoHistory, UndoingAFlagsChangeRestoresHideAndLockAndLeavesNothingSelected)
{
    Document d;
    FlagSnapshot before;
    ASSERT_TRUE(d.objects.CaptureFlags(before));
    // The comparison includes order: the selected indices are expected ascending, but the locked
    // ones with 3 before 1.
    EXPECT_EQ((std::vector<int32_t>{0, 3}), std::vector<int32_t>(before.selected.begin(), before.selected.end()));
    EXPECT_EQ((std::vector<int32_t>{3, 1}), std::vector<int32_t>(before.locked.begin(), before.locked.end()));
    EXPECT_EQ((std::vector<int32_t>{3}), std::vector<int32_t>(before.hidden.begin(), before.hidden.end()));
    d.objects.SetAllLocked(true);
    d.objects.GetAt(3)->Record().hidden = 0;
    ASSERT_TRUE(d.history.PushFlags(before));

    // Two digits per object, hidden first and then locked, so "11" is a hidden and locked object
    // and "01" one that is only locked.
    auto flags = [&d](int32_t i) {
        const ObjectRecord& r = d.objects.GetAt(i)->Record();
        return std::to_string(r.hidden) + std::to_string(r.locked);
    };
    ASSERT_TRUE(d.history.Undo(d.objects, d.angle));
    EXPECT_EQ("00 01 00 11", flags(0) + " " + flags(1) + " " + flags(2) + " " + flags(3));
    EXPECT_EQ(0, d.objects.CountSelected());
    ASSERT_TRUE(d.history.Redo(d.objects, d.angle));
    EXPECT_EQ("01 01 01 01", flags(0) + " " + flags(1) + " " + flags(2) + " " + flags(3));
    EXPECT_EQ(0, d.objects.CountSelected());
}

TEST(UndoHistory, AStackingChangeStoresWhereEachObjectCameFrom)
{
    ObjectList list;
    UndoHistory history;
    float angle = 0.0f;
    AddImage(list, "a", 0.0f, 0.0f, 0.0f);
    AddImage(list, "b", 0.0f, 0.0f, 0.0f);
    AddImage(list, "c", 0.0f, 0.0f, 0.0f);
    auto names = [&list]() {
        std::string order;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            order += list.GetAt(i)->Record().name;
        return order;
    };
    list.StoreOrderIndices();
    list.SwapItems(0, 1);
    list.SwapItems(1, 2);
    ASSERT_EQ("bca", names());
    ASSERT_TRUE(history.PushOrder(list));
    const GrowArray<int32_t>& order = history.GetAt(0)->flags->order;
    // Entry i is the former index of the object now at i: b came from 1, c from 2 and a from 0.
    // Three objects moved in a cycle make the direction visible, because applying the order the
    // wrong way round on undo would give "cab" instead of "abc".
    EXPECT_EQ((std::vector<int32_t>{1, 2, 0}), std::vector<int32_t>(order.begin(), order.end()));

    ASSERT_TRUE(history.Undo(list, angle));
    EXPECT_EQ("abc", names());
    ASSERT_TRUE(history.Redo(list, angle));
    EXPECT_EQ("bca", names());
}

// Records that no longer fit the list (an index past its end, arrays of
// another length, an order that is no arrangement of its objects) apply to
// nothing and leave everything as it was.
TEST(UndoHistory, ARecordThatNoLongerFitsTheListChangesNothing)
{
    // The document has four objects, so 4 is the first index past the end. The results of the
    // pushes are ignored here, since it is the undo that has to refuse.
    const std::vector<std::pair<const char*, std::function<void(Document&)>>> cases = {
        {"removal past the end", [](Document& d) { d.history.PushRemoved(*d.objects.GetAt(0), 9); }},
        {"replacement past the end", [](Document& d) { d.history.PushReplaced(*d.objects.GetAt(0), 4); }},
        {"negative replacement", [](Document& d) { d.history.PushReplaced(*d.objects.GetAt(0), -1); }},
        {"positions of a longer list",
         [](Document& d) {
             d.history.PushPositions(d.objects, d.angle);
             d.objects.DeleteLast();
         }},
        {"order of a shorter list",
         [](Document& d) {
             d.objects.StoreOrderIndices();
             d.history.PushOrder(d.objects);
             AddImage(d.objects, "late", 0.0f, 0.0f, 0.0f);
         }},
        {"order naming an index twice",
         [](Document& d) {
             d.objects.StoreOrderIndices();
             // The stored order becomes 0, 1, 0, 3, which has the right length but names 0 twice
             // and leaves out 2.
             d.objects.GetAt(2)->SetZOrderIndex(0);
             d.history.PushOrder(d.objects);
         }},
        {"flags of a longer list",
         [](Document& d) {
             FlagSnapshot before;
             EXPECT_TRUE(d.objects.CaptureFlags(before));
             d.history.PushFlags(before);
             // The deleted object is the group at index 3, which the captured flags still name.
             d.objects.DeleteLast();
         }},
        {"append undone from an empty list",
         [](Document& d) {
             d.history.PushAppended();
             d.objects.DeleteAll();
         }},
    };
    for (const auto& c : cases) {
        Document d;
        c.second(d);
        const Bytes document = d.State();
        const Bytes history = HistoryState(d.history);
        // Undo on an empty history returns true, so expecting false also proves that the push did
        // leave a record behind.
        EXPECT_FALSE(d.history.Undo(d.objects, d.angle)) << c.first;
        EXPECT_EQ(document, d.State()) << c.first;
        EXPECT_EQ(history, HistoryState(d.history)) << c.first;
    }
}
