/*
 * Runs a settings page from its tables: it creates the mode list and the controls, shows one group
 * at a time, lays them out, and carries values between them and the global selectionProperties.
 * The page calls Create first, since the other steps work on created windows. Fill copies the
 * properties into the controls, and OnCommand takes a user's change back and sends it on. Controls
 * are stored in table order, so one index serves both the table and the control vector.
 */
#include "ModePageControls.h"

#include "CommandButton.h"
#include "GdiUtilities.h"
#include "ModeListClient.h"
#include "PageControls.h"
#include "PropertyChange.h"
#include "ThemeResources.h"
#include "UIPaletteComboBox.h"
#include "UIStatic.h"
#include "UIWindowCheckBox.h"
#include "UIWindowComboButton.h"
#include "UIWindowScaleBarPlus.h"
#include "UIWindowSideBarClient.h"

namespace {

using Kind = PageElementKind;

constexpr int ModeListId = 2001;

// Maps an element's kind to a control object; its window comes later, in Create. A new kind needs
// a case here, because Create calls through the result without testing it.
std::unique_ptr<UIControl> MakeControl(const PageElement& element, const std::vector<PageScaleBar>& scaleBars)
{
    switch (element.kind) {
    case Kind::Label: return PageControls::MakeLabel(-1, element.textId);
    case Kind::Separator: return PageControls::MakeSeparator(-1);
    case Kind::ScaleBar: {
        // The lookup is dereferenced at once, so each scale-bar element must have an entry with
        // its id in the scale-bar table.
        const PageScaleBar& bar = *FindPageEntry(scaleBars, element.id);
        return PageControls::MakeScaleBar(bar.id, bar.minimum, bar.maximum, bar.editLength);
    }
    case Kind::ColorCombo: return std::make_unique<UIPaletteComboBox>(element.id);
    case Kind::ModeButton: return PageControls::MakeChoiceButton(element.id, element.textId);
    case Kind::CheckBox: return PageControls::MakeCheckBox(element.id, element.textId);
    case Kind::PushButton:
    case Kind::ResetButton:
        return std::make_unique<CommandButton>(element.id, element.textId, nullptr, nullptr, -1, -1);
    }
    return nullptr;
}

std::unique_ptr<UIWindowListBox> MakeModeList()
{
    constexpr int flags = ListBoxFlags::VertScrollBar | ListBoxFlags::Strings | ListBoxFlags::TrackSelect;
    auto list = std::make_unique<UIWindowListBox>(
        ModeListId,
        std::make_unique<ModeListClient>(PageControls::Face, FW_BOLD, PageControls::FontHeight), flags);
    list->drawFrame = 0;
    return list;
}

// Only the top is replaced; width and height still come from the rectangle, so scrolling moves a
// control without resizing it.
void MoveTo(UIWnd& window, const RECT& rect, int top)
{
    window.Move(rect.left, top, rect.right - rect.left, rect.bottom - rect.top, 1);
}

} // namespace

ModePageControls::ModePageControls(const ModePageTables& pageTables, std::vector<int> rows)
    : tables(pageTables), rowTexts(std::move(rows)), modeList(MakeModeList())
{
    // One control is pushed for each element, without skipping, which keeps the indices of both
    // vectors equal.
    for (const PageElement& element : tables.controls)
        controls.push_back(MakeControl(element, tables.scaleBars));
}

ModePageControls::~ModePageControls() = default;

bool ModePageControls::Create(UIWindowSideBarClient& page, int32_t row)
{
    if (!modeList->Create(&page, nullptr, -1))
        return false;
    for (const int textId : rowTexts) {
        char text[64] = {};
        LoadResString(static_cast<UINT>(textId), text, sizeof(text));
        modeList->AddString(text, false);
    }
    // Selected only after the strings are in, since the row must exist by then.
    modeList->SelectItem(static_cast<int>(row), false);
    for (const std::unique_ptr<UIControl>& control : controls) {
        if (!control->Create(&page, nullptr, -1))
            return false;
    }
    return true;
}

// The other groups are hidden before this one is shown, so two groups sharing the same positions
// are not visible together. For group 1 of four, 0, 2 and 3 are hidden, then 1 is shown.
void ModePageControls::ShowOnly(int32_t group)
{
    for (int32_t other = 0; other < static_cast<int32_t>(rowTexts.size()); ++other) {
        if (other != group)
            SetGroupVisible(other, false);
    }
    SetGroupVisible(group, true);
}

void ModePageControls::SetGroupVisible(int32_t group, bool visible)
{
    for (size_t i = 0; i < tables.controls.size(); ++i) {
        // Elements of another group are left as they are, so one meant for every row is not
        // touched by a row change.
        if (tables.controls[i].group != group)
            continue;
        if (visible)
            controls[i]->Show();
        else
            controls[i]->Hide();
    }
}

void ModePageControls::Layout(UIWindowSideBarClient& page, int columnWidth)
{
    RECT client{};
    page.GetClientRect(&client);
    const PageMetrics metrics{client.right,      modeList->GetItemHeight(), theme.labelHeight,
                              theme.checkBoxHeight, theme.editHeight,       theme.buttonHeight,
                              columnWidth};
    const RECT listRect = PageModeListRect(metrics);
    MoveTo(*modeList, listRect, page.OffsetY(listRect.top));
    modeList->ShowBar(ScrollBarType::Vertical, 0);

    std::vector<int> preferredWidths(tables.controls.size(), 0);
    for (size_t i = 0; i < tables.controls.size(); ++i) {
        // The cast holds because MakeControl makes a check box for this kind. Other elements keep
        // a preferred width of 0.
        if (tables.controls[i].kind == Kind::CheckBox)
            preferredWidths[i] = static_cast<UIWindowCheckBox&>(*controls[i]).GetPreferredWidth();
    }
    const std::vector<RECT> rects = LayoutPageElements(tables.controls, metrics, preferredWidths);
    // The layout works in unscrolled page coordinates; OffsetY turns each top into its place in
    // the window.
    for (size_t i = 0; i < rects.size(); ++i)
        MoveTo(*controls[i], rects[i], page.OffsetY(rects[i].top));
}

void ModePageControls::RepaintOverPage(UIWindowSideBarClient& page)
{
    page.SetFullRepaint(1);
    modeList->InvalidateAll(0, 1);
    for (const PageScaleBar& bar : tables.scaleBars)
        Get<UIWindowScaleBarPlus>(bar.id).Edit().Invalidate(nullptr, 1);
}

// Tries the tables by id in turn. Handled means that the id is in a table but nothing changed;
// Other means that it is in none, as with the mode list's 2001, which the page has to treat
// itself.
TableCommand ModePageControls::OnCommand(UIWindowSideBarClient& page, int id, int notification, LPARAM value)
{
    if (const PageScaleBar* bar = FindPageEntry(tables.scaleBars, id)) {
        const bool sent = PropertyChange::SendScaleBar(notification, value, selectionProperties.*bar->field, bar->code);
        return sent ? TableCommand::Changed : TableCommand::Handled;
    }
    if (const PageColorChooser* chooser = FindPageEntry(tables.colors, id)) {
        COLORREF color = 0;
        if (!PropertyChange::OnPaletteComboNotify(page, notification, value, &color))
            return TableCommand::Handled;
        // The field is written first because SendDiscrete receives only the code, not the value.
        selectionProperties.*chooser->field = color;
        PropertyChange::SendDiscrete(chooser->code);
        return TableCommand::Changed;
    }
    if (const PageFlag* flag = FindPageEntry(tables.flags, id)) {
        selectionProperties.*flag->field = value ? 1 : 0;
        PropertyChange::SendDiscrete(flag->code);
        return TableCommand::Changed;
    }
    if (const PageReset* reset = FindPageEntry(tables.resets, id)) {
        // No field is written here, so the controls keep their old values until a later Fill.
        PropertyChange::Reset(reset->code);
        return TableCommand::Changed;
    }
    return TableCommand::Other;
}

void ModePageControls::Fill()
{
    for (const PageScaleBar& bar : tables.scaleBars)
        Get<UIWindowScaleBarPlus>(bar.id).SetValue(selectionProperties.*bar.field);
    for (const PageColorChooser& chooser : tables.colors)
        Get<UIPaletteComboBox>(chooser.id).SetColor(selectionProperties.*chooser.field);
    for (const PageFlag& flag : tables.flags)
        Get<UIWindowCheckBox>(flag.id).SetChecked(selectionProperties.*flag.field);
}

// LPARAM is signed, so a click on no row, such as -1, is refused; casting the size keeps the
// comparison signed. With four rows, 0 to 3 pass.
bool ModePageControls::IsRow(LPARAM clicked) const
{
    return clicked >= 0 && clicked < static_cast<LPARAM>(rowTexts.size());
}

UIControl* ModePageControls::Find(int id) const
{
    // The mode list is not among the table's elements, so it is tested apart.
    if (id == ModeListId)
        return modeList.get();
    const int index = FindPageElement(tables.controls, id);
    return index < 0 ? nullptr : controls[static_cast<size_t>(index)].get();
}
