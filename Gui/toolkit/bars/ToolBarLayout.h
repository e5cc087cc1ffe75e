#pragma once
#include <windows.h>

#include "ToolBarItem.h"

#include <optional>
#include <vector>

// Where a tool bar puts its items and which item a point hits, apart from any
// window. An item without a rectangle (std::nullopt) is neither drawn nor hit.

// What the layout needs to know of an item.
struct ToolBarItemMetrics
{
    ToolBarItemKind kind;
    int imageWidth;
    // The label's width in the bar's font; 0 without a label.
    int labelWidth;
    bool hasLabel;
};

// The width an item asks for: its image, its label, and 5 pixels (8 when the
// image has no width).
int NaturalItemWidth(const ToolBarItemMetrics& item);

// The items in a row from the client's left edge + 10, each the client's full
// height. With uniformWidth every button takes the widest item's width
// (separators included in the measure, though they keep their own). The first
// item that would reach the client's right edge, and every item after it, get
// no rectangle.
std::vector<std::optional<RECT>> LayoutToolBarRow(const RECT& client, const std::vector<ToolBarItemMetrics>& items,
                                                  bool uniformWidth);

// Which items a hit test counts.
enum class HitFilter
{
    // Buttons that are not Disabled: pressing and hovering.
    EnabledButtons,
    // Every item: tooltips.
    AnyItem,
};

// The item at the point, searched from the last item to the first; -1 for none.
int HitTestToolBar(const std::vector<std::optional<RECT>>& rects, const std::vector<ToolBarItemKind>& kinds,
                   const std::vector<ToolBarItemState>& states, POINT point, HitFilter filter);

// The mouse states after the hot or pressed item changed: every Hot, Pressed
// or PressedOutside item becomes Normal, then the pressed item (else the hot
// one) becomes Pressed (Hot). Disabled items stay as they are; -1 is none.
void RefreshMouseStates(std::vector<ToolBarItemState>& states, int hotItem, int pressedItem);

// The look an item is drawn with: Checked for a checked item, else its state.
ToolBarItemState DrawnState(ToolBarItemState state, bool checked);

// A tooltip of the text's size for the item at itemOnScreen, before it is
// kept on the screen: 10 pixels wider and higher than the text, its left edge
// at the item's, its top 4 pixels below the item.
RECT PlaceTooltip(const RECT& itemOnScreen, SIZE text);
