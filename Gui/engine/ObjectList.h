#pragma once

#include <cstdint>
#include <memory>

#include "ByteSink.h"
#include "ByteSource.h"
#include "GrowArray.h"
#include "NameCounters.h"
#include "ObjectType.h"

class FlagSnapshot;
class GraphicObject;

// The owning, ordered list of the objects of a logo, a group, the clipboard
// or an undo snapshot. Index 0 lies at the bottom and is drawn first. The
// list deletes what it holds, except what TakeAt hands out and what SetAt
// overwrites. Its name counters number the default names of new objects;
// they belong to this list alone.
class ObjectList {
public:
    // Group child lists read from a document nest at most this deep.
    static constexpr int32_t MaxReadDepth = 64;

    ObjectList() = default;
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    int32_t GetCount() const { return objects_.GetCount(); }
    GraphicObject* GetAt(int32_t i) const { return objects_[i]; }
    GraphicObject** SlotAt(int32_t i) { return objects_.At(i); }
    // Stores the pointer without deleting the one it replaces.
    void SetAt(int32_t i, GraphicObject* object) { objects_[i] = object; }

    // Both take the object over on success; on failure the caller keeps it.
    bool Append(GraphicObject* object);
    bool InsertAt(int32_t index, GraphicObject* object);
    std::unique_ptr<GraphicObject> TakeAt(int32_t index);
    void DeleteAt(int32_t index);
    void DeleteLast();
    void DeleteAll();
    void Clear() { DeleteAll(); }
    // Moves every object of other to index in its order and empties other;
    // when there is no room nothing moves and the answer is false.
    bool InsertListAt(int32_t index, ObjectList& other);
    void SwapItems(int32_t i, int32_t j) { objects_.SwapItems(i, j); }
    // Exchanges the objects and the name counters of two lists.
    void Swap(ObjectList& other);

    // A new object of the type in its default state, appended and given the
    // next default name of its kind; null for a type the list cannot make or
    // when memory runs out.
    GraphicObject* CreateObject(ObjectType type);
    GraphicObject* CreateImage() { return CreateObject(ObjectType::Image); }
    GraphicObject* CreateGroup() { return CreateObject(ObjectType::Group); }
    GraphicObject* CreateText() { return CreateObject(ObjectType::Text); }

    // Document form: the int32 count, then every object bottom first.
    bool Write(ByteSink& sink, bool embed) const;
    // Replaces the objects by those of the input; on failure the objects read
    // so far stay (the last one perhaps partly read) and the caller discards
    // them. A count that the input cannot hold, an unknown type or groups
    // nested deeper than MaxReadDepth fail.
    bool Read(ByteSource& source);

    // Names the objects first .. end - 1 by their kinds' counters, after
    // zeroing them when resetCounters; answers end.
    int32_t AssignDefaultNames(int32_t first, int32_t end, bool resetCounters);
    NameCounters& Counters() { return counters_; }
    const NameCounters& Counters() const { return counters_; }

    int32_t CountSelected() const;
    int32_t CountHidden() const;
    int32_t CountLockedVisible() const;
    int32_t CountGroups() const;
    int32_t CountSelectedGroups() const;
    int32_t FirstSelected() const;  // -1 when none
    int32_t LastSelected() const;   // -1 when none
    // True for an empty list.
    bool AllHidden() const;
    bool AllLocked() const;
    bool AllSelected() const;
    int32_t SetAllSelected(bool value);
    // Hides and locks, or shows and unlocks, every object.
    void SetAllHidden(bool value);
    void SetAllLocked(bool value);

    // Replaces the objects by clones of other's (the counters stay); on
    // failure the list is left as it was.
    bool CopyFrom(const ObjectList& other);
    bool CopySelectedFrom(const ObjectList& other);
    // A new list of clones with zero counters; null on failure.
    std::unique_ptr<ObjectList> Duplicate() const;

    // Prepares every object that needs it; 0 at the first failure, else the
    // object count.
    int32_t PrepareAll();

    // Undo state. Every object's zOrderIndex becomes its present index; a
    // stacking change stores them first, so that its undo record can tell
    // where each object came from.
    void StoreOrderIndices();
    // Fill the snapshot's hidden, locked and selected arrays; false when an
    // array cannot be sized (the snapshot is then incomplete).
    bool CaptureFlags(FlagSnapshot& snapshot) const;
    bool CaptureSelected(FlagSnapshot& snapshot) const;
    bool CaptureHidden(FlagSnapshot& snapshot) const;
    bool CaptureLocked(FlagSnapshot& snapshot) const;
    // Puts back hidden (which also clears locked), then locked, then
    // selected; false, with nothing changed, when the snapshot names an
    // index this list does not have.
    bool RestoreFlags(const FlagSnapshot& snapshot);
    // Undoes and redoes a stacking change from the snapshot's order array,
    // which holds for every position the index its object had before.
    // RestoreOrder moves the object at i to order[i]; ApplyOrder brings the
    // object at order[i] to i. False, with nothing moved, when the order is
    // no arrangement of this list's objects or memory runs out.
    bool RestoreOrder(const FlagSnapshot& snapshot);
    bool ApplyOrder(const FlagSnapshot& snapshot);

private:
    bool CopyMatching(const ObjectList& other, bool selectedOnly);
    bool ReadAtDepth(ByteSource& source, int32_t depth);
    bool Reorder(const FlagSnapshot& snapshot, bool restore);

    GrowArray<GraphicObject*> objects_;
    NameCounters counters_;
};
