#include "ColorPage.h"

#include "CanvasChannel.h"
#include "CanvasView.h"
#include "CommandButton.h"
#include "FullScreenMode.h"
#include "PopupMenu.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "UIPaletteComboBox.h"
#include "UIStatic.h"
#include "UIWindowCheckBox.h"
#include "UIWindowSideBar.h"
#include "UIWindowScaleBarPlus.h"

namespace {

using Kind = ColorPageControlKind;

constexpr int ModeListRowTexts[ColorPageRowCount] = {IDS_ROW_ADJUSTMENT, IDS_ROW_SOLID, IDS_ROW_GRADIENT,
                                                     IDS_ROW_IMAGE_BRUSH};

const char* const ImageBrushFilter =
    "All graphics formats (*.*)|*.jpg;*.jp;*.jpeg;*.bmp;*.gif;*.png;*.tiff;*.tif|"
    "JPEG images (*.jpg,*.jp,*.jpeg)|*.jpg;*.jp;*.jpeg|Windows bitmap (*.bmp)|*.bmp|GIF images (*.gif)|*.gif|"
    "Portable networks graphics (*.png)|*.png|TIFF images (*.tiff,*.tif)|*.tiff;*.tif||";

// ---- Until the settings side bar's shared page pieces land ----
constexpr COLORREF LabelColor = RGB(255, 255, 255);
constexpr COLORREF LabelDisabledColor = RGB(80, 80, 80);
constexpr const char* SmallFace = "Small Fonts";
constexpr int SmallHeight = -9;

std::unique_ptr<UIControl> MakeControl(const ColorPageControl& control)
{
    switch (control.kind) {
    case Kind::Label:
        return std::make_unique<UIStatic>(-1, control.textId, LabelColor, LabelDisabledColor, SmallFace, SmallHeight,
                                          FW_NORMAL);
    case Kind::Separator: return std::make_unique<UIStatic>(-1, RGB(113, 113, 113), RGB(173, 173, 173));
    case Kind::ScaleBar: {
        const ColorScaleBar& bar = *FindColorPageEntry(ColorScaleBars(), control.id);
        return std::make_unique<UIWindowScaleBarPlus>(bar.id, bar.minimum, bar.maximum, bar.editLength,
                                                      RGB(160, 160, 160), RGB(255, 255, 255));
    }
    case Kind::ColorCombo: return std::make_unique<UIPaletteComboBox>(control.id);
    case Kind::ModeButton:
        return std::make_unique<UIWindowButton>(control.id, IDS_COLORIZE, nullptr, SmallFace, SmallHeight, FW_NORMAL);
    case Kind::CheckBox:
        return std::make_unique<UIWindowCheckBox>(control.id, control.textId, LabelColor, LabelDisabledColor, SmallFace,
                                                  SmallHeight, FW_NORMAL);
    case Kind::PushButton:
    case Kind::ResetButton:
        return std::make_unique<CommandButton>(control.id, control.textId, nullptr, nullptr, -1, -1);
    }
    return nullptr;
}

std::unique_ptr<UIWindowListBox> MakeModeList()
{
    auto list = std::make_unique<UIWindowListBox>(ColorPageId::ModeList,
                                                  ListBoxFlags::VertScrollBar | ListBoxFlags::Strings |
                                                      ListBoxFlags::TrackSelect,
                                                  SmallFace, FW_BOLD, SmallHeight);
    list->drawFrame = 0;
    return list;
}

void SendDiscreteChange(PropertyCode code)
{
    snapshotOnly = 1;
    SendCanvasCommand(CanvasCommand::PropertyChanged, static_cast<LPARAM>(code));
    snapshotOnly = 0;
    SendCanvasCommand(CanvasCommand::PropertyChanged, static_cast<LPARAM>(code));
}

void SendScaleBarChange(int notification, PropertyCode code)
{
    if (notification == ScaleBarNotify::TrackBegin)
        snapshotOnly = 1;
    SendCanvasCommand(CanvasCommand::PropertyChanged, static_cast<LPARAM>(code));
    snapshotOnly = 0;
}

bool CanResetNow(PropertyCode code)
{
    return canvasView && canvasView->CanReset(code) != 0;
}
// ---- end ----

void SetEnabled(UIWnd& window, bool enable)
{
    if (enable)
        window.Enable();
    else
        window.Disable();
}

void MoveToRect(UIWnd& window, const RECT& rect, int top)
{
    window.Move(rect.left, top, rect.right - rect.left, rect.bottom - rect.top, 1);
}

} // namespace

ColorPage::ColorPage(UIWindowSideBar& bar) : UIWindowSideBarClient(&bar), modeList(MakeModeList())
{
    for (const ColorPageControl& control : ColorPageControls())
        controls.push_back(MakeControl(control));
}

ColorPage::~ColorPage() = default;

LRESULT ColorPage::OnCreate(WindowMessage*)
{
    if (!modeList->Create(this, nullptr, -1))
        return -1;
    for (const int textId : ModeListRowTexts) {
        char text[64] = {};
        LoadResString(static_cast<UINT>(textId), text, sizeof(text));
        modeList->AddString(text, false);
    }
    modeList->SelectItem(static_cast<int>(row), false);
    for (const std::unique_ptr<UIControl>& control : controls) {
        if (!control->Create(this, nullptr, -1))
            return -1;
    }
    ShowMode();
    return 0;
}

LRESULT ColorPage::OnCommand(WindowMessage* msg)
{
    snapshotOnly = 0;
    const int id = LOWORD(msg->wParam);
    const int notification = HIWORD(msg->wParam);
    BrushModeChoice choice = BrushModeChoice::Colorize;
    if (const ColorScaleBar* bar = FindColorPageEntry(ColorScaleBars(), id))
        OnScaleBar(*bar, notification, msg->lParam);
    else if (const ColorChooser* chooser = FindColorPageEntry(ColorChoosers(), id))
        OnColorChooser(*chooser, notification, msg->lParam);
    else if (const BrushModeButton* button = FindColorPageEntry(BrushModeButtons(), id))
        OnModeButton(*button);
    else if (const BrushModeButton* itemButton = FindBrushModeItem(id, &choice))
        OnModeItem(*itemButton, choice);
    else if (const ColorFlag* flag = FindColorPageEntry(ColorFlags(), id))
        OnFlag(*flag, msg->lParam);
    else if (const ColorReset* reset = FindColorPageEntry(ColorResets(), id))
        OnReset(*reset);
    else if (id == ColorPageId::Radial || id == ColorPageId::Linear)
        OnGradientShape(id == ColorPageId::Radial);
    else if (id == ColorPageId::Browse)
        OnBrowse();
    else if (id == ColorPageId::ModeList)
        OnModeListClick(msg->lParam);
    return 0;
}

void ColorPage::OnPaint(DrawContext* context)
{
    fullRepaint = 1;
    modeList->InvalidateAll(0, 1);
    for (const ColorScaleBar& bar : ColorScaleBars())
        Get<UIWindowScaleBarPlus>(bar.id).Edit().Invalidate(nullptr, 1);
    UIWindowSideBarClient::OnPaint(context);
}

LRESULT ColorPage::OnSize(WindowMessage* msg)
{
    RECT client{};
    GetClientRect(&client);
    const ColorPageMetrics metrics{client.right,      modeList->GetItemHeight(), theme.labelHeight,
                                   theme.checkBoxHeight, theme.editHeight,       theme.buttonHeight};
    const RECT listRect = ColorPageModeListRect(metrics);
    MoveToRect(*modeList, listRect, OffsetY(listRect.top));
    modeList->ShowBar(ScrollBarType::Vertical, 0);

    const std::vector<ColorPageControl>& table = ColorPageControls();
    std::vector<int> preferredWidths(table.size(), 0);
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].kind == Kind::CheckBox)
            preferredWidths[i] = static_cast<UIWindowCheckBox&>(*controls[i]).GetPreferredWidth();
    }
    const std::vector<RECT> rects = LayoutColorPage(metrics, preferredWidths);
    for (size_t i = 0; i < rects.size(); ++i)
        MoveToRect(*controls[i], rects[i], OffsetY(rects[i].top));
    return UIWindowSideBarClient::OnSize(msg);
}

void ColorPage::OnPageActivate(bool) {}

void ColorPage::RefreshPage()
{
    EnableControls(ColorPageAccessFor(selectionKind).controls);
    FillControls();
    ColorPageRow named = row;
    if (!RowNamedByColorPageMode(colorPageMode, &named))
        return;
    row = named;
    ShowMode();
    modeList->SelectItem(static_cast<int>(row), true);
}

void ColorPage::ShowMode()
{
    fullRepaint = 0;
    for (int32_t group = 0; group < ColorPageRowCount; ++group) {
        if (group != static_cast<int32_t>(row))
            HideGroup(static_cast<ColorPageRow>(group));
    }
    ShowGroup(row);
}

void ColorPage::HideGroup(ColorPageRow group)
{
    SetGroupVisible(static_cast<int32_t>(group), false);
}

void ColorPage::ShowGroup(ColorPageRow group)
{
    SetGroupVisible(static_cast<int32_t>(group), true);
}

void ColorPage::EnableControls(bool enable)
{
    const ColorPageAccess access = ColorPageAccessFor(selectionKind);
    const std::vector<ColorPageControl>& table = ColorPageControls();
    for (size_t i = 0; i < table.size(); ++i) {
        // Enabling leaves the Reset buttons to UpdateResets.
        if (table[i].kind == Kind::ResetButton && enable)
            continue;
        SetEnabled(*controls[i], enable && (access.modeRows || !IsBrushModeRow(table[i])));
    }
    UpdateResets();
}

void ColorPage::UpdateResets()
{
    const bool resets = ColorPageAccessFor(selectionKind).resets;
    for (const ColorReset& reset : ColorResets())
        SetEnabled(Get<UIControl>(reset.id), resets && CanResetNow(reset.code));
}

UIControl* ColorPage::FindControl(int id) const
{
    if (id == ColorPageId::ModeList)
        return modeList.get();
    const int index = FindColorPageControl(id);
    return index < 0 ? nullptr : controls[static_cast<size_t>(index)].get();
}

void ColorPage::OnScaleBar(const ColorScaleBar& bar, int notification, LPARAM value)
{
    if (notification != ScaleBarNotify::TrackBegin && notification != ScaleBarNotify::ValueChanged)
        return;
    selectionProperties.*bar.field = static_cast<int32_t>(value);
    SendScaleBarChange(notification, bar.code);
    UpdateResets();
}

void ColorPage::OnColorChooser(const ColorChooser& chooser, int notification, LPARAM value)
{
    switch (notification) {
    case PaletteComboNotify::DropDownOpening: OnDropDownOpening(); break;
    case PaletteComboNotify::DropDownClosed: OnDropDownClosed(); break;
    case PaletteComboNotify::ColorChosen: OnColorChosen(chooser, static_cast<COLORREF>(value)); break;
    default: break;
    }
}

void ColorPage::OnDropDownOpening()
{
    fullRepaint = 0;
    if (!fullScreenActive)
        return;
    if (settingsBar)
        settingsBar->Disable();
    if (canvasView)
        canvasView->Disable();
}

void ColorPage::OnDropDownClosed()
{
    fullRepaint = 0;
    if (!fullScreenActive)
        return;
    if (canvasView)
        canvasView->Enable();
    if (settingsBar)
        settingsBar->Enable();
}

void ColorPage::OnColorChosen(const ColorChooser& chooser, COLORREF color)
{
    Update();
    selectionProperties.*chooser.field = color;
    SendDiscreteChange(chooser.code);
    UpdateResets();
}

void ColorPage::OnModeButton(const BrushModeButton& button)
{
    fullRepaint = 0;
    const int32_t mode = selectionProperties.*button.field;
    PopupMenu menu;
    const auto itemFlags = [mode](BrushModeChoice choice) {
        return static_cast<UINT>(mode == static_cast<int32_t>(choice) ? MF_CHECKED : MF_STRING);
    };
    char colorize[64] = {};
    char modulate[64] = {};
    LoadResString(IDS_COLORIZE, colorize, sizeof(colorize));
    LoadResString(IDS_MODULATE, modulate, sizeof(modulate));
    if (menu.AppendItem(itemFlags(BrushModeChoice::Colorize), static_cast<UINT>(button.colorizeItem), colorize) < 0 ||
        menu.AppendItem(itemFlags(BrushModeChoice::Modulate), static_cast<UINT>(button.modulateItem), modulate) < 0)
        return;
    RECT screen{};
    Get<UIControl>(button.id).GetWindowRect(&screen);
    menu.Track(this, screen.left, screen.bottom, TPM_RIGHTBUTTON);
}

void ColorPage::OnModeItem(const BrushModeButton& button, BrushModeChoice choice)
{
    selectionProperties.*button.field = static_cast<int32_t>(choice);
    SendDiscreteChange(button.code);
    SetModeCaption(button);
    UpdateResets();
}

void ColorPage::OnGradientShape(bool radial)
{
    SetGradientShapeChecks(radial);
    if ((selectionProperties.gradientRadial != 0) == radial)
        return;
    selectionProperties.gradientRadial = radial ? 1 : 0;
    SendDiscreteChange(PropertyCode::GradientRadial);
    UpdateResets();
}

void ColorPage::OnFlag(const ColorFlag& flag, LPARAM value)
{
    selectionProperties.*flag.field = value ? 1 : 0;
    SendDiscreteChange(flag.code);
    UpdateResets();
}

void ColorPage::OnBrowse()
{
    fullRepaint = 0;
    char path[MAX_PATH] = {};
    if (!OpenFileDialog(this, ImageBrushFilter, path, nullptr, 0))
        return;
    lstrcpynA(selectionProperties.imageBrushPath, path, sizeof(selectionProperties.imageBrushPath));
    SendDiscreteChange(PropertyCode::ImageBrushFile);
    UpdateResets();
}

void ColorPage::OnReset(const ColorReset& reset)
{
    if (canvasView)
        canvasView->Reset(reset.code);
    UpdateResets();
}

void ColorPage::OnModeListClick(LPARAM clickedRow)
{
    if (clickedRow < 0 || clickedRow >= ColorPageRowCount || clickedRow == static_cast<LPARAM>(row))
        return;
    row = static_cast<ColorPageRow>(clickedRow);
    ShowMode();
    UpdateResets();
}

void ColorPage::FillControls()
{
    for (const ColorScaleBar& bar : ColorScaleBars())
        Get<UIWindowScaleBarPlus>(bar.id).SetValue(selectionProperties.*bar.field);
    for (const ColorChooser& chooser : ColorChoosers())
        Get<UIPaletteComboBox>(chooser.id).SetColor(selectionProperties.*chooser.field);
    SetGradientShapeChecks(selectionProperties.gradientRadial != 0);
    for (const ColorFlag& flag : ColorFlags())
        Get<UIWindowCheckBox>(flag.id).SetChecked(selectionProperties.*flag.field);
    for (const BrushModeButton& button : BrushModeButtons())
        SetModeCaption(button);
}

void ColorPage::SetGroupVisible(int32_t group, bool visible)
{
    const std::vector<ColorPageControl>& table = ColorPageControls();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].group != group)
            continue;
        if (visible)
            controls[i]->Show();
        else
            controls[i]->Hide();
    }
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

template <typename Control>
Control& ColorPage::Get(int id) const
{
    return static_cast<Control&>(*controls[static_cast<size_t>(FindColorPageControl(id))]);
}
