/*
 * Supplies the row backgrounds of a green folder list, while the base class chooses the hook for
 * each state and draws the text. FillPanel serves both EraseBackground and PaintNormal, so plain
 * rows blend into the area around them; hovered and selected rows differ only in the colour given
 * to FillBox.
 */
#include "TemplateFolderListClient.h"

#include "DrawContext.h"
#include "GdiUtilities.h"

namespace {

constexpr COLORREF PanelGreen = RGB(0x95, 0xCE, 0x44);
constexpr COLORREF PanelGreenLeft = RGB(0x8D, 0xC6, 0x3C);
constexpr COLORREF HoverBox = RGB(0x81, 0xBA, 0x30);
constexpr COLORREF SelectedBox = RGB(0x63, 0x9C, 0x12);
constexpr int BoxCorner = 5;

void FillPanel(DrawContext* context, const RECT& rect)
{
    context->FillRect(&rect, PanelGreen);
    // Painted over the full fill. The halving rounds down, so a width of 101 gives 50 pixels to
    // the left shade and 51 to the other.
    const RECT left{rect.left, rect.top, rect.left + (rect.right - rect.left) / 2, rect.bottom};
    context->FillRect(&left, PanelGreenLeft);
}

// Without a pen a rounded rectangle leaves out its last row; one row more
// covers the whole item.
void FillBox(DrawContext* context, const RECT& item, COLORREF color)
{
    const RECT box{item.left, item.top, item.right, item.bottom + 1};
    context->RoundRect(&box, BoxCorner, BoxCorner, color, NoColor, 0);
}

} // namespace

// The final 1 is the extra row height that the base constructor adds.
TemplateFolderListClient::TemplateFolderListClient()
    : PaintedStringListClient(ListBoxFlags::VertScrollBar | ListBoxFlags::Strings | ListBoxFlags::TrackSelect,
                              "MS Sans Serif", FW_BOLD, -11, 1)
{
}

TemplateFolderListClient::~TemplateFolderListClient() = default;

void TemplateFolderListClient::EraseBackground(DrawContext* context, const RECT* rect)
{
    FillPanel(context, *rect);
}

void TemplateFolderListClient::PaintNormal(DrawContext* context, const RECT& item)
{
    FillPanel(context, item);
}

void TemplateFolderListClient::PaintHover(DrawContext* context, const RECT& item)
{
    FillBox(context, item, HoverBox);
}

void TemplateFolderListClient::PaintSelected(DrawContext* context, const RECT& item)
{
    FillBox(context, item, SelectedBox);
}
