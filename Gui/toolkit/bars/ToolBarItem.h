#pragma once
#include <memory>

class IconPair;

// The look and behaviour state of a tool-bar item. Disabled is set only by
// the owner; the mouse moves an item between the others.
enum class ToolBarItemState : int
{
    Empty = 0,
    Normal = 1,
    Disabled = 2,
    Hot = 3,
    Pressed = 4,
    PressedOutside = 5,
    // Not a stored state: the look a checked item is drawn with, whatever
    // its state.
    Checked = 6,
};

enum class ToolBarItemKind : int
{
    Button = 0,
    Separator = 1,
};

// How an item argument is meant: ByCommand looks the value up as a command
// id (the first item with it); ByIndex takes it as the item's index.
enum class ItemLookup : int
{
    ByIndex = 0,
    ByCommand = 2,
};

// One item of a tool bar.
struct ToolBarItem
{
    ToolBarItemState state = ToolBarItemState::Normal;
    ToolBarItemKind kind = ToolBarItemKind::Button;
    // What a click posts; 0 for separators.
    int command = 0;
    std::unique_ptr<IconPair> image;
    // String-table ids; 0 for none.
    int labelId = 0;
    int tooltipId = 0;
    bool checked = false;
};
