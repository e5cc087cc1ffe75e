/*
 * Turns one recorded change back or forward on an object list, the kind choosing the helper.
 * Removal and append are mirror images built from the same two helpers, one moving the record's
 * object into the list, the other taking it out. Replacement, positions, whole lists and flags
 * swap saved and present state, so redo runs the undo path. Order hands the same array to one list
 * method for undo and to another for redo.
 */
#include "UndoRecord.h"

#include <new>

bool UndoRecord::Undo(ObjectList& target, float& canvasAngle)
{
    switch (kind) {
    case UndoKind::ObjectRemoved:
        return PutObjectBack(target, index);
    case UndoKind::ObjectAppended:
        // On an empty list the index is -1, which TakeObjectOut refuses.
        return TakeObjectOut(target, target.GetCount() - 1);
    case UndoKind::ObjectReplaced:
        return ExchangeObject(target);
    case UndoKind::Positions:
        return ExchangePositions(target, canvasAngle);
    case UndoKind::ListSnapshot:
        return ExchangeList(target);
    case UndoKind::Flags:
        return ExchangeFlags(target);
    case UndoKind::Order:
        return flags && target.RestoreOrder(*flags);
    case UndoKind::None:
        break;
    }
    return false;
}

bool UndoRecord::Redo(ObjectList& target, float& canvasAngle)
{
    switch (kind) {
    case UndoKind::ObjectRemoved:
        return TakeObjectOut(target, index);
    case UndoKind::ObjectAppended:
        // An index equal to the count passes the range check in PutObjectBack and means insertion
        // at the end.
        return PutObjectBack(target, target.GetCount());
    case UndoKind::Order:
        return flags && target.ApplyOrder(*flags);
    default:
        // Every other kind is its own inverse.
        return Undo(target, canvasAngle);
    }
}

// The record's object goes into the list at the index; the list takes it.
// The other objects are deselected; the object keeps its own selection.
bool UndoRecord::PutObjectBack(ObjectList& target, int32_t at)
{
    if (!object || at < 0 || at > target.GetCount())
        return false;
    GraphicObject* returning = object.get();
    // The record still owns the object during the insertion, so a failure loses nothing; ownership
    // is released only after the list has accepted it.
    if (!target.InsertAt(at, returning))
        return false;
    object.release();
    // Read before the list is deselected, since the returned object is by now one of its members
    // and would be cleared too.
    const uint8_t selected = returning->Record().selected;
    target.SetAllSelected(false);
    returning->Record().selected = selected;
    return true;
}

// The record keeps a copy of the object at the index, which leaves the list.
bool UndoRecord::TakeObjectOut(ObjectList& target, int32_t at)
{
    // A record that already holds an object is refused, as a second one would overwrite it.
    if (object || at < 0 || at >= target.GetCount())
        return false;
    // Copied before the deselection below, so the copy shows the object as it was.
    std::unique_ptr<GraphicObject> copy = target.GetAt(at)->Clone();
    if (!copy)
        return false;
    target.SetAllSelected(false);
    object = std::move(copy);
    target.DeleteAt(at);
    return true;
}

bool UndoRecord::ExchangeObject(ObjectList& target)
{
    if (!object || index < 0 || index >= target.GetCount())
        return false;
    std::unique_ptr<GraphicObject> present = target.GetAt(index)->Clone();
    if (!present)
        return false;
    target.SetAllSelected(false);
    // Takes over the old object, which is deleted when the function returns, after its slot has
    // been given the saved one.
    std::unique_ptr<GraphicObject> replaced(target.GetAt(index));
    GraphicObject* saved = object.release();
    target.SetAt(index, saved);
    object = std::move(present);
    // By now object is the clone of the replaced one, so the returning object is selected only if
    // neither of the two is locked.
    saved->Record().selected = !saved->Record().locked && !object->Record().locked;
    return true;
}

bool UndoRecord::ExchangePositions(ObjectList& target, float& canvasAngle)
{
    const int32_t count = target.GetCount();
    // Arrays that were not filled when the record was pushed, or a list
    // that has changed its length since, leave nothing to exchange.
    if (xs.GetCount() != count || ys.GetCount() != count || angles.GetCount() != count)
        return false;
    GrowArray<float> presentXs;
    GrowArray<float> presentYs;
    GrowArray<float> presentAngles;
    if (!presentXs.SetSize(count, false, true) || !presentYs.SetSize(count, false, true) ||
        !presentAngles.SetSize(count, false, true))
        return false;
    // The present arrays are fully sized before this loop, so no failure can stop it with half the
    // objects moved.
    for (int32_t i = 0; i < count; ++i) {
        ObjectRecord& record = target.GetAt(i)->Record();
        presentXs[i] = record.centerX;
        presentYs[i] = record.centerY;
        presentAngles[i] = record.angle;
        record.centerX = xs[i];
        record.centerY = ys[i];
        record.angle = angles[i];
    }
    xs.Swap(presentXs);
    ys.Swap(presentYs);
    angles.Swap(presentAngles);
    const float angle = canvasAngle;
    canvasAngle = multiSelectionAngle;
    multiSelectionAngle = angle;
    return true;
}

bool UndoRecord::ExchangeList(ObjectList& target)
{
    if (!list)
        return false;
    // The present list is duplicated before CopyFrom overwrites it; the duplicate is what the next
    // step in the other direction needs.
    std::unique_ptr<ObjectList> present = target.Duplicate();
    if (!present || !target.CopyFrom(*list))
        return false;
    list = std::move(present);
    return true;
}

bool UndoRecord::ExchangeFlags(ObjectList& target)
{
    if (!flags || !flags->IndicesBelow(target.GetCount()))
        return false;
    std::unique_ptr<FlagSnapshot> present(new (std::nothrow) FlagSnapshot());
    // The order of the tests matters: the present flags must be captured before the saved ones
    // replace them.
    if (!present || !target.CaptureFlags(*present) || !target.RestoreFlags(*flags))
        return false;
    flags = std::move(present);
    target.SetAllSelected(false);
    return true;
}
