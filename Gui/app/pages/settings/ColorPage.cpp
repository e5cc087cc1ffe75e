/*
 * Runs a settings page whose controls come from static tables and whose visible group follows one
 * value, row. A command goes first to the shared table handler; what comes back as Other is sorted
 * by id into mode buttons, their popup items, the gradient shape, the file dialog and the mode
 * list. A change is written to selectionProperties, then announced by its property code, and the
 * Reset buttons are checked again. RefreshPage goes the other way and fills the controls from
 * selectionProperties.
 */
#include "ColorPage.h"

#include <iterator>

#include "ChoicePopup.h"
#include "PageControls.h"
#include "PropertyChange.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "UIWindowButton.h"
#include "UIWindowCheckBox.h"
#include "UIWindowComboButton.h"
#include "UIWindowSideBar.h"

namespace {

using Kind = ColorPageControlKind;

// Indexed by the value of ColorPageRow, so the order must follow that enum.
constexpr int ModeListRowTexts[ColorPageRowCount] = {IDS_ROW_ADJUSTMENT, IDS_ROW_SOLID, IDS_ROW_GRADIENT,
                                                     IDS_ROW_IMAGE_BRUSH};

// Pairs of a shown name and its patterns, split by bars and ended by two. The extensions in
// brackets are only text; the patterns after the bar do the filtering.
const char* const ImageBrushFilter =
    "All graphics formats (*.*)|*.jpg;*.jp;*.jpeg;*.bmp;*.gif;*.png;*.tiff;*.tif|"
    "JPEG images (*.jpg,*.jp,*.jpeg)|*.jpg;*.jp;*.jpeg|Windows bitmap (*.bmp)|*.bmp|GIF images (*.gif)|*.gif|"
    "Portable networks graphics (*.png)|*.png|TIFF images (*.tiff,*.tif)|*.tiff;*.tif||";

} // namespace

ColorPage::ColorPage(UIWindowSideBar& bar)
    : UIWindowSideBarClient(&bar),
      controls({ColorPageControls(), ColorScaleBars(), ColorChoosers(), ColorFlags(), ColorResets()},
               {std::begin(ModeListRowTexts), std::end(ModeListRowTexts)})
{
}

ColorPage::~ColorPage() = default;

LRESULT ColorPage::OnCreate(WindowMessage*)
{
    // Returning -1 from WM_CREATE makes the window's creation fail, so ShowMode runs only when the
    // controls exist.
    if (!controls.Create(*this, static_cast<int32_t>(row)))
        return -1;
    ShowMode();
    return 0;
}

LRESULT ColorPage::OnCommand(WindowMessage* msg)
{
    snapshotOnly = 0;
    const int id = LOWORD(msg->wParam);
    // Only a table change needs UpdateResets here; the handlers behind OnPageCommand call it
    // themselves when they change something.
    switch (controls.OnCommand(*this, id, HIWORD(msg->wParam), msg->lParam)) {
    case TableCommand::Changed: UpdateResets(); break;
    case TableCommand::Handled: break;
    case TableCommand::Other: OnPageCommand(id, msg->lParam); break;
    }
    return 0;
}

void ColorPage::OnPageCommand(int id, LPARAM value)
{
    // FindBrushModeItem overwrites this when the id is a popup item; in the other branches the
    // value is not used.
    BrushModeChoice choice = BrushModeChoice::Colorize;
    if (const BrushModeButton* button = FindPageEntry(BrushModeButtons(), id))
        OnModeButton(*button);
    else if (const BrushModeButton* itemButton = FindBrushModeItem(id, &choice))
        OnModeItem(*itemButton, choice);
    else if (id == ColorPageId::Radial || id == ColorPageId::Linear)
        OnGradientShape(id == ColorPageId::Radial);
    else if (id == ColorPageId::Browse)
        OnBrowse();
    else if (id == ColorPageId::ModeList)
        OnModeListClick(value);
}

void ColorPage::OnPaint(DrawContext* context)
{
    UIWindowSideBarClient::OnPaint(context);
    controls.RepaintOverPage(*this);
}

LRESULT ColorPage::OnSize(WindowMessage* msg)
{
    controls.Layout(*this, 0);
    return UIWindowSideBarClient::OnSize(msg);
}

void ColorPage::OnPageActivate(bool) {}

void ColorPage::RefreshPage()
{
    EnableControls(ColorPageAccessFor(selectionKind).controls);
    FillControls();
    // If colorPageMode names no row, the user's row and the group on show are left alone. With
    // ColorPageMode::Solid, row becomes Solid, only that group is shown and item 1 of the list is
    // selected.
    ColorPageRow named = row;
    if (!RowNamedByColorPageMode(colorPageMode, &named))
        return;
    row = named;
    ShowMode();
    controls.ModeList().SelectItem(static_cast<int>(row), true);
}

void ColorPage::ShowMode()
{
    fullRepaint = 0;
    controls.ShowOnly(static_cast<int32_t>(row));
}

void ColorPage::HideGroup(ColorPageRow group)
{
    controls.SetGroupVisible(static_cast<int32_t>(group), false);
}

void ColorPage::ShowGroup(ColorPageRow group)
{
    controls.SetGroupVisible(static_cast<int32_t>(group), true);
}

void ColorPage::EnableControls(bool enable)
{
    // The mode list is not in this table, so the loop cannot disable it. UpdateResets comes last
    // and settles the Reset buttons by their own rule, whatever the loop did to them.
    const ColorPageAccess access = ColorPageAccessFor(selectionKind);
    const std::vector<ColorPageControl>& table = ColorPageControls();
    for (size_t i = 0; i < table.size(); ++i) {
        // Enabling leaves the Reset buttons to UpdateResets.
        if (table[i].kind == Kind::ResetButton && enable)
            continue;
        PageControls::SetEnabled(controls.At(i), enable && (access.modeRows || !IsBrushModeRow(table[i])));
    }
    UpdateResets();
}

void ColorPage::UpdateResets()
{
    const bool resets = ColorPageAccessFor(selectionKind).resets;
    // The selection kind is tested first, so CanReset is not asked when the kind already rules
    // resets out.
    for (const ColorReset& reset : ColorResets())
        PageControls::SetEnabled(Get<UIControl>(reset.id), resets && PropertyChange::CanReset(reset.code));
}

UIControl* ColorPage::FindControl(int id) const
{
    return controls.Find(id);
}

void ColorPage::OnModeButton(const BrushModeButton& button)
{
    fullRepaint = 0;
    // With gradientMode at 1, choices[1] is the current one and item 1902 is checked. Picking item
    // 1901 comes back as a command, which FindBrushModeItem turns into Colorize for OnModeItem;
    // the mode itself does not change here.
    const bool modulate = selectionProperties.*button.field == static_cast<int32_t>(BrushModeChoice::Modulate);
    const ButtonChoice choices[] = {{static_cast<UINT>(button.colorizeItem), IDS_COLORIZE},
                                    {static_cast<UINT>(button.modulateItem), IDS_MODULATE}};
    ShowChoicePopup(*this, Get<UIWindowComboButton>(button.id), choices, 2, choices[modulate ? 1 : 0].commandId);
}

void ColorPage::OnModeItem(const BrushModeButton& button, BrushModeChoice choice)
{
    // SendDiscrete is given only the property code, so the new value has to be in the field before
    // the call.
    selectionProperties.*button.field = static_cast<int32_t>(choice);
    PropertyChange::SendDiscrete(button.code);
    SetModeCaption(button);
    UpdateResets();
}

void ColorPage::OnGradientShape(bool radial)
{
    // The boxes are set before the test, so a click on the shape already in use still leaves that
    // box checked and the other clear, without sending a change.
    SetGradientShapeChecks(radial);
    if ((selectionProperties.gradientRadial != 0) == radial)
        return;
    selectionProperties.gradientRadial = radial ? 1 : 0;
    PropertyChange::SendDiscrete(PropertyCode::GradientRadial);
    UpdateResets();
}

void ColorPage::OnBrowse()
{
    fullRepaint = 0;
    char path[MAX_PATH] = {};
    if (!OpenFileDialog(this, ImageBrushFilter, path, nullptr, 0))
        return;
    // lstrcpynA cuts a path that is too long for the field and still ends it with a null.
    lstrcpynA(selectionProperties.imageBrushPath, path, sizeof(selectionProperties.imageBrushPath));
    PropertyChange::SendDiscrete(PropertyCode::ImageBrushFile);
    UpdateResets();
}

void ColorPage::OnModeListClick(LPARAM clickedRow)
{
    // IsRow has to pass before the cast below, as the row number comes straight from the message.
    if (!controls.IsRow(clickedRow) || clickedRow == static_cast<LPARAM>(row))
        return;
    row = static_cast<ColorPageRow>(clickedRow);
    ShowMode();
    UpdateResets();
}

void ColorPage::FillControls()
{
    controls.Fill();
    SetGradientShapeChecks(selectionProperties.gradientRadial != 0);
    for (const BrushModeButton& button : BrushModeButtons())
        SetModeCaption(button);
}

void ColorPage::SetGradientShapeChecks(bool radial)
{
    Get<UIWindowCheckBox>(ColorPageId::Linear).SetChecked(radial ? 0 : 1);
    Get<UIWindowCheckBox>(ColorPageId::Radial).SetChecked(radial ? 1 : 0);
}

void ColorPage::SetModeCaption(const BrushModeButton& button)
{
    Get<UIWindowButton>(button.id).SetTextFromResource(BrushModeTextId(selectionProperties.*button.field));
}
