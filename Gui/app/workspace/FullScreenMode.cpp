/*
 * Switches the Edit page between its normal layout and full-screen mode. ToggleFullScreen picks
 * Enter or Leave by the fullScreenActive flag. Enter records the tool bar's side and grip, the
 * side bars' screen rectangles and the main frame in saved, then turns the canvas shell into a
 * desktop-sized popup and assigns the bars to the edge panels. Leave undoes this from saved, so
 * the values must be taken before Enter changes anything. The intro dialog and its setting are
 * independent of that state.
 */
#include "FullScreenMode.h"

#include "CanvasShell.h"
#include "CanvasView.h"
#include "CanvasWorkspace.h"
#include "EditPage.h"
#include "FullScreenPanels.h"
#include "IniStore.h"
#include "UIWindowApp.h"
#include "UIWindowDockToolBar.h"

int fullScreenActive = 0;

namespace {

const char* const SettingsSection = "Settings";
const char* const FullScreenKey = "FullScreen";

constexpr int FullScreenGripSize = 3;
constexpr int DefaultGripSize = 11;
// Both constants replace the shell's whole window style, so a style bit that the shell must keep
// in either mode has to be listed here.
constexpr LONG ChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
constexpr LONG PopupStyle = static_cast<LONG>(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
constexpr UINT KeepPlace = SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE;

// What the mode changes and puts back when it ends.
struct SavedLayout
{
    // None and -1 mark values not yet saved; Leave then falls back to the top side and a grip of
    // 11.
    DockSide dockSide = DockSide::None;
    int gripSize = -1;
    RECT settingsBar{};
    RECT libraryBar{};
    HWND mainFrame = nullptr;
};

SavedLayout saved;

const EdgeZone AllZones[] = {EdgeZone::Top, EdgeZone::Left, EdgeZone::Right};

void ScreenRectOf(const UIWnd& window, RECT* rect)
{
    if (!window.hwnd || !::GetWindowRect(window.hwnd, rect))
        SetRectEmpty(rect);
}

// Puts a side bar back where it was, in its parent's client coordinates.
void PlaceAtScreenRect(UIWnd& window, const RECT& screenRect)
{
    if (!window.hwnd)
        return;
    // With the parent's client origin at screen (90, 150), a bar saved at (100, 200) goes to (10,
    // 50). The parent is looked up at the call, so the bar must already be back in its home
    // window.
    POINT topLeft{screenRect.left, screenRect.top};
    ::ScreenToClient(::GetParent(window.hwnd), &topLeft);
    SetWindowPos(window.hwnd, nullptr, topLeft.x, topLeft.y, screenRect.right - screenRect.left,
                 screenRect.bottom - screenRect.top, KeepPlace);
}

void Enter(EditPage& page, CanvasWorkspace& workspace)
{
    CanvasShell& shell = *workspace.canvasShell;
    UIWindowDockToolBar& toolBar = *workspace.dockToolBar;
    fullScreenActive = 1;

    saved.dockSide = toolBar.GetDockSide();
    saved.gripSize = toolBar.gripSize;
    toolBar.SetHorzImages("tbar_left_h_2.bmp", "tbar_mid_h.bmp", "tbar_right_h.bmp");
    toolBar.gripSize = FullScreenGripSize;
    toolBar.SetDockSide(DockSide::Top);
    toolBar.UpdateSeparatorImages(DockSide::Top, 1);

    // Measured while the bars still sit in the page; once a panel holds them, their rectangles
    // would be the panel's layout.
    ScreenRectOf(*page.settingsSideBar, &saved.settingsBar);
    ScreenRectOf(*page.librarySideBar, &saved.libraryBar);
    saved.mainFrame = GetAncestor(page.hwnd, GA_ROOT);

    SetWindowLongPtrA(shell.hwnd, GWL_STYLE, PopupStyle);
    // SetParent does not change the style bits, which is why the popup style is set separately.
    // SWP_FRAMECHANGED below makes the new style take effect.
    SetParent(shell.hwnd, nullptr);
    RECT desktop{};
    ::GetWindowRect(GetDesktopWindow(), &desktop);
    SetWindowPos(shell.hwnd, HWND_TOP, desktop.left, desktop.top, desktop.right - desktop.left,
                 desktop.bottom - desktop.top, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    if (saved.mainFrame)
        ShowWindow(saved.mainFrame, SW_HIDE);

    GetEdgePanel(EdgeZone::Top).SetContent(workspace.dockToolBar.get(), &workspace);
    GetEdgePanel(EdgeZone::Left).SetContent(page.settingsSideBar.get(), &page);
    GetEdgePanel(EdgeZone::Right).SetContent(page.librarySideBar.get(), &page);
    for (EdgeZone zone : AllZones)
        GetEdgePanel(zone).OpenOver(&shell);

    if (CanvasView* view = shell.View())
        view->ExecuteCommand(CommandId::Zoom1To1);
    shell.EnterFullScreen();

    // Sized like the shell's own title, so a longer frame title is cut to fit. Without a main
    // frame the title is empty.
    char title[sizeof(shell.title)] = {};
    if (saved.mainFrame)
        GetWindowTextA(saved.mainFrame, title, sizeof(title));
    shell.SetText(title);
}

void Leave(EditPage& page, CanvasWorkspace& workspace)
{
    CanvasShell& shell = *workspace.canvasShell;
    UIWindowDockToolBar& toolBar = *workspace.dockToolBar;
    // Cleared before any window is touched, so code that reads the flag during the changes below
    // sees the normal mode.
    fullScreenActive = 0;
    if (saved.dockSide == DockSide::None)
        saved.dockSide = DockSide::Top;
    if (saved.gripSize < 0)
        saved.gripSize = DefaultGripSize;

    toolBar.SetHorzImages("tbar_left_h.bmp", "tbar_mid_h.bmp", "tbar_right_h.bmp");
    toolBar.UpdateSeparatorImages(saved.dockSide, 1);
    toolBar.gripSize = saved.gripSize;
    toolBar.SetDockSide(saved.dockSide);

    if (saved.mainFrame)
        ShowWindow(saved.mainFrame, SW_SHOW);
    SetWindowLongPtrA(shell.hwnd, GWL_STYLE, ChildStyle);
    SetParent(shell.hwnd, workspace.hwnd);

    shell.LeaveFullScreen();
    shell.Show();
    for (EdgeZone zone : AllZones)
        GetEdgePanel(zone).Close();

    PlaceAtScreenRect(*page.settingsSideBar, saved.settingsBar);
    PlaceAtScreenRect(*page.librarySideBar, saved.libraryBar);

    if (saved.mainFrame) {
        // Posted, not sent: the frame handles it after Leave has returned to the message loop. The
        // message carries zero width and height.
        PostMessageA(saved.mainFrame, WM_SIZE, 0, 0);
        SetFocus(saved.mainFrame);
    }
    workspace.OnSize(nullptr);
    // Comes after the workspace's size handling, since the fit depends on the view's size.
    if (CanvasView* view = shell.View())
        view->ExecuteCommand(CommandId::FitToScreen);
}

} // namespace

void ToggleFullScreen()
{
    EditPage* page = EditPage::GetInstance();
    if (!page || !page->workspace || !page->workspace->canvasShell || !page->workspace->canvasShell->hwnd)
        return;
    if (fullScreenActive)
        Leave(*page, *page->workspace);
    else
        Enter(*page, *page->workspace);
}

HWND FullScreenPluginOwner()
{
    return fullScreenActive && canvasView ? canvasView->hwnd : GetAppWindowHandle();
}

UIWnd* FullScreenPluginSideBar()
{
    return fullScreenActive ? settingsBar : nullptr;
}

bool IsFullScreenIntroWanted()
{
    int value = 0;
    return !IniStore(IniStoreKind::Settings).ReadInt(SettingsSection, FullScreenKey, &value) || value == 0;
}

LRESULT FullScreenIntroDialog::OnInitDialog(WindowMessage*)
{
    return 1;
}

LRESULT FullScreenIntroDialog::OnCommand(WindowMessage* msg)
{
    switch (LOWORD(msg->wParam)) {
    case IDOK:
        // The choice is stored only on OK; cancelling closes the dialog without saving it, even
        // with the box checked.
        if (IsItemChecked(DoNotShowAgainId) == BST_CHECKED)
            IniStore(IniStoreKind::Settings).WriteInt(SettingsSection, FullScreenKey, 1);
        EndDialog(IDOK);
        return 1;
    case IDCANCEL:
        EndDialog(0);
        return 1;
    default: return 0;
    }
}
