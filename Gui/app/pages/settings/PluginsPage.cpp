/*
 * Shows the registered plug-ins as a list of names and turns a click on a row into a canvas
 * request. OnCreate loads the registry and fills the list, OnListClick maps the row back to a file
 * name, puts it in selectionProperties and sends the property code. RefreshPage enables or
 * disables the list and the Reset button from the shared selectionKind, and runs again after each
 * reset.
 */
#include "PluginsPage.h"

#include "CommandButton.h"
#include "ModeListClient.h"
#include "PageControls.h"
#include "PageLayout.h"
#include "PluginRegistry.h"
#include "PropertyChange.h"
#include "ThemeResources.h"
#include "UIStatic.h"
#include "UIWindowListBox.h"

namespace {

constexpr const char* ListFace = "MS Sans Serif";
constexpr int ListFontWeight = FW_BOLD;
constexpr int ListFontHeight = -11;
constexpr int ListFlags = ListBoxFlags::VertScrollBar | ListBoxFlags::Strings | ListBoxFlags::TrackSelect;

// The list fills the page from y 10 down to the separator and the Reset
// button under it, both measured from the page's bottom edge.
constexpr int ListTop = 10;
// With a page height of 400 the list is 325 high and ends at y 335, 10 pixels above the separator
// at 345; the Reset button starts at 360.
constexpr int ListBottomMargin = 75;
constexpr int SeparatorInset = 5;
constexpr int SeparatorBottomOffset = 55;
constexpr int SeparatorHeight = 3;
constexpr int ResetBottomOffset = 40;

std::unique_ptr<UIWindowListBox> MakePluginList()
{
    auto client = std::make_unique<ModeListClient>(ListFace, ListFontWeight, ListFontHeight);
    client->SetCentreOverItem(0);
    client->SetBackgroundUnderBar(1);
    auto list = std::make_unique<UIWindowListBox>(PluginsPage::ListId, std::move(client), ListFlags);
    list->drawFrame = 0;
    PageControls::UseAlternateVertBar(*list);
    return list;
}

} // namespace

// There is no default case: a value outside the listed kinds falls through to Unchanged, so
// RefreshPage leaves both controls alone.
PluginsPage::Access PluginsPage::AccessFor(SelectionKind kind)
{
    switch (kind) {
    case SelectionKind::Image:
    case SelectionKind::SimpleText:
    case SelectionKind::ProjectiveText:
    case SelectionKind::CircularText:
    case SelectionKind::ConcaveText:
    case SelectionKind::WaveText:
    case SelectionKind::Shape: return Access::Enabled;
    case SelectionKind::Group:
    case SelectionKind::Canvas:
    case SelectionKind::MultiSelection: return Access::Disabled;
    }
    return Access::Unchanged;
}

PluginsPage::PluginsPage(UIWnd* owner)
    : UIWindowSideBarClient(owner), list(MakePluginList()), reset(PageControls::MakeResetButton(ResetId)),
      separator(PageControls::MakeSeparator(-1))
{
}

PluginsPage::~PluginsPage() = default;

LRESULT PluginsPage::OnCreate(WindowMessage*)
{
    // A folder without plug-ins is no error: the list stays empty.
    pluginRegistry.Load();
    // Returning -1 from the create message makes Windows abandon the page's window, so a page
    // never appears with a control missing.
    if (!list->Create(this, nullptr, -1))
        return -1;
    // Rows are added in registry order, and OnListClick uses the row number as the registry index.
    // Sorting or filtering here would need a mapping there.
    for (int index = 0; index < pluginRegistry.GetCount(); ++index)
        list->AddString(pluginRegistry.GetDisplayName(index, true), false);
    if (!reset->Create(this, nullptr, -1) || !separator->Create(this, nullptr, -1))
        return -1;
    return 0;
}

LRESULT PluginsPage::OnCommand(WindowMessage* msg)
{
    switch (CommandNotification::ControlId(msg->wParam)) {
    case ListId: OnListClick(msg->lParam); break;
    case ResetId: OnReset(); break;
    default: break;
    }
    return 0;
}

void PluginsPage::OnPaint(DrawContext* context)
{
    SetFullRepaint(1);
    // Over the background: the page does not clip its children.
    UIWindowSideBarClient::OnPaint(context);
    // The list is invalidated after the background is painted, since that painting may have
    // covered it; the other order would leave it hidden.
    list->InvalidateAll(0, 1);
}

LRESULT PluginsPage::OnSize(WindowMessage* msg)
{
    RECT client{};
    GetClientRect(&client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    list->Move(0, ListTop, width, height - ListBottomMargin, 1);
    separator->Move(SeparatorInset, height - SeparatorBottomOffset, width - 2 * SeparatorInset, SeparatorHeight, 1);
    reset->Move(PageLayout::ResetButtonX(width), height - ResetBottomOffset, PageControls::ResetWidth,
                theme.buttonHeight, 1);
    return UIWindowSideBarClient::OnSize(msg);
}

void PluginsPage::OnPageActivate(bool) {}

void PluginsPage::RefreshPage()
{
    // The list depends on the selection kind alone, whereas Reset also asks the canvas whether
    // there is anything to reset.
    switch (AccessFor(selectionKind)) {
    case Access::Enabled:
        list->EnableAll(0);
        PropertyChange::UpdateResetButton(*reset, PropertyCode::ResetPlugins);
        break;
    case Access::Disabled:
        list->DisableAll(0);
        reset->Disable();
        break;
    case Access::Unchanged: break;
    }
}

// The canvas runs the plug-in's dialog and records the change itself, so
// the request goes once, without a snapshot. The row is deselected at once,
// so that the same plug-in can be picked again.
void PluginsPage::OnListClick(LPARAM row)
{
    // The row is checked before the registry is asked. With three plug-ins, rows 0 to 2 pass,
    // while -1 or 3 gives null and sends nothing.
    const char* fileName =
        row >= 0 && row < pluginRegistry.GetCount() ? pluginRegistry.GetDisplayName(static_cast<int>(row), false)
                                                     : nullptr;
    if (fileName) {
        // The name must be in place before the send, which carries only the property code.
        // lstrcpynA cuts a longer name to the field's size and still ends it with a null.
        lstrcpynA(selectionProperties.pluginFileName, fileName, sizeof(selectionProperties.pluginFileName));
        PropertyChange::SendRecordedByCanvas(PropertyCode::PluginEffect);
    }
    list->SelectItem(-1, true);
}

void PluginsPage::OnReset()
{
    PropertyChange::Reset(PropertyCode::ResetPlugins);
    // Brings the Reset button up to date with what the canvas can reset now.
    RefreshPage();
}
