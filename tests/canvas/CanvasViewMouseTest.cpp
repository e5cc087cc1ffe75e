/*
 * Drives the canvas window with the messages Windows sends for a mouse and checks what selecting,
 * moving, resizing, rotating and distorting objects does to the document. A test puts objects
 * straight into the view's list, paints, plays a gesture and then reads the object records, the
 * cursor, the side bar's announcements and the undo stack. Time comes from a counter that the
 * gestures push forward, so the delay before a move can be tested to the millisecond. Where a
 * gesture should be undoable, the document's bytes are kept beforehand and compared again after
 * one undo.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "CanvasSuite.h"
#include "CanvasView.h"
#include "DocumentFile.h"
#include "Geometry.h"
#include "MemorySink.h"
#include "MessagePump.h"
#include "PlatformHooks.h"
#include "Popups.h"
#include "ScaledSwatch.h"
#include "ScopedPlatformHooks.h"
#include "TextObject.h"
#include "UIWnd.h"

namespace {

// Milliseconds as the canvas sees them. The counter is pushed forward and not set back between
// tests, so what counts is the difference between two readings, not the value.
DWORD fakeNow = 1000;

// Takes the place of the system's tick count. Messages sent in a row get the same time, so a
// gesture has no duration unless the test adds to fakeNow.
DWORD FakeTicks()
{
    return fakeNow;
}

constexpr uint32_t OpaqueRed = 0xFFFF0000u;

// Command first, kind second, in the order the side bar stores them. Where a test compares the
// whole received list, a repeated announcement fails it just as a wrong one does.
Announcement SelectionChangedTo(SelectionKind kind)
{
    return {static_cast<int32_t>(CanvasCommand::SelectionChanged), static_cast<int32_t>(kind)};
}

// Gestures of the mouse on the canvas suite's window, with a clock of the
// test's own.
class CanvasMouseTest : public CanvasSuite<> {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so that the fake clock is the last thing written to the
        // hook.
        CanvasSuite::SetUp();
        PlatformHooks::tickCount = FakeTicks;
    }

    // 100 x 50, opaque on its left half.
    ScaledSwatch* AddSwatch(float x, float y, bool selected = false)
    {
        // x and y give the centre: a swatch at (100, 100) spans x 50..150 and y 75..125 and is
        // opaque up to x 100. The selected flag is written straight into the record, which
        // announces nothing to the side bar.
        auto* swatch = new ScaledSwatch(100, 50, OpaqueRed);
        swatch->PlaceAt(x, y);
        swatch->Record().selected = selected ? 1 : 0;
        EXPECT_TRUE(view->objects.Append(swatch));
        // Without this the next paint would reuse the picture rendered before the swatch was
        // there.
        view->DocumentChanged();
        return swatch;
    }
    // "HH" laid out on a trapezoid 120 wide and 40 high, centred on (200, 150).
    TextObject* AddProjectiveText()
    {
        // The list already holds the text it creates, so nothing is appended here; the perspective
        // test finds it at index 0.
        auto* text = static_cast<TextObject*>(view->objects.CreateText());
        EXPECT_NE(text, nullptr);
        EXPECT_TRUE(text->SetText(L"HH"));
        TextRecord& record = text->GetTextRecord();
        lstrcpynA(record.font.lfFaceName, "Liberation Sans", LF_FACESIZE);
        record.kind = static_cast<int32_t>(TextKind::Projective);
        // Four x values, then the four y values that go with them. Corner i is made of parameters
        // i and i + 4, so corner 1 is (100, 0) and corner 2 is (120, 40).
        const float corners[8] = {20.0f, 100.0f, 120.0f, 0.0f, 0.0f, 0.0f, 40.0f, 40.0f};
        for (int32_t i = 0; i < 8; ++i)
            record.SetParam(i, corners[i]);
        text->Record().centerX = 200.0f;
        text->Record().centerY = 150.0f;
        text->Record().selected = 1;
        view->DocumentChanged();
        return text;
    }

    // SendMessage runs the window procedure before it returns, so the effect of a message can be
    // checked on the next line without pumping. MAKELPARAM keeps the low 16 bits of x and y.
    static void Send(UINT message, WPARAM wParam, POINT at)
    {
        SendMessageA(view->hwnd, message, wParam, MAKELPARAM(at.x, at.y));
    }
    static void Paint() { SendMessageA(view->hwnd, WM_PAINT, 0, 0); }
    static void Hover(POINT at) { Send(WM_MOUSEMOVE, 0, at); }
    // A whole left-button gesture as a person makes it: the mouse comes to
    // rest at from, the button goes down, and after held milliseconds the
    // mouse has reached to, where the button comes up.
    static void Drag(POINT from, POINT to, DWORD held = 200, WPARAM keys = 0)
    {
        Paint();
        Hover(from);
        Send(WM_LBUTTONDOWN, MK_LBUTTON | keys, from);
        // The time has to pass between the press and the move, because the move is where the
        // canvas can see how long the button was held. The default of 200 is well over the drag
        // delay of 100.
        fakeNow += held;
        Send(WM_MOUSEMOVE, MK_LBUTTON | keys, to);
        // MK_LBUTTON is missing from the release: in WM_LBUTTONUP the button already counts as up.
        Send(WM_LBUTTONUP, keys, to);
        Paint();
    }
    // Press and release without a move in between.
    static void Click(POINT at, WPARAM keys = 0)
    {
        Paint();
        Hover(at);
        Send(WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
        // Ten milliseconds stay far below the drag delay, so a click cannot turn into a move.
        fakeNow += 10;
        Send(WM_LBUTTONUP, keys, at);
        Paint();
    }

    // Undoes the one step the gesture recorded and compares the document with
    // the one before it.
    static void ExpectUndoRestores(const std::vector<uint8_t>& before)
    {
        // Position 1 means that the gesture recorded exactly one step, so a test with an earlier
        // gesture has to clear the undo stack first. The check that the bytes differ keeps a
        // gesture that did nothing from passing as perfectly undone.
        EXPECT_EQ(view->undo.GetPosition(), 1);
        EXPECT_NE(DocumentBytes(true), before) << "the gesture changed nothing";
        ASSERT_TRUE(view->undo.Undo(view->objects, view->multiAngle));
        EXPECT_EQ(DocumentBytes(true), before);
    }

    static bool IsSelected(int32_t i) { return view->objects.GetAt(i)->Record().selected != 0; }
    // A reference into the live object: it shows the values of the moment, not a copy from before
    // a gesture.
    static const ObjectRecord& RecordAt(int32_t i) { return view->objects.GetAt(i)->Record(); }

};

TEST_F(CanvasMouseTest, ClickSelectsTheObjectAndEmptyCanvasClearsTheSelection)
{
    AddSwatch(100.0f, 100.0f);
    AddSwatch(300.0f, 200.0f);
    Paint();
    // x 70 lies on the opaque half and x 130 on the transparent one, both inside the frame. An
    // unselected object is caught by its pixels, not by its frame.
    Hover(POINT{70, 100});
    EXPECT_EQ(view->GetGestureCursor(), CanvasCursor::Move);
    Hover(POINT{130, 100});
    EXPECT_EQ(view->GetGestureCursor(), CanvasCursor::Arrow) << "a transparent pixel of an unselected object";

    Click(POINT{70, 100});
    EXPECT_TRUE(IsSelected(0));
    EXPECT_FALSE(IsSelected(1));
    EXPECT_EQ(sideBar->received, (std::vector<Announcement>{SelectionChangedTo(SelectionKind::Image)}));

    sideBar->received.clear();
    // Below both objects, whose frames end at y 125 and y 225.
    Click(POINT{200, 260});
    EXPECT_FALSE(IsSelected(0));
    EXPECT_EQ(sideBar->received, (std::vector<Announcement>{SelectionChangedTo(SelectionKind::Canvas)}));
    EXPECT_EQ(view->undo.GetCount(), 0) << "selecting records nothing";
}

TEST_F(CanvasMouseTest, ClickOnOverlappingObjectsSelectsTheTopMostOpaqueOne)
{
    // 0 spans x 50..150 (opaque to 100), 1 spans x 70..170 (opaque to 120) on top.
    struct Case {
        int32_t x;
        int32_t selected;
    };
    // At 60 only object 0 is there. At 80 both are opaque and the upper one wins. At 110 object 0
    // is transparent, and at 140 both are, so the click falls through to the canvas; -1 matches
    // neither index and expects both unselected.
    const Case cases[] = {{60, 0}, {80, 1}, {110, 1}, {140, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ResetDocument();
        AddSwatch(100.0f, 100.0f);
        AddSwatch(120.0f, 100.0f);
        Click(POINT{c.x, 100});
        EXPECT_EQ(IsSelected(0), c.selected == 0);
        EXPECT_EQ(IsSelected(1), c.selected == 1);
    }
}

TEST_F(CanvasMouseTest, ShiftOrCtrlClickAddsAndNeverRemoves)
{
    AddSwatch(100.0f, 100.0f);
    AddSwatch(300.0f, 200.0f);
    Click(POINT{70, 100});
    Click(POINT{270, 200}, MK_SHIFT);
    EXPECT_TRUE(IsSelected(0));
    EXPECT_TRUE(IsSelected(1));
    EXPECT_EQ(view->multiSelection, 1);
    EXPECT_EQ(sideBar->received.back(), SelectionChangedTo(SelectionKind::MultiSelection));

    // With either key held, a second click on a selected object does not toggle it off, and a
    // click on empty canvas does not clear the selection.
    for (const WPARAM keys : {static_cast<WPARAM>(MK_SHIFT), static_cast<WPARAM>(MK_CONTROL)}) {
        Click(POINT{70, 100}, keys);
        Click(POINT{200, 260}, keys);
        EXPECT_TRUE(IsSelected(0));
        EXPECT_TRUE(IsSelected(1));
    }
}

TEST_F(CanvasMouseTest, RubberBandSelectsWhatItEnclosesOrMeetsOpaque)
{
    // The object spans x 50..150 and y 75..125, opaque on x 50..100.
    struct Case {
        const char* name;
        POINT from, to;
        bool selected;
    };
    // Two ways lead to a selection: the band encloses the whole frame, or it touches an opaque
    // pixel. The band at x 120..170 overlaps the frame but meets transparent pixels only, while
    // the one at x 90..95 encloses nothing and still selects through the opaque half.
    const Case cases[] = {
        {"crosses the transparent half only", {120, 60}, {170, 140}, false},
        {"lies inside the transparent half", {120, 90}, {140, 110}, false},
        {"encloses the object", {40, 60}, {160, 140}, true},
        {"encloses it drawn backwards", {160, 140}, {40, 60}, true},
        {"crosses the opaque half", {90, 60}, {95, 140}, true},
        {"misses the frame", {200, 60}, {260, 140}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDocument();
        AddSwatch(100.0f, 100.0f);
        // A leftover angle from an earlier group rotation, planted to show that a band sets it
        // back to zero whether or not it catches something.
        view->multiAngle = 30.0f;
        Drag(c.from, c.to);
        EXPECT_EQ(IsSelected(0), c.selected);
        EXPECT_EQ(view->multiAngle, 0.0f);
        EXPECT_EQ(sideBar->received.back(), SelectionChangedTo(c.selected ? SelectionKind::Image : SelectionKind::Canvas));
    }
}

TEST_F(CanvasMouseTest, BandAroundTwoObjectsMakesAMultiSelection)
{
    AddSwatch(100.0f, 100.0f);
    AddSwatch(300.0f, 200.0f);
    // The band covers x 20..380 and y 20..280, which encloses both frames, x 50..350 and y 75..225
    // together.
    Drag(POINT{20, 20}, POINT{380, 280});
    EXPECT_TRUE(IsSelected(0));
    EXPECT_TRUE(IsSelected(1));
    EXPECT_EQ(view->multiSelection, 1);
    EXPECT_EQ(view->undo.GetCount(), 0);
}

TEST_F(CanvasMouseTest, MoveWaitsForTheDragDelay)
{
    struct Case {
        DWORD held;
        bool selectedBefore;
        float x, y;
    };
    // The delay has to be exceeded, not just reached: at 100 the object stays, at 101 it follows
    // the mouse by (30, 25). Being selected beforehand makes no difference, and the press selects
    // the object even when the move comes too early.
    const Case cases[] = {
        {50, false, 100.0f, 100.0f},
        {100, true, 100.0f, 100.0f},
        {101, true, 130.0f, 125.0f},
        {150, false, 130.0f, 125.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        ResetDocument();
        AddSwatch(100.0f, 100.0f, c.selectedBefore);
        Paint();
        const std::vector<uint8_t> before = DocumentBytes(true);
        Drag(POINT{70, 100}, POINT{100, 125}, c.held);
        EXPECT_TRUE(IsSelected(0));
        EXPECT_EQ(RecordAt(0).centerX, c.x);
        EXPECT_EQ(RecordAt(0).centerY, c.y);
        if (c.x == 100.0f)
            EXPECT_EQ(view->undo.GetCount(), 0);
        else
            ExpectUndoRestores(before);
    }
}

TEST_F(CanvasMouseTest, MoveSnapsToWholeGridSteps)
{
    struct Case {
        int32_t dx;
        float zoom;
        float x;
    };
    // The distance is rounded to whole steps of 50: 30 is 0.6 of a step and moves by one, 20 is
    // 0.4 and moves by none, 80 is 1.6 and moves by two. The vertical 10 rounds to none in each
    // case.
    const Case cases[] = {
        {30, 1.0f, 150.0f}, {20, 1.0f, 100.0f}, {-30, 1.0f, 50.0f}, {80, 1.0f, 200.0f},
        // At zoom 2 a grid step is 100 screen pixels and still 50 page pixels.
        {60, 2.0f, 150.0f}, {40, 2.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " at " << c.zoom);
        ResetDocument();
        view->page.Record().snapToGrid = 1;
        view->zoom = c.zoom;
        AddSwatch(100.0f, 100.0f, true);
        Paint();
        // The grab point is fixed on the page, on the swatch's opaque half, and converted to the
        // screen, so it hits the object at either zoom.
        const Vector2 grab = view->DocumentToScreen(Vector2(75.0f, 100.0f));
        const POINT from{RoundToInt(grab.x), RoundToInt(grab.y)};
        Drag(from, POINT{from.x + c.dx, from.y + 10});
        EXPECT_EQ(RecordAt(0).centerX, c.x);
        EXPECT_EQ(RecordAt(0).centerY, 100.0f);
        // A move that snaps back to where it began leaves no undo step.
        EXPECT_EQ(view->undo.GetCount(), c.x == 100.0f ? 0 : 1);
    }
}

TEST_F(CanvasMouseTest, HandlesShowTheirCursors)
{
    ScaledSwatch* swatch = AddSwatch(100.0f, 100.0f, true);
    Paint();
    struct Case {
        POINT at;
        CanvasCursor cursor;
    };
    // Handles count clockwise from the top-left corner: 0 there, 1 at the middle of the top, 3 at
    // the middle of the right side, 6 at the bottom left. (52, 127) is two pixels off its corner
    // and still catches it. The rotate handle sits 20 above the top edge, and (130, 100) shows
    // Move although transparent, because the object is selected.
    const Case cases[] = {
        {{50, 75}, CanvasCursors::ResizeCursor(0)},  {{100, 75}, CanvasCursors::ResizeCursor(1)},
        {{150, 100}, CanvasCursors::ResizeCursor(3)}, {{52, 127}, CanvasCursors::ResizeCursor(6)},
        {{100, 55}, CanvasCursor::Rotate},            {{130, 100}, CanvasCursor::Move},
        {{200, 200}, CanvasCursor::Arrow},
    };
    for (const Case& c : cases) {
        Hover(c.at);
        EXPECT_EQ(view->GetGestureCursor(), c.cursor) << c.at.x << ", " << c.at.y;
    }
    EXPECT_FALSE(view->IsResizeCursor());

    // Turned by 45 degrees every handle shows the next cursor.
    swatch->Record().angle = 45.0f;
    view->DocumentChanged();
    Paint();
    // Read after the paint, which lays the frame out anew for the angle. Corner 0 has turned about
    // (100, 100) from (50, 75) to roughly (82, 47).
    const Vector2 corner = view->frames[0].corners[0];
    Hover(POINT{RoundToInt(corner.x), RoundToInt(corner.y)});
    EXPECT_EQ(view->GetGestureCursor(), CanvasCursors::ResizeCursor(1));
    EXPECT_TRUE(view->IsResizeCursor());
}

TEST_F(CanvasMouseTest, AnOpenPopupKeepsTheHoverOffTheCanvas)
{
    AddSwatch(100.0f, 100.0f, true);
    Paint();
    Hover(POINT{200, 200});
    ASSERT_EQ(view->GetGestureCursor(), CanvasCursor::Arrow);
    popupOpen = 1;
    // The same point gives Move once the flag is cleared, so it is the open popup that holds the
    // cursor back.
    Hover(POINT{130, 100});
    EXPECT_EQ(view->GetGestureCursor(), CanvasCursor::Arrow);
    popupOpen = 0;
    Hover(POINT{130, 100});
    EXPECT_EQ(view->GetGestureCursor(), CanvasCursor::Move);
}

TEST_F(CanvasMouseTest, RightEdgeResizeKeepsTheLeftEdge)
{
    AddSwatch(100.0f, 100.0f, true);
    Paint();
    const std::vector<uint8_t> before = DocumentBytes(true);
    Drag(POINT{150, 100}, POINT{160, 100});
    // The width grows from 100 to 110, a factor of 1.1. The centre has to shift by half the
    // growth, from 100 to 105, or the left edge would wander off x 50.
    EXPECT_FLOAT_EQ(RecordAt(0).scaleX, 1.1f);
    EXPECT_EQ(RecordAt(0).scaleY, 1.0f);
    EXPECT_NEAR(RecordAt(0).centerX, 105.0f, 1e-4f);
    EXPECT_EQ(RecordAt(0).centerY, 100.0f);
    EXPECT_NEAR(view->frames[0].corners[0].x, 50.0f, 1e-3f);
    EXPECT_NEAR(view->frames[0].corners[1].x, 160.0f, 1e-3f);
    ExpectUndoRestores(before);
}

TEST_F(CanvasMouseTest, CornerResizeOfTheBottomRightKeepsTheTopLeft)
{
    AddSwatch(100.0f, 100.0f, true);
    // Pulled by (20, 10), in the proportions of the object: 120 / 100 and 60 / 50 both give 1.2.
    Drag(POINT{150, 125}, POINT{170, 135});
    EXPECT_FLOAT_EQ(RecordAt(0).scaleX, 1.2f);
    EXPECT_FLOAT_EQ(RecordAt(0).scaleY, 1.2f);
    EXPECT_NEAR(view->frames[0].corners[0].x, 50.0f, 1e-3f);
    EXPECT_NEAR(view->frames[0].corners[0].y, 75.0f, 1e-3f);
}

TEST_F(CanvasMouseTest, ClicksOnHandlesRecordNothing)
{
    AddSwatch(100.0f, 100.0f, true);
    Paint();
    const std::vector<uint8_t> before = DocumentBytes(true);
    // The middle of the right side, the rotate handle and the top-left corner.
    for (const POINT at : {POINT{150, 100}, POINT{100, 55}, POINT{50, 75}}) {
        Click(at);
        EXPECT_EQ(view->undo.GetCount(), 0) << at.x << ", " << at.y;
    }
    // A resize back onto the start and a snapped resize to nothing change nothing either.
    Drag(POINT{150, 100}, POINT{150, 100}, 300);
    view->page.Record().snapToGrid = 1;
    Drag(POINT{150, 100}, POINT{160, 100});
    // Switched back before the bytes are compared, so that the flag itself cannot count as a
    // difference.
    view->page.Record().snapToGrid = 0;
    EXPECT_EQ(view->undo.GetCount(), 0);
    EXPECT_EQ(DocumentBytes(true), before);
}

TEST_F(CanvasMouseTest, ResizeBeyondTheOppositeSideStopsAtTheLastShownSize)
{
    AddSwatch(100.0f, 100.0f, true);
    Paint();
    Hover(POINT{150, 100});
    Send(WM_LBUTTONDOWN, MK_LBUTTON, POINT{150, 100});
    // The clock stands still here: unlike a move, a resize does not wait for the drag delay. The
    // width goes from 100 to 70, a factor of 0.7. The next position is left of the fixed edge at x
    // 50 and would give -0.1, so 0.7 is kept.
    Send(WM_MOUSEMOVE, MK_LBUTTON, POINT{120, 100});
    // Dragged past the centre the factor would fall to zero or below.
    Send(WM_MOUSEMOVE, MK_LBUTTON, POINT{40, 100});
    Send(WM_LBUTTONUP, 0, POINT{40, 100});
    Paint();
    EXPECT_FLOAT_EQ(RecordAt(0).scaleX, 0.7f);
    EXPECT_TRUE(std::isfinite(RecordAt(0).centerX));
    EXPECT_NEAR(view->frames[0].corners[0].x, 50.0f, 1e-3f);
}

TEST_F(CanvasMouseTest, RotateHandleTurnsTheObjectTowardsTheMouse)
{
    // The object's centre is (100, 100), its rotate handle at (100, 55).
    struct Case {
        POINT to;
        float angle;
    };
    // The angle is that of the line from the centre to the mouse, clockwise from straight up:
    // right is 90, below 180. Up and to the left gives 315 and not -45, as the angle is kept from
    // 0 up to but not including 360.
    const Case cases[] = {
        {{150, 100}, 90.0f}, {{100, 150}, 180.0f}, {{50, 100}, 270.0f}, {{150, 50}, 45.0f}, {{55, 55}, 315.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ResetDocument();
        AddSwatch(100.0f, 100.0f, true);
        Paint();
        const std::vector<uint8_t> before = DocumentBytes(true);
        Drag(POINT{100, 55}, c.to);
        EXPECT_NEAR(RecordAt(0).angle, c.angle, 1e-3f);
        EXPECT_GE(RecordAt(0).angle, 0.0f);
        EXPECT_LT(RecordAt(0).angle, 360.0f);
        EXPECT_EQ(sideBar->received.back(), SelectionChangedTo(SelectionKind::Image));
        ExpectUndoRestores(before);
    }
}

TEST_F(CanvasMouseTest, RotateOfAMultiSelectionTurnsTheCentresAboutTheSelection)
{
    AddSwatch(100.0f, 100.0f, true);
    AddSwatch(300.0f, 200.0f, true);
    Paint();
    ASSERT_EQ(view->multiSelection, 1);
    // The selection spans x 50..350 and y 75..225: centre (200, 150), rotate
    // handle (200, 55).
    Hover(POINT{200, 55});
    EXPECT_EQ(view->GetGestureCursor(), CanvasCursor::Rotate);
    const std::vector<uint8_t> before = DocumentBytes(true);
    Drag(POINT{200, 55}, POINT{300, 150});
    EXPECT_NEAR(view->multiAngle, 90.0f, 1e-3f);
    // A quarter turn clockwise takes an offset (x, y) from the centre to (-y, x). Object 0 goes
    // from (-100, -50) to (50, -100), which is (250, 50); object 1 goes from (100, 50) to (-50,
    // 100), which is (150, 250).
    const float expected[2][2] = {{250.0f, 50.0f}, {150.0f, 250.0f}};
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(RecordAt(i).centerX, expected[i][0], 1e-3f);
        EXPECT_NEAR(RecordAt(i).centerY, expected[i][1], 1e-3f);
        EXPECT_NEAR(RecordAt(i).angle, 90.0f, 1e-3f);
    }
    EXPECT_EQ(sideBar->received.back(), SelectionChangedTo(SelectionKind::MultiSelection));
    ExpectUndoRestores(before);
    // The group's angle is not part of an object record, so the undo has to put it back
    // separately.
    EXPECT_EQ(view->multiAngle, 0.0f);
}

TEST_F(CanvasMouseTest, MultiSelectionMovesAndResizesAsOne)
{
    AddSwatch(100.0f, 100.0f, true);
    AddSwatch(300.0f, 200.0f, true);
    Paint();
    // Inside the selection's frame, between the objects.
    Drag(POINT{200, 150}, POINT{210, 160});
    EXPECT_EQ(RecordAt(0).centerX, 110.0f);
    EXPECT_EQ(RecordAt(1).centerY, 210.0f);
    EXPECT_TRUE(IsSelected(0) && IsSelected(1));
    // Drops the step of the move, since ExpectUndoRestores expects the resize to be the one step
    // on the stack.
    view->undo.Clear();

    // The bottom-right corner (360, 235) pulled out by half: the top-left (60, 85) stays.
    const std::vector<uint8_t> before = DocumentBytes(true);
    Hover(POINT{360, 235});
    EXPECT_EQ(view->GetGestureCursor(), CanvasCursors::ResizeCursor(4));
    Drag(POINT{360, 235}, POINT{510, 310});
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(RecordAt(i).scaleX, 1.5f);
        EXPECT_FLOAT_EQ(RecordAt(i).scaleY, 1.5f);
    }
    // The group grows from 300 x 150 to 450 x 225. Centres scale away from the fixed corner: 50
    // from the left becomes 75, giving x 135, and 125 from the top becomes 187.5, giving y 272.5.
    EXPECT_NEAR(RecordAt(0).centerX, 60.0f + 50.0f * 1.5f, 1e-3f);
    EXPECT_NEAR(RecordAt(1).centerY, 85.0f + 125.0f * 1.5f, 1e-3f);
    EXPECT_NEAR(view->multiFrame.corners[0].x, 60.0f, 1e-3f);
    EXPECT_NEAR(view->multiFrame.corners[0].y, 85.0f, 1e-3f);
    ExpectUndoRestores(before);
}

TEST_F(CanvasMouseTest, PerspectiveCornerFollowsTheMouse)
{
    AddProjectiveText();
    Paint();
    ASSERT_EQ(view->frames.GetCount(), 1);
    ASSERT_EQ(view->frames[0].hasPerspective, 1);
    // Copied by value, because the frame is laid out again after the drag and the old position is
    // needed for the comparison.
    const Vector2 corner = view->frames[0].perspectivePoints[1];
    const POINT from{RoundToInt(corner.x), RoundToInt(corner.y)};
    Hover(from);
    ASSERT_EQ(view->GetGestureCursor(), CanvasCursor::Perspective);

    const std::vector<uint8_t> before = DocumentBytes(true);
    Drag(from, POINT{from.x + 12, from.y - 8});
    const auto* text = static_cast<const TextObject*>(view->objects.GetAt(0));
    // Corner 1 started at (100, 0), and the drag of (12, -8) is added to its own two parameters, 1
    // and 5.
    EXPECT_NEAR(text->GetTextRecord().GetParam(1), 112.0f, 1e-3f);
    EXPECT_NEAR(text->GetTextRecord().GetParam(5), -8.0f, 1e-3f);
    const Vector2 moved = view->frames[0].perspectivePoints[1];
    EXPECT_NEAR(moved.x, corner.x + 12.0f, 1.0f);
    EXPECT_NEAR(moved.y, corner.y - 8.0f, 1.0f);
    EXPECT_TRUE(shown.empty());
    ExpectUndoRestores(before);
}

TEST_F(CanvasMouseTest, RightPressSelectsForTheContextMenu)
{
    AddSwatch(100.0f, 100.0f);
    AddSwatch(300.0f, 200.0f, true);
    Paint();
    Hover(POINT{70, 100});
    // The press alone does the work; no release is sent. It replaces the selection instead of
    // adding to it, and on empty canvas it clears it.
    Send(WM_RBUTTONDOWN, MK_RBUTTON, POINT{70, 100});
    EXPECT_TRUE(IsSelected(0));
    EXPECT_FALSE(IsSelected(1));
    EXPECT_EQ(sideBar->received.back(), SelectionChangedTo(SelectionKind::Image));

    Paint();
    Hover(POINT{200, 260});
    Send(WM_RBUTTONDOWN, MK_RBUTTON, POINT{200, 260});
    EXPECT_FALSE(IsSelected(0));
    EXPECT_EQ(sideBar->received.back(), SelectionChangedTo(SelectionKind::Canvas));
    EXPECT_EQ(view->undo.GetCount(), 0);
}

TEST_F(CanvasMouseTest, ReleaseWithoutPressChangesNothing)
{
    AddSwatch(100.0f, 100.0f, true);
    Paint();
    Hover(POINT{70, 100});
    // The release is away from where the mouse rested, so a gesture wrongly taken as running would
    // show as a moved object or a new selection.
    Send(WM_LBUTTONUP, 0, POINT{120, 140});
    EXPECT_EQ(RecordAt(0).centerX, 100.0f);
    EXPECT_TRUE(sideBar->received.empty());
    EXPECT_EQ(view->undo.GetCount(), 0);
}

TEST_F(CanvasMouseTest, GestureCutShortByAnotherWindowChangesNothing)
{
    AddSwatch(100.0f, 100.0f, true);
    Paint();
    Hover(POINT{70, 100});
    Send(WM_LBUTTONDOWN, MK_LBUTTON, POINT{70, 100});
    // Past the drag delay, so the move is under way when the capture goes. Windows sends
    // WM_CAPTURECHANGED to a window that loses the mouse; the canvas then drops the gesture, and
    // the later move and release find nothing to finish.
    fakeNow += 200;
    Send(WM_MOUSEMOVE, MK_LBUTTON, POINT{120, 130});
    SendMessageA(view->hwnd, WM_CAPTURECHANGED, 0, 0);
    EXPECT_EQ(view->GetGestureCursor(), CanvasCursor::Arrow);
    Send(WM_MOUSEMOVE, 0, POINT{150, 150});
    Send(WM_LBUTTONUP, 0, POINT{150, 150});
    EXPECT_EQ(RecordAt(0).centerX, 100.0f);
    EXPECT_EQ(RecordAt(0).centerY, 100.0f);
    EXPECT_EQ(view->undo.GetCount(), 0);

    // A band cut short still tells the side bar that the press cleared the selection.
    sideBar->received.clear();
    Paint();
    Hover(POINT{200, 260});
    Send(WM_LBUTTONDOWN, MK_LBUTTON, POINT{200, 260});
    // The band encloses the swatch and would select it on release. Cut short it selects nothing,
    // but the press has already cleared the selection, and that one change is announced.
    Send(WM_MOUSEMOVE, MK_LBUTTON, POINT{20, 20});
    SendMessageA(view->hwnd, WM_CAPTURECHANGED, 0, 0);
    EXPECT_FALSE(IsSelected(0));
    EXPECT_EQ(sideBar->received, (std::vector<Announcement>{SelectionChangedTo(SelectionKind::Canvas)}));
}

} // namespace
