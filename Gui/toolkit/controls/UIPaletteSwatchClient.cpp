/*
 * Paints the palette grid one item at a time. The colours are not stored here: each DrawItem asks
 * the parent list box for the colour at the item's index, so a palette change needs just a repaint
 * and a new item count.
 */
#include "UIPaletteSwatchClient.h"

#include "DrawContext.h"
#include "UIPaletteListBox.h"

namespace {

constexpr COLORREF SwatchGround = RGB(190, 190, 190);
constexpr COLORREF SwatchFrame = RGB(0, 0, 0);

RECT Shrunk(const RECT& rect, int by)
{
    RECT inner = rect;
    InflateRect(&inner, -by, -by);
    return inner;
}

} // namespace

UIPaletteSwatchClient::UIPaletteSwatchClient(int listFlags) : UIWindowListBoxClient(listFlags) {}

UIPaletteSwatchClient::~UIPaletteSwatchClient() = default;

int UIPaletteSwatchClient::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIPaletteSwatchClient";
    return 1;
}

void UIPaletteSwatchClient::EraseBackground(DrawContext* context, const RECT* rect)
{
    context->FillRect(rect, SwatchGround);
}

void UIPaletteSwatchClient::DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state)
{
    // With a parent of another type the cast gives null and the square is filled black.
    const auto* palette = dynamic_cast<const UIPaletteListBox*>(GetParentWnd());
    const RECT outer = *rect;
    const RECT inner = Shrunk(outer, 1);
    const RECT innermost = Shrunk(outer, 2);
    context->FillRect(&outer, SwatchGround);
    context->FillRect(&inner, palette ? palette->GetColor(index) : SwatchFrame);
    const bool selected = index == GetSelection();
    // A selected item keeps its thick frame under the mouse, but is drawn thin when the state
    // passed is Normal.
    const bool thick = state == ListItemState::Selected || (selected && state != ListItemState::Normal);
    if (thick) {
        // Three nested frames make one thick border: in a 25-pixel item they are 25, 23 and 21
        // pixels wide, leaving 19 pixels of colour.
        for (const RECT* frame : {&outer, &inner, &innermost})
            context->FrameRect(frame, SwatchFrame);
        return;
    }
    context->FrameRect(state == ListItemState::Hover ? &outer : &inner, SwatchFrame);
}
