#pragma once
#include "UIWnd.h"

#include <functional>
#include <vector>

// A shown top-level window that hosts the controls under test: it paints
// itself one colour, so that transparent controls show it, and keeps every
// notification (WM_COMMAND) its children send it.
class ControlHost : public UIWnd
{
public:
    struct Notification
    {
        int id;
        int code;
        LPARAM value;
        bool operator==(const Notification& other) const
        {
            return id == other.id && code == other.code && value == other.value;
        }
    };

    // At (x, y) on the screen, width x height.
    ControlHost(int x, int y, int width, int height);
    ~ControlHost() override;

    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;

    COLORREF color = RGB(0, 0, 255);
    std::vector<Notification> notifications;
};

// Rectangles compare by their edges in the controls' tests.
inline bool operator==(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != 0;
}

// A mouse message to a window, at a point of its client area.
void SendMouse(UIWnd& window, UINT message, int x, int y, WPARAM keys = 0);
// A click (press and release) at a point.
void Click(UIWnd& window, int x, int y);
// Puts the mouse cursor over a point of the window's client area: timer
// ticks read where the cursor is.
void PlaceCursor(UIWnd& window, int x, int y);
// Creates the control's window as a child of the parent (style -1 when
// asked) at a rectangle of the parent's client area; 1 when it exists.
int CreateChild(UIWnd& control, UIWnd& parent, const RECT& rect, int style = WS_CHILD | WS_VISIBLE);
// A timer tick, as the system would send it.
void Tick(UIWnd& window, UINT_PTR timer);

// The pixel the screen shows at a point of the window's client area once
// every pending paint has been done.
COLORREF ScreenPixel(UIWnd& window, int x, int y);
// How many pixels of a client rectangle show the colour on the screen.
int CountScreenPixels(UIWnd& window, const RECT& area, COLORREF color);
// The pixels of a client rectangle on the screen, row by row.
std::vector<COLORREF> ScreenPixels(UIWnd& window, const RECT& area);

// A hidden window that runs a check when its WM_APP arrives. Posted before
// the input that ends a popup, the check runs inside the popup's loop while
// the popup is shown.
class CheckPoint : public UIWnd
{
public:
    CheckPoint();
    ~CheckPoint() override;
    LRESULT WindowProc(WindowMessage* msg) override;
    void PostCheck(std::function<void()> run);

private:
    std::function<void()> check;
};

// Runs an action that runs a popup's loop; a loop still running after three
// seconds is ended, so that a fault fails the test instead of hanging it.
void RunGuarded(const std::function<void()>& action);
