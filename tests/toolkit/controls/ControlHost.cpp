/*
 * Gives the control tests a real window to work in, input to drive it and screen pixels to judge
 * it by. Mouse messages and timer ticks are sent straight to the window procedure, so their
 * handling is done when the helper returns; posted messages wait for PumpPendingMessages or a
 * popup's own loop. CheckPoint and RunGuarded serve such loops: one runs a check inside the loop,
 * the other ends a loop that does not finish.
 */
#include "ControlHost.h"

#include "ClientDC.h"
#include "DrawContext.h"
#include "MessagePump.h"
#include "Popups.h"

#include <algorithm>

ControlHost::ControlHost(int x, int y, int width, int height)
{
    Create(nullptr, "ControlHost", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    // Topmost keeps ordinary windows from covering the pixels the tests read from the screen.
    SetWindowPos(hwnd, HWND_TOPMOST, x, y, width, height, SWP_SHOWWINDOW);
    PumpPendingMessages();
}

ControlHost::~ControlHost()
{
    Destroy();
    PumpPendingMessages();
}

LRESULT ControlHost::OnCommand(WindowMessage* msg)
{
    notifications.push_back(Notification{CommandNotification::ControlId(msg->wParam),
                                         CommandNotification::Code(msg->wParam), msg->lParam});
    return 0;
}

void ControlHost::OnPaint(DrawContext* context)
{
    RECT client;
    GetClientRect(&client);
    context->FillRect(&client, color);
}

void SendMouse(UIWnd& window, UINT message, int x, int y, WPARAM keys)
{
    SendMessageA(window.hwnd, message, keys, MAKELPARAM(x, y));
}

void Click(UIWnd& window, int x, int y)
{
    SendMouse(window, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    SendMouse(window, WM_LBUTTONUP, x, y);
}

void PlaceCursor(UIWnd& window, int x, int y)
{
    POINT point{x, y};
    ClientToScreen(window.hwnd, &point);
    SetCursorPos(point.x, point.y);
}

int CreateChild(UIWnd& control, UIWnd& parent, const RECT& rect, int style)
{
    if (!control.Create(&parent, nullptr, style))
        return 0;
    control.Move(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 1);
    PumpPendingMessages();
    return 1;
}

void Tick(UIWnd& window, UINT_PTR timer)
{
    SendMessageA(window.hwnd, WM_TIMER, timer, 0);
}

COLORREF ScreenPixel(UIWnd& window, int x, int y)
{
    // Without RDW_INVALIDATE this paints only what is already invalid, so a control that did not
    // ask for a repaint shows its old pixels.
    RedrawWindow(window.hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ClientDC dc(window.hwnd);
    return GetPixel(dc.Get(), x, y);
}

std::vector<COLORREF> ScreenPixels(UIWnd& window, const RECT& area)
{
    RedrawWindow(window.hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ClientDC dc(window.hwnd);
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(GetPixel(dc.Get(), x, y));
    return pixels;
}

int CountScreenPixels(UIWnd& window, const RECT& area, COLORREF color)
{
    const std::vector<COLORREF> pixels = ScreenPixels(window, area);
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), color));
}

CheckPoint::CheckPoint()
{
    Create(nullptr, nullptr, WS_POPUP);
}

CheckPoint::~CheckPoint()
{
    Destroy();
}

LRESULT CheckPoint::WindowProc(WindowMessage* msg)
{
    if (msg->message == WM_APP && check) {
        // Moved out before it runs, so that the check can post another one, and a WM_APP arriving
        // meanwhile does not run it twice.
        const std::function<void()> run = std::move(check);
        check = nullptr;
        run();
        return 0;
    }
    return UIWnd::WindowProc(msg);
}

void CheckPoint::PostCheck(std::function<void()> run)
{
    // There is one slot: a check posted before the last one has run replaces it.
    check = std::move(run);
    PostMessageA(hwnd, WM_APP, 0, 0);
}

namespace {

void CALLBACK EndStuckPopup(HWND, UINT, UINT_PTR, DWORD)
{
    EndPopup();
}

} // namespace

void RunGuarded(const std::function<void()>& action)
{
    // The timer has no window, so EndStuckPopup is called when a loop dispatches its WM_TIMER; it
    // works as long as the popup's loop still pumps messages.
    const UINT_PTR fallback = SetTimer(nullptr, 0, 3000, EndStuckPopup);
    action();
    KillTimer(nullptr, fallback);
}
