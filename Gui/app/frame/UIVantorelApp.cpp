/*
 * Builds the main frame, lays out its children and carries out the routes chosen for its commands.
 * The constructor makes the child objects, OnCreate makes their windows and sets up the Edit page,
 * and OnSize places them. OnCommand passes the message's words, the active page and the
 * full-screen state to RouteFrameCommand, then acts on the result. One index links a page's tab,
 * tool bar, key table and panel, and the checked tab records which page is current. The file-level
 * mainFrame pointer lets code outside the class reach the frame.
 */
#include "UIVantorelApp.h"

#include "AppInstance.h"
#include "BoundedFormat.h"
#include "CanvasChannel.h"
#include "CanvasView.h"
#include "ChildWindowMoves.h"
#include "DataFolders.h"
#include "EditPageHost.h"
#include "FileFunctions.h"
#include "FrameCommandRoute.h"
#include "MainFrameLayout.h"
#include "MainMenuBar.h"
#include "MainFrameIds.h"
#include "OnlinePanel.h"
#include "ProgramEntry.h"
#include "ShellRefresh.h"
#include "SplashWindow.h"
#include "SystemUtilities.h"
#include "TemplatesPanel.h"
#include "ThemeResources.h"
#include "UIWindowCanvasInfoBar.h"
#include "UIWindowMenuBar.h"
#include "UIWindowPanel.h"
#include "UIWindowTabBar.h"
#include "resource.h"

const char* const UIVantorelApp::ApplicationTitle = "Vantorel";

namespace {

// Set at the end of the constructor and cleared in the destructor, so it is null outside the
// frame's lifetime.
UIVantorelApp* mainFrame = nullptr;

// One item of a tool bar: a separator has command 0.
struct ToolBarEntry
{
    int command;
    const char* image;
    int labelId;
    int tooltipId;
};

const ToolBarEntry AppToolBarItems[] = {
    {ID_FILE_NEW, "app_new.bmp", IDS_LABEL_NEW, IDS_TIP_NEW},
    {0, "separator.bmp", 0, 0},
    {ID_FILE_OPEN, "app_open.bmp", IDS_LABEL_OPEN, IDS_TIP_OPEN},
    {ID_FILE_SAVE, "app_save.bmp", IDS_LABEL_SAVE, IDS_TIP_SAVE},
    {0, "separator.bmp", 0, 0},
    {ID_FILE_PRINT, "app_print.bmp", IDS_LABEL_PRINT, IDS_TIP_PRINT},
    {ID_FILE_EXPORT, "app_export.bmp", IDS_LABEL_EXPORT, IDS_TIP_EXPORT},
    {0, "separator.bmp", 0, 0},
    {ID_EDIT_CANVAS, "app_canvas.bmp", IDS_LABEL_CANVAS, IDS_TIP_CANVAS},
    {0, "separator.bmp", 0, 0},
    {ID_VIEW_FULL_SCREEN, "app_full_screen.bmp", IDS_LABEL_FULL_SCREEN, IDS_TIP_FULL_SCREEN},
};

// The templates and online tool bars drive the page's browser.
const ToolBarEntry BrowserToolBarItems[] = {
    {ID_BROWSER_BACK, "ie_back.bmp", IDS_BROWSER_BACK, IDS_BROWSER_BACK},
    {ID_BROWSER_FORWARD, "ie_forward.bmp", IDS_BROWSER_FORWARD, IDS_BROWSER_FORWARD},
    {0, "separator.bmp", 0, 0},
    {ID_BROWSER_STOP, "ie_stop.bmp", IDS_BROWSER_STOP, IDS_BROWSER_STOP},
    {ID_BROWSER_REFRESH, "ie_refresh.bmp", IDS_BROWSER_REFRESH, IDS_BROWSER_REFRESH},
    {0, "separator.bmp", 0, 0},
    {ID_BROWSER_HOME, "ie_home.bmp", IDS_BROWSER_HOME, IDS_BROWSER_HOME},
};

// What differs between the pages: ids, tab text, keys.
struct PageEntry
{
    int pageId;
    int toolBarId;
    int tabLabelId;
    int acceleratorsId;
};
// The rows must follow the Page enum, because an index found here is also used for toolBars and,
// through the enum, for pages. Index 1, for example, is TemplatesTab, with TemplatesPageId,
// TemplatesToolBarId and the templates keys.
constexpr PageEntry PageEntries[UIVantorelApp::PageCount] = {
    {EditPageId, AppToolBarId, IDS_TAB_EDIT, IDR_EDIT_KEYS},
    {TemplatesPageId, TemplatesToolBarId, IDS_TAB_TEMPLATES, IDR_TEMPLATES_KEYS},
    {OnlinePageId, OnlineToolBarId, IDS_TAB_ONLINE, IDR_ONLINE_KEYS},
};

// Returns -1 for an id that belongs to no page, which SwitchToPage takes as nothing to do.
int PageIndexOf(int pageId)
{
    for (int i = 0; i < UIVantorelApp::PageCount; ++i)
        if (PageEntries[i].pageId == pageId)
            return i;
    return -1;
}

// N is deduced from the table, so a table can grow without a separate count. The first item the
// bar refuses ends the loop, and the false result makes the frame's creation fail.
template <size_t N>
bool AddToolBarItems(UIWindowToolBar& bar, const ToolBarEntry (&entries)[N])
{
    for (const ToolBarEntry& entry : entries) {
        const ToolBarItemKind kind = entry.command ? ToolBarItemKind::Button : ToolBarItemKind::Separator;
        if (!bar.AddItem(entry.command, kind, entry.image, entry.labelId, entry.tooltipId, 0))
            return false;
    }
    return true;
}

const char* const BarBackground[] = {"app_tbar_left.bmp", "app_tbar_mid.bmp", "app_tbar_right.bmp"};
const char* const PageBarBackground[] = {"panel_bar_left.bmp", "panel_bar_mid.bmp", "panel_bar_right.bmp"};
const char* const PageBarSeparator = "panel_bar_separator.bmp";

// A null object is skipped, so the layout works with whichever children exist.
void Place(ChildWindowMoves& moves, const UIWnd* window, const ChildPlacement& place)
{
    if (window)
        moves.Move(window->hwnd, place.x, place.y, place.width, place.height);
}

MainFrameMetrics ThemeFrameMetrics()
{
    return MainFrameMetrics{theme.menuBarHeight, theme.toolBarHeight, theme.pageBarHeight, theme.bottomBarHeight,
                        theme.frameBorderWidth};
}

} // namespace

namespace {

// A free function because SetShellRefresher is given a plain callback. It looks the frame up at
// each call and does nothing when there is none.
void RefreshFrameSaveButton()
{
    if (mainFrame)
        mainFrame->UpdateSaveButton();
}

} // namespace

UIVantorelApp* GetMainFrame()
{
    return mainFrame;
}

// Only objects are made here. Each tool bar takes its id from the PageEntries row with the same
// index, and mainFrame is set last, when all the children exist.
UIVantorelApp::UIVantorelApp()
    : UIWindowApp(ApplicationTitle), menuBar(std::make_unique<MainMenuBar>(MenuBarId)),
      pageBar(std::make_unique<UIWindowTabBar>(PageBarId)), infoBar(std::make_unique<UIWindowCanvasInfoBar>())
{
    for (int i = 0; i < PageCount; ++i)
        toolBars[i] = std::make_unique<UIWindowToolBar>(PageEntries[i].toolBarId);
    pages[EditTab] = CreateEditPage();
    pages[TemplatesTab] = std::make_unique<TemplatesPanel>();
    pages[OnlineTab] = std::make_unique<OnlinePanel>();
    mainFrame = this;
}

// The children are released explicitly: tool bars, menu bar, page bar, pages, then info bar. Left
// to the members' own destruction, the order would be the reverse of their declaration, with the
// pages first.
UIVantorelApp::~UIVantorelApp()
{
    for (auto& bar : toolBars)
        bar.reset();
    menuBar.reset();
    pageBar.reset();
    for (auto& page : pages)
        page.reset();
    infoBar.reset();
    // Unregisters the callback that OnCreate installed, before mainFrame is cleared.
    SetShellRefresher(ShellRefreshTarget::SaveButton, nullptr);
    // The next start removes a folder kept for the print program.
    if (!printImageHandedOver)
        ClearTempFolder();
    UnregisterDataFonts();
    SaveCanvasViewOptions();
    if (mainFrame == this)
        mainFrame = nullptr;
}

int UIVantorelApp::PreRegisterClass(WNDCLASSA* windowClass)
{
    // The base fills in the class first, so that the name and icon set below replace its values.
    UIWindowApp::PreRegisterClass(windowClass);
    windowClass->lpszClassName = "UIVantorelApp";
    windowClass->hIcon = LoadIconA(appInstance, MAKEINTRESOURCEA(IDI_VANTOREL));
    return 1;
}

// Returning -1 from WM_CREATE makes Windows abandon the window, so any child that cannot be made
// stops the frame from opening. The children's windows must all exist before the Edit page is
// activated and its bar shown.
LRESULT UIVantorelApp::OnCreate(WindowMessage* msg)
{
    UIWindowApp::OnCreate(msg);
    RegisterDataFonts();
    LoadCanvasViewOptions();
    // Without its menu the bar stays empty; the keys still work.
    menuBar->LoadMenuResource(IDR_MAIN_MENU);
    if (!CreateToolBars())
        return -1;
    if (!infoBar->Create(this, nullptr, WS_CHILD))
        return -1;
    if (!menuBar->Create(this, nullptr, WS_CHILD | WS_VISIBLE) || !CreatePageBar() || !CreatePages())
        return -1;
    // These steps leave the same state as a switch to the Edit page: panel active, tab checked,
    // tool bar and info bar set, and the page's keys loaded.
    ActivatePanel(EditPageId);
    pageBar->SetItemChecked(EditPageId, ItemLookup::ByCommand, 1);
    toolBars[EditTab]->Show();
    ShowInfoBarOnEditPage();
    SetAccelerators(IDR_EDIT_KEYS);
    RegisterFileAssociation("vtl");
    StoreInstallPath();
    UpdateTitle();
    // Registered only now that the tool bar has its Save button. The direct call after it gives
    // the button its starting state.
    SetShellRefresher(ShellRefreshTarget::SaveButton, RefreshFrameSaveButton);
    UpdateSaveButton();
    // This may wait out the splash's minimum time, so it comes after the rest of the set-up.
    CloseSplash();
    return 0;
}

bool UIVantorelApp::CreateToolBars()
{
    for (int i = 0; i < PageCount; ++i) {
        UIWindowToolBar& bar = *toolBars[i];
        // Created without WS_VISIBLE: the three bars share one place, and only the current page's
        // bar is shown later.
        if (!bar.Create(this, nullptr, WS_CHILD))
            return false;
        bar.SetHorzImages(BarBackground[0], BarBackground[1], BarBackground[2]);
        // The Templates and Online bars get the same browser items. Their different bar ids still
        // tell them apart when a click arrives.
        const bool added =
            i == EditTab ? AddToolBarItems(bar, AppToolBarItems) : AddToolBarItems(bar, BrowserToolBarItems);
        if (!added)
            return false;
    }
    return true;
}

bool UIVantorelApp::CreatePageBar()
{
    if (!pageBar->Create(this, nullptr, WS_CHILD | WS_VISIBLE))
        return false;
    pageBar->SetHorzImages(PageBarBackground[0], PageBarBackground[1], PageBarBackground[2]);
    for (const PageEntry& page : PageEntries)
        if (!pageBar->AddTab(page.pageId, nullptr, PageBarSeparator, page.tabLabelId, 0, 0))
            return false;
    return true;
}

bool UIVantorelApp::CreatePages()
{
    // A missing page object counts as a failure, just like a window that cannot be made.
    for (auto& page : pages)
        if (!page || !page->Create(this, nullptr, -1))
            return false;
    return true;
}

LRESULT UIVantorelApp::OnCreated(WindowMessage*)
{
    // An empty command line posts nothing. Otherwise the command goes through OnCommand like any
    // other.
    if (GetCommandLineText()[0])
        PostMsg(WM_COMMAND, ID_OPEN_COMMAND_LINE_FILE, 0);
    return 0;
}

LRESULT UIVantorelApp::OnClose(WindowMessage* msg)
{
    // A Yes whose save was cancelled or failed keeps the window as well:
    // closing never loses changes the user wanted to keep.
    if (PromptSaveChanges(0, 0) != 1)
        return 0;
    return UIWindowApp::OnClose(msg);
}

LRESULT UIVantorelApp::OnSize(WindowMessage* msg)
{
    RECT client{};
    if (GetClientRect(&client)) {
        const MainFrameLayout layout = LayoutMainFrame(client, ThemeFrameMetrics());
        ChildWindowMoves moves;
        Place(moves, menuBar.get(), layout.menuBar);
        // Hidden bars and pages are placed too, so SwitchToPage can show them without a new
        // layout.
        for (auto& bar : toolBars)
            Place(moves, bar.get(), layout.toolBar);
        Place(moves, pageBar.get(), layout.pageBar);
        Place(moves, infoBar.get(), layout.infoBar);
        for (auto& page : pages)
            Place(moves, page.get(), layout.page);
    }
    return UIWindowApp::OnSize(msg);
}

// A click on Back in the Templates bar arrives with TemplatesToolBarId in the low word and
// ID_BROWSER_BACK in the high word. The route carries the high word, and the page receives it as a
// bare command. Both routes that post to active arise only for a nonzero page id, so active is not
// null there.
LRESULT UIVantorelApp::OnCommand(WindowMessage* msg)
{
    UIWindowPanel* active = GetActivePanel();
    const FrameRoute route = RouteFrameCommand(LOWORD(msg->wParam), HIWORD(msg->wParam),
                                               active ? active->controlId : 0, IsFullScreenOn());
    switch (route.action) {
    case FrameAction::Ignore: break;
    case FrameAction::Dispatch: DispatchCommand(route.command); break;
    case FrameAction::ToggleFullScreen: ToggleFullScreenMode(); break;
    // The posted command returns through OnCommand with ID_VIEW_FULL_SCREEN as its low word, and
    // on the Edit page that is routed to the toggle. The mode therefore changes only after the
    // current message is finished.
    case FrameAction::PostFullScreenToggle: PostMsg(WM_COMMAND, ID_VIEW_FULL_SCREEN, 0); break;
    case FrameAction::Beep: MessageBeep(MB_OK); break;
    case FrameAction::SwitchToEditThenDispatch:
        // The page is switched first, so that the file command runs with the Edit page already
        // active.
        SwitchToPage(EditPageId);
        DispatchCommand(route.command);
        break;
    case FrameAction::PostToActivePage: active->PostMsg(WM_COMMAND, msg->wParam, msg->lParam); break;
    case FrameAction::PostBrowserCommand: active->PostMsg(WM_COMMAND, route.command, 0); break;
    case FrameAction::SwitchPage: SwitchToPage(route.command); break;
    }
    return 0;
}

UIVantorelApp::Page UIVantorelApp::GetCurrentPage() const
{
    for (int i = 0; i < PageCount; ++i)
        if (pageBar->IsItemChecked(PageEntries[i].pageId, ItemLookup::ByCommand))
            return static_cast<Page>(i);
    // PageCount is no valid index, so callers must test for it before passing the result to
    // GetPage.
    return PageCount;
}

// Clears the old check before setting the new one, so that GetCurrentPage finds a single page. All
// tool bars are hidden before the chosen one is shown, which spares finding out which was visible.
// An unknown id or the current page's id changes nothing.
void UIVantorelApp::SwitchToPage(int pageId)
{
    const int index = PageIndexOf(pageId);
    if (index < 0 || pageBar->IsItemChecked(pageId, ItemLookup::ByCommand))
        return;
    pageBar->ClearChecked();
    pageBar->SetItemChecked(pageId, ItemLookup::ByCommand, 1);
    pageBar->Invalidate(nullptr, 1);
    for (auto& bar : toolBars)
        bar->Hide();
    SetAccelerators(PageEntries[index].acceleratorsId);
    toolBars[index]->Show();
    toolBars[index]->Update();
    if (index == EditTab)
        ShowInfoBarOnEditPage();
    else
        infoBar->Hide();
    ActivatePanel(pageId);
}

// SwitchToPage calls this only for the Edit page; for the other pages it hides the bar whatever
// the option says.
void UIVantorelApp::ShowInfoBarOnEditPage()
{
    if (canvasInfoTextVisible)
        infoBar->Show();
    else
        infoBar->Hide();
}

void UIVantorelApp::UpdateTitle()
{
    char name[MAX_PATH] = {};
    // With no path, or one that yields no base name, the name comes from the untitled string
    // instead.
    if (!documentPath[0] || !GetBaseName(documentPath, name))
        LoadStringA(appInstance, IDS_UNTITLED, name, sizeof(name));
    // sizeof(appName) already counts a terminator, and MAX_PATH covers the name. The 4 extra bytes
    // hold the three characters of " : " with one to spare.
    char text[sizeof(appName) + MAX_PATH + 4];
    // If formatting fails, the window keeps its previous title.
    if (FormatBounded(text, sizeof(text), "%s : %s", appName, name))
        SetText(text);
}
