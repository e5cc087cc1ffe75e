/*
 * Carries out the edit commands on the canvas objects: undo and redo, clipboard, nudging,
 * aligning, stacking, grouping, locking, hiding and the layer commands. ExecuteCommand maps a
 * command to a member function and sends most of them through RunEdit, which renders, announces
 * and repaints after a success. The operations find their objects by the selected flag in the
 * object records and push undo steps suited to the change, from a few positions to a snapshot of
 * the whole list. Finding nothing to do generally counts as success, while false reports that a
 * step, a copy or a list change failed.
 */
#include "CanvasView.h"

#include <windowsx.h>

#include <memory>
#include <new>

#include "EditGeometry.h"
#include "FlagSnapshot.h"
#include "GdiUtilities.h"
#include "GraphicObject.h"
#include "GroupObject.h"
#include "PopupMenu.h"
#include "StackingOrder.h"
#include "StringIds.h"
#include "WaitCursorGuard.h"

namespace {

// Each paste lands this much further right and down than the one before.
constexpr float PasteOffset = 32.0f;
constexpr float NudgeStep = 10.0f;
constexpr float FineNudgeStep = 1.0f;

// Frames built with this mapping lie in document coordinates, so that what
// the aligns and the page keeping decide does not depend on zoom or scroll.
const ViewMapping DocumentMapping{1.0f, 0, 0};

bool IsSelected(const GraphicObject& object)
{
    return object.Record().selected != 0;
}

// The upright box around a frame's corners, so a rotated object is judged by its outermost
// corners. Starting from the first corner keeps the origin out of a box that does not contain it.
BoundsF CornerBounds(const SelectionFrame& frame)
{
    BoundsF bounds(frame.corners[0].x, frame.corners[0].y, frame.corners[0].x, frame.corners[0].y);
    for (const Vector2& corner : frame.corners)
        bounds.Extend(corner);
    return bounds;
}

// Selects exactly the objects the snapshot lists as selected.
void RestoreSelection(ObjectList& objects, const FlagSnapshot& snapshot)
{
    objects.SetAllSelected(false);
    for (const int32_t index : snapshot.selected) {
        // Indices that no longer fit the list are ignored.
        if (index >= 0 && index < objects.GetCount())
            objects.GetAt(index)->Record().selected = 1;
    }
}

enum class SelectionFlag { Locked, Hidden };

// Locks or hides (or the opposite) every selected object whose state
// differs, then deselects all. A hidden object keeps its lock; hiding also
// locks and deselects.
bool SetFlagOnSelection(CanvasView& view, SelectionFlag flag, bool value)
{
    ObjectList& objects = view.objects;
    // Captured before the first change but pushed only when something changed, so a command
    // without effect leaves no undo step.
    FlagSnapshot before;
    if (!objects.CaptureFlags(before))
        return false;
    bool changed = false;
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        ObjectRecord& record = objects.GetAt(i)->Record();
        const bool hiding = flag == SelectionFlag::Hidden;
        uint8_t& state = hiding ? record.hidden : record.locked;
        if (!record.selected || (!hiding && record.hidden) || (state != 0) == value)
            continue;
        state = value ? 1 : 0;
        // Hiding sets the lock and showing clears it, so after either the lock equals the hidden
        // state.
        if (hiding)
            record.locked = state;
        changed = true;
    }
    objects.SetAllSelected(false);
    return !changed || view.undo.PushFlags(before);
}

// The whole-list form: an unlock or a show keeps the selection, a lock or a
// hide leaves nothing selected.
bool SetFlagOnAll(CanvasView& view, SelectionFlag flag, bool value)
{
    ObjectList& objects = view.objects;
    FlagSnapshot selection;
    // The selection is saved because both the select-all below and SetFlagOnSelection overwrite
    // it. A lock or a hide ends with nothing selected and needs no copy.
    if (!value && !objects.CaptureSelected(selection))
        return false;
    // Selecting everything lets the selection form reach the whole list, locked and hidden objects
    // included.
    objects.SetAllSelected(true);
    const bool done = SetFlagOnSelection(view, flag, value);
    if (value)
        objects.SetAllSelected(false);
    else
        RestoreSelection(objects, selection);
    return done;
}

// A single selected object aligns to the page, several align to the box around them all. The
// frames are measured before any centre moves, so the objects moved first do not shift the target
// for the rest.
bool AlignSelection(CanvasView& view, AlignKind kind)
{
    ObjectList& objects = view.objects;
    const int32_t selectedCount = objects.CountSelected();
    if (selectedCount == 0)
        return true;
    FrameArray frames;
    if (!RebuildObjectFrames(objects, DocumentMapping, frames))
        return false;
    // Pushed before multiAngle is reset and the centres change, because the step has to hold the
    // old values.
    if (!view.undo.PushPositions(objects, view.multiAngle))
        return false;
    const PageRecord& page = view.page.Record();
    BoundsF target(0.0f, 0.0f, static_cast<float>(page.width), static_cast<float>(page.height));
    if (selectedCount > 1) {
        // Several objects align to each other, along the page's axes.
        view.multiAngle = 0.0f;
        GetMultiSelectionBounds(objects, frames, 0.0f, target);
    }
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        ObjectRecord& record = objects.GetAt(i)->Record();
        if (!record.selected)
            continue;
        const Vector2 center =
            AlignedCenter(kind, Vector2(record.centerX, record.centerY), CornerBounds(frames[i]), target);
        record.centerX = center.x;
        record.centerY = center.y;
    }
    return true;
}

// Plans the new order from the selected flags in a separate array and touches the list only once
// the plan is complete.
bool RestackSelection(CanvasView& view, StackStep step)
{
    ObjectList& objects = view.objects;
    const int32_t count = objects.GetCount();
    GrowArray<uint8_t> selected;
    FlagSnapshot plan;
    if (!selected.SetSize(count, false, true) || !plan.order.SetSize(count, false, true))
        return false;
    for (int32_t i = 0; i < count; ++i)
        selected[i] = objects.GetAt(i)->Record().selected;
    // With nothing to move the command ends as a success, without an undo step.
    if (!PlanStackStep(step, selected.GetData(), count, plan.order.GetData()))
        return true;
    // The old order has to be noted before ApplyOrder rearranges the list; PushOrder afterwards is
    // given only the list.
    objects.StoreOrderIndices();
    if (!objects.ApplyOrder(plan))
        return false;
    return view.undo.PushOrder(objects);
}

// A command that changes the document: on success the objects are rendered
// again, the selection announced and the window repainted.
int32_t RunEdit(CanvasView& view, bool (CanvasView::*operation)())
{
    // The answer is 1 either way, so a failed operation still counts as a handled command. An
    // operation that returns true with nothing to do is rendered and announced as well.
    if ((view.*operation)()) {
        view.DocumentChanged();
        view.BroadcastSelectionKind(CanvasCommand::SelectionChanged);
        view.Refresh();
    }
    return 1;
}

int32_t RunEditWaiting(CanvasView& view, bool (CanvasView::*operation)())
{
    // The wait cursor covers the rendering and repainting in RunEdit, not just the operation.
    WaitCursorGuard waitCursor;
    return RunEdit(view, operation);
}

struct ContextMenuItem {
    UINT text;  // 0 for a separator
    CommandId command;
};

// The menu shows the entries in this order. A separator's command is never read.
const ContextMenuItem ContextMenuItems[] = {
    {IDS_MENU_CUT, CommandId::Cut},
    {IDS_MENU_COPY, CommandId::Copy},
    {IDS_MENU_PASTE, CommandId::Paste},
    {0, CommandId{}},
    {IDS_MENU_DELETE, CommandId::Delete},
    {0, CommandId{}},
    {IDS_MENU_UNDO, CommandId::Undo},
    {IDS_MENU_REDO, CommandId::Redo},
};

} // namespace

// Returns 0 only for a command it does not know. The nudges leave the switch and share the code
// below it.
int32_t CanvasView::ExecuteCommand(CommandId command)
{
    switch (command) {
    case CommandId::Undo: return RunEditWaiting(*this, &CanvasView::Undo);
    case CommandId::Redo: return RunEditWaiting(*this, &CanvasView::Redo);
    case CommandId::Cut: return RunEdit(*this, &CanvasView::CutSelection);
    case CommandId::Copy:
        // Copying leaves the document as it is, so this skips the rendering in RunEdit and only
        // announces the selection.
        if (CopySelection())
            BroadcastSelectionKind(CanvasCommand::SelectionChanged);
        return 1;
    case CommandId::Paste: return RunEditWaiting(*this, &CanvasView::Paste);
    case CommandId::Delete: return RunEdit(*this, &CanvasView::DeleteSelection);
    case CommandId::SelectAll:
        SelectAllUnlocked();
        BroadcastSelectionKind(CanvasCommand::SelectionChanged);
        Refresh();
        return 1;
    case CommandId::LockObjects: return RunEdit(*this, &CanvasView::LockSelection);
    case CommandId::UnlockAll: return RunEdit(*this, &CanvasView::UnlockAll);
    case CommandId::HideObjects: return RunEdit(*this, &CanvasView::HideSelection);
    case CommandId::UnhideAll: return RunEdit(*this, &CanvasView::UnhideAll);
    case CommandId::AlignTop: return RunEdit(*this, &CanvasView::AlignTop);
    case CommandId::AlignBottom: return RunEdit(*this, &CanvasView::AlignBottom);
    case CommandId::AlignLeft: return RunEdit(*this, &CanvasView::AlignLeft);
    case CommandId::AlignRight: return RunEdit(*this, &CanvasView::AlignRight);
    case CommandId::CenterVertically: return RunEdit(*this, &CanvasView::CenterVertically);
    case CommandId::CenterHorizontally: return RunEdit(*this, &CanvasView::CenterHorizontally);
    case CommandId::BringForward: return RunEdit(*this, &CanvasView::BringForward);
    case CommandId::SendBackward: return RunEdit(*this, &CanvasView::SendBackward);
    case CommandId::Group: return RunEditWaiting(*this, &CanvasView::Group);
    case CommandId::Ungroup: return RunEditWaiting(*this, &CanvasView::Ungroup);
    case CommandId::ZoomIn: ZoomIn(); return 1;
    case CommandId::ZoomOut: ZoomOut(); return 1;
    case CommandId::Zoom1To1: ZoomActualSize(); return 1;
    case CommandId::FitToScreen: FitPage(); return 1;
    case CommandId::NudgeLeft:
    case CommandId::NudgeRight:
    case CommandId::NudgeUp:
    case CommandId::NudgeDown: break;
    default: return 0;
    }
    // A negative key state means that Shift is held, which makes the step 1 instead of 10.
    const float step = GetKeyState(VK_SHIFT) < 0 ? FineNudgeStep : NudgeStep;
    const float dx = command == CommandId::NudgeLeft ? -step : command == CommandId::NudgeRight ? step : 0.0f;
    const float dy = command == CommandId::NudgeUp ? -step : command == CommandId::NudgeDown ? step : 0.0f;
    Nudge(dx, dy);
    Refresh();
    UpdateCommandState();
    SyncCommandState();
    return 1;
}

// Moves the selected centres, and it is the centre, not the object's outer edge, that stops at 0.
// With a step of 10 to the left, a centre at 4 goes to 0 and one at -5 stays at -5. Steps right or
// down have no limit here.
bool CanvasView::Nudge(float dx, float dy)
{
    bool recorded = false;
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        ObjectRecord& record = objects.GetAt(i)->Record();
        if (!record.selected)
            continue;
        DocumentChanged();
        float x = record.centerX + dx;
        float y = record.centerY + dy;
        // A step left or up stops at the page edge, and leaves alone what
        // already lies beyond it.
        if (dx < 0.0f)
            x = record.centerX > 0.0f ? (x > 0.0f ? x : 0.0f) : record.centerX;
        if (dy < 0.0f)
            y = record.centerY > 0.0f ? (y > 0.0f ? y : 0.0f) : record.centerY;
        if (x == record.centerX && y == record.centerY)
            continue;
        // One step covers all objects of the nudge. It is pushed just before the first real move,
        // while the positions are still the old ones, so a nudge that moves nothing leaves no
        // step.
        if (!recorded && !undo.PushPositions(objects, multiAngle))
            return false;
        recorded = true;
        record.centerX = x;
        record.centerY = y;
    }
    return true;
}

LRESULT CanvasView::OnRButtonUp(WindowMessage* msg)
{
    mousePoint = POINT{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
    SetGestureCursor(CanvasCursor::Arrow);
    SetFocus(hwnd);
    ShowContextMenu();
    return 0;
}

void CanvasView::ShowContextMenu()
{
    // Brought up to date first, because the items below are enabled or grayed by the command
    // state.
    UpdateCommandState();
    PopupMenu menu;
    for (const ContextMenuItem& item : ContextMenuItems) {
        int appended;
        if (item.text == 0) {
            appended = menu.AppendSeparator();
        } else {
            char text[256];
            LoadResString(item.text, text, sizeof(text));
            const UINT state = IsEditCommandEnabled(item.command) ? MF_ENABLED : MF_GRAYED;
            appended = menu.AppendItem(MF_STRING | state, static_cast<UINT>(item.command), text);
        }
        // An item that cannot be added means no menu at all, rather than a partial one.
        if (appended < 0)
            return;
    }
    POINT at;
    // The menu is placed at the pointer's screen position; mousePoint holds client coordinates and
    // would not fit.
    if (!GetCursorPos(&at))
        return;
    menu.Track(this, at.x, at.y, TPM_RIGHTBUTTON);
}

bool CanvasView::Undo()
{
    return undo.Undo(objects, multiAngle);
}

bool CanvasView::Redo()
{
    return undo.Redo(objects, multiAngle);
}

// Takes back the step of a change that failed partway. With restore the step is first undone,
// which has to happen while it still exists; without it the list must not have been changed yet.
void CanvasView::DropLastStep(bool restore)
{
    // Best effort: when even the restore fails, the list keeps what the
    // failed change left, and the step goes all the same.
    if (restore)
        undo.Undo(objects, multiAngle);
    // Cuts the end off the history, so this may be called only after a push that succeeded.
    undo.SetSize(undo.GetCount() - 1);
}

// Moves the selected objects into a new group at the top of the list. The snapshot comes before
// the first move, so that each later failure can put the list back. Until Append succeeds the
// group, with the children already in it, belongs to the local pointer and is freed on an early
// return.
bool CanvasView::Group()
{
    if (objects.CountSelected() < 2)
        return true;
    // The rebuild refreshes multiFrame, which supplies the group's centre.
    if (!RebuildFrames() || !multiSelection)
        return false;
    // The frame lies in window coordinates, while the record needs document coordinates.
    const Vector2 center = ScreenToDocument(multiFrame.center.x, multiFrame.center.y);
    if (!undo.PushListSnapshot(objects))
        return false;
    std::unique_ptr<GroupObject> group(new (std::nothrow) GroupObject());
    if (!group) {
        // Nothing has left the list yet, so the step is dropped without undoing it.
        DropLastStep(false);
        return false;
    }
    ObjectRecord& record = group->Record();
    record.centerX = center.x;
    record.centerY = center.y;
    group->ResetShadow();
    // Taken from the top down and put at the bottom, the children keep their order.
    for (int32_t i = objects.GetCount() - 1; i >= 0; --i) {
        // With A, B and C selected from the bottom up, C goes in first, then B before it, then A,
        // which gives A, B, C again. Counting down also keeps the indices still to be visited
        // valid after each removal.
        if (!IsSelected(*objects.GetAt(i)))
            continue;
        std::unique_ptr<GraphicObject> child = objects.TakeAt(i);
        // The group owns the child only once the insertion has succeeded, so the local pointer
        // lets go of it afterwards.
        if (!group->Children().InsertAt(0, child.get())) {
            DropLastStep(true);
            return false;
        }
        child.release();
    }
    if (!objects.Append(group.get())) {
        DropLastStep(true);
        return false;
    }
    // The list owns the group from here on, and the local pointer must not free it.
    group.release()->Record().selected = 1;
    objects.AssignDefaultNames(objects.GetCount() - 1, objects.GetCount(), false);
    return true;
}

bool CanvasView::Ungroup()
{
    return UngroupWhere(true);
}

bool CanvasView::UngroupAll()
{
    return UngroupWhere(false);
}

// Replaces groups with their children at the same place in the stack, under one snapshot for all
// of them. Going from the top down keeps the lower indices valid while children are inserted at i.
// A group found among the children stays closed, because the loop moves on to the index below.
bool CanvasView::UngroupWhere(bool selectedOnly)
{
    if ((selectedOnly ? objects.CountSelectedGroups() : objects.CountGroups()) == 0)
        return true;
    if (!undo.PushListSnapshot(objects))
        return false;
    for (int32_t i = objects.GetCount() - 1; i >= 0; --i) {
        auto* group = dynamic_cast<GroupObject*>(objects.GetAt(i));
        if (!group || (selectedOnly && !IsSelected(*group)))
            continue;
        // Keeps the group alive while its children are inserted, and frees it at the end of the
        // pass.
        std::unique_ptr<GraphicObject> taken = objects.TakeAt(i);
        if (!objects.InsertListAt(i, group->Children())) {
            // The slot it left is still there, so putting it back cannot fail.
            objects.InsertAt(i, taken.release());
            return false;
        }
    }
    if (selectedOnly)
        objects.SetAllSelected(false);
    return true;
}

// An empty selection returns true without touching the clipboard, so earlier contents can still be
// pasted.
bool CanvasView::CopySelection()
{
    if (objects.CountSelected() == 0)
        return true;
    return clipboard.CopySelectedFrom(objects);
}

// Deletes only after the copy has succeeded, so a failed copy loses nothing. Locked objects stay
// in the document, because DeleteSelection passes over them.
bool CanvasView::CutSelection()
{
    return CopySelection() && DeleteSelection();
}

// A single object is recorded by itself with its index; several are covered by a snapshot of the
// whole list. Locked objects are kept in both cases.
bool CanvasView::DeleteSelection()
{
    const int32_t selectedCount = objects.CountSelected();
    if (selectedCount == 0)
        return true;
    if (selectedCount == 1) {
        const int32_t index = objects.FirstSelected();
        const GraphicObject& object = *objects.GetAt(index);
        if (object.Record().locked)
            return true;
        // Recorded before the deletion, while the object can still be read.
        if (!undo.PushRemoved(object, index))
            return false;
        objects.DeleteAt(index);
        return true;
    }
    if (!undo.PushListSnapshot(objects))
        return false;
    // Goes from the top down, so that a deletion does not shift the indices still to be visited.
    for (int32_t i = objects.GetCount() - 1; i >= 0; --i) {
        const ObjectRecord& record = objects.GetAt(i)->Record();
        if (record.selected && !record.locked)
            objects.DeleteAt(i);
    }
    return true;
}

// Moves the clipboard's own objects first and then adds clones of them, which is how the offset
// grows: a clipboard centre at 100 is pasted at 132 and the next time at 164. The pasted objects
// end up as the only selection.
bool CanvasView::Paste()
{
    const int32_t pasted = clipboard.GetCount();
    if (pasted == 0)
        return true;
    objects.SetAllSelected(false);
    for (int32_t i = 0; i < pasted; ++i) {
        ObjectRecord& record = clipboard.GetAt(i)->Record();
        record.centerX += PasteOffset;
        record.centerY += PasteOffset;
    }
    // Everything from this index on is new; the selecting and naming at the end rely on it.
    const int32_t first = objects.GetCount();
    if (pasted == 1) {
        std::unique_ptr<GraphicObject> copy = clipboard.GetAt(0)->Clone();
        // The clone is made before the step is pushed, so a failed clone leaves no step behind.
        if (!copy || !undo.PushAppended())
            return false;
        // An appended step whose object never came would take away another.
        if (!objects.Append(copy.get())) {
            DropLastStep(false);
            return false;
        }
        copy.release();
    } else {
        // A failure after some clones have been added needs the full snapshot, with which
        // DropLastStep(true) takes those clones out again.
        if (!undo.PushListSnapshot(objects))
            return false;
        for (int32_t i = 0; i < pasted; ++i) {
            std::unique_ptr<GraphicObject> copy = clipboard.GetAt(i)->Clone();
            if (!copy || !objects.Append(copy.get())) {
                DropLastStep(true);
                return false;
            }
            copy.release();
        }
    }
    for (int32_t i = first; i < objects.GetCount(); ++i)
        objects.GetAt(i)->Record().selected = 1;
    objects.AssignDefaultNames(first, objects.GetCount(), false);
    return true;
}

bool CanvasView::SendBackward()
{
    return RestackSelection(*this, StackStep::Backward);
}

bool CanvasView::BringForward()
{
    return RestackSelection(*this, StackStep::Forward);
}

bool CanvasView::SendToBack()
{
    return RestackSelection(*this, StackStep::ToBack);
}

bool CanvasView::BringToFront()
{
    return RestackSelection(*this, StackStep::ToFront);
}

bool CanvasView::AlignTop()
{
    return AlignSelection(*this, AlignKind::Top);
}

bool CanvasView::AlignBottom()
{
    return AlignSelection(*this, AlignKind::Bottom);
}

bool CanvasView::AlignLeft()
{
    return AlignSelection(*this, AlignKind::Left);
}

bool CanvasView::AlignRight()
{
    return AlignSelection(*this, AlignKind::Right);
}

bool CanvasView::CenterVertically()
{
    return AlignSelection(*this, AlignKind::CenterVertically);
}

bool CanvasView::CenterHorizontally()
{
    return AlignSelection(*this, AlignKind::CenterHorizontally);
}

// Brings back objects that lie off the page and returns how many were moved. Objects that are not
// lost stay where they are, even if part of them sticks out. An object with no width but some
// height, or the reverse, is still judged. No undo step is pushed here.
int32_t CanvasView::KeepObjectsOnPage()
{
    int32_t moved = 0;
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        GraphicObject& object = *objects.GetAt(i);
        // An object never laid out has no extent yet to judge it by.
        if (object.GetContentRect().Width <= 0.0f && object.GetContentRect().Height <= 0.0f)
            continue;
        SelectionFrame frame;
        BuildObjectFrame(object, DocumentMapping, 1.0f, 1.0f, frame);
        if (!IsLostOffPage(frame.corners))
            continue;
        ObjectRecord& record = object.Record();
        const Vector2 back = BroughtBackOntoPage(Vector2(record.centerX, record.centerY));
        // An object already at the place it would be brought to is not counted as moved.
        if (back.x == record.centerX && back.y == record.centerY)
            continue;
        record.centerX = back.x;
        record.centerY = back.y;
        ++moved;
        DocumentChanged();
    }
    // The paint rebuilds every frame from the moved objects next.
    return moved;
}

// Only the lock is tested. Hidden objects stay unselected too, because hiding locks them.
bool CanvasView::SelectAllUnlocked()
{
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        ObjectRecord& record = objects.GetAt(i)->Record();
        record.selected = record.locked ? 0 : 1;
    }
    return true;
}

bool CanvasView::DeselectAll()
{
    objects.SetAllSelected(false);
    return true;
}

bool CanvasView::LockSelection()
{
    return SetLockedOnSelection(true);
}

bool CanvasView::HideSelection()
{
    return SetHiddenOnSelection(true);
}

bool CanvasView::SetLockedOnSelection(bool locked)
{
    return SetFlagOnSelection(*this, SelectionFlag::Locked, locked);
}

bool CanvasView::SetHiddenOnSelection(bool hidden)
{
    return SetFlagOnSelection(*this, SelectionFlag::Hidden, hidden);
}

bool CanvasView::UnlockAll()
{
    return SetFlagOnAll(*this, SelectionFlag::Locked, false);
}

bool CanvasView::UnhideAll()
{
    return SetFlagOnAll(*this, SelectionFlag::Hidden, false);
}

bool CanvasView::LockAll()
{
    return SetFlagOnAll(*this, SelectionFlag::Locked, true);
}

bool CanvasView::HideAll()
{
    return SetFlagOnAll(*this, SelectionFlag::Hidden, true);
}

// Whether value is a list index or an on/off switch depends on the code. An index outside the list
// changes nothing and still counts as done. The repaint and the announcement follow in every case,
// a failed operation included.
bool CanvasView::LayerCommand(PropertyCode code, int32_t value)
{
    const bool isIndex = value >= 0 && value < objects.GetCount();
    bool done = true;
    switch (code) {
    case PropertyCode::ToggleHidden: done = !isIndex || ToggleHidden(value); break;
    case PropertyCode::ToggleLocked: done = !isIndex || ToggleLocked(value); break;
    case PropertyCode::SelectOnly:
        // A locked object cannot be selected this way and the selection stays as it was;
        // ToggleSelected is the one that unlocks.
        if (isIndex && !objects.GetAt(value)->Record().locked) {
            objects.SetAllSelected(false);
            objects.GetAt(value)->Record().selected = 1;
        }
        break;
    case PropertyCode::LockAll: done = value ? LockAll() : UnlockAll(); break;
    case PropertyCode::ShowAll: done = ShowAllLayers(value != 0); break;
    case PropertyCode::SelectAll: done = value ? SelectAllLayers() : DeselectAll(); break;
    case PropertyCode::ToggleSelected: done = !isIndex || ToggleSelected(value); break;
    default: break;
    }
    Refresh();
    BroadcastSelectionKind(CanvasCommand::SelectionChanged);
    return done;
}

// Ties the lock and the selection to the new hidden state, so an object locked before it was
// hidden comes back unlocked. The index must lie in the list, which LayerCommand checks.
bool CanvasView::ToggleHidden(int32_t index)
{
    FlagSnapshot before;
    if (!objects.CaptureFlags(before))
        return false;
    ObjectRecord& record = objects.GetAt(index)->Record();
    record.hidden = record.hidden ? 0 : 1;
    record.locked = record.hidden;
    // Hiding deselects, showing selects.
    record.selected = record.hidden ? 0 : 1;
    DocumentChanged();
    return undo.PushFlags(before);
}

bool CanvasView::ToggleLocked(int32_t index)
{
    ObjectRecord& record = objects.GetAt(index)->Record();
    // The lock of a hidden object belongs to its hiding, so it is not switched separately.
    if (record.hidden)
        return true;
    FlagSnapshot before;
    if (!objects.CaptureFlags(before))
        return false;
    record.locked = record.locked ? 0 : 1;
    // Locking deselects the object, unlocking selects it.
    record.selected = record.locked ? 0 : 1;
    return undo.PushFlags(before);
}

bool CanvasView::ShowAllLayers(bool shown)
{
    const bool done = shown ? UnhideAll() : HideAll();
    // LayerCommand does not mark the document as changed the way RunEdit does, so it is done here.
    DocumentChanged();
    return done;
}

// Unlocks and shows everything first, so that SelectAllUnlocked then reaches the whole list. An
// undo step is pushed only if something was locked or hidden; the selecting itself records none.
bool CanvasView::SelectAllLayers()
{
    bool done = true;
    if (objects.CountLockedVisible() > 0 || objects.CountHidden() > 0) {
        FlagSnapshot before;
        if (!objects.CaptureFlags(before))
            return false;
        objects.SetAllLocked(false);
        objects.SetAllHidden(false);
        DocumentChanged();
        done = undo.PushFlags(before);
    }
    SelectAllUnlocked();
    return done;
}

// Switching the selection alone pushes no undo step. A locked object is first unlocked, and shown
// if it was hidden, and that part can be undone.
bool CanvasView::ToggleSelected(int32_t index)
{
    ObjectRecord& record = objects.GetAt(index)->Record();
    bool done = true;
    if (record.locked) {
        FlagSnapshot before;
        if (!objects.CaptureFlags(before))
            return false;
        record.locked = 0;
        if (record.hidden) {
            record.hidden = 0;
            DocumentChanged();
        }
        done = undo.PushFlags(before);
    }
    record.selected = record.selected ? 0 : 1;
    return done;
}
