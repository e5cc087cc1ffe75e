#pragma once

#include <cstdint>

#include "FlagSnapshot.h"
#include "GraphicObject.h"
#include "ObjectList.h"
#include "OwningArray.h"
#include "UndoRecord.h"

// The changes made to a document's objects, in the order they were made.
// Records before the position can be undone, records from it on redone.
// Every push drops the records that could be redone, appends one and moves
// the position past it; the history has no size limit.
//
// A push whose payload cannot be made keeps its record, which can then be
// neither undone nor redone: the change it stands for cannot be turned back,
// and stepping past it would apply older records to a document they no
// longer describe.
class UndoHistory {
public:
    UndoHistory() = default;
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    void Clear();
    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < GetCount(); }
    int32_t GetCount() const { return records_.GetCount(); }
    int32_t GetPosition() const { return position_; }
    const UndoRecord* GetAt(int32_t i) const { return records_.GetAt(i); }

    // True with nothing to undo or redo. The position moves only when the
    // record applied; false leaves the list, the angle and the history as
    // they were.
    bool Undo(ObjectList& list, float& multiSelectionAngle);
    bool Redo(ObjectList& list, float& multiSelectionAngle);

    // Pushed just before the change; the object stays the caller's.
    bool PushRemoved(const GraphicObject& object, int32_t index);
    bool PushAppended();
    bool PushReplaced(const GraphicObject& object, int32_t index);
    bool PushPositions(const ObjectList& list, float multiSelectionAngle);
    bool PushListSnapshot(const ObjectList& list);
    // Pushed just after the change, from the state taken before it.
    bool PushFlags(const FlagSnapshot& before);
    // Pushed just after a stacking change made once StoreOrderIndices had
    // run.
    bool PushOrder(const ObjectList& list);

    // Deletes the records from the position on.
    bool TruncateRedo() { return SetSize(position_); }
    // A new empty record at the end; null, with the history as it was, when
    // none can be added.
    UndoRecord* AppendRecord();
    // Shrinking deletes the dropped records, growing adds empty ones; the
    // position stays within the records.
    bool SetSize(int32_t n);

private:
    // Truncates, appends and advances; null when no record can be added.
    UndoRecord* BeginPush();
    // A removal or replacement record holding a clone of the object.
    bool PushObject(UndoKind kind, const GraphicObject& object, int32_t index);

    OwningArray<UndoRecord> records_;
    int32_t position_ = 0;
};
