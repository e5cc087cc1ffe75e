#include "MainFrameSuite.h"

#include "MainFrameIds.h"
#include "MainMenuState.h"
#include "SelectionProperties.h"
#include "UIWindowMenuBar.h"

namespace {

class MainMenuTest : public MainFrameSuite
{
protected:
    // The title's popup as the menu bar opens it.
    HMENU Open(int index)
    {
        HMENU popup = GetSubMenu(frame.menuBar->GetMenu(), index);
        frame.menuBar->OnInitMenuPopup(popup, index);
        return popup;
    }
    static bool Grey(HMENU menu, UINT item, UINT how = MF_BYCOMMAND)
    {
        return (GetMenuState(menu, item, how) & MF_GRAYED) != 0;
    }
    static bool Checked(HMENU menu, UINT item) { return (GetMenuState(menu, item, MF_BYCOMMAND) & MF_CHECKED) != 0; }
};

TEST_F(MainMenuTest, TheMenusFollowTheDocumentAndThePage)
{
    Create();
    HMENU file = Open(0);
    EXPECT_TRUE(Grey(file, ID_FILE_SAVE)) << "nothing to save";
    Modify();
    Open(0);
    EXPECT_FALSE(Grey(file, ID_FILE_SAVE));

    // On the Edit page each edit and zoom item, in sub-menus too, follows
    // the canvas's flag; Canvas stays enabled.
    HMENU edit = Open(1);
    EXPECT_EQ(23, GetMenuItemCount(edit));
    EXPECT_FALSE(Grey(edit, ID_EDIT_UNDO));
    EXPECT_TRUE(Grey(edit, ID_EDIT_REDO));
    EXPECT_FALSE(Grey(edit, ID_EDIT_CANVAS));
    for (int i = 0; i < CommandState::Count; ++i) {
        const UINT command = i <= ID_EDIT_UNGROUP - ID_EDIT_UNDO ? ID_EDIT_UNDO + i : ID_ZOOM_IN + i - 21;
        EXPECT_EQ(commandState.flags[i] == 0, Grey(edit, command)) << command;
    }
    HMENU view = Open(2);
    EXPECT_TRUE(Checked(view, ID_VIEW_EDIT));
    EXPECT_FALSE(Checked(view, ID_VIEW_TEMPLATES));
    EXPECT_FALSE(Grey(view, ID_VIEW_FULL_SCREEN));

    // Elsewhere the whole Edit menu is grey, Canvas included, and so is
    // Full screen.
    Send(PageBarId, TemplatesPageId);
    Open(1);
    for (int position = 0; position < GetMenuItemCount(edit); ++position)
        EXPECT_TRUE(Grey(edit, position, MF_BYPOSITION)) << position;
    EXPECT_TRUE(Grey(edit, ID_EDIT_CANVAS));
    Open(2);
    EXPECT_FALSE(Checked(view, ID_VIEW_EDIT));
    EXPECT_TRUE(Checked(view, ID_VIEW_TEMPLATES));
    EXPECT_TRUE(Grey(view, ID_VIEW_FULL_SCREEN));

    Send(PageBarId, OnlinePageId);
    Open(2);
    EXPECT_FALSE(Checked(view, ID_VIEW_TEMPLATES));
    EXPECT_TRUE(Checked(view, ID_VIEW_ONLINE));

    // Back on the Edit page the positions come back.
    Send(ID_VIEW_EDIT);
    Open(1);
    EXPECT_FALSE(Grey(edit, ID_EDIT_CANVAS));
    EXPECT_FALSE(Grey(edit, ID_EDIT_UNDO));
}

TEST(MainMenuUpdates, WithoutACanvasTheEditCommandsAreGreyAndHelpIsLeftAlone)
{
    const MainMenuContext noCanvas{false, 0, nullptr, 23};
    for (const MenuItemUpdate& update : MainMenuUpdates(1, noCanvas))
        EXPECT_EQ(update.byPosition, update.enabled) << update.item;
    EXPECT_TRUE(MainMenuUpdates(3, noCanvas).empty());
    EXPECT_TRUE(MainMenuUpdates(4, noCanvas).empty());
}

} // namespace
