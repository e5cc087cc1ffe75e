#pragma once
#include "UIWnd.h"

// The common base of the toolkit's skinned controls (buttons, sliders, list
// boxes, scale bars, side bars, tool bars, ...). It sits between UIWnd and
// the control and adds no virtual operation, so every control keeps UIWnd's
// operations in their order and adds its own after them. What it adds are the
// few things every control does the same way:
//
//  - NotifyParent / PostNotifyToParent: the CommandNotification convention,
//    a WM_COMMAND to the parent window with MAKEWPARAM(controlId, code) and
//    the control's value in lParam.
//  - RepaintOverSnapshot: a transparent control repaints a change of its own
//    look at once over the parent's pixels it saved at the last erase; a new
//    snapshot would hold the control itself.
//  - MessagePoint, CursorPoint, IsPointInClient, IsCursorInWindow: mouse
//    positions read signed from the message (a captured mouse left or above
//    the window gives negative coordinates), and the cursor for timer ticks,
//    whose messages carry no position.
//
// The stateful pieces are small helpers the control holds as members:
//  - WindowTimer (WindowTimer.h): a timer under a fixed id (ControlTimer),
//    started, restarted and killed with the object; hover ends are found by
//    a timer that tests the cursor, never by mouse-leave messages.
//  - MouseCapture (MouseCapture.h): the capture held from a press to its
//    release; giving it back never ends another window's capture.
//  - DrawControlText (ControlText.h): a control's text in its font and colour.
class UIControl : public UIWnd
{
public:
    // Sends the parent window the control's WM_COMMAND and answers the
    // parent's result; 0 without a parent.
    LRESULT NotifyParent(int code, LPARAM value);
    // The same, posted: the parent sees it after the control has gone on.
    BOOL PostNotifyToParent(int code, LPARAM value);

    // Repaints at once, reusing the saved parent background when the control
    // is transparent.
    void RepaintOverSnapshot();

    // The mouse position of a mouse message, in client coordinates, signed.
    static POINT MessagePoint(const WindowMessage* msg);
    // The cursor's position now, on the screen and in client coordinates.
    static POINT CursorOnScreen();
    POINT CursorPoint();
    bool IsPointInClient(POINT point);
    // Whether the cursor lies inside the window's rectangle now.
    bool IsCursorInWindow();
};

// Moves a window to a rectangle of its parent's client area and repaints it.
void MoveWindowToRect(UIWnd& window, const RECT& rect);
