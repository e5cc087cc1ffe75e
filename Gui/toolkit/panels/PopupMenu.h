#pragma once
#include <windows.h>

#include "BlobList.h"

#include <cstdint>

class UIWnd;

// One entry of a popup menu.
struct PopupMenuItem
{
    // AppendMenuA flags: MF_SEPARATOR, or the caller's (MF_GRAYED, MF_CHECKED, ...).
    uint32_t flags;
    // Sent as WM_COMMAND to the owner when chosen; 0 for separators.
    uint32_t commandId;
    // Empty for separators.
    char text[1024];
};

// The items of a system popup menu, in display order, built into a menu and
// tracked at a point of the screen.
class PopupMenu : public BlobList
{
public:
    // Each answers the new item's index, or -1 when it could not be added.
    // A text longer than an item holds is cut.
    int AppendItem(UINT flags, UINT commandId, const char* text);
    int AppendSeparator();

    // A new menu of the items (the caller destroys it); null for an empty
    // list or when the menu cannot be made.
    static HMENU BuildMenu(const PopupMenu* items);
    // Shows the menu at the screen point until it closes; the owner's window
    // receives the chosen command as WM_COMMAND. FALSE when there was nothing
    // to show.
    BOOL Track(UIWnd* owner, int x, int y, UINT trackFlags) const;

    const PopupMenuItem* GetItem(int index) const;
};
