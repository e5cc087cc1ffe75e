/*
 * Owns an ordered list of drawing objects and creates, names, reads, writes, copies and reorders
 * them. Reading creates each object from the type found in the input, then lets it read itself
 * through an EntrySource, which hands that type back and carries the list's depth. The selected,
 * hidden and locked flags live in the objects' records; snapshots hold them as indices, so they
 * suit only a list in the same order. Copying and reordering build their result aside and swap it
 * in last.
 */
#include "ObjectList.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "FlagSnapshot.h"
#include "GraphicObject.h"
#include "GroupObject.h"
#include "ImageObject.h"
#include "TextNaming.h"
#include "TextObject.h"

namespace {

// The least number of bytes an object entry takes: its record and an empty
// effect list.
constexpr uint64_t MinimumEntryBytes = sizeof(ObjectRecord) + sizeof(int32_t);

// One object entry of a document: the type that the list has already read to
// choose the kind, then the rest of the input. It carries the depth of the
// list that reads it, so that a group's child list knows how deep it lies.
class EntrySource : public ByteSource {
public:
    EntrySource(ByteSource& rest, int32_t type, int32_t listDepth)
        : rest_(rest), type_(type), listDepth_(listDepth)
    {
    }

    bool ReadExact(void* buffer, uint32_t bytes) override
    {
        auto* out = static_cast<uint8_t*>(buffer);
        // A request may end inside the type or run past it: a first read of 10 bytes takes 4 from
        // type_ and 6 from rest_.
        const uint32_t fromType = bytes < typeLeft_ ? bytes : typeLeft_;
        // The unread bytes are the last typeLeft_ ones: after a read of one byte, 3 are left and
        // copying resumes at offset 1.
        std::memcpy(out, reinterpret_cast<const uint8_t*>(&type_) + (sizeof(type_) - typeLeft_), fromType);
        typeLeft_ -= fromType;
        return fromType == bytes || rest_.ReadExact(out + fromType, bytes - fromType);
    }

    // Counts the unread type bytes as well, so a size check made by the object sees its whole
    // entry.
    uint64_t Remaining() const override { return typeLeft_ + rest_.Remaining(); }
    void NoteFailure(const char* reason) override { rest_.NoteFailure(reason); }
    bool SpendPixels(int64_t pixels) override { return rest_.SpendPixels(pixels); }
    int32_t ListDepth() const { return listDepth_; }

private:
    ByteSource& rest_;
    int32_t type_;
    uint32_t typeLeft_ = sizeof(int32_t);
    int32_t listDepth_;
};

NameKind NameKindOfObject(const GraphicObject& object)
{
    const auto* text = dynamic_cast<const TextNaming*>(&object);
    // An object without a text interface passes kind 0 and no shape; NameKindOf looks at these for
    // texts alone.
    return NameKindOf(object.GetType(), text ? text->GetTextKind() : 0, text && text->IsShape());
}

bool Refuse(ByteSource& source, const char* reason)
{
    source.NoteFailure(reason);
    return false;
}

bool RefuseType(ByteSource& source, int32_t type)
{
    const auto kind = static_cast<ObjectType>(type);
    // CreateObject returns null both for an unknown type and when memory runs out, so a type it
    // does know must mean the latter.
    if (kind == ObjectType::Text || kind == ObjectType::Image || kind == ObjectType::Group)
        return Refuse(source, "memory ran out while reading the objects");
    char reason[64];
    std::snprintf(reason, sizeof(reason), "an object has the unknown type %ld", static_cast<long>(type));
    return Refuse(source, reason);
}

void DeleteObjects(GrowArray<GraphicObject*>& objects)
{
    for (GraphicObject* object : objects)
        delete object;
    objects.Clear();
}

using RecordFlag = uint8_t ObjectRecord::*;

// The indices of the objects whose flag is set, ascending, in an array of
// exactly that many entries.
bool CaptureAscending(const GrowArray<GraphicObject*>& objects, RecordFlag flag, GrowArray<int32_t>& indices)
{
    int32_t found = 0;
    // Compared with 0 so that any set flag byte counts as one, whatever its value.
    for (const GraphicObject* object : objects)
        found += object->Record().*flag != 0;
    if (!indices.SetSize(found, false, true))
        return false;
    // Walked from the top down and stored from the end backwards.
    int32_t at = found;
    // The first pass counted the set flags, so at reaches 0 exactly. With flags on objects 1 and
    // 4, found is 2: 4 goes to slot 1, then 1 to slot 0.
    for (int32_t i = objects.GetCount() - 1; i >= 0; --i) {
        if (objects[i]->Record().*flag)
            indices[--at] = i;
    }
    return true;
}

void RestoreFlag(GrowArray<GraphicObject*>& objects, RecordFlag flag, const GrowArray<int32_t>& indices)
{
    // All flags are cleared first, since the indices name just the set ones. The indices are used
    // unchecked: the caller must have tested them against this list's count.
    for (GraphicObject* object : objects)
        object->Record().*flag = 0;
    for (int32_t index : indices)
        objects[index]->Record().*flag = 1;
}

} // namespace

ObjectList::~ObjectList()
{
    DeleteAll();
}

bool ObjectList::Append(GraphicObject* object)
{
    // The list takes ownership only on success; after false the object is still the caller's.
    return object && objects_.Append(object);
}

bool ObjectList::InsertAt(int32_t index, GraphicObject* object)
{
    // An index equal to the count is allowed and adds at the end.
    if (!object || index < 0 || index > objects_.GetCount())
        return false;
    return objects_.InsertAt(index, object);
}

std::unique_ptr<GraphicObject> ObjectList::TakeAt(int32_t index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return std::unique_ptr<GraphicObject>(objects_.TakeAt(index));
}

void ObjectList::DeleteAt(int32_t index)
{
    // The returned owner is dropped at once, which deletes the object; an index out of range
    // deletes nothing.
    TakeAt(index);
}

void ObjectList::DeleteLast()
{
    // For an empty list this asks for index -1, which TakeAt refuses.
    TakeAt(GetCount() - 1);
}

void ObjectList::DeleteAll()
{
    DeleteObjects(objects_);
}

bool ObjectList::InsertListAt(int32_t index, ObjectList& other)
{
    const int32_t count = objects_.GetCount();
    const int32_t moving = other.GetCount();
    // The room is tested by subtraction because count + moving could itself overflow. A list
    // cannot be inserted into itself, as its objects would then be held twice.
    if (&other == this || index < 0 || index > count || moving > INT32_MAX - count)
        return false;
    if (moving == 0)
        return true;
    // Room for all first: then no insertion below can fail half way.
    if (!objects_.SetSize(count + moving, true, false))
        return false;
    // SetSize also raised the count; this takes it back while the storage stays large enough.
    objects_.SetCount(count);
    // Inserting from last to first at one fixed index keeps the order: for A, B the B goes in
    // first and A then lands before it.
    for (int32_t i = moving - 1; i >= 0; --i)
        objects_.InsertAt(index, other.objects_[i]);
    // Emptied without deleting, because the objects now belong to this list.
    other.objects_.Clear();
    return true;
}

void ObjectList::Swap(ObjectList& other)
{
    objects_.Swap(other.objects_);
    // The counters go along, so that numbering continues to match the objects it was made for.
    std::swap(counters_, other.counters_);
}

GraphicObject* ObjectList::CreateObject(ObjectType type)
{
    std::unique_ptr<GraphicObject> object;
    if (type == ObjectType::Text)
        object.reset(new (std::nothrow) TextObject());
    else if (type == ObjectType::Image)
        object.reset(new (std::nothrow) ImageObject());
    else if (type == ObjectType::Group)
        object.reset(new (std::nothrow) GroupObject());
    // The pointer is still owned here, so a failed Append deletes the object; it is released only
    // once the list holds it.
    if (!object || !Append(object.get()))
        return nullptr;
    GraphicObject* created = object.release();
    // Names just the new last object and carries on from the current counters.
    AssignDefaultNames(GetCount() - 1, GetCount(), false);
    return created;
}

bool ObjectList::Write(ByteSink& sink, bool embed) const
{
    if (!sink.WriteInt32(GetCount()))
        return false;
    for (const GraphicObject* object : objects_) {
        if (!object->Write(sink, embed))
            return false;
    }
    return true;
}

bool ObjectList::Read(ByteSource& source)
{
    const auto* entry = dynamic_cast<const EntrySource*>(&source);
    // A list read from an EntrySource lies inside an object of another list, so it is one level
    // deeper; any other source starts at depth 0. Children of a group in the top list are thus
    // read at depth 1.
    return ReadAtDepth(source, entry ? entry->ListDepth() + 1 : 0);
}

bool ObjectList::ReadAtDepth(ByteSource& source, int32_t depth)
{
    Clear();
    if (depth > MaxReadDepth)
        return Refuse(source, "groups are nested too deeply");
    int32_t count = 0;
    if (!source.ReadInt32(count))
        return false;
    // Refuses an impossible count before any object is created. The product is formed in 64 bits,
    // where a 32-bit count cannot overflow it.
    if (count > 0 && static_cast<uint64_t>(count) * MinimumEntryBytes > source.Remaining())
        return Refuse(source, "an object count does not fit the file");
    for (int32_t i = 0; i < count; ++i) {
        int32_t type = 0;
        if (!source.ReadInt32(type))
            return false;
        // The list owns the object before it is read, so a failed read leaves it here to be
        // deleted with the list.
        GraphicObject* object = CreateObject(static_cast<ObjectType>(type));
        if (!object)
            return RefuseType(source, type);
        // The type has already been taken from the source, but the object reads its entry from the
        // start and needs it again.
        EntrySource entrySource(source, type, depth);
        if (!object->Read(entrySource))
            return false;
        // Prepared before HeldPixels is asked, because an image counts its picture's pixels only
        // once that is loaded. A failed preparation does not stop the reading.
        object->PrepareIfNeeded();
        if (!source.SpendPixels(object->HeldPixels()))
            return false;
    }
    return true;
}

int32_t ObjectList::AssignDefaultNames(int32_t first, int32_t end, bool resetCounters)
{
    if (resetCounters)
        counters_.Reset();
    // The range is cut to the list, so first may be negative and end may lie past the last object.
    const int32_t from = first < 0 ? 0 : first;
    const int32_t to = end > GetCount() ? GetCount() : end;
    for (int32_t i = from; i < to; ++i) {
        char name[NameCounters::NameLength];
        // Objects of a kind without default names keep the name they have.
        if (counters_.Next(NameKindOfObject(*objects_[i]), name))
            objects_[i]->Record().SetName(name);
    }
    return end;
}

int32_t ObjectList::CountSelected() const
{
    int32_t count = 0;
    for (const GraphicObject* object : objects_)
        count += object->Record().selected != 0;
    return count;
}

int32_t ObjectList::CountHidden() const
{
    int32_t count = 0;
    for (const GraphicObject* object : objects_)
        count += object->Record().hidden != 0;
    return count;
}

int32_t ObjectList::CountLockedVisible() const
{
    int32_t count = 0;
    // Hidden objects are left out even when locked; SetAllHidden locks everything it hides, and
    // those locks do not count here.
    for (const GraphicObject* object : objects_)
        count += object->Record().locked != 0 && object->Record().hidden == 0;
    return count;
}

int32_t ObjectList::CountGroups() const
{
    int32_t count = 0;
    for (const GraphicObject* object : objects_)
        count += object->GetType() == ObjectType::Group;
    return count;
}

int32_t ObjectList::CountSelectedGroups() const
{
    int32_t count = 0;
    for (const GraphicObject* object : objects_)
        count += object->GetType() == ObjectType::Group && object->Record().selected != 0;
    return count;
}

int32_t ObjectList::FirstSelected() const
{
    for (int32_t i = 0; i < GetCount(); ++i) {
        if (objects_[i]->Record().selected)
            return i;
    }
    return -1;
}

int32_t ObjectList::LastSelected() const
{
    for (int32_t i = GetCount() - 1; i >= 0; --i) {
        if (objects_[i]->Record().selected)
            return i;
    }
    return -1;
}

bool ObjectList::AllHidden() const
{
    // True for an empty list as well, as are AllLocked and AllSelected.
    return CountHidden() == GetCount();
}

bool ObjectList::AllLocked() const
{
    for (const GraphicObject* object : objects_) {
        if (!object->Record().locked)
            return false;
    }
    return true;
}

bool ObjectList::AllSelected() const
{
    return CountSelected() == GetCount();
}

int32_t ObjectList::SetAllSelected(bool value)
{
    for (GraphicObject* object : objects_)
        object->Record().selected = value;
    return GetCount();
}

void ObjectList::SetAllHidden(bool value)
{
    for (GraphicObject* object : objects_) {
        object->Record().hidden = value;
        // The lock follows the hidden flag both ways: showing all objects also unlocks those that
        // were locked on their own.
        object->Record().locked = value;
    }
}

void ObjectList::SetAllLocked(bool value)
{
    for (GraphicObject* object : objects_)
        object->Record().locked = value;
}

bool ObjectList::CopyFrom(const ObjectList& other)
{
    return CopyMatching(other, false);
}

bool ObjectList::CopySelectedFrom(const ObjectList& other)
{
    return CopyMatching(other, true);
}

bool ObjectList::CopyMatching(const ObjectList& other, bool selectedOnly)
{
    // Clones are made into an array of their own, so that a failure leaves
    // this list whole (and copying a list from itself works).
    GrowArray<GraphicObject*> clones;
    for (const GraphicObject* object : other.objects_) {
        if (selectedOnly && !object->Record().selected)
            continue;
        std::unique_ptr<GraphicObject> clone = object->Clone();
        // The clone stays owned by the smart pointer until the array holds it, so a failed Append
        // loses nothing; the clones made so far are deleted below.
        if (!clone || !clones.Append(clone.get())) {
            DeleteObjects(clones);
            return false;
        }
        clone.release();
    }
    // The old objects go only now that every clone exists. The name counters stay those of this
    // list.
    DeleteAll();
    objects_.Swap(clones);
    return true;
}

std::unique_ptr<ObjectList> ObjectList::Duplicate() const
{
    std::unique_ptr<ObjectList> copy(new (std::nothrow) ObjectList());
    if (!copy || !copy->CopyFrom(*this))
        return nullptr;
    return copy;
}

int32_t ObjectList::PrepareAll()
{
    for (GraphicObject* object : objects_) {
        // Stops at the first object that fails, leaving the later ones unprepared. The result 0
        // also stands for an empty list.
        if (!object->PrepareIfNeeded())
            return 0;
    }
    return GetCount();
}

void ObjectList::StoreOrderIndices()
{
    for (int32_t i = 0; i < GetCount(); ++i)
        objects_[i]->SetZOrderIndex(i);
}

bool ObjectList::CaptureFlags(FlagSnapshot& snapshot) const
{
    // The first failure ends the capture, so the snapshot may then mix new and old flags. The
    // order array is not touched here.
    return CaptureHidden(snapshot) && CaptureLocked(snapshot) && CaptureSelected(snapshot);
}

bool ObjectList::CaptureSelected(FlagSnapshot& snapshot) const
{
    return CaptureAscending(objects_, &ObjectRecord::selected, snapshot.selected);
}

bool ObjectList::CaptureHidden(FlagSnapshot& snapshot) const
{
    return CaptureAscending(objects_, &ObjectRecord::hidden, snapshot.hidden);
}

bool ObjectList::CaptureLocked(FlagSnapshot& snapshot) const
{
    GrowArray<int32_t>& locked = snapshot.locked;
    // Sized for the case that every object is locked, then cut to the number found.
    if (!locked.SetSize(GetCount(), false, true))
        return false;
    int32_t found = 0;
    for (int32_t i = GetCount() - 1; i >= 0; --i) {
        // Stored in descending order, unlike the other two flags: locked objects 1 and 4 give 4,
        // 1. Restoring works with either order.
        if (objects_[i]->Record().locked)
            locked[found++] = i;
    }
    // Shrinking keeps the storage: it cannot fail.
    return locked.SetSize(found, true, false);
}

bool ObjectList::RestoreFlags(const FlagSnapshot& snapshot)
{
    // Checked before any flag is cleared, so a snapshot that does not fit leaves all flags as they
    // were.
    if (!snapshot.IndicesBelow(GetCount()))
        return false;
    RestoreFlag(objects_, &ObjectRecord::hidden, snapshot.hidden);
    RestoreFlag(objects_, &ObjectRecord::locked, snapshot.locked);
    RestoreFlag(objects_, &ObjectRecord::selected, snapshot.selected);
    return true;
}

bool ObjectList::RestoreOrder(const FlagSnapshot& snapshot)
{
    // Here order[i] is the place where the object now at i belongs: with order 2, 0, 1 the list X,
    // Y, Z becomes Y, Z, X.
    return Reorder(snapshot, true);
}

bool ObjectList::ApplyOrder(const FlagSnapshot& snapshot)
{
    // Here order[i] is the object to fetch for place i: with order 2, 0, 1 the list X, Y, Z
    // becomes Z, X, Y. This undoes RestoreOrder with the same snapshot.
    return Reorder(snapshot, false);
}

bool ObjectList::Reorder(const FlagSnapshot& snapshot, bool restore)
{
    const GrowArray<int32_t>& order = snapshot.order;
    const int32_t count = GetCount();
    if (order.GetCount() != count)
        return false;
    if (count == 0)
        return true;
    GrowArray<GraphicObject*> arranged;
    if (!arranged.SetSize(count, false, true))
        return false;
    // Null marks a free place; the duplicate test below relies on it.
    for (GraphicObject*& slot : arranged)
        slot = nullptr;
    // Placing every object at its old index proves that the order names
    // each index exactly once; no object can be lost or held twice.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t to = order[i];
        // A taken place means that the index was named before. The list itself is still unchanged,
        // so it stays whole on refusal.
        if (to < 0 || to >= count || arranged[to])
            return false;
        arranged[to] = objects_[i];
    }
    // The first pass left the restored arrangement. For applying, it served just as the proof, and
    // every slot is now overwritten from the untouched list.
    if (!restore) {
        for (int32_t i = 0; i < count; ++i)
            arranged[i] = objects_[order[i]];
    }
    // Both arrays hold the same objects, so the old one can go without deleting any.
    objects_.Swap(arranged);
    return true;
}
