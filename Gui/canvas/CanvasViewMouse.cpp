/*
 * Turns mouse messages on the canvas into selection, move, resize, rotate, perspective and band
 * gestures. The cursor chosen while hovering doubles as the gesture's state: press, drag and
 * release all branch on gestureCursor, so hovering has to come before a press. A press copies the
 * frames, with their active handles, into framesAtDown and multiFrameAtDown. Each drag step works
 * out a preview from those copies and swaps it on the screen with an XOR pen, leaving the object
 * records as they were. The release works out the result again from the same copies, records an
 * undo step and then writes the records.
 */
#include "CanvasView.h"

#include <windowsx.h>

#include <cmath>
#include <optional>

#include "FrameDrawing.h"
#include "GestureMath.h"
#include "GraphicObject.h"
#include "ObjectHitTest.h"
#include "PlatformHooks.h"
#include "Popups.h"
#include "ShellRefresh.h"
#include "SystemUtilities.h"
#include "TextKind.h"
#include "TextObject.h"
#include "WaitCursorGuard.h"

namespace {

const char* const PrepareFailedText = "Error preparing the bitmap";

POINT MessagePoint(const WindowMessage* msg)
{
    // These macros keep the sign. While the capture is held the mouse can be left of or above the
    // window, and LOWORD would turn -1 into 65535.
    return POINT{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
}

Vector2 ToVector(POINT point)
{
    return Vector2(static_cast<float>(point.x), static_cast<float>(point.y));
}

bool IsZero(POINT delta)
{
    return delta.x == 0 && delta.y == 0;
}

// Has the signature ActiveFrameIndex takes, so that it can be passed as the handle test.
bool IsRotateHandle(int32_t handle)
{
    return handle == SelectionHandle::Rotate;
}

// A multi-selection resizes by its corners only.
bool IsCornerHandle(int32_t handle)
{
    // The even resize handles are the corners; ReleaseMultiResize halves such a number to get the
    // corner's index.
    return SelectionHandle::IsResize(handle) && handle % 2 == 0;
}

// Null for any object that is not projective text, so that callers can give up before they touch
// the layout parameters.
TextObject* AsProjectiveText(GraphicObject* object)
{
    if (object->GetType() != ObjectType::Text)
        return nullptr;
    auto* text = dynamic_cast<TextObject*>(object);
    return text && text->GetTextRecord().GetKind() == TextKind::Projective ? text : nullptr;
}

} // namespace

// ---- Cursor

LRESULT CanvasView::OnSetCursor(WindowMessage*)
{
    ::SetCursor(cursors.Handle(gestureCursor));
    // A non-zero result ends the handling of WM_SETCURSOR, so the window class's cursor does not
    // replace this one.
    return 1;
}

// Changing the cursor changes what the next press, drag or release does. It is also put on the
// screen at once, because Windows sends no WM_SETCURSOR while the mouse is captured.
void CanvasView::SetGestureCursor(CanvasCursor cursor)
{
    gestureCursor = cursor;
    ::SetCursor(cursors.Handle(cursor));
}

bool CanvasView::IsResizeCursor() const
{
    return CanvasCursors::IsResize(gestureCursor);
}

// sx and sy come on top of the size the object already has: 1, 1 gives the frame of the object as
// it stands.
void CanvasView::BuildFrame(const GraphicObject& object, SelectionFrame& frame, float sx, float sy) const
{
    BuildObjectFrame(object, Mapping(), sx, sy, frame);
}

// ---- Hover

LRESULT CanvasView::OnMouseHover(WindowMessage* msg)
{
    // A popup or drop-down over the canvas has the mouse.
    if (popupOpen)
        return 0;
    // Stored before anything else, since the cursor choice and the drag below both read
    // mousePoint.
    mousePoint = MessagePoint(msg);
    RefreshInfoText();
    // The canvas takes the focus as the mouse passes over it, but not away from an edit field in
    // use.
    if (GetFocus() != hwnd && !IsEditFocused())
        SetFocus(hwnd);
    // With the button down the cursor is not chosen again, so a gesture stays what it was at the
    // press even when the mouse crosses other handles.
    if (buttonDown)
        return OnMouseDrag(msg);
    if (multiSelection)
        ChooseMultiSelectionCursor();
    else
        ChooseObjectCursor();
    return 0;
}

void CanvasView::ChooseMultiSelectionCursor()
{
    const int32_t handle = multiFrame.HandleAt(mousePoint.x, mousePoint.y, true);
    // Kept in the frame itself: the press copies it to multiFrameAtDown, where the resize looks
    // for the handle being dragged.
    multiFrame.activeHandle = handle;
    if (handle != SelectionHandle::None) {
        SetGestureCursor(CanvasCursors::ForHandle(handle, multiAngle));
        return;
    }
    // The gaps between the objects count too, so the group can be dragged from anywhere inside its
    // frame.
    const bool overSelection = multiFrame.ContainsPoint(ToVector(mousePoint)) || HitTest(mousePoint);
    SetGestureCursor(overSelection ? CanvasCursor::Move : CanvasCursor::Arrow);
}

void CanvasView::ChooseObjectCursor()
{
    // Handles win over the objects beneath them. The handles marked here reach framesAtDown at the
    // press, where ActiveFrameIndex looks for them.
    const HandleHit hit = MarkHandlesAt(objects, frames, mousePoint.x, mousePoint.y);
    if (hit.index >= 0) {
        SetGestureCursor(CanvasCursors::ForHandle(hit.handle, objects.GetAt(hit.index)->Record().angle));
        return;
    }
    SetGestureCursor(HitTest(mousePoint) ? CanvasCursor::Move : CanvasCursor::Arrow);
}

// ---- Press

LRESULT CanvasView::OnLButtonDown(WindowMessage* msg)
{
    SetFocus(hwnd);
    // DragMove and ReleaseMove wait until DragDelay has passed since this moment, so a quick click
    // with a shaky hand moves nothing.
    pressTime = PlatformHooks::tickCount();
    downPoint = mousePoint = MessagePoint(msg);
    buttonDown = 1;
    bandDragged = 0;
    bandVisible = 0;
    ::SetCapture(hwnd);
    // A copy that cannot be made leaves none rather than the frames of an
    // earlier press.
    if (!framesAtDown.CopyFrom(frames))
        framesAtDown.Clear();
    multiFrameAtDown = multiFrame;

    additive = (msg->wParam & (MK_SHIFT | MK_CONTROL)) != 0 ? 1 : 0;
    // Shift or Ctrl starts a band whatever lies under the mouse. The drag call draws a first,
    // empty band and sets bandDragged, which is cleared again so that a release without movement
    // still counts as a click.
    if (additive) {
        SetGestureCursor(CanvasCursor::Cross);
        OnMouseDrag(msg);
        bandDragged = 0;
        return 0;
    }
    // For a resize, a zero lastScale means that no usable factor has been previewed yet. The
    // release falls back on lastScale, and zero fails its test, so nothing is resized.
    if (gestureCursor == CanvasCursor::Move)
        SelectObjectUnderMouse();
    else if (gestureCursor == CanvasCursor::Arrow)
        EraseFramesAndDeselect();
    else if (IsResizeCursor())
        lastScale = Vector2(0.0f, 0.0f);
    return 0;
}

// Makes the object under the mouse the whole selection. A press inside the group's frame keeps the
// group, so that it can be dragged; a press outside takes the group's frame off the screen first.
void CanvasView::SelectObjectUnderMouse()
{
    const bool hadMultiSelection = multiSelection != 0;
    if (hadMultiSelection) {
        if (multiFrame.ContainsPoint(ToVector(mousePoint)))
            return;
        XorFrame(multiFrame, true);
        multiSelection = 0;
    }
    GraphicObject* object = HitTest(mousePoint);
    if (!object || object->Record().selected)
        return;
    // With a group, only the group's frame was on the screen and it is already erased; drawing the
    // object frames here would make them appear instead.
    if (!hadMultiSelection)
        DrawSelectionFrames(frames, nullptr);
    objects.SetAllSelected(false);
    object->Record().selected = 1;
    DrawSelectionFrames(frames, nullptr);
    BroadcastSelectionKind(CanvasCommand::SelectionChanged);
}

// The erase has to come first, because it reads multiSelection to know which frames are showing.
// Nothing is announced here: after a left press the release does that, while OnRButtonDown does it
// itself.
void CanvasView::EraseFramesAndDeselect()
{
    XorSelectionFeedback();
    objects.SetAllSelected(false);
    multiSelection = 0;
}

LRESULT CanvasView::OnRButtonDown(WindowMessage* msg)
{
    mousePoint = MessagePoint(msg);
    if (gestureCursor == CanvasCursor::Move) {
        SelectObjectUnderMouse();
    } else if (gestureCursor == CanvasCursor::Arrow) {
        EraseFramesAndDeselect();
        BroadcastSelectionKind(CanvasCommand::SelectionChanged);
    }
    return 0;
}

// ---- Drag

LRESULT CanvasView::OnMouseDrag(WindowMessage*)
{
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 gives
    // 32.
    const DWORD elapsed = PlatformHooks::tickCount() - pressTime;
    // Measured from the press, not from the last step, so rounding and snapping do not add up
    // along the drag.
    dragDelta = POINT{mousePoint.x - downPoint.x, mousePoint.y - downPoint.y};
    switch (gestureCursor) {
    case CanvasCursor::Arrow:
    case CanvasCursor::Cross: DragBand(); break;
    case CanvasCursor::Move:
        if (elapsed > DragDelay)
            DragMove();
        break;
    case CanvasCursor::Rotate: DragRotate(); break;
    case CanvasCursor::Perspective: DragPerspective(); break;
    default:
        if (IsResizeCursor())
            DragResize();
        break;
    }
    return 0;
}

void CanvasView::DragBand()
{
    bandDragged = 1;
    // Turns an arrow press into a band, so that the release goes to SelectInBand rather than only
    // announcing the empty selection.
    SetGestureCursor(CanvasCursor::Cross);
    band = BandBetween(downPoint, mousePoint);
    // The new band goes on before the old one comes off; with XOR the order does not alter the
    // result. The first step after a press has no old band to remove.
    XorBand(band);
    if (bandVisible)
        XorBand(bandDrawn);
    bandDrawn = band;
    bandVisible = 1;
}

void CanvasView::DragMove()
{
    const POINT delta = SnappedDelta(dragDelta);
    // When the copy fails this step is skipped, and frames still matches what is on the screen.
    if (!movedFrames.CopyFrom(framesAtDown))
        return;
    const int32_t count = FramedObjectCount(objects, movedFrames);
    for (int32_t i = 0; i < count; ++i) {
        if (objects.GetAt(i)->Record().selected)
            movedFrames[i].Offset(delta.x, delta.y);
    }
    SelectionFrame movedMulti = multiFrameAtDown;
    movedMulti.Offset(delta.x, delta.y);
    // Only the group's frame shows for a multi-selection, yet the object frames are moved as well,
    // because the group's bounds are worked out from them.
    if (multiSelection) {
        XorFrame(movedMulti, true);
        XorFrame(multiFrame, true);
    } else {
        DrawSelectionFrames(movedFrames, nullptr);
        DrawSelectionFrames(frames, nullptr);
    }
    // frames and multiFrame must hold what was drawn last, as the next step erases by drawing them
    // again.
    frames.Swap(movedFrames);
    multiFrame = movedMulti;
}

void CanvasView::DragResize()
{
    const POINT delta = SnappedDelta(dragDelta);
    if (multiSelection) {
        if (!IsCornerHandle(multiFrameAtDown.activeHandle))
            return;
        const float factor = multiFrameAtDown.ScaleFactor(delta.x, delta.y).x;
        // Written as a negated comparison so that NaN is refused too. The preview and lastScale
        // then stay at the last usable factor.
        if (!(factor > MinMultiResizeFactor))
            return;
        lastScale = Vector2(factor, factor);
        const SelectionFrame scaled = ScaleMultiFrame(multiFrameAtDown, factor, multiAngle);
        XorFrame(scaled, true);
        XorFrame(multiFrame, true);
        multiFrame = scaled;
        return;
    }
    const int32_t i = ActiveFrameIndex(SelectionHandle::IsResize);
    if (i < 0)
        return;
    const SelectionFrame& atPress = framesAtDown[i];
    const Vector2 factors = atPress.ScaleFactor(delta.x, delta.y);
    if (!(factors.x > 0.0f && factors.y > 0.0f))
        return;
    lastScale = factors;
    SelectionFrame resized = frames[i];
    BuildFrame(*objects.GetAt(i), resized, factors.x, factors.y);
    // BuildFrame grows the frame about the object's middle, so it is shifted back until the handle
    // opposite the dragged one is where it was at the press.
    PinOppositeHandle(atPress, resized);
    XorFrame(frames[i], false);
    XorFrame(resized, false);
    frames[i] = resized;
}

void CanvasView::DragRotate()
{
    if (multiSelection) {
        const float angle = RotateHandleDegrees(multiFrameAtDown, dragDelta.x, dragDelta.y);
        BoundsF bounds;
        if (!GetMultiSelectionBounds(objects, frames, multiAngle, bounds))
            return;
        SelectionFrame turned = multiFrame;
        BuildOrientedFrame(turned, bounds, angle);
        // The rebuilt bounds can have another middle, so the frame is put back on the centre it
        // had at the press and turns in place.
        const Vector2 back = multiFrameAtDown.center.Subtract(turned.center);
        turned.OffsetF(back.x, back.y);
        XorFrame(turned, true);
        XorFrame(multiFrame, true);
        multiFrame = turned;
        return;
    }
    const int32_t i = ActiveFrameIndex(IsRotateHandle);
    if (i < 0)
        return;
    GraphicObject& object = *objects.GetAt(i);
    const float angle = RotateHandleDegrees(framesAtDown[i], dragDelta.x, dragDelta.y);
    // The object keeps its angle; only the preview is built at the new one.
    const float kept = object.Record().angle;
    object.Record().angle = angle;
    SelectionFrame turned = frames[i];
    BuildFrame(object, turned, 1.0f, 1.0f);
    // Nothing may return between setting the preview angle and this line, or the object would keep
    // an angle that has no undo step.
    object.Record().angle = kept;
    XorFrame(frames[i], false);
    XorFrame(turned, false);
    frames[i] = turned;
}

void CanvasView::DragPerspective()
{
    const int32_t i = ActiveFrameIndex(SelectionHandle::IsPerspective);
    if (i < 0)
        return;
    const SelectionFrame& atPress = framesAtDown[i];
    const int32_t corner = atPress.activeHandle - SelectionHandle::Perspective;
    SelectionFrame moved = frames[i];
    // The preview moves just the dragged corner and its handle; the text is laid out again on
    // release.
    moved.perspectivePoints[corner] = atPress.perspectivePoints[corner].Add(ToVector(dragDelta));
    moved.perspectiveRects[corner] = atPress.perspectiveRects[corner];
    moved.perspectiveRects[corner].Move(dragDelta.x, dragDelta.y);
    XorFrame(frames[i], false);
    XorFrame(moved, false);
    frames[i] = moved;
}

// ---- Release

LRESULT CanvasView::OnLButtonUp(WindowMessage* msg)
{
    SetFocus(hwnd);
    // Cleared first: releasing the capture announces itself, and that must
    // not read as the gesture being cut short.
    const bool wasDown = buttonDown != 0;
    buttonDown = 0;
    ReleaseCapture();
    const DWORD elapsed = PlatformHooks::tickCount() - pressTime;
    upPoint = mousePoint = MessagePoint(msg);
    // A button-up without a press of ours, or after the capture was lost, changes no object.
    if (wasDown) {
        std::optional<WaitCursorGuard> waitCursor;
        // The repaint renders the resized objects again.
        if (IsResizeCursor())
            waitCursor.emplace();
        FinishGesture(elapsed);
        Refresh();
    }
    bandDragged = 0;
    UpdateCommandState();
    SyncCommandState();
    return 0;
}

LRESULT CanvasView::OnCaptureChanged(WindowMessage* msg)
{
    // lParam is the window that gains the capture. When another window takes it in mid-gesture the
    // gesture is dropped: the drag lives in the previews alone, so positions, sizes and angles
    // need no restoring.
    if (!buttonDown || reinterpret_cast<HWND>(msg->lParam) == hwnd)
        return 0;
    buttonDown = 0;
    bandDragged = 0;
    // An arrow or band press has already cleared the selection.
    const bool selectionChanged = gestureCursor == CanvasCursor::Arrow || gestureCursor == CanvasCursor::Cross;
    // Comes after the test above, which still needs the cursor of the interrupted gesture.
    SetGestureCursor(CanvasCursor::Arrow);
    if (selectionChanged)
        BroadcastSelectionKind(CanvasCommand::SelectionChanged);
    // The repaint takes the previews off the screen.
    Refresh();
    UpdateCommandState();
    SyncCommandState();
    return 0;
}

void CanvasView::FinishGesture(DWORD elapsed)
{
    const POINT delta{upPoint.x - downPoint.x, upPoint.y - downPoint.y};
    switch (gestureCursor) {
    case CanvasCursor::Arrow: BroadcastSelectionKind(CanvasCommand::SelectionChanged); break;
    case CanvasCursor::Cross: SelectInBand(bandDragged != 0); break;
    case CanvasCursor::Move:
        // The same delay as in OnMouseDrag, so a move that was too short to be previewed is not
        // applied either.
        if (elapsed > DragDelay)
            ReleaseMove(SnappedDelta(delta));
        break;
    case CanvasCursor::Rotate: ReleaseRotate(delta); break;
    case CanvasCursor::Perspective: ReleasePerspective(delta); break;
    default:
        if (!IsResizeCursor())
            break;
        if (multiSelection)
            ReleaseMultiResize(SnappedDelta(delta));
        else
            ReleaseSingleResize(SnappedDelta(delta));
        break;
    }
}

// Goes from the last object, the top-most, down to the first. Locked and hidden objects keep the
// selection state they had, and with Shift or Ctrl so do the objects the band missed.
void CanvasView::SelectInBand(bool dragged)
{
    const BoundsF bounds = BandBounds(bandDrawn);
    const IntRect pageArea = PageIntRect();
    for (int32_t i = FramedObjectCount(objects, frames) - 1; i >= 0; --i) {
        GraphicObject& object = *objects.GetAt(i);
        ObjectRecord& record = object.Record();
        if (record.locked || record.hidden)
            continue;
        const SelectionFrame& frame = frames[i];
        // Lets the band test ask about single points, so that transparent parts of an object need
        // not count as a hit.
        const auto visibleAt = [&object, &frame](int32_t x, int32_t y) {
            return !object.IsTransparentAt(x, y, frame.corners);
        };
        VisibleArea area;
        area.any = object.GetVisibleBounds(frame.corners, area.bounds);
        const BandTest test = TestBand(bounds, frame, pageArea, area, visibleAt);
        if (test == BandTest::Enclosed || test == BandTest::Hit)
            record.selected = 1;
        else if (test == BandTest::Missed && !additive)
            record.selected = 0;
        // A click selects only the top-most object under it.
        if (test == BandTest::Hit && !dragged)
            break;
    }
    // A new selection starts with an unturned group frame, so the angle is reset before
    // UpdateMultiFrame runs.
    multiAngle = 0.0f;
    multiSelection = UpdateMultiFrame() ? 1 : 0;
    BroadcastSelectionKind(CanvasCommand::SelectionChanged);
}

void CanvasView::ReleaseMove(POINT delta)
{
    if (IsZero(delta))
        return;
    // A step that cannot be recorded does not stop the move.
    undo.PushPositions(objects, multiAngle);
    // The delta is in screen pixels and the records in document units: 30 pixels at zoom 2 move
    // the object by 15.
    const float dx = static_cast<float>(delta.x) / zoom;
    const float dy = static_cast<float>(delta.y) / zoom;
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        ObjectRecord& record = objects.GetAt(i)->Record();
        if (!record.selected)
            continue;
        record.centerX += dx;
        record.centerY += dy;
    }
    DocumentChanged();
}

void CanvasView::ReleaseMultiResize(POINT delta)
{
    // A click on a handle changes nothing and records nothing.
    if (IsZero(delta) || !IsCornerHandle(multiFrameAtDown.activeHandle))
        return;
    // If the final mouse position gives no usable factor, the last one previewed is applied, so
    // the result matches what was on the screen.
    float factor = multiFrameAtDown.ScaleFactor(delta.x, delta.y).x;
    if (!(factor > MinMultiResizeFactor))
        factor = lastScale.x;
    if (!(factor > MinMultiResizeFactor))
        return;
    const SelectionFrame scaled = ScaleMultiFrame(multiFrameAtDown, factor, multiAngle);
    XorFrame(scaled, true);
    XorFrame(multiFrame, true);
    multiFrame = scaled;

    // Recorded after the last early return and before the first change, so a refused resize leaves
    // no undo step and the step holds the old sizes.
    undo.PushListSnapshot(objects);
    // The corner diagonally opposite the dragged one stays put. Handle 2 is corner 1, and (1 + 2)
    // % 4 gives corner 3; handle 6 is corner 3, which gives corner 1.
    const int32_t fixedCorner = ((multiFrameAtDown.activeHandle >> 1) + 2) % 4;
    const Vector2& fixedOnScreen = multiFrameAtDown.corners[fixedCorner];
    const Vector2 fixed = ScreenToDocument(fixedOnScreen.x, fixedOnScreen.y);
    for (int32_t i = objects.GetCount() - 1; i >= 0; --i) {
        GraphicObject& object = *objects.GetAt(i);
        ObjectRecord& record = object.Record();
        if (!record.selected)
            continue;
        record.scaleX = ResizeScale(record.scaleX, factor).scale;
        record.scaleY = ResizeScale(record.scaleY, factor).scale;
        // Each centre's distance from the fixed corner is scaled: with the corner at 10, a centre
        // at 30 and factor 1.5, the centre goes to 10 + 20 * 1.5 = 40.
        const Vector2 center =
            fixed.Add(Vector2(record.centerX, record.centerY).Subtract(fixed).Scale(factor));
        record.centerX = center.x;
        record.centerY = center.y;
        object.MarkDirty(DirtyFlag::Size);
    }
    DocumentChanged();
}

void CanvasView::ReleaseSingleResize(POINT delta)
{
    const int32_t i = ActiveFrameIndex(SelectionHandle::IsResize);
    if (IsZero(delta) || i < 0)
        return;
    const SelectionFrame& atPress = framesAtDown[i];
    Vector2 factors = atPress.ScaleFactor(delta.x, delta.y);
    if (!(factors.x > 0.0f && factors.y > 0.0f))
        factors = lastScale;
    if (!(factors.x > 0.0f && factors.y > 0.0f))
        return;

    GraphicObject& object = *objects.GetAt(i);
    // The object is recorded before its scale changes, and only once the factors are known to be
    // usable.
    undo.PushReplaced(object, i);
    ObjectRecord& record = object.Record();
    const ResizedScale x = ResizeScale(record.scaleX, factors.x);
    const ResizedScale y = ResizeScale(record.scaleY, factors.y);
    record.scaleX = x.scale;
    record.scaleY = y.scale;
    // The object's bitmaps still have the old size: the frame of the new one
    // is the old frame scaled by the factors really applied.
    SelectionFrame resized = atPress;
    BuildFrame(object, resized, x.factor, y.factor);
    // The record holds a centre, so keeping the opposite handle in place means moving that centre.
    // An unturned frame from 0 to 100 pixels, widened by 1.5 about its middle, starts at -25:
    // shift.x is -25, and at zoom 2 the centre moves 12.5 units right.
    const Vector2 shift = OppositeHandleShift(atPress, resized);
    record.centerX -= shift.x / zoom;
    record.centerY -= shift.y / zoom;
    object.MarkDirty(DirtyFlag::Size);
    DocumentChanged();
}

void CanvasView::ReleaseRotate(POINT delta)
{
    // A click on the rotate handle turns nothing and records nothing.
    if (IsZero(delta))
        return;
    if (multiSelection) {
        const float angle = RotateHandleDegrees(multiFrameAtDown, delta.x, delta.y);
        // The handle gives the group's new angle, while the objects need the change. With the
        // group at 30 and the handle at 75, turn is 45: an object at 10 goes to 55 and multiAngle
        // becomes 75.
        const float turn = angle - multiAngle;
        const Vector2 center = ScreenToDocument(multiFrameAtDown.center.x, multiFrameAtDown.center.y);
        // Stores the old multiAngle with the positions, so it must come before multiAngle is
        // replaced below.
        undo.PushPositions(objects, multiAngle);
        for (int32_t i = 0; i < objects.GetCount(); ++i) {
            ObjectRecord& record = objects.GetAt(i)->Record();
            if (!record.selected)
                continue;
            // Each object circles the group's centre and also turns by the same amount itself,
            // which keeps the group's layout rigid.
            const Vector2 turned = TurnAbout(Vector2(record.centerX, record.centerY), center, turn);
            record.centerX = turned.x;
            record.centerY = turned.y;
            record.angle = NormalizeDegrees(record.angle + turn);
        }
        multiAngle = NormalizeDegrees(angle);
    } else {
        const int32_t i = ActiveFrameIndex(IsRotateHandle);
        if (i < 0)
            return;
        undo.PushPositions(objects, multiAngle);
        objects.GetAt(i)->Record().angle =
            NormalizeDegrees(RotateHandleDegrees(framesAtDown[i], delta.x, delta.y));
    }
    DocumentChanged();
    BroadcastSelectionKind(CanvasCommand::SelectionChanged);
}

void CanvasView::ReleasePerspective(POINT delta)
{
    const int32_t i = ActiveFrameIndex(SelectionHandle::IsPerspective);
    if (IsZero(delta) || i < 0)
        return;
    TextObject* text = AsProjectiveText(objects.GetAt(i));
    if (!text)
        return;
    const SelectionFrame& atPress = framesAtDown[i];
    const int32_t corner = atPress.activeHandle - SelectionHandle::Perspective;
    ObjectRecord& record = text->Record();
    // The corner lives in the text's own unturned, unscaled layout.
    Vector2 move(static_cast<float>(delta.x) / zoom, static_cast<float>(delta.y) / zoom);
    // Undoes the object's turn first and its scale second. For an unturned text with scaleX 2 at
    // zoom 2, a drag of 40 pixels is 20 document units and 10 layout units.
    move.RotateDegrees(-record.angle);
    move = Vector2(move.x / record.scaleX, move.y / record.scaleY);
    // A scale of zero would give an infinity or NaN here; it is refused before the undo step and
    // the layout are touched.
    if (!std::isfinite(move.x) || !std::isfinite(move.y))
        return;

    undo.PushReplaced(*text, i);
    TextRecord& layout = text->GetTextRecord();
    // Parameters 0 to 3 hold the corners' x offsets and 4 to 7 their y offsets, so corner 2 uses 2
    // and 6.
    layout.SetParam(corner, layout.GetParam(corner) + move.x);
    layout.SetParam(4 + corner, layout.GetParam(4 + corner) + move.y);
    DocumentChanged();
    text->MarkDirty(DirtyFlag::Warp);
    // Prepared now instead of at the next repaint, because the frame built below depends on the
    // new layout.
    if (!text->Prepare())
        PlatformHooks::messageBox(GetActiveWindow(), PrepareFailedText, "", MB_OK);
    text->ClearDirtyFlags();

    // The new layout has a new middle: move the text so that the dragged
    // corner stays under the mouse.
    SelectionFrame rebuilt = atPress;
    BuildFrame(*text, rebuilt, 1.0f, 1.0f);
    const IntRect& before = atPress.perspectiveRects[corner];
    const IntRect& after = rebuilt.perspectiveRects[corner];
    // The dragged handle should be at its old place plus the drag. If it was at 100, was dragged
    // by 20 and is rebuilt at 110, the text moves 10 pixels, or 5 units at zoom 2.
    record.centerX += static_cast<float>(before.x + delta.x - after.x) / zoom;
    record.centerY += static_cast<float>(before.y + delta.y - after.y) / zoom;
}

// ---- Helpers

int32_t CanvasView::ActiveFrameIndex(bool (*handleTest)(int32_t handle)) const
{
    // Looks in the frames as they were at the press, top-most object first, for a selected object
    // whose active handle passes the test. The index must also exist in frames, because the drag
    // methods use it on both lists. The result is -1 when none fits, and callers then do nothing.
    const int32_t count = FramedObjectCount(objects, framesAtDown);
    for (int32_t i = count - 1; i >= 0; --i) {
        if (objects.GetAt(i)->Record().selected && handleTest(framesAtDown[i].activeHandle) &&
            i < frames.GetCount())
            return i;
    }
    return -1;
}

// Move and resize use this for both preview and release, so the two agree; rotation and
// perspective work with the raw delta.
POINT CanvasView::SnappedDelta(POINT delta) const
{
    const PageRecord& record = page.Record();
    return SnapDelta(delta, record.snapToGrid != 0, record.gridSpacing, zoom);
}

// Drawing the same frame a second time takes it off again. A frame must therefore be erased with
// exactly the values it was drawn with, which is why the previews are stored.
void CanvasView::XorFrame(const SelectionFrame& frame, bool multiStyle)
{
    DrawSelectionFrame(windowDc, xorPen.Get(), frame, multiStyle, false);
}

// Toggles whichever feedback is showing: the group's frame or the object frames, not both.
void CanvasView::XorSelectionFeedback()
{
    if (multiSelection)
        XorFrame(multiFrame, true);
    else
        DrawSelectionFrames(frames, nullptr);
}

// Works like XorFrame: a second call with the same rectangle removes the band, so bandDrawn keeps
// the last one drawn.
void CanvasView::XorBand(const IntRect& rect)
{
    DrawRubberBand(windowDc, xorPen.Get(), rect);
}
