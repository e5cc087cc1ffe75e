/*
 * Runs a settings page of four effect groups, of which the one named by row is shown. Commands
 * from the mode list switch the group; the others go to the shared table handler, and a change
 * there makes the page check its Reset buttons again. RefreshPage sets what the selection kind
 * allows and then fills the controls, but keeps the row the user chose.
 */
#include "EffectsPage.h"

#include <iterator>

#include "EffectsPageControls.h"
#include "PageControls.h"
#include "PropertyChange.h"
#include "StringIds.h"
#include "UIWindowCheckBox.h"

namespace {

using Kind = PageElementKind;

// Indexed by the value of EffectsPageRow, so the order must follow that enum.
constexpr int ModeListRowTexts[EffectsPageRowCount] = {IDS_ROW_SHADOW, IDS_ROW_BLUR, IDS_ROW_OUTLINE,
                                                       IDS_ROW_FILTERS};

} // namespace

EffectsPage::EffectsPage(UIWnd* owner)
    : UIWindowSideBarClient(owner),
      controls({EffectsPageControls(), EffectsScaleBars(), EffectsColorChoosers(), EffectsFilters(), EffectsResets()},
               {std::begin(ModeListRowTexts), std::end(ModeListRowTexts)})
{
}

EffectsPage::~EffectsPage() = default;

LRESULT EffectsPage::OnCreate(WindowMessage*)
{
    if (!controls.Create(*this, static_cast<int32_t>(row)))
        return -1;
    ShowMode();
    return 0;
}

LRESULT EffectsPage::OnCommand(WindowMessage* msg)
{
    snapshotOnly = 0;
    const int id = LOWORD(msg->wParam);
    // The mode list is taken out before the table handler sees the command, since it changes only
    // what is shown and not the selection.
    if (id == EffectsPageId::ModeList)
        OnModeListClick(msg->lParam);
    else if (controls.OnCommand(*this, id, HIWORD(msg->wParam), msg->lParam) == TableCommand::Changed)
        UpdateResets();
    return 0;
}

void EffectsPage::OnPaint(DrawContext* context)
{
    // The base page paints first and the controls are repainted after it, so that they end up on
    // top.
    UIWindowSideBarClient::OnPaint(context);
    controls.RepaintOverPage(*this);
}

LRESULT EffectsPage::OnSize(WindowMessage* msg)
{
    // The filters' column is centred on its widest box.
    const int columnWidth = controls.Get<UIWindowCheckBox>(EffectsPageId::GrayScale).GetPreferredWidth();
    controls.Layout(*this, columnWidth);
    return UIWindowSideBarClient::OnSize(msg);
}

void EffectsPage::OnPageActivate(bool) {}

void EffectsPage::RefreshPage()
{
    const EffectsPageAccess access = EffectsPageAccessFor(selectionKind);
    // This comes before the outline test because it enables the outline controls with all the
    // others. In the reverse order, a selection that allows no outline would get them back.
    EnableControls(access.controls);
    if (!access.outline) {
        for (const int id : {EffectsPageId::OutlineSize, EffectsPageId::OutlineColor, EffectsPageId::OutlineOpacity})
            controls.Get<UIControl>(id).Disable();
    }
    controls.Fill();
}

void EffectsPage::ShowMode()
{
    fullRepaint = 0;
    controls.ShowOnly(static_cast<int32_t>(row));
}

void EffectsPage::HideGroup(EffectsPageRow group)
{
    controls.SetGroupVisible(static_cast<int32_t>(group), false);
}

void EffectsPage::ShowGroup(EffectsPageRow group)
{
    controls.SetGroupVisible(static_cast<int32_t>(group), true);
}

void EffectsPage::EnableControls(bool enable)
{
    const std::vector<PageElement>& table = controls.Table();
    for (size_t i = 0; i < table.size(); ++i) {
        // Reset buttons are skipped both when enabling and when disabling; UpdateResets alone
        // decides their state.
        if (table[i].kind != Kind::ResetButton)
            PageControls::SetEnabled(controls.At(i), enable);
    }
    UpdateResets();
}

void EffectsPage::UpdateResets()
{
    const EffectsPageAccess access = EffectsPageAccessFor(selectionKind);
    for (const PageReset& reset : EffectsResets()) {
        // The outline's Reset has a permission of its own, so it can differ from the other groups'
        // for the same selection. CanReset is asked only if that permission is given.
        const bool allowed = reset.id == EffectsPageId::ResetOutline ? access.outlineReset : access.resets;
        PageControls::SetEnabled(controls.Get<UIControl>(reset.id), allowed && PropertyChange::CanReset(reset.code));
    }
}

UIControl* EffectsPage::FindControl(int id) const
{
    return controls.Find(id);
}

void EffectsPage::OnModeListClick(LPARAM clickedRow)
{
    // A click on the current row, or a value that is no row, changes nothing; the check must come
    // before the cast to EffectsPageRow.
    if (!controls.IsRow(clickedRow) || clickedRow == static_cast<LPARAM>(row))
        return;
    row = static_cast<EffectsPageRow>(clickedRow);
    ShowMode();
    UpdateResets();
}
