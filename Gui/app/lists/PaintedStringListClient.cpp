/*
 * Draws one row of a string list at a time. DrawItem turns the row's state, and whether it is the
 * current selection, into a background hook of the derived class and a text colour, then passes
 * the string to PaintText. The background goes first so that the text lands on top of it.
 */
#include "PaintedStringListClient.h"

#include "ControlText.h"
#include "DrawContext.h"
#include "ThemeResources.h"

namespace {

constexpr COLORREF RowText = RGB(0, 0, 0);
constexpr int TextInset = 5;

} // namespace

PaintedStringListClient::PaintedStringListClient(int flags, const char* face, int weight, int height,
                                                 int extraHeight)
    : UIWindowListBoxStringClient(flags, face, weight, height)
{
    // The base constructor has already run, so this enlarges its item height; the width goes back
    // unchanged.
    SetItemSize(GetItemWidth(), GetItemHeight() + extraHeight);
}

PaintedStringListClient::~PaintedStringListClient() = default;

void PaintedStringListClient::DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state)
{
    const bool selected = index == GetSelection();
    COLORREF color = RowText;
    switch (state) {
    case ListItemState::Normal: PaintNormal(context, *rect); break;
    case ListItemState::Hover:
        if (selected)
            color = theme.lb_selected_text;
        else
            PaintHover(context, *rect);
        break;
    case ListItemState::Unhover:
        if (selected) {
            PaintSelected(context, *rect);
            color = theme.lb_selected_text;
        } else {
            PaintNormal(context, *rect);
        }
        break;
    case ListItemState::Selected:
        PaintSelected(context, *rect);
        color = theme.lb_selected_text;
        break;
    }
    PaintText(context, *rect, GetString(index), color);
}

void PaintedStringListClient::PaintText(DrawContext* context, const RECT& item, const char* text, COLORREF color)
{
    RECT place = item;
    // Only the left edge moves: a row from x 0 to 100 gets its text between 5 and 100.
    place.left += TextInset;
    DrawControlText(context->hdc, GetFont(), text, place, DT_VCENTER | DT_SINGLELINE, color);
}
