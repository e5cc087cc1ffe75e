#pragma once
#include <cstdint>
#include <vector>

// What decides the main menu's item states when one of its popups opens.
struct MainMenuContext
{
    // The open document has unsaved changes.
    bool modified;
    // The page whose tab is checked: 0 Edit, 1 Templates, 2 Online
    // resources; any other value when none is.
    int page;
    // The canvas's command flags, in the order of the edit commands 1007 to
    // 1027, then the zoom commands 1100 to 1103; null when there is no canvas.
    const int32_t* commandFlags;
    // The number of top-level positions of the Edit popup.
    int editPositions;
};

// One change to an item of the opening popup, found by command or by
// position. checked is left as it is when negative.
struct MenuItemUpdate
{
    unsigned item;
    bool byPosition;
    bool enabled;
    int checked;

    bool operator==(const MenuItemUpdate& other) const
    {
        return item == other.item && byPosition == other.byPosition && enabled == other.enabled &&
               checked == other.checked;
    }
};

// The changes for the popup of the title at topLevelIndex (File 0, Edit 1,
// View 2, Help 3), in the order they are to be made.
std::vector<MenuItemUpdate> MainMenuUpdates(int topLevelIndex, const MainMenuContext& context);
