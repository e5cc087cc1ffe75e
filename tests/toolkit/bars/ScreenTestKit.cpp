#include "ScreenTestKit.h"

#include "DisplayDC.h"
#include "GdiUtilities.h"
#include "UIWnd.h"

COLORREF DisplayPixel(int x, int y)
{
    GdiFlush();
    DisplayDC display;
    return GetPixel(display.Get(), x, y);
}

void PaintDisplay(const RECT& rect, COLORREF color)
{
    DisplayDC display;
    FillSolidRect(display.Get(), &rect, color);
}

POINT OnScreen(UIWnd& window, int x, int y)
{
    POINT point{x, y};
    ClientToScreen(window.hwnd, &point);
    return point;
}

void MoveCursorTo(UIWnd& window, int x, int y)
{
    const POINT screen = OnScreen(window, x, y);
    SetCursorPos(screen.x, screen.y);
    SendMessageA(window.hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

POINT CenterOf(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
