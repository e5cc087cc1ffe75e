/*
 * Drives a real application window through its messages and compares the outcome with window
 * rectangles, the message queue and the settings file. The press handlers run a loop of their own
 * inside SendMessage, so a test places the cursor and fills waitSteps first; PlayWaitStep then
 * plays one step each time that loop waits. When SendMessage returns the press is over, and what
 * it posted is read with TakePosted or TakeQuit. The fixture gives each test fresh steps, its own
 * settings folder and the old cursor position back at the end.
 */
#include "MessagePump.h"
#include "ProgramFolderOverride.h"
#include "ScopedPlatformHooks.h"
#include "TempFolder.h"
#include "UIWindowApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(UIWindowApp, TheLastConstructedObjectIsTheApplicationWindowUntilItGoes)
{
    EXPECT_EQ(nullptr, GetAppWindow());
    EXPECT_EQ(nullptr, GetAppName());
    {
        UIWindowApp first;
        EXPECT_STREQ("App", GetAppName());
        {
            UIWindowApp second("Vantorel");
            EXPECT_EQ(&second, GetAppWindow());
            EXPECT_STREQ("Vantorel", GetAppName());
        }
        // The pointer is cleared when its object goes, not handed back to first, which is still
        // alive here.
        EXPECT_EQ(nullptr, GetAppWindow());
    }
    EXPECT_EQ(nullptr, GetAppWindow());
}

// Takes the WM_QUIT a message loop would end on; its code, or -1 when none waits.
int TakeQuit()
{
    MSG message;
    // PeekMessageA returns at once where GetMessageA would block. The window filter is null
    // because WM_QUIT belongs to the thread and to no window. A quit with code -1 would look the
    // same as none.
    if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        return -1;
    return static_cast<int>(message.wParam);
}

// Wine hands out a waiting WM_QUIT whatever the filter asks for: such a one
// is posted again.
bool TakePosted(HWND window, UINT wanted, WPARAM* wParam = nullptr)
{
    MSG message;
    if (!PeekMessageA(&message, window, wanted, wanted, PM_REMOVE))
        return false;
    if (message.message == WM_QUIT) {
        // Reposting keeps the exit code, so a later TakeQuit still finds it.
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (wParam)
        *wParam = message.wParam;
    return true;
}

POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

std::vector<LONG> AsList(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// What the loops do when their queue is empty, played by the test: each wait
// runs the next step (which moves the cursor or posts what a person's hand
// would); a loop still waiting after the steps gets a release.
std::vector<std::function<void()>> waitSteps;
size_t waitCalls = 0;

BOOL PlayWaitStep()
{
    // Counted before the step runs, and also for waits beyond the last step, so tests can tell
    // from waitCalls whether a loop ran at all. With two steps, calls 0 and 1 play them and call 2
    // onwards posts the release, which keeps a loop from waiting forever.
    const size_t step = waitCalls++;
    if (step < waitSteps.size())
        waitSteps[step]();
    else
        PostMessageA(GetAppWindowHandle(), WM_LBUTTONUP, 0, 0);
    // A nonzero result is what WaitMessage gives on success.
    return TRUE;
}

// An application window named "Vantorel" whose settings file lives in a
// folder of the test's own.
class AppWindowTest : public testing::Test
{
protected:
    // The steps and the count are globals and would otherwise carry over from the test before.
    AppWindowTest()
    {
        waitSteps.clear();
        waitCalls = 0;
        PlatformHooks::waitMessage = PlayWaitStep;
        GetCursorPos(&savedCursor);
    }
    ~AppWindowTest() override
    {
        // Runs before the members are destroyed, so the settings are still written into the test's
        // folder. A test may already have closed the window, hence the ignored result. Taking the
        // quit here keeps it out of the next test's queue.
        Close(window);
        SetCursorPos(savedCursor.x, savedCursor.y);
    }

    // Creates the window where the settings place it and shows it.
    bool Open(UIWindowApp& app)
    {
        if (!app.Create(nullptr, "Vantorel", -1))
            return false;
        ShowWindow(app.hwnd, SW_SHOWNORMAL);
        PumpPendingMessages();
        return true;
    }
    // Destroys the window as closing it does, and takes the quit it posts.
    int Close(UIWindowApp& app)
    {
        // A result of -1 stands both for a window that could not be destroyed and for one that
        // posted no quit.
        if (!app.Destroy())
            return -1;
        PumpPendingMessages();
        return TakeQuit();
    }
    // Reads the file directly instead of asking the window. A missing key gives -999, which none
    // of the expected values can be mistaken for.
    int SettingsInt(const char* key) const
    {
        return static_cast<int>(
            GetPrivateProfileIntA("Settings", key, -999, folder.PathOf("Vantorel.ini").c_str()));
    }
    RECT WindowRect() const
    {
        RECT rect{};
        GetWindowRect(window.hwnd, &rect);
        return rect;
    }
    void PlaceCursor(POINT at) { SetCursorPos(at.x, at.y); }

    // The order of these members matters: programFolder takes its path from folder, and the window
    // goes first at the end, while the folder and its override still exist.
    ScopedPlatformHooks hooks;
    TempFolder folder;
    ProgramFolderOverride programFolder{folder.Path()};
    UIWindowApp window{"Vantorel"};
    POINT savedCursor{};
};

// Three window objects of the same name run one after the other on one settings file, as three
// starts of a program would.
TEST_F(AppWindowTest, ReopensWhereItWasClosedAndMaximizedWhenItWasClosedSo)
{
    ASSERT_TRUE(Open(window));
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_EQ(CentreOf(desktop).x, CentreOf(WindowRect()).x) << "without settings it starts centred";
    EXPECT_EQ(0, window.showMaximized);

    // Position plus size gives the saved edges: 120 + 760 = 880 and 80 + 660 = 740.
    MoveWindow(window.hwnd, 120, 80, 760, 660, TRUE);
    EXPECT_EQ(0, Close(window)) << "destroying the window ends the message loop";
    EXPECT_EQ(0, SettingsInt("maximized"));
    EXPECT_EQ((std::vector<int>{120, 80, 880, 740}), (std::vector<int>{SettingsInt("wndX1"), SettingsInt("wndY1"),
                                                                          SettingsInt("wndX2"), SettingsInt("wndY2")}));

    UIWindowApp again("Vantorel");
    ASSERT_TRUE(Open(again));
    RECT reopened;
    GetWindowRect(again.hwnd, &reopened);
    EXPECT_EQ((std::vector<LONG>{120, 80, 880, 740}), AsList(reopened));
    ShowWindow(again.hwnd, SW_MAXIMIZE);
    EXPECT_EQ(0, Close(again));
    EXPECT_EQ(1, SettingsInt("maximized"));
    // The screen rectangle of the maximized window would give another right edge; 880 is the one
    // it returns to.
    EXPECT_EQ(880, SettingsInt("wndX2")) << "a maximized window keeps the restored rectangle saved";

    UIWindowApp third("Vantorel");
    // Create is called without Open's ShowWindow: the window is not yet maximized, so
    // GetWindowRect still gives the restored rectangle while showMaximized already holds the saved
    // 1.
    ASSERT_TRUE(third.Create(nullptr, "Vantorel", -1));
    EXPECT_EQ(1, third.showMaximized);
    RECT restored;
    GetWindowRect(third.hwnd, &restored);
    EXPECT_EQ((std::vector<LONG>{120, 80, 880, 740}), AsList(restored));
    EXPECT_EQ(0, Close(third));
}

TEST_F(AppWindowTest, ASavedRectangleOffTheDesktopOrWithoutSizeOpensCentred)
{
    // The settings must be in the file before Open, which places the window from them. The width
    // is 400 - 400 = 0 although the height is 900 - 300 = 600; one empty side is enough to drop
    // the whole rectangle.
    const std::string ini = folder.PathOf("Vantorel.ini");
    WritePrivateProfileStringA("Settings", "wndX1", "400", ini.c_str());
    WritePrivateProfileStringA("Settings", "wndY1", "300", ini.c_str());
    WritePrivateProfileStringA("Settings", "wndX2", "400", ini.c_str());
    WritePrivateProfileStringA("Settings", "wndY2", "900", ini.c_str());
    ASSERT_TRUE(Open(window));
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    const RECT placed = WindowRect();
    EXPECT_EQ(CentreOf(desktop).x, CentreOf(placed).x);
    // A width above 700 shows that the size is replaced too, not just the position.
    EXPECT_GT(placed.right - placed.left, 700);
}

TEST_F(AppWindowTest, ItsShapeCutsTheTopCornersAtEverySize)
{
    ASSERT_TRUE(Open(window));
    // The second size grows the window and the third shrinks it, so a shape left over from the
    // size before would fail at the edges.
    for (const SIZE size : {SIZE{800, 700}, SIZE{900, 720}, SIZE{820, 680}}) {
        MoveWindow(window.hwnd, 50, 40, size.cx, size.cy, TRUE);
        // GetWindowRgn copies into a region that must already exist, so an empty one is made
        // first. The copy belongs to the test and is deleted after each size.
        HRGN shape = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, GetWindowRgn(window.hwnd, shape)) << "the system still holds the shape";
        const int w = size.cx;
        const int h = size.cy;
        // The right corner mirrors the left one: column x becomes w - 1 - x, so 5 becomes w - 6
        // and stays inside. The bottom corners are square. The last point, at x = w, lies one past
        // the last column and checks that the shape is no wider than the window.
        const struct {
            POINT point;
            bool inside;
        } points[] = {{{0, 0}, false},     {{3, 0}, false},    {{1, 1}, false},        {{5, 0}, true},
                      {{0, 5}, true},      {{w - 1, 0}, false}, {{w - 2, 1}, false},   {{w - 6, 0}, true},
                      {{w - 1, 5}, true},  {{0, h - 1}, true},  {{w - 1, h - 1}, true}, {{w, h / 2}, false}};
        for (const auto& p : points)
            EXPECT_EQ(p.inside, PtInRegion(shape, p.point.x, p.point.y) != FALSE)
                << w << "x" << h << " at " << p.point.x << "," << p.point.y;
        DeleteObject(shape);
    }
}

TEST_F(AppWindowTest, TheFrameHasNoSizingBordersAndNoSystemMenuKeys)
{
    ASSERT_TRUE(Open(window));
    const RECT rect = WindowRect();
    // WM_NCHITTEST takes screen coordinates. One pixel inside the edge is where a sizing frame
    // would answer HTLEFT or HTBOTTOM.
    const LRESULT leftBorder = SendMessageA(window.hwnd, WM_NCHITTEST, 0, MAKELPARAM(rect.left + 1, (rect.top + rect.bottom) / 2));
    const LRESULT bottomBorder = SendMessageA(window.hwnd, WM_NCHITTEST, 0, MAKELPARAM((rect.left + rect.right) / 2, rect.bottom - 1));
    EXPECT_EQ(HTNOWHERE, leftBorder);
    EXPECT_EQ(HTNOWHERE, bottomBorder);
    const RECT caption = window.GetCaptionRect();
    // The caption rectangle is relative to the window, so the window's corner is added to reach
    // the screen.
    EXPECT_EQ(HTCAPTION, SendMessageA(window.hwnd, WM_NCHITTEST, 0,
                                      MAKELPARAM(rect.left + caption.left + 40, rect.top + CentreOf(caption).y)));
}

TEST_F(AppWindowTest, ACaptionButtonActsOnlyWhenReleasedOnIt)
{
    ASSERT_TRUE(Open(window));
    const RECT close = window.GetCaptionButtonHitRect(CaptionButton::Close);
    const RECT minimize = window.GetCaptionButtonHitRect(CaptionButton::Minimize);

    // Pressed on close, dragged off and released: nothing happens.
    PlaceCursor(CentreOf(close));
    // The first wait moves the cursor off the button, the second releases it there.
    waitSteps = {[&] { PlaceCursor(CentreOf(minimize)); },
                 [&] { PostMessageA(window.hwnd, WM_LBUTTONUP, 0, 0); }};
    EXPECT_EQ(0, SendMessageA(window.hwnd, WM_NCLBUTTONDOWN, HTCLOSE, 0));
    EXPECT_GE(waitCalls, 2u) << "the loop waits for messages";
    // TakePosted removes a message without dispatching it. That is why the window survives the
    // WM_CLOSE taken further down and is not minimized by the WM_SYSCOMMAND.
    EXPECT_FALSE(TakePosted(window.hwnd, WM_CLOSE));
    EXPECT_EQ(0, window.closeState) << "the button looks normal again";
    EXPECT_EQ(CaptionButton::None, window.trackedButton);
    EXPECT_EQ(nullptr, GetCapture());

    // Released on it: the window is asked to close.
    waitCalls = 0;
    // Without steps the first wait posts the release, with the cursor still on the button.
    waitSteps.clear();
    PlaceCursor(CentreOf(close));
    SendMessageA(window.hwnd, WM_NCLBUTTONDOWN, HTCLOSE, 0);
    EXPECT_TRUE(TakePosted(window.hwnd, WM_CLOSE));

    PlaceCursor(CentreOf(minimize));
    SendMessageA(window.hwnd, WM_NCLBUTTONDOWN, HTMINBUTTON, 0);
    WPARAM command = 0;
    ASSERT_TRUE(TakePosted(window.hwnd, WM_SYSCOMMAND, &command));
    EXPECT_EQ(static_cast<WPARAM>(SC_MINIMIZE), command);
}

TEST_F(AppWindowTest, TheMaximizeButtonAndADoubleClickOnTheCaptionToggleMaximized)
{
    ASSERT_TRUE(Open(window));
    PlaceCursor(CentreOf(window.GetCaptionButtonHitRect(CaptionButton::Maximize)));
    // No messages are pumped before IsZoomed is asked: the window has to change state within the
    // SendMessage call itself.
    SendMessageA(window.hwnd, WM_NCLBUTTONDOWN, HTMAXBUTTON, 0);
    EXPECT_TRUE(IsZoomed(window.hwnd));
    SendMessageA(window.hwnd, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    EXPECT_FALSE(IsZoomed(window.hwnd));
    SendMessageA(window.hwnd, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    EXPECT_TRUE(IsZoomed(window.hwnd));
}

TEST_F(AppWindowTest, AQuitDuringAPressEndsTheLoopLeavesTheWindowAndReachesTheOuterLoop)
{
    ASSERT_TRUE(Open(window));
    PlaceCursor(CentreOf(window.GetCaptionButtonHitRect(CaptionButton::Close)));
    // The quit waits in the queue before the press starts, so the inner loop meets it. It has to
    // end there and post the quit again with the same code, or TakeQuit would find -1 instead of
    // 5.
    PostQuitMessage(5);
    SendMessageA(window.hwnd, WM_NCLBUTTONDOWN, HTCLOSE, 0);
    EXPECT_EQ(5, TakeQuit());
    EXPECT_FALSE(TakePosted(window.hwnd, WM_CLOSE)) << "a program that quits closes nothing more";

    const RECT before = WindowRect();
    const RECT grip = window.GetGripRect();
    // The press below carries 0 as its position, so the grip is found from the cursor. The grip
    // rectangle is relative to the window and is moved to the screen here.
    PlaceCursor(POINT{before.left + CentreOf(grip).x, before.top + CentreOf(grip).y});
    PostQuitMessage(6);
    SendMessageA(window.hwnd, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(6, TakeQuit());
    EXPECT_EQ(AsList(before), AsList(WindowRect()));
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(AppWindowTest, TheGripResizesToWhereItIsReleasedButNotBelowTheLeastSize)
{
    ASSERT_TRUE(Open(window));
    MoveWindow(window.hwnd, 100, 50, 800, 700, TRUE);
    // The press lands 8 pixels left of the right edge and 6 above the bottom edge. That distance
    // is kept during the drag: the cursor goes from 892, 744 to 952, 784 and the corner from 900,
    // 750 to 960, 790.
    const POINT grabbed{100 + 800 - 8, 50 + 700 - 6};
    PlaceCursor(grabbed);
    waitSteps = {[&] {
                     PlaceCursor(POINT{grabbed.x + 60, grabbed.y + 40});
                     PostMessageA(window.hwnd, WM_MOUSEMOVE, 0, 0);
                 },
                 [&] { PostMessageA(window.hwnd, WM_LBUTTONUP, 0, 0); }};
    SendMessageA(window.hwnd, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ((std::vector<LONG>{100, 50, 960, 790}), AsList(WindowRect()));

    // Dragged up to the top-left corner: the cursor stops 750 by 650 from it.
    waitCalls = 0;
    const POINT corner{960 - 8, 790 - 6};
    PlaceCursor(corner);
    // A cursor at 120, 60 would leave the window about 28 by 16. The cursor is held at 100 + 750
    // and 50 + 650 instead, and the grab distance of 8 and 6 is added to that, which gives 858 and
    // 706.
    waitSteps = {[&] { PlaceCursor(POINT{120, 60}); }};
    SendMessageA(window.hwnd, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ((std::vector<LONG>{100, 50, 100 + 750 + 8, 50 + 650 + 6}), AsList(WindowRect()));

    // A press beside the grip does nothing.
    waitCalls = 0;
    // This point is well inside the window but far from its bottom right corner, so no loop starts
    // and no wait is counted.
    PlaceCursor(POINT{300, 300});
    SendMessageA(window.hwnd, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(0u, waitCalls);
}

} // namespace
