#pragma once
#include <windows.h>

#include "ToolBarItem.h"

#include <optional>
#include <vector>

// Where the dockable palette sits and puts its items, apart from any window.

// The edges of the parent a palette docks to; the values are the ones the
// settings file stores.
enum class DockSide : int
{
    None = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
};

// The sides in the order their targets are tried; tables of the four sides
// follow it.
constexpr DockSide AllDockSides[] = {DockSide::Left, DockSide::Right, DockSide::Top, DockSide::Bottom};
constexpr int DockSideIndex(DockSide side)
{
    return static_cast<int>(side) - 1;
}

// Left and Right are the vertical sides.
bool IsVerticalSide(DockSide side);

// The palette's size at the target side, from its size at the current side:
// width and height swap when the two sides have different orientations.
SIZE DockSizeAt(DockSide current, SIZE size, DockSide target);

// The palette's rectangle in the parent's client area at the side, for a
// palette of the size it has there: centred along the side's edge.
RECT DockRectAt(DockSide side, const RECT& parentClient, SIZE size);

// The side whose target contains the point, tried Left, Right, Top, Bottom;
// None outside all four.
DockSide DockTargetAt(const RECT (&targets)[4], POINT point);

// Whether a press at the point starts a drag: the grip is the strip of
// gripSize pixels at the palette's start edge (top when vertical, left when
// horizontal), and a grip of 5 pixels or less starts none.
bool IsOnDockGrip(const RECT& client, bool vertical, int gripSize, POINT point);

// The items in two columns (vertical) or two rows (horizontal) after the
// grip, every cell the size of the first item's image. Even items take the
// first column or row, odd items the second, and each odd item ends its row
// or column. Every item gets a rectangle; no items give none.
std::vector<std::optional<RECT>> LayoutDockItems(const RECT& client, bool vertical, int gripSize, SIZE cell,
                                                 const std::vector<ToolBarItemKind>& kinds);

// The outline shown for a drop at a target: its rectangle less one pixel at
// the right and bottom.
RECT DropOutline(const RECT& target);
// A target outline: the target extended one pixel up and left.
RECT TargetOutline(const RECT& target);
// The 16 x 16 square around the cursor.
RECT CursorSquare(POINT cursor);
