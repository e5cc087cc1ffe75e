/*
 * Builds the settings side bar with its five pages and passes the canvas's announcements on to
 * them. An announcement arrives as WM_COMMAND with CanvasChannelId; OnCommand unpacks it, and
 * OnCanvasNotify updates the shared selectionKind before the pages refresh, as they read it while
 * refreshing. The window itself only hosts the side bar and keeps it at full size.
 */
#include "WPSettings.h"

#include "CanvasChannel.h"
#include "ColorPage.h"
#include "EffectsPage.h"
#include "GdiUtilities.h"
#include "LayersPage.h"
#include "ObjectPage.h"
#include "PluginsPage.h"
#include "SelectionProperties.h"
#include "ShellRefresh.h"
#include "StringIds.h"
#include "UIWindowSideBar.h"

namespace {

void AddPage(UIWindowSideBar& bar, int id, int titleId, std::unique_ptr<UIWindowSideBarClient> page)
{
    char title[255] = {};
    LoadResString(static_cast<UINT>(titleId), title, sizeof(title));
    bar.AddPage(id, title, std::move(page), -1);
}

bool IsSelectionKind(int value)
{
    // Relies on Image being the first and MultiSelection the last kind in the enumeration; a kind
    // added outside these two would be rejected.
    return value >= static_cast<int>(SelectionKind::Image) && value <= static_cast<int>(SelectionKind::MultiSelection);
}

// The canvas reaches the side bar through settingsBar, whichever window
// holds it.
void RefreshSettingsLayersPage()
{
    // The cast yields null when settingsBar is null or another type of window, and then nothing
    // happens.
    if (auto* settings = dynamic_cast<WPSettings*>(settingsBar))
        settings->RefreshLayersPage();
}

} // namespace

WPSettings::WPSettings() : sideBar(std::make_unique<UIWindowSideBar>())
{
    SetDoubleBuffered(0);
    // The shared properties are set to their defaults before any page is constructed, so no page
    // can start from stale values.
    ResetSelectionProperties();
    UIWindowSideBar& bar = *sideBar;
    AddPage(bar, SettingsPageId::Object, IDS_PAGE_OBJECT, std::make_unique<ObjectPage>(bar));
    AddPage(bar, SettingsPageId::Color, IDS_PAGE_COLOR, std::make_unique<ColorPage>(bar));
    AddPage(bar, SettingsPageId::Effects, IDS_PAGE_EFFECTS, std::make_unique<EffectsPage>(&bar));
    AddPage(bar, SettingsPageId::Plugins, IDS_PAGE_PLUGINS, std::make_unique<PluginsPage>(&bar));
    AddPage(bar, SettingsPageId::Layers, IDS_PAGE_LAYERS, std::make_unique<LayersPage>(&bar));
    bar.SelectPage(SettingsPageId::Object, false);
    // Registers a plain function that looks the window up through settingsBar on each call, so it
    // holds no pointer to this object.
    SetShellRefresher(ShellRefreshTarget::LayersPage, RefreshSettingsLayersPage);
}

WPSettings::~WPSettings() = default;

int WPSettings::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "WPSettings";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

int WPSettings::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return 1;
}

LRESULT WPSettings::OnCreate(WindowMessage*)
{
    return sideBar->Create(this, nullptr, -1) ? 0 : -1;
}

LRESULT WPSettings::OnCommand(WindowMessage* msg)
{
    if (CommandNotification::ControlId(msg->wParam) == CanvasChannelId)
        OnCanvasNotify(CommandNotification::Code(msg->wParam), static_cast<int>(msg->lParam));
    return 0;
}

LRESULT WPSettings::OnEraseBkgnd(WindowMessage*)
{
    // Claims the background as erased. The side bar covers the whole client area, so erasing would
    // only add flicker.
    return 1;
}

LRESULT WPSettings::OnSize(WindowMessage*)
{
    RECT client{};
    GetClientRect(&client);
    sideBar->Move(0, 0, client.right, client.bottom, 1);
    return 0;
}

void WPSettings::OnCanvasNotify(int code, int value)
{
    if (code == static_cast<int>(CanvasCommand::SelectionChanged)) {
        // Returning here keeps the last valid kind and skips the refresh as well.
        if (!IsSelectionKind(value))
            return;
        selectionKind = static_cast<SelectionKind>(value);
    } else if (code == static_cast<int>(CanvasCommand::ObjectInserted)) {
        // An insertion is first handled as a selection change, with value as the kind. That nested
        // call sets selectionKind and refreshes the pages before the Object page comes forward;
        // the refresh below then runs a second time.
        SendMsg(WM_COMMAND, CommandNotification::MakeWParam(CanvasChannelId, static_cast<int>(CanvasCommand::SelectionChanged)),
                value);
        sideBar->SelectPage(SettingsPageId::Object, true);
    }
    sideBar->RefreshAllPages();
}

void WPSettings::RefreshLayersPage()
{
    if (auto* layers = dynamic_cast<LayersPage*>(sideBar->FindPage(SettingsPageId::Layers)))
        layers->ClearList();
}
