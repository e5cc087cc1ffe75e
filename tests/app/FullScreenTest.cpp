/*
 * Drives the full-screen mode on a real edit page. ToggleFullScreen turns the canvas shell into a
 * popup over the desktop and moves the tool bar and the two side bars into panels at three edges;
 * the next call puts them all back. The tests steer the shell by sending it mouse and timer
 * messages directly, so none has to wait for a real timer. The mode, the zoom and the ruler switch
 * are globals that outlive a single step, so the fixture leaves the mode before its base class
 * cleans up.
 */
#include "EditPageSuite.h"

#include "CanvasShell.h"
#include "CanvasView.h"
#include "CanvasWorkspace.h"
#include "FullScreenMode.h"
#include "FullScreenPanels.h"
#include "MessagePump.h"
#include "ModalDialogScript.h"
#include "ShellRefresh.h"
#include "ThemeResources.h"
#include "UIWindowDockToolBar.h"

namespace {

const EdgeZone Zones[] = {EdgeZone::Top, EdgeZone::Left, EdgeZone::Right};

// False as well while the panel has no window, which is the state after the mode is left, so tests
// can ask at any time.
bool PanelShows(EdgeZone zone)
{
    const FullScreenEdgePanel& panel = GetEdgePanel(zone);
    return panel.hwnd && IsWindowVisible(panel.hwnd);
}

RECT ScreenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Fixture for a page whose full-screen mode starts without the intro. Tests that want the intro
// set "FullScreen" back to 0 themselves.
class FullScreenTest : public EditPageSuite
{
protected:
    void SetUp() override
    {
        EditPageSuite::SetUp();
        // With 1 stored, entering the mode opens no modal dialog, which would otherwise hold up
        // ToggleFullScreen until somebody closed it.
        WriteSetting("FullScreen", 1);
    }
    void TearDown() override
    {
        // A failed ASSERT returns from the test with the mode still on, and some tests end in it
        // on purpose. It is left here, before the base class takes its own things down.
        if (fullScreenActive)
            ToggleFullScreen();
        EditPageSuite::TearDown();
    }

    // Neither accessor checks the page pointer, so each test calls OpenPage before using them.
    CanvasWorkspace& Workspace() { return *page->workspace; }
    CanvasShell& Shell() { return *page->workspace->canvasShell; }

    // The cursor rests at a point of the screen and the shell hears of it.
    void RestCursorAt(int x, int y)
    {
        // The real cursor has to move too, not just the message: the hover and leave ticks go by
        // where the cursor is when they arrive. WM_MOUSEMOVE carries client coordinates, hence the
        // conversion.
        SetCursorPos(x, y);
        POINT client{x, y};
        ScreenToClient(Shell().hwnd, &client);
        SendMessageA(Shell().hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    }
    // Delivers the timer's message at once, so a test decides exactly how many ticks pass.
    void Tick(UINT_PTR timer) { SendMessageA(Shell().hwnd, WM_TIMER, timer, 0); }
};

} // namespace

TEST_F(FullScreenTest, EnteringCoversTheDesktopAndLeavingRestoresEveryPlace)
{
    // Both settings are written before the page opens, so that the rectangles taken below already
    // show them. Position 1 is the left side, which the tool bar must return to.
    WriteSetting("toolbarPos", 1);
    WriteSetting("settingsWindowWidth", 260);
    EditPage& edit = OpenPage();
    const RECT settingsBefore = ScreenRect(edit.settingsSideBar->hwnd);
    const RECT libraryBefore = ScreenRect(edit.librarySideBar->hwnd);
    const RECT shellBefore = ScreenRect(Shell().hwnd);
    // Any zoom other than 1 will do: the 1:1 check below then proves that entering the mode
    // changed it.
    canvasView->zoom = 0.25f;

    ToggleFullScreen();
    ASSERT_EQ(fullScreenActive, 1);
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    const RECT shell = ScreenRect(Shell().hwnd);
    EXPECT_TRUE(EqualRect(&shell, &desktop)) << "the shell covers the desktop";
    EXPECT_EQ(GetAncestor(Shell().hwnd, GA_ROOT), Shell().hwnd) << "as a popup of its own";
    EXPECT_FALSE(IsWindowVisible(frame->hwnd)) << "the main frame is hidden";
    char title[64] = {};
    GetWindowTextA(Shell().hwnd, title, sizeof(title));
    EXPECT_STREQ(title, FrameTitle);
    EXPECT_FLOAT_EQ(canvasView->zoom, 1.0f) << "the canvas at 1:1";
    const RECT view = RectInParent(canvasView->hwnd);
    // 40 is the band of 23, seen alone in the test without rulers, plus 17 for the ruler.
    EXPECT_EQ(view.left, 40) << "the band and the ruler";
    EXPECT_EQ(view.top, 40);
    // The bars themselves change parent; no second set is made for the panels. Leaving must
    // therefore hand each one back to its earlier parent.
    EXPECT_EQ(GetParent(Workspace().dockToolBar->hwnd), GetEdgePanel(EdgeZone::Top).hwnd);
    EXPECT_EQ(GetParent(edit.settingsSideBar->hwnd), GetEdgePanel(EdgeZone::Left).hwnd);
    EXPECT_EQ(GetParent(edit.librarySideBar->hwnd), GetEdgePanel(EdgeZone::Right).hwnd);
    EXPECT_EQ(Workspace().dockToolBar->GetDockSide(), DockSide::Top);
    EXPECT_EQ(Workspace().dockToolBar->gripSize, 3);
    for (EdgeZone zone : Zones)
        EXPECT_FALSE(PanelShows(zone)) << "no panel shows until the mouse rests at its edge";
    EXPECT_EQ(FullScreenPluginOwner(), canvasView->hwnd) << "plug-in dialogs over the canvas";
    EXPECT_EQ(FullScreenPluginSideBar(), edit.settingsSideBar.get()) << "and the settings side bar disabled";

    ToggleFullScreen();
    EXPECT_EQ(fullScreenActive, 0);
    EXPECT_TRUE(IsWindowVisible(frame->hwnd));
    EXPECT_EQ(GetParent(Shell().hwnd), Workspace().hwnd);
    const RECT shellAfter = ScreenRect(Shell().hwnd);
    // Screen rectangles are compared, so the shell must return to the same place on the screen,
    // not just to the same parent.
    EXPECT_TRUE(EqualRect(&shellAfter, &shellBefore));
    EXPECT_EQ(GetParent(Workspace().dockToolBar->hwnd), Workspace().hwnd);
    EXPECT_EQ(Workspace().dockToolBar->GetDockSide(), DockSide::Left) << "the earlier side";
    EXPECT_EQ(Workspace().dockToolBar->gripSize, 11);
    EXPECT_EQ(GetParent(edit.settingsSideBar->hwnd), edit.hwnd);
    EXPECT_EQ(GetParent(edit.librarySideBar->hwnd), edit.hwnd);
    const RECT settingsAfter = ScreenRect(edit.settingsSideBar->hwnd);
    const RECT libraryAfter = ScreenRect(edit.librarySideBar->hwnd);
    EXPECT_TRUE(EqualRect(&settingsAfter, &settingsBefore)) << "the earlier width";
    EXPECT_TRUE(EqualRect(&libraryAfter, &libraryBefore));
    for (EdgeZone zone : Zones)
        EXPECT_EQ(GetEdgePanel(zone).hwnd, nullptr) << "the panels' windows are gone";
    EXPECT_NE(canvasView->zoom, 1.0f) << "fit to screen";
    EXPECT_EQ(FullScreenPluginOwner(), frame->hwnd) << "plug-in dialogs over the main window again";
    EXPECT_EQ(FullScreenPluginSideBar(), nullptr);
}

TEST_F(FullScreenTest, APanelSlidesInAfterARestAtItsEdgeAndGoesAfterThreeTicksAway)
{
    OpenPage();
    ToggleFullScreen();
    ASSERT_EQ(fullScreenActive, 1);

    RestCursorAt(640, 5);
    EXPECT_FALSE(PanelShows(EdgeZone::Top)) << "not before the rest of 150 ms";
    // The tick stands for the end of the rest. The cursor is still in the top zone, so that panel
    // shows and the left one does not.
    Tick(CanvasShell::HoverTimerId);
    EXPECT_TRUE(PanelShows(EdgeZone::Top));
    EXPECT_FALSE(PanelShows(EdgeZone::Left));
    EXPECT_EQ(Shell().GetShownPanel(), EdgeZone::Top);
    const RECT panel = ScreenRect(GetEdgePanel(EdgeZone::Top).hwnd);
    EXPECT_EQ(panel.right - panel.left, 428);
    EXPECT_EQ(panel.bottom - panel.top, 66);

    SetCursorPos(640, 500);
    Tick(CanvasShell::LeaveTimerId);
    Tick(CanvasShell::LeaveTimerId);
    // Returning to y 50, inside the panel's 66 pixels, must restart the count. If the two earlier
    // ticks still counted, the next tick away would be the third and hide the panel too early.
    SetCursorPos(640, 50);
    Tick(CanvasShell::LeaveTimerId);
    EXPECT_TRUE(PanelShows(EdgeZone::Top)) << "back on the panel within two ticks";
    SetCursorPos(640, 500);
    Tick(CanvasShell::LeaveTimerId);
    Tick(CanvasShell::LeaveTimerId);
    EXPECT_TRUE(PanelShows(EdgeZone::Top));
    Tick(CanvasShell::LeaveTimerId);
    EXPECT_FALSE(PanelShows(EdgeZone::Top)) << "the third tick away hides it";
    EXPECT_EQ(Shell().GetShownPanel(), EdgeZone::None);

    // Moving on to another edge before the rest is over shows nothing.
    RestCursorAt(640, 5);
    // Only the cursor moves and the shell gets no message. The tick finds it at the left edge
    // instead of the top, so neither panel may show.
    SetCursorPos(5, 500);
    Tick(CanvasShell::HoverTimerId);
    for (EdgeZone zone : Zones)
        EXPECT_FALSE(PanelShows(zone));

    // A click in a zone shows its panel at once.
    SetCursorPos(1275, 500);
    // No hover tick is sent, so the panel can come only from the click. The point serves as both
    // screen and client position because the shell covers the desktop.
    SendMessageA(Shell().hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1275, 500));
    SendMessageA(Shell().hwnd, WM_LBUTTONUP, 0, MAKELPARAM(1275, 500));
    EXPECT_TRUE(PanelShows(EdgeZone::Right));
}

TEST_F(FullScreenTest, EdgePanelsPassTheirCommandsOnAndTheInfoTextSitsOnTheFrame)
{
    OpenPage();
    ToggleFullScreen();
    ASSERT_EQ(fullScreenActive, 1);
    ASSERT_FLOAT_EQ(canvasView->zoom, 1.0f);
    // The message goes to the panel, now the tool bar's parent, with the bar's id in the low word
    // and the command in the high word. The zoom can change only if the panel passes it on.
    SendMessageA(GetEdgePanel(EdgeZone::Top).hwnd, WM_COMMAND, MAKEWPARAM(CanvasWorkspace::DockToolBarId, 1100), 0);
    EXPECT_GT(canvasView->zoom, 1.0f) << "the tool bar's Zoom In works from its panel";

    Shell().Refresh();
    RefreshInfoText();
    EXPECT_EQ(ClientPixel(Shell().hwnd, 28, 3), 0xFFFFFFu);
    int dark = 0;
    // Looks along one pixel row through the text and counts pure black only. Softened glyph edges
    // do not count, so a few hits are enough.
    for (int x = 27; x < 160; ++x)
        dark += ClientPixel(Shell().hwnd, x, 11) == 0 ? 1 : 0;
    EXPECT_GT(dark, 3) << "the status text in black";
}

TEST_F(FullScreenTest, TheExitButtonLeavesOnlyWhenReleasedOnIt)
{
    OpenPage();
    ToggleFullScreen();
    ASSERT_EQ(fullScreenActive, 1);
    RECT client{};
    Shell().GetClientRect(&client);
    // 11 pixels in from the right and from the top is the middle of the 23 pixel band's corner.
    const LPARAM onButton = MAKELPARAM(client.right - 11, 11);
    SendMessageA(Shell().hwnd, WM_LBUTTONDOWN, MK_LBUTTON, onButton);
    // The press captures the mouse so that the shell also hears of a release elsewhere. Either way
    // the release must give the capture up.
    EXPECT_EQ(GetCapture(), Shell().hwnd);
    SendMessageA(Shell().hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.right - 200, 300));
    SendMessageA(Shell().hwnd, WM_LBUTTONUP, 0, MAKELPARAM(client.right - 200, 300));
    EXPECT_EQ(fullScreenActive, 1) << "released away from the button";
    EXPECT_EQ(GetCapture(), nullptr);

    SendMessageA(Shell().hwnd, WM_LBUTTONDOWN, MK_LBUTTON, onButton);
    SendMessageA(Shell().hwnd, WM_LBUTTONUP, 0, onButton);
    EXPECT_EQ(fullScreenActive, 0);
    EXPECT_TRUE(IsWindowVisible(frame->hwnd));

    ToggleFullScreen();
    // The shell's window must survive WM_CLOSE, since the workspace takes it back as its child.
    // Default handling would destroy it.
    SendMessageA(Shell().hwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(fullScreenActive, 0) << "closing the popup leaves the mode";
    EXPECT_TRUE(IsWindow(Shell().hwnd));
}

TEST_F(FullScreenTest, WithoutRulersTheCanvasStartsAtTheBands)
{
    // A global, so it is set before the page opens and put back in the last line. The checks
    // between are EXPECTs, which do not return early and skip that line.
    canvasRulersVisible = 0;
    OpenPage();
    ToggleFullScreen();
    const RECT view = RectInParent(canvasView->hwnd);
    EXPECT_EQ(view.left, 23);
    EXPECT_EQ(view.top, 23);
    RECT client{};
    Shell().GetClientRect(&client);
    // The vertical scroll bar lies between the view and the right band, so its width is added
    // before comparing.
    EXPECT_EQ(view.right + theme.vertScrollBarWidth, client.right - 23);
    canvasRulersVisible = 1;
}

TEST_F(FullScreenTest, TheIntroShowsThePanelsUntilTheUserTurnsItOff)
{
    WriteSetting("FullScreen", 0);
    OpenPage();
    bool panelsShown = false;
    // Both flags start as the opposite of what is expected, so they pass only if the script really
    // ran.
    bool panelsEnabled = true;
    // Must exist before ToggleFullScreen, which does not return until the intro is closed. The
    // script runs inside that call and writes to the locals it captured by reference.
    ModalDialogScript intro("Full screen", [&](HWND dialog) {
        panelsShown = PanelShows(EdgeZone::Top) && PanelShows(EdgeZone::Left) && PanelShows(EdgeZone::Right);
        panelsEnabled = IsWindowEnabled(GetEdgePanel(EdgeZone::Left).hwnd) != 0;
        // Ticked before OK is clicked, because the click ends the dialog.
        CheckDlgButton(dialog, FullScreenIntroDialog::DoNotShowAgainId, BST_CHECKED);
        ClickDialogButton(dialog, IDOK);
    });
    ToggleFullScreen();
    ASSERT_TRUE(intro.Ran());
    EXPECT_TRUE(panelsShown) << "the three panels show behind the intro";
    EXPECT_FALSE(panelsEnabled) << "and take no input while it runs";
    // The fallback is 0, so a 1 can only come from the stored setting.
    EXPECT_EQ(ReadSetting("FullScreen", 0), 1);
    EXPECT_TRUE(PanelShows(EdgeZone::Left)) << "they stay for 500 ms after it";
    EXPECT_TRUE(IsWindowEnabled(GetEdgePanel(EdgeZone::Left).hwnd));
    Tick(CanvasShell::IntroTimerId);
    for (EdgeZone zone : Zones)
        EXPECT_FALSE(PanelShows(zone));
    ToggleFullScreen();

    // Answers the intro should it appear after all, so that a failure is reported and does not
    // hang in a modal dialog.
    ModalDialogScript none("Full screen", [](HWND dialog) { ClickDialogButton(dialog, IDOK); });
    ToggleFullScreen();
    EXPECT_FALSE(none.Ran()) << "no intro the next time";
    for (EdgeZone zone : Zones)
        EXPECT_FALSE(PanelShows(zone));
}
