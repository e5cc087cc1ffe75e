/*
 * Tests the small helpers that controls are built on: mouse capture, signed mouse positions and
 * window timers. A bare UIControl window takes the place of a real control, and messages are built
 * by hand and passed straight to the helpers, so no message loop has to run.
 */
#include "MessagePump.h"
#include "MouseCapture.h"
#include "UIControl.h"
#include "WindowTimer.h"

#include <gtest/gtest.h>

namespace {

class Window : public UIControl
{
public:
    // Without a parent the window is a popup, since Windows does not create a WS_CHILD window that
    // has none.
    explicit Window(UIWnd* parent = nullptr) { Create(parent, nullptr, parent ? WS_CHILD : WS_POPUP); }
    ~Window() override { Destroy(); }
};

TEST(ControlKit, GivingBackACaptureNeverEndsAnotherWindowsCapture)
{
    Window first, second;
    MouseCapture capture(first);
    capture.Take();
    EXPECT_EQ(first.hwnd, GetCapture());
    EXPECT_TRUE(capture.IsActive());
    // Another window starts a drag of its own meanwhile.
    SetCapture(second.hwnd);
    capture.Release();
    EXPECT_FALSE(capture.IsActive());
    EXPECT_EQ(second.hwnd, GetCapture());
    ReleaseCapture();
}

TEST(ControlKit, MousePositionsAreReadSigned)
{
    // MAKELPARAM keeps 16 bits of each coordinate: -5 travels as 0xFFFB, which reads as 65531
    // unless the word is taken as signed.
    const WindowMessage msg{nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(-5, -20)};
    const POINT point = UIControl::MessagePoint(&msg);
    EXPECT_EQ(-5, point.x);
    EXPECT_EQ(-20, point.y);
}

TEST(ControlKit, ATimerRunsOnlyOnItsWindowAndStopsWithItsObject)
{
    Window window;
    {
        WindowTimer timer(window, 77);
        timer.Start(10000);
        EXPECT_TRUE(timer.IsRunning());
        const WindowMessage tick{window.hwnd, WM_TIMER, 77, 0};
        const WindowMessage other{window.hwnd, WM_TIMER, 78, 0};
        EXPECT_TRUE(timer.IsTick(&tick));
        EXPECT_FALSE(timer.IsTick(&other));
    }
    // Killed with its object: the window's timer 77 no longer exists.
    EXPECT_FALSE(KillTimer(window.hwnd, 77));

    // With its window destroyed, Start has nothing to set a timer on and must leave the object not
    // running.
    Window unmade(nullptr);
    unmade.Destroy();
    WindowTimer orphan(unmade, 5);
    orphan.Start(100);
    EXPECT_FALSE(orphan.IsRunning());
}

} // namespace
