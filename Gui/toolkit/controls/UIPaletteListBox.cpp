/*
 * Swatches, palette names and the custom button share this drop-down, and clicks on the last two
 * come back through OnCommand. A picked name replaces the current palette, while a custom colour
 * goes to the combo as a WM_COMMAND. The grid takes its item count from currentPalette, so whoever
 * changes that pointer must also call SetItemCount. The palette index lives in currentPaletteId,
 * outside the object, and RefreshPalette brings a drop-down back in line with it.
 */
#include "UIPaletteListBox.h"

#include "DrawContext.h"
#include "GdiUtilities.h"
#include "PaletteList.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "UIPaletteComboBox.h"
#include "UIWindowApp.h"

namespace {

constexpr int SwatchSize = 25;
// The palette names take the left part; the button band the bottom.
constexpr int ChooserWidth = 179;
constexpr int BandHeight = 50;
constexpr int ButtonBottomGap = 10;
constexpr COLORREF BandBottom = RGB(150, 150, 150);
constexpr COLORREF BandTop = RGB(240, 240, 240);
constexpr COLORREF BandLine = RGB(0, 0, 0);
constexpr const char* ChooserFace = "Small Fonts";
constexpr int ChooserHeight = -9;

} // namespace

UIPaletteListBox::UIPaletteListBox(int id, std::unique_ptr<UIPaletteSwatchClient> client, int listFlags)
    : UIWindowListBox(id, std::move(client), listFlags),
      customButton(std::make_unique<CommandButton>(CustomButtonId, IDS_CUSTOM_COLOR, nullptr, nullptr, -1, -1)),
      chooser(std::make_unique<UIWindowListBox>(
          ChooserId, ListBoxFlags::VertScrollBar | ListBoxFlags::Strings | ListBoxFlags::TrackSelect, ChooserFace,
          FW_NORMAL, ChooserHeight))
{
    // The saved palette becomes current before the item count is set, because GetColorCount reads
    // the palette just selected and gives 0 when there is none.
    currentPaletteId = ReadPaletteIdSetting();
    SelectPalette(currentPaletteId);
    SetItemCount(GetColorCount());
    SetItemSize(SwatchSize, SwatchSize);
}

UIPaletteListBox::~UIPaletteListBox() = default;

LRESULT UIPaletteListBox::OnCreate(WindowMessage* msg)
{
    customButton->Create(this, nullptr, -1);
    chooser->Create(this, nullptr, -1);
    // Rows are added in palette order, so a row number in the chooser is also a palette index.
    // TakeChosenPalette and RefreshPalette rely on this; sorting the names would break both.
    for (int i = 0; i < GetPaletteCount(); ++i)
        chooser->AddString(GetPalette(i)->name, false);
    return UIWindowListBox::OnCreate(msg);
}

// Splits the client area into names, grid and button band. At 400 by 300 the grid gets x 180 to
// 399 and y 1 to 250, and the band starts at y 250. The parent class's OnSize is not called, since
// with drawFrame set it would stretch layoutRect over nearly the whole client area.
LRESULT UIPaletteListBox::OnSize(WindowMessage*)
{
    RECT client{};
    GetClientRect(&client);
    const int width = client.right;
    const int height = client.bottom;
    layoutRect = RECT{ChooserWidth + 1, 1, width - 1, height - BandHeight};
    chooser->Move(1, 1, ChooserWidth, height - BandHeight - 1, 1);
    customButton->Move((width - theme.buttonWidth) / 2, height - ButtonBottomGap - theme.buttonHeight,
                       theme.buttonWidth, theme.buttonHeight, 1);
    Layout();
    return 0;
}

// The band goes down first so that the frame drawn by the base class stays visible along its
// edges.
void UIPaletteListBox::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    const RECT band{client.left, client.bottom - BandHeight, client.right, client.bottom};
    FillSteppedGradient(context->hdc, &band, BandBottom, BandTop, GradientDirection::BottomToTop);
    context->Line(band.left, band.top, band.right, band.top, BandLine);
    UIWindowListBox::OnPaint(context);
}

LRESULT UIPaletteListBox::OnCommand(WindowMessage* msg)
{
    switch (CommandNotification::ControlId(msg->wParam)) {
    case CustomButtonId: ChooseCustomColor(); return 0;
    case ChooserId: TakeChosenPalette(); return 0;
    default: return UIWindowListBox::OnCommand(msg);
    }
}

void UIPaletteListBox::ChooseCustomColor()
{
    UIWindowApp* app = GetAppWindow();
    // The drop-down and the application window are both disabled while the dialog runs, and both
    // must be enabled again on every way out, including a cancelled dialog.
    DisableAll(0);
    if (app)
        app->Disable();
    // Owned by the drop-down, which stays topmost, so that it shows in front.
    const COLORREF chosen = ChooseColorDialog(this, combo ? combo->GetColor() : RGB(255, 255, 255));
    // The value -1 means that no colour was chosen; combo and selection then stay as they were.
    if (chosen != static_cast<COLORREF>(-1)) {
        if (combo)
            combo->SendMsg(WM_COMMAND, CommandNotification::MakeWParam(CustomButtonId, 0),
                           static_cast<LPARAM>(chosen));
        // A colour that the palette lacks gives -1, which leaves no swatch selected.
        SelectItem(FindColor(chosen), true);
        InvalidateAll(1, 0);
    }
    if (app)
        app->Enable();
    EnableAll(0);
}

void UIPaletteListBox::TakeChosenPalette()
{
    const int picked = chooser->GetSelection();
    // A selection without a palette behind it leaves the current palette and the shared id
    // unchanged.
    if (!GetPalette(picked))
        return;
    currentPaletteId = picked;
    SelectPalette(picked);
    SetItemCount(GetColorCount());
    SelectItem(0, true);
    SelectItem(-1, true);
    InvalidateAll(1, 0);
}

COLORREF UIPaletteListBox::GetColor(int index) const
{
    return currentPalette ? PaletteColorAt(*currentPalette, index) : 0;
}

// With duplicate colours the lowest index wins. Without a palette the count is 0, so the loop body
// never touches the null pointer.
int UIPaletteListBox::FindColor(COLORREF color) const
{
    for (int i = 0; i < GetColorCount(); ++i) {
        if (PaletteColorAt(*currentPalette, i) == color)
            return i;
    }
    return -1;
}

int UIPaletteListBox::GetColorCount() const
{
    return currentPalette ? currentPalette->count : 0;
}

int UIPaletteListBox::IsCmyk() const
{
    return currentPalette && currentPalette->type == PaletteType::Cmyk ? 1 : 0;
}

void UIPaletteListBox::SelectPalette(int index)
{
    currentPalette = GetPalette(index);
}

// Changes the pointer alone: currentPaletteId and the item count keep their values, and the next
// RefreshPalette returns to the palette of currentPaletteId.
void UIPaletteListBox::SelectPaletteByName(const char* name)
{
    currentPalette = FindPalette(name);
}

void UIPaletteListBox::RefreshPalette(COLORREF color)
{
    // The id is read afresh because another drop-down may have changed it since this one was last
    // shown.
    SelectPalette(currentPaletteId);
    SetItemCount(GetColorCount());
    chooser->SelectItem(currentPalette ? currentPaletteId : -1, true);
    SelectItem(FindColor(color), true);
}
