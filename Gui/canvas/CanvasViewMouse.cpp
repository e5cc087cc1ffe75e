#include "CanvasView.h"

#include <windowsx.h>

#include "ShellRefresh.h"

LRESULT CanvasView::OnMouseHover(WindowMessage* msg)
{
    mousePoint = POINT{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
    RefreshInfoText();
    return 0;
}

LRESULT CanvasView::OnLButtonDown(WindowMessage* msg)
{
    mousePoint = POINT{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
    SetFocus(hwnd);
    return 0;
}

LRESULT CanvasView::OnLButtonUp(WindowMessage*)
{
    return 0;
}

LRESULT CanvasView::OnRButtonDown(WindowMessage* msg)
{
    mousePoint = POINT{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
    return 0;
}

bool CanvasView::IsResizeCursor() const
{
    return false;
}
