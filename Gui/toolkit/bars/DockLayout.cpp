/*
 * Turns a docking side and a few sizes into rectangles for the palette, its items and the outlines
 * drawn while dragging. A change of side takes two steps: the size is converted for the new side
 * first, then placed along that edge. Item layout works on the palette's own client area and fills
 * cells in pairs, across the palette's narrow direction, before advancing along its length.
 * Nothing is stored between calls.
 */
#include "DockLayout.h"

namespace {

constexpr int MinimumGrip = 5;
// Vertical palette: the cells start this far below the grip and right of the edge.
constexpr int VertRowStart = 9;
constexpr int VertColumnX = 5;
constexpr int VertCellExtraWidth = 5;
constexpr int VertCellExtraHeight = 10;
constexpr int SeparatorThickness = 5;
// Horizontal palette.
constexpr int HorzColumnStart = 8;
constexpr int HorzRowY = 2;
constexpr int HorzRowGap = 7;
constexpr int HorzCellExtraWidth = 10;
constexpr int HorzCellExtraHeight = 12;
constexpr int HorzSeparatorDrop = 5;
constexpr int CursorSquareHalf = 8;

std::vector<std::optional<RECT>> LayoutColumns(const RECT& client, int gripSize, SIZE cell,
                                               const std::vector<ToolBarItemKind>& kinds)
{
    std::vector<std::optional<RECT>> rects(kinds.size());
    // For a 16 x 16 cell each column is 21 wide and a normal row 26 high, so with client.left 0
    // the columns start at 5 and 26.
    const int width = cell.cx + VertCellExtraWidth;
    int y = client.top + gripSize + VertRowStart;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int height = kinds[i] == ToolBarItemKind::Separator ? SeparatorThickness : cell.cy + VertCellExtraHeight;
        const int x = client.left + VertColumnX + (i % 2 ? width : 0);
        rects[i] = RECT{x, y, x + width, y + height};
        // Both items of a pair share one top, so y advances after the odd one, by that item's
        // height.
        if (i % 2)
            y += height;
    }
    return rects;
}

std::vector<std::optional<RECT>> LayoutRows(const RECT& client, int gripSize, SIZE cell,
                                            const std::vector<ToolBarItemKind>& kinds)
{
    std::vector<std::optional<RECT>> rects(kinds.size());
    int x = client.left + gripSize + HorzColumnStart;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // With a 16-pixel cell and client.top 0 the rows start at 2 and 25. A separator in the
        // first row spans 7 to 25, ending where the second row begins.
        const int rowTop = client.top + HorzRowY + (i % 2 ? cell.cy + HorzRowGap : 0);
        if (kinds[i] == ToolBarItemKind::Separator)
            rects[i] = RECT{x, rowTop + HorzSeparatorDrop, x + SeparatorThickness, rowTop + cell.cy + HorzRowGap};
        else
            rects[i] = RECT{x, rowTop, x + cell.cx + HorzCellExtraWidth, rowTop + cell.cy + HorzCellExtraHeight};
        // The next pair starts at the odd item's right edge, so a separator there advances x by 5
        // instead of a full cell.
        if (i % 2)
            x = rects[i]->right;
    }
    return rects;
}

} // namespace

bool IsVerticalSide(DockSide side)
{
    // None counts as horizontal here, along with Top and Bottom.
    return side == DockSide::Left || side == DockSide::Right;
}

SIZE DockSizeAt(DockSide current, SIZE size, DockSide target)
{
    if (IsVerticalSide(current) == IsVerticalSide(target))
        return size;
    return SIZE{size.cy, size.cx};
}

RECT DockRectAt(DockSide side, const RECT& parentClient, SIZE size)
{
    const int cx = (parentClient.right - parentClient.left) / 2;
    const int cy = (parentClient.bottom - parentClient.top) / 2;
    // This starting value serves Left, and None through the default case. In an 800 x 600 parent,
    // a 40 x 200 palette gets (0, 200) here and (760, 200) for Right.
    POINT origin{parentClient.left, cy - size.cy / 2};
    switch (side) {
    case DockSide::Right:
        origin = POINT{parentClient.right - size.cx, cy - size.cy / 2};
        break;
    case DockSide::Top:
        origin = POINT{cx - size.cx / 2, parentClient.top};
        break;
    case DockSide::Bottom:
        origin = POINT{cx - size.cx / 2, parentClient.bottom - size.cy};
        break;
    default:
        break;
    }
    return RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
}

DockSide DockTargetAt(const RECT (&targets)[4], POINT point)
{
    // The targets must be in the order of AllDockSides, since the index found is used in that
    // table. Where targets overlap, the earlier side wins.
    for (int i = 0; i < 4; ++i)
        if (PtInRect(&targets[i], point))
            return AllDockSides[i];
    return DockSide::None;
}

bool IsOnDockGrip(const RECT& client, bool vertical, int gripSize, POINT point)
{
    // The point must lie in the client area first; the comparison below has no lower bound and
    // would accept points outside the palette.
    if (gripSize <= MinimumGrip || !PtInRect(&client, point))
        return false;
    return vertical ? point.y < client.top + gripSize : point.x < client.left + gripSize;
}

std::vector<std::optional<RECT>> LayoutDockItems(const RECT& client, bool vertical, int gripSize, SIZE cell,
                                                 const std::vector<ToolBarItemKind>& kinds)
{
    return vertical ? LayoutColumns(client, gripSize, cell, kinds) : LayoutRows(client, gripSize, cell, kinds);
}

RECT DropOutline(const RECT& target)
{
    return RECT{target.left, target.top, target.right - 1, target.bottom - 1};
}

RECT TargetOutline(const RECT& target)
{
    return RECT{target.left - 1, target.top - 1, target.right, target.bottom};
}

RECT CursorSquare(POINT cursor)
{
    // A cursor at (100, 50) gives 92 to 108 across and 42 to 58 down.
    return RECT{cursor.x - CursorSquareHalf, cursor.y - CursorSquareHalf, cursor.x + CursorSquareHalf,
                cursor.y + CursorSquareHalf};
}
