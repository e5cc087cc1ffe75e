/*
 * Makes a combo box choose a colour instead of an index. The methods share currentColor: the face
 * paints its swatch and figures from it, the list is refreshed with it before dropping, and a pick
 * or SetColor replaces it. A pick is translated to a colour and then passed through the base
 * combo's own command path. The palette id is read from the settings as the list opens and written
 * back as it closes.
 */
#include "UIPaletteComboBox.h"

#include "CmykColor.h"
#include "ControlText.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "PaletteList.h"
#include "ThemeResources.h"

namespace {

constexpr int DropHeight = 320;
constexpr int DropWidth = 551;
constexpr const char* TextFace = "Small Fonts";
constexpr int TextHeight = -9;
// The swatch on the face, inset from its edges; the values right of it.
constexpr int SwatchLeft = 6;
constexpr int SwatchRight = 21;
constexpr int SwatchInset = 4;
constexpr int TextLeft = 25;
constexpr int TextEndFromRight = 20;
constexpr COLORREF SwatchFrame = RGB(0, 0, 0);

std::unique_ptr<UIWindowListBox> MakeDropDown()
{
    return std::make_unique<UIPaletteListBox>(
        UIComboBox::ListId, std::make_unique<UIPaletteSwatchClient>(ListBoxFlags::VertScrollBar),
        ListBoxFlags::VertScrollBar | ListBoxFlags::Grid);
}

} // namespace

UIPaletteComboBox::UIPaletteComboBox(int id)
    : UIComboBox(id, MakeDropDown(), ListBoxFlags::VertScrollBar, DropHeight, DropWidth),
      font(CreateUIFont(TextFace, TextHeight, FW_NORMAL))
{
    // The base constructor has already taken the list, so both calls can reach it.
    GetPaletteList().SetCombo(this);
    SetColor(RGB(255, 255, 255));
}

UIPaletteComboBox::~UIPaletteComboBox() = default;

UIPaletteListBox& UIPaletteComboBox::GetPaletteList() const
{
    // The cast holds because the constructor gives the base the UIPaletteListBox from
    // MakeDropDown.
    return static_cast<UIPaletteListBox&>(*GetList());
}

LRESULT UIPaletteComboBox::OnCommand(WindowMessage* msg)
{
    const int from = CommandNotification::ControlId(msg->wParam);
    if (from != ListId && from != UIPaletteListBox::CustomButtonId)
        return UIComboBox::OnCommand(msg);
    // A swatch comes as its index, a custom colour as itself: the combo's
    // choice is the colour either way.
    currentColor = from == ListId ? GetPaletteList().GetColor(static_cast<int>(msg->lParam))
                                  : static_cast<COLORREF>(msg->lParam);
    // Rewritten as a command from the list, so the base takes a custom colour like a picked
    // swatch, with the colour in lParam where the index was.
    WindowMessage choice{msg->hwnd, msg->message, CommandNotification::MakeWParam(ListId, 0),
                         static_cast<LPARAM>(currentColor)};
    UIComboBox::OnCommand(&choice);
    Invalidate(nullptr, 0);
    return 0;
}

void UIPaletteComboBox::DropDown()
{
    // Another colour combo may have changed the palette meanwhile.
    currentPaletteId = ReadPaletteIdSetting();
    GetPaletteList().RefreshPalette(currentColor);
    NotifyParent(PaletteComboNotify::DropDownOpening, 0);
    UIComboBox::DropDown();
}

void UIPaletteComboBox::CloseUp()
{
    // The id goes into the settings before the parent is told, so a parent that reads them in its
    // handler finds the current one.
    WritePaletteIdSetting(currentPaletteId);
    NotifyParent(PaletteComboNotify::DropDownClosed, 0);
}

void UIPaletteComboBox::DrawItem(DrawContext* context, const RECT* rect, ComboFaceState state, int)
{
    DrawFace(context, rect, state, nullptr);
    const bool enabled = IsEnabled() != 0;
    const RECT swatch{rect->left + SwatchLeft, rect->top + SwatchInset, rect->left + SwatchRight,
                      rect->bottom - SwatchInset};
    // A disabled combo shows an empty swatch frame. The fill is inset two pixels, so a swatch from
    // 6 to 21 is filled from 8 to 19.
    if (enabled) {
        RECT inside = swatch;
        InflateRect(&inside, -2, -2);
        context->FillRect(&inside, currentColor);
    }
    context->FrameRect(&swatch, SwatchFrame);

    char text[64];
    FormatColorValues(currentColor, GetPaletteList().IsCmyk() != 0, text, sizeof(text));
    const RECT textRect{rect->left + TextLeft, rect->top, rect->right - TextEndFromRight, rect->bottom};
    DrawControlText(context->hdc, font.Get(), text, textRect, DT_VCENTER | DT_SINGLELINE,
                    enabled ? theme.comboText : theme.comboTextDisable);
}

int UIPaletteComboBox::SetColor(COLORREF color)
{
    currentColor = color;
    UIPaletteListBox& drop = GetPaletteList();
    drop.SelectItem(drop.FindColor(color), true);
    Invalidate(nullptr, 0);
    return 1;
}
