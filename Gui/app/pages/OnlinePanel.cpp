/*
 * Hosts an embedded browser that is made on the first activation and kept from then on.
 * CreateBrowser places it, shows a notice and opens a local page. After that OnCommand carries
 * traffic both ways: notifications from the browser set the Back and Forward buttons, and tool bar
 * commands drive the browser. A null browser pointer means none was made or its creation failed.
 */
#include "OnlinePanel.h"

#include "BrowserEvent.h"
#include "BrowserNotice.h"
#include "DataFolders.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "IniStore.h"
#include "MainFrameIds.h"
#include "MakerSite.h"
#include "StringIds.h"
#include "ThemeResources.h"
#include "UIIExplorer.h"
#include "UIVantorelApp.h"
#include "UIWindowToolBar.h"
#include "WaitCursorScope.h"

namespace {

constexpr const char* StartPageFile = "index.htm";
constexpr const char* FallbackPageFile = "error.htm";
constexpr const char* SettingsSection = "Settings";
constexpr const char* OnlineHomeKey = "onlineHomeUrl";
// The browser's place: this far from the panel's top and sides, and from its bottom.
constexpr int BrowserMargin = 30;
constexpr int BrowserBottomMargin = 22;
constexpr int BackgroundStyle = 1;

// A page of the HTML data folder into out (MAX_PATH); empty when the path
// does not fit.
void HtmlPagePath(const char* file, char* out)
{
    // The folder must be fetched first, as its length is part of the test. The >= leaves room for
    // the terminating null: with MAX_PATH at 260, a folder of 250 characters and a name of 9 just
    // fit.
    if (!GetDataFolder(out, DataFolder::Html) || lstrlenA(out) + lstrlenA(file) >= MAX_PATH)
        out[0] = '\0';
    else
        lstrcatA(out, file);
}

} // namespace

OnlinePanel::OnlinePanel() : UIWindowPanel(PanelId) {}

OnlinePanel::~OnlinePanel() = default;

const char* OnlinePanel::StartPagePath()
{
    static char path[MAX_PATH];
    HtmlPagePath(StartPageFile, path);
    return path;
}

void OnlinePanel::GetOnlineHomeUrl(char* out, int size)
{
    // If the setting cannot be read, the built-in address is used, cut to size - 1 characters if
    // it is longer.
    if (!IniStore(IniStoreKind::Settings).ReadString(SettingsSection, OnlineHomeKey, out, size))
        lstrcpynA(out, MakerOnlineResourcesPage, size);
}

bool OnlinePanel::OnPanelActivate(bool active)
{
    if (!active)
        return true;
    // A failed creation leaves the pointer null, so the next activation tries again.
    if (!browser)
        CreateBrowser();
    Show();
    if (browser)
        browser->FocusBrowser();
    return true;
}

void OnlinePanel::CreateBrowser()
{
    WaitCursorScope wait;
    browser = std::make_unique<UIIExplorer>(BrowserId);
    // Created without WS_VISIBLE, so the panel's notice stays in view until Show at the end.
    if (!browser->Create(this, nullptr, WS_CHILD)) {
        // Dropping the object lets the null tests elsewhere stand for a failed creation as well.
        browser.reset();
        return;
    }
    // Needed before the panel paints, because OnPaint puts the notice where the browser window
    // lies.
    LayoutBrowser();
    // "Loading browser..." shows while the start page is opened.
    Show();
    Update();
    if (browser->IsReady())
        OpenStartPage();
    browser->Show();
}

void OnlinePanel::OpenStartPage()
{
    char home[MAX_PATH];
    GetOnlineHomeUrl(home, sizeof(home));
    char page[MAX_PATH];
    // The connection is tested against the online home address, but either outcome opens a page
    // from the local HTML folder.
    if (browser->CheckConnection(home))
        lstrcpynA(page, StartPagePath(), sizeof(page));
    else
        HtmlPagePath(FallbackPageFile, page);
    browser->Navigate(page);
    if (UIWindowToolBar* bar = OnlineToolBar()) {
        // The first page has nothing to go back or forward to; OnBrowserNotify enables the buttons
        // later.
        bar->SetItemState(ID_BROWSER_BACK, ItemLookup::ByCommand, ToolBarItemState::Disabled);
        bar->SetItemState(ID_BROWSER_FORWARD, ItemLookup::ByCommand, ToolBarItemState::Disabled);
        bar->Refresh();
    }
}

LRESULT OnlinePanel::OnCommand(WindowMessage* msg)
{
    const int id = LOWORD(msg->wParam);
    // The browser's notifications arrive under its control id, with the code and value packed in
    // lParam. They are handled before the readiness test, so button states are kept up even while
    // commands are refused.
    if (id == BrowserId) {
        OnBrowserNotify(LOWORD(msg->lParam), HIWORD(msg->lParam));
        return 0;
    }
    UIIExplorer* ready = ReadyBrowser();
    if (!ready)
        return 0;
    switch (id) {
    case ID_BROWSER_BACK: ready->GoBack(); break;
    case ID_BROWSER_FORWARD: ready->GoForward(); break;
    case ID_BROWSER_REFRESH: ready->Reload(); break;
    case ID_BROWSER_STOP: ready->Stop(); break;
    case ID_BROWSER_HOME: GoHome(); break;
    default: break;
    }
    return 0;
}

// Uses the browser without a null test: OnCommand calls this only after ReadyBrowser has returned
// one.
void OnlinePanel::GoHome()
{
    char home[MAX_PATH];
    GetOnlineHomeUrl(home, sizeof(home));
    browser->Navigate(home);
}

void OnlinePanel::OnBrowserNotify(int code, int value)
{
    int item = 0;
    switch (code) {
    case BrowserNotify::ForwardState: item = ID_BROWSER_FORWARD; break;
    case BrowserNotify::BackState: item = ID_BROWSER_BACK; break;
    // Other notifications end here, before the tool bar is looked up.
    default: return;
    }
    UIWindowToolBar* bar = OnlineToolBar();
    if (!bar)
        return;
    bar->SetItemState(item, ItemLookup::ByCommand, value ? ToolBarItemState::Normal : ToolBarItemState::Disabled);
    bar->Invalidate(nullptr, 1);
}

UIIExplorer* OnlinePanel::ReadyBrowser() const
{
    return browser && browser->IsReady() ? browser.get() : nullptr;
}

// The tool bar's own slot may be empty as well, so callers test the result even when a frame
// exists.
UIWindowToolBar* OnlinePanel::OnlineToolBar()
{
    UIVantorelApp* frame = GetMainFrame();
    return frame ? frame->toolBars[UIVantorelApp::OnlineTab].get() : nullptr;
}

LRESULT OnlinePanel::OnSize(WindowMessage*)
{
    LayoutBrowser();
    return 0;
}

void OnlinePanel::LayoutBrowser()
{
    RECT client{};
    // A size message can come before the browser is made, and is then ignored. A client area of
    // 800 x 600 gives a browser of 740 x 548 at 30, 30.
    if (browser && browser->hwnd && GetClientRect(&client))
        browser->Move(BrowserMargin, BrowserMargin, client.right - 2 * BrowserMargin,
                      client.bottom - BrowserMargin - BrowserBottomMargin, 1);
}

void OnlinePanel::OnPaint(DrawContext* context)
{
    PaintDialogBackground(this, context, BackgroundStyle);
    if (!browser || !browser->hwnd)
        return;
    RECT area{};
    browser->GetWindowRect(&area);
    ScreenToClient(&area);
    DrawBrowserNotice(context, area, IDS_LOADING_BROWSER);
    FrameChildWindow(context, this, browser.get(), theme.gdipWindowFrame, 1);
}

LRESULT OnlinePanel::OnEraseBkgnd(WindowMessage*)
{
    // Nothing is erased here; OnPaint starts with the background.
    return 0;
}
