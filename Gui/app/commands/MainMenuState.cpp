/*
 * Works out menu item states as plain data, without touching a menu. MainMenuUpdates picks a
 * builder by the popup's index and returns an empty list for an index without a case.
 */
#include "MainMenuState.h"

#include "MainFrameIds.h"

namespace {

constexpr int FileMenu = 0;
constexpr int EditMenu = 1;
constexpr int ViewMenu = 2;
constexpr int EditPageIndex = 0;
constexpr int KeepChecked = -1;
// The edit commands' flags come first, the zoom commands' after them.
constexpr int ZoomFlagsStart = ID_EDIT_UNGROUP - ID_EDIT_UNDO + 1;

void AddEditMenu(const MainMenuContext& context, std::vector<MenuItemUpdate>& updates)
{
    const bool onEditPage = context.page == EditPageIndex;
    // The first pass covers whole positions, including items that the command ranges below do not
    // reach. On the Edit page it enables them all, and the later entries then grey single commands
    // by their flags.
    for (int position = 0; position < context.editPositions; ++position)
        updates.push_back({static_cast<unsigned>(position), true, onEditPage, KeepChecked});
    if (!onEditPage)
        return;
    const auto flag = [&context](int index) { return context.commandFlags && context.commandFlags[index] != 0; };
    for (int command = ID_EDIT_UNDO; command <= ID_EDIT_UNGROUP; ++command)
        updates.push_back({static_cast<unsigned>(command), false, flag(command - ID_EDIT_UNDO), KeepChecked});
    // With edit commands 1007 to 1027, ZoomFlagsStart is 21, so command 1100 reads flag 21 and
    // 1103 reads flag 24.
    for (int command = ID_ZOOM_IN; command <= ID_ZOOM_FIT; ++command)
        updates.push_back(
            {static_cast<unsigned>(command), false, flag(ZoomFlagsStart + command - ID_ZOOM_IN), KeepChecked});
}

void AddViewMenu(const MainMenuContext& context, std::vector<MenuItemUpdate>& updates)
{
    const unsigned pageItems[] = {ID_VIEW_EDIT, ID_VIEW_TEMPLATES, ID_VIEW_ONLINE};
    // A page outside 0 to 2 leaves all three items unchecked.
    for (int page = 0; page < 3; ++page)
        updates.push_back({pageItems[page], false, true, context.page == page ? 1 : 0});
    updates.push_back({ID_VIEW_FULL_SCREEN, false, context.page == EditPageIndex, KeepChecked});
}

} // namespace

std::vector<MenuItemUpdate> MainMenuUpdates(int topLevelIndex, const MainMenuContext& context)
{
    std::vector<MenuItemUpdate> updates;
    switch (topLevelIndex) {
    case FileMenu: updates.push_back({ID_FILE_SAVE, false, context.modified, KeepChecked}); break;
    case EditMenu: AddEditMenu(context, updates); break;
    case ViewMenu: AddViewMenu(context, updates); break;
    default: break;
    }
    return updates;
}
