/*
 * Carries a control's value to its parent window and works out where the mouse is, from a message
 * or from the live cursor. Sent and posted notifications pack the id and code alike, and the
 * cursor helpers build on one screen query, so a timer tick can be tested like a mouse message.
 */
#include "UIControl.h"

#include <windowsx.h>

LRESULT UIControl::NotifyParent(int code, LPARAM value)
{
    const HWND parent = GetParentHandle();
    if (!parent)
        return 0;
    return SendToHandle(parent, WM_COMMAND, CommandNotification::MakeWParam(controlId, code), value);
}

BOOL UIControl::PostNotifyToParent(int code, LPARAM value)
{
    const HWND parent = GetParentHandle();
    if (!parent)
        return FALSE;
    return PostToHandle(parent, WM_COMMAND, CommandNotification::MakeWParam(controlId, code), value);
}

void UIControl::RepaintOverSnapshot()
{
    if (!recaptureOnErase) {
        Refresh();
        return;
    }
    // The flag is off just while this repaint runs, so its erase takes no new snapshot; it goes
    // back to 1 for erases that come later.
    recaptureOnErase = 0;
    Invalidate(nullptr, 1);
    Update();
    recaptureOnErase = 1;
}

POINT UIControl::MessagePoint(const WindowMessage* msg)
{
    return POINT{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
}

POINT UIControl::CursorOnScreen()
{
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    return cursor;
}

POINT UIControl::CursorPoint()
{
    POINT cursor = CursorOnScreen();
    ::ScreenToClient(hwnd, &cursor);
    return cursor;
}

bool UIControl::IsPointInClient(POINT point)
{
    RECT client;
    GetClientRect(&client);
    return PtInRect(&client, point) != 0;
}

bool UIControl::IsCursorInWindow()
{
    RECT window;
    return GetWindowRect(&window) && PtInRect(&window, CursorOnScreen());
}

void MoveWindowToRect(UIWnd& window, const RECT& rect)
{
    window.Move(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 1);
}
