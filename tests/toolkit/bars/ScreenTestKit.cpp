/*
 * Reads and paints the display directly and aims mouse input at a window, so tests can compare
 * what is really on the screen.
 */
#include "ScreenTestKit.h"

#include "ControlHost.h"
#include "DisplayDC.h"
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "UIWnd.h"

COLORREF DisplayPixel(int x, int y)
{
    // Finishes this thread's batched GDI drawing, so the pixel read includes it.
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
    // The cursor goes first, so a handler that reads it agrees with the message's point.
    PlaceCursor(window, x, y);
    SendMouse(window, WM_MOUSEMOVE, x, y);
}

POINT CenterOf(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::vector<DWORD> ScreenBits(const RECT& area)
{
    GdiFlush();
    GdiBitmap bitmap(CaptureScreenRect(&area));
    // Four bytes are kept per pixel; the values stay zero if the capture fails.
    std::vector<DWORD> bits(static_cast<std::size_t>((area.right - area.left) * (area.bottom - area.top)));
    if (bitmap)
        GetBitmapBits(bitmap.Get(), static_cast<LONG>(bits.size() * 4), bits.data());
    return bits;
}
