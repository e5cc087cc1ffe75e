/*
 * Keeps a linear history as an array of records plus one position. Stepping back applies the
 * record just before the position, stepping forward the one at it, so the same record serves both
 * directions. Pushes share BeginPush, which has already cut the redo tail and advanced the
 * position by the time the payload is filled in.
 */
#include "UndoHistory.h"

#include <new>

void UndoHistory::Clear()
{
    records_.DeleteAll();
    position_ = 0;
}

bool UndoHistory::Undo(ObjectList& list, float& multiSelectionAngle)
{
    if (!CanUndo())
        return true;
    // With the position at 3 this applies record 2 and leaves the position at 2, where Redo finds
    // the same record again.
    if (!records_.GetAt(position_ - 1)->Undo(list, multiSelectionAngle))
        return false;
    --position_;
    return true;
}

bool UndoHistory::Redo(ObjectList& list, float& multiSelectionAngle)
{
    if (!CanRedo())
        return true;
    if (!records_.GetAt(position_)->Redo(list, multiSelectionAngle))
        return false;
    ++position_;
    return true;
}

bool UndoHistory::SetSize(int32_t n)
{
    const bool resized = records_.SetSize(n);
    // The count is read back from the array instead of using n, so the position fits what the
    // array really holds. Cutting 5 records to 2 with the position at 4 moves it to 2.
    if (position_ > GetCount())
        position_ = GetCount();
    return resized;
}

UndoRecord* UndoHistory::AppendRecord()
{
    const int32_t count = GetCount();
    // The test for INT32_MAX comes first because count + 1 would overflow.
    if (count == INT32_MAX || !records_.SetSize(count + 1))
        return nullptr;
    return records_.GetAt(count);
}

UndoRecord* UndoHistory::BeginPush()
{
    // With 5 records and the position at 3, records 3 and 4 go, the new one takes index 3 and the
    // position becomes 4.
    TruncateRedo();
    UndoRecord* record = AppendRecord();
    if (record)
        ++position_;
    return record;
}

bool UndoHistory::PushRemoved(const GraphicObject& object, int32_t index)
{
    return PushObject(UndoKind::ObjectRemoved, object, index);
}

bool UndoHistory::PushAppended()
{
    UndoRecord* record = BeginPush();
    if (!record)
        return false;
    // No object is saved here: undoing takes the last object out of the list and stores it in the
    // record then.
    record->kind = UndoKind::ObjectAppended;
    return true;
}

bool UndoHistory::PushReplaced(const GraphicObject& object, int32_t index)
{
    return PushObject(UndoKind::ObjectReplaced, object, index);
}

bool UndoHistory::PushObject(UndoKind kind, const GraphicObject& object, int32_t index)
{
    UndoRecord* record = BeginPush();
    if (!record)
        return false;
    // The kind stays set even if the clone fails; undoing is then refused because the object is
    // null.
    record->kind = kind;
    record->index = index;
    record->object = object.Clone();
    return record->object != nullptr;
}

bool UndoHistory::PushPositions(const ObjectList& list, float multiSelectionAngle)
{
    UndoRecord* record = BeginPush();
    if (!record)
        return false;
    record->kind = UndoKind::Positions;
    record->multiSelectionAngle = multiSelectionAngle;
    const int32_t count = list.GetCount();
    // Arrays that cannot all be sized are emptied: the record then fits no
    // list with objects and is never applied.
    if (!record->xs.SetSize(count, false, true) || !record->ys.SetSize(count, false, true) ||
        !record->angles.SetSize(count, false, true)) {
        record->xs.Clear();
        record->ys.Clear();
        record->angles.Clear();
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        const ObjectRecord& saved = list.GetAt(i)->Record();
        record->xs[i] = saved.centerX;
        record->ys[i] = saved.centerY;
        record->angles[i] = saved.angle;
    }
    return true;
}

bool UndoHistory::PushListSnapshot(const ObjectList& list)
{
    UndoRecord* record = BeginPush();
    if (!record)
        return false;
    record->list = list.Duplicate();
    if (!record->list)
        return false;
    // Set only once the copy exists, so a failed push leaves the kind at None.
    record->kind = UndoKind::ListSnapshot;
    return true;
}

bool UndoHistory::PushFlags(const FlagSnapshot& before)
{
    UndoRecord* record = BeginPush();
    if (!record)
        return false;
    record->flags = before.Clone();
    if (!record->flags)
        return false;
    record->kind = UndoKind::Flags;
    return true;
}

bool UndoHistory::PushOrder(const ObjectList& list)
{
    UndoRecord* record = BeginPush();
    if (!record)
        return false;
    std::unique_ptr<FlagSnapshot> snapshot(new (std::nothrow) FlagSnapshot());
    const int32_t count = list.GetCount();
    if (!snapshot || !snapshot->order.SetSize(count, false, true))
        return false;
    // Indices are read in the new stacking order: objects carrying 0, 1, 2 that now stand third,
    // first, second give 2, 0, 1.
    for (int32_t i = 0; i < count; ++i)
        snapshot->order[i] = list.GetAt(i)->GetZOrderIndex();
    record->flags = std::move(snapshot);
    record->kind = UndoKind::Order;
    return true;
}
