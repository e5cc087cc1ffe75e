/*
 * Opens the editing page with its workspace and checks how the parts work together: the dockable
 * tool bar, the shell beside it that draws rulers and scroll bars, and the canvas view inside the
 * shell. The tool bar side is read from the settings when the page opens and written back when it
 * closes. Tool bar clicks are played by sending the workspace the WM_COMMAND that the bar would
 * send. Results are read from window positions, the view's zoom and scroll values, and pixels of
 * the painted shell.
 */
#include "EditPageSuite.h"

#include "CanvasShell.h"
#include "CanvasView.h"
#include "CanvasWorkspace.h"
#include "ClientDC.h"
#include "MessagePump.h"
#include "SelectionProperties.h"
#include "ShellRefresh.h"
#include "ThemeResources.h"
#include "UIWindowDockToolBar.h"

#include <vector>

namespace {

// A COLORREF holds blue, green and red from the high byte down, so this fill has red and green E8
// and blue EA.
constexpr COLORREF RulerFill = 0xEAE8E8;
constexpr COLORREF RulerInnerFill = 0xD6D6D6;
constexpr COLORREF RulerLine = 0xA19D9D;
constexpr COLORREF TickColor = 0x646464;

WPARAM FromToolBar(int code)
{
    // The low word names the sending control and the high word carries its code, which for this
    // bar is either a command number or a notice such as SideChanged.
    return MAKEWPARAM(CanvasWorkspace::DockToolBarId, code);
}

// How many pixels of a row of the window's client area have the colour.
int CountInRow(HWND window, int y, int fromX, int toX, COLORREF color)
{
    ClientDC dc(window);
    int count = 0;
    // The range is half open, so toX itself is not read. A pixel outside the visible area reads as
    // CLR_INVALID and is not counted.
    for (int x = fromX; x < toX; ++x)
        count += GetPixel(dc.Get(), x, y) == color ? 1 : 0;
    return count;
}

} // namespace

using CanvasWorkspaceTest = EditPageSuite;

TEST_F(CanvasWorkspaceTest, TheSavedSidePlacesTheToolBarAndTheShellBesideIt)
{
    struct Case
    {
        int saved;
        DockSide side;
    };
    // The numbers 1 to 4 name the sides. Others, such as 9 and -1, fall back to the top, and the
    // check after closing expects the number of that side and not the bad one.
    const Case cases[] = {{1, DockSide::Left}, {2, DockSide::Right}, {4, DockSide::Bottom},
                          {3, DockSide::Top},  {9, DockSide::Top},   {-1, DockSide::Top}};
    for (const Case& c : cases) {
        // The setting is written before the page opens, because that is when the workspace reads
        // it. Each case therefore opens and closes a page of its own.
        WriteSetting("toolbarPos", c.saved);
        CanvasWorkspace& workspace = *OpenPage().workspace;
        EXPECT_EQ(workspace.dockToolBar->GetDockSide(), c.side) << c.saved;
        RECT client{};
        workspace.GetClientRect(&client);
        const RECT bar = RectInParent(workspace.dockToolBar->hwnd);
        const RECT shell = RectInParent(workspace.canvasShell->hwnd);
        switch (c.side) {
        case DockSide::Left:
            EXPECT_EQ(bar.left, 0);
            EXPECT_EQ(bar.right - bar.left, theme.dockToolBarWidth);
            EXPECT_EQ(shell.left, bar.right + 7) << "7 pixels right of the tool bar";
            // The shell keeps 15 pixels from an edge without the bar and only 7 from the bar
            // itself.
            EXPECT_EQ(shell.top, 15);
            break;
        case DockSide::Right:
            EXPECT_EQ(bar.right, client.right);
            EXPECT_EQ(shell.left, 15);
            break;
        case DockSide::Bottom:
            EXPECT_EQ(bar.bottom, client.bottom);
            EXPECT_EQ(bar.bottom - bar.top, theme.dockToolBarWidth);
            EXPECT_EQ(shell.top, 15);
            break;
        default:
            EXPECT_EQ(bar.top, 0);
            EXPECT_EQ(shell.top, bar.bottom + 7);
            break;
        }
        ClosePage();
        EXPECT_EQ(ReadSetting("toolbarPos", 0), static_cast<int>(c.side)) << "written back at the end";
    }
}

TEST_F(CanvasWorkspaceTest, ADockedToolBarMovesTheShellAndItsSideIsKept)
{
    CanvasWorkspace& workspace = *OpenPage().workspace;
    workspace.dockToolBar->SetDockSide(DockSide::Right);
    // The test moves the bar directly and then sends the notice itself, as that is what makes the
    // workspace lay out the shell again.
    SendMessageA(workspace.hwnd, WM_COMMAND, FromToolBar(DockToolBarNotify::SideChanged), 0);
    RECT client{};
    workspace.GetClientRect(&client);
    const RECT bar = RectInParent(workspace.dockToolBar->hwnd);
    const RECT shell = RectInParent(workspace.canvasShell->hwnd);
    EXPECT_EQ(bar.right, client.right);
    EXPECT_EQ(shell.left, 15);
    // The 22 is the 15 pixel margin on the left plus the 7 pixel gap before the bar. With a client
    // width of 1000 and a bar of 40, the shell ends at 15 + 1000 - 40 - 22 = 953, and the bar
    // begins at 960.
    EXPECT_EQ(shell.right, 15 + client.right - (bar.right - bar.left) - 22);
    ClosePage();
    EXPECT_EQ(ReadSetting("toolbarPos", 0), 2);
}

TEST_F(CanvasWorkspaceTest, ToolBarCommandsReachTheCanvasAndSelectAllHasNoButton)
{
    CanvasWorkspace& workspace = *OpenPage().workspace;
    ASSERT_EQ(canvasView, workspace.canvasShell->View());
    EXPECT_EQ(workspace.dockToolBar->GetItemCount(), 24 + 12) << "24 buttons, six pairs of separators";
    // Command 1013 has no button, yet a message with its number can still arrive. It is sent
    // further down to check that the workspace drops it.
    EXPECT_EQ(workspace.dockToolBar->FindCommand(1013), -1);

    // Starts away from 1 so that the Zoom 1:1 command has something to change.
    canvasView->zoom = 0.5f;
    SendMessageA(workspace.hwnd, WM_COMMAND, FromToolBar(1102), 0);
    EXPECT_FLOAT_EQ(canvasView->zoom, 1.0f) << "Zoom 1:1";
    SendMessageA(workspace.hwnd, WM_COMMAND, FromToolBar(1100), 0);
    EXPECT_GT(canvasView->zoom, 1.0f) << "Zoom In";

    canvasView->objects.CreateText();
    canvasView->objects.CreateText();
    // New text objects are not selected, so any selection after the next message could only come
    // from that message.
    ASSERT_EQ(canvasView->objects.CountSelected(), 0);
    SendMessageA(workspace.hwnd, WM_COMMAND, FromToolBar(1013), 0);
    EXPECT_EQ(canvasView->objects.CountSelected(), 0) << "a Select all from the bar is ignored";
    SendMessageA(workspace.hwnd, WM_COMMAND, MAKEWPARAM(2006, 1100), 0);
    EXPECT_GT(canvasView->zoom, 1.0f);
}

TEST_F(CanvasWorkspaceTest, TheButtonsFollowTheCommandFlags)
{
    CanvasWorkspace& workspace = *OpenPage().workspace;
    UIWindowDockToolBar& bar = *workspace.dockToolBar;
    // The first pass clears the flags and the second sets them, apart from two. Delete stays set
    // in both, and Zoom In runs opposite to the rest, so a button that followed a neighbour's flag
    // would be caught in one of the passes.
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t& flag : commandState.flags)
            flag = pass;
        commandState.flags[5] = 1;  // Delete
        commandState.flags[21] = 1 - pass;  // Zoom In
        // Changing the flags does not touch the buttons. This call carries the new values over to
        // the tool bar.
        SyncCommandState();
        const ToolBarItemState off = pass ? ToolBarItemState::Normal : ToolBarItemState::Disabled;
        const ToolBarItemState on = ToolBarItemState::Normal;
        EXPECT_EQ(bar.GetItemState(1012, ItemLookup::ByCommand), on);
        EXPECT_EQ(bar.GetItemState(1007, ItemLookup::ByCommand), off) << "Undo";
        EXPECT_EQ(bar.GetItemState(1027, ItemLookup::ByCommand), off) << "Ungroup";
        EXPECT_EQ(bar.GetItemState(1100, ItemLookup::ByCommand),
                  pass ? ToolBarItemState::Disabled : ToolBarItemState::Normal)
            << "Zoom In";
        EXPECT_EQ(bar.GetItemState(1103, ItemLookup::ByCommand), off) << "Fit to screen";
    }
}

TEST_F(CanvasWorkspaceTest, TheShellServesTheCanvasScrollBarsAndDrawsTheRulers)
{
    // Set before the page opens, so that the first layout already leaves room for the rulers.
    canvasRulersVisible = 1;
    CanvasWorkspace& workspace = *OpenPage().workspace;
    CanvasShell& shell = *workspace.canvasShell;
    CanvasView& view = *shell.View();

    RECT viewRect = RectInParent(view.hwnd);
    // The ruler takes pixels 0 to 15 and its line is pixel 16, so the view begins at 17.
    EXPECT_EQ(viewRect.left, 17);
    EXPECT_EQ(viewRect.top, 17);
    // The shell is painted afresh before its pixels are read.
    shell.Refresh();
    EXPECT_EQ(ClientPixel(shell.hwnd, 1, 1), RulerFill) << "the corner";
    EXPECT_EQ(ClientPixel(shell.hwnd, 200, 16), RulerLine) << "the line under the top ruler";
    EXPECT_EQ(ClientPixel(shell.hwnd, 16, 200), RulerLine) << "the line beside the left ruler";
    const int width = viewRect.right - viewRect.left;
    // Only more than half the row has to show the inner fill, because other parts of the ruler may
    // cover some of it.
    EXPECT_GT(CountInRow(shell.hwnd, 12, 17, 17 + width, RulerInnerFill), width / 2);
    EXPECT_GT(CountInRow(shell.hwnd, 14, 17, 17 + width, TickColor), 3) << "ticks on the top ruler";

    // The view at four times its size scrolls through the shell's bars.
    view.zoom = 4.0f;
    // Zoom is assigned directly here, so the scroll bars learn of the larger page only through
    // this call.
    view.UpdateScrollBars();
    // A range greater than the page means there is something to scroll to, which the steps below
    // rely on.
    EXPECT_GT(shell.GetBarRange(ScrollBarType::Horizontal), shell.GetBarPage(ScrollBarType::Horizontal));
    EXPECT_EQ(view.scrollX, 0);
    // The bars belong to the shell while the scroll position belongs to the view. One step on the
    // bar must therefore move the view by one line step.
    EXPECT_EQ(shell.StepForward(ScrollBarType::Horizontal), 1);
    EXPECT_EQ(view.scrollX, CanvasView::ScrollLineStep) << "the bar's new position reaches the view";
    EXPECT_EQ(shell.StepForward(ScrollBarType::Vertical), 1);
    EXPECT_EQ(view.scrollY, CanvasView::ScrollLineStep);

    canvasRulersVisible = 0;
    // Changing the flag alone moves nothing. The shell has to be laid out again, and the pending
    // messages are handled before the view's position is read.
    RelayoutCanvasShell();
    PumpPendingMessages();
    viewRect = RectInParent(view.hwnd);
    EXPECT_EQ(viewRect.left, 0) << "without rulers the view starts at the shell's corner";
    EXPECT_EQ(viewRect.top, 0);
    // The flag is a global, so it is put back for the tests that follow.
    canvasRulersVisible = 1;
}
