/*
 * Works out where the items of a tool bar go, which one a point hits and which look each gets,
 * from its arguments alone and without keeping anything between calls. The rectangles from
 * LayoutToolBarRow are what HitTestToolBar searches, and an index it finds can go on to
 * RefreshMouseStates, which accepts its -1 for no item. The vectors run in parallel: the same
 * index has to mean the same item in each.
 */
#include "ToolBarLayout.h"

#include <algorithm>

namespace {

constexpr int FirstItemX = 10;
constexpr int ItemPadding = 5;
constexpr int NoImagePadding = 3;
constexpr int TooltipPadding = 10;
constexpr int TooltipGap = 4;

bool CountsForHit(ToolBarItemKind kind, ToolBarItemState state, HitFilter filter)
{
    if (filter == HitFilter::AnyItem)
        return true;
    return kind == ToolBarItemKind::Button && state != ToolBarItemState::Disabled;
}

bool IsMouseState(ToolBarItemState state)
{
    return state == ToolBarItemState::Hot || state == ToolBarItemState::Pressed ||
           state == ToolBarItemState::PressedOutside;
}

void SetUnlessDisabled(std::vector<ToolBarItemState>& states, int index, ToolBarItemState state)
{
    if (index >= 0 && index < static_cast<int>(states.size()) && states[index] != ToolBarItemState::Disabled)
        states[index] = state;
}

} // namespace

int NaturalItemWidth(const ToolBarItemMetrics& item)
{
    int width = item.imageWidth + ItemPadding;
    if (item.hasLabel)
        width += item.labelWidth;
    // A label 40 wide without an image asks for 0 + 5 + 40 + 3 = 48, with an image 16 wide for 16
    // + 5 + 40 = 61.
    if (item.imageWidth == 0)
        width += NoImagePadding;
    return width;
}

std::vector<std::optional<RECT>> LayoutToolBarRow(const RECT& client, const std::vector<ToolBarItemMetrics>& items,
                                                  bool uniformWidth)
{
    int uniform = 0;
    if (uniformWidth)
        for (const ToolBarItemMetrics& item : items)
            uniform = std::max(uniform, NaturalItemWidth(item));

    std::vector<std::optional<RECT>> rects(items.size());
    int x = client.left + FirstItemX;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool stretched = uniformWidth && items[i].kind != ToolBarItemKind::Separator;
        const int width = stretched ? uniform : NaturalItemWidth(items[i]);
        // Touching the right edge already counts as too wide: in a client from 0 to 100 with items
        // 30 wide, two fit at 10 and 40, and the third stops the row because 70 + 30 reaches 100.
        if (x + width >= client.right)
            break;
        rects[i] = RECT{x, client.top, x + width, client.bottom};
        x += width;
    }
    return rects;
}

int HitTestToolBar(const std::vector<std::optional<RECT>>& rects, const std::vector<ToolBarItemKind>& kinds,
                   const std::vector<ToolBarItemState>& states, POINT point, HitFilter filter)
{
    for (int i = static_cast<int>(rects.size()) - 1; i >= 0; --i) {
        if (!rects[i] || !CountsForHit(kinds[i], states[i], filter))
            continue;
        if (PtInRect(&*rects[i], point))
            return i;
    }
    return -1;
}

void RefreshMouseStates(std::vector<ToolBarItemState>& states, int hotItem, int pressedItem)
{
    for (ToolBarItemState& state : states)
        if (IsMouseState(state))
            state = ToolBarItemState::Normal;
    // A pressed item suppresses the hot one altogether, even when the pressed item is Disabled and
    // so keeps its state.
    if (pressedItem >= 0)
        SetUnlessDisabled(states, pressedItem, ToolBarItemState::Pressed);
    else
        SetUnlessDisabled(states, hotItem, ToolBarItemState::Hot);
}

ToolBarItemState DrawnState(ToolBarItemState state, bool checked)
{
    return checked ? ToolBarItemState::Checked : state;
}

RECT PlaceTooltip(const RECT& itemOnScreen, SIZE text)
{
    const int top = itemOnScreen.bottom + TooltipGap;
    return RECT{itemOnScreen.left, top, itemOnScreen.left + text.cx + TooltipPadding, top + text.cy + TooltipPadding};
}
