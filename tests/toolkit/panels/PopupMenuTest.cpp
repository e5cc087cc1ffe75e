/*
 * Fills popup menus through PopupMenu and checks what reaches Win32. ReadMenu replaces the
 * platform's menu tracking call, so no menu opens; it reads the native handle back into
 * shownItems, shownAt and tracks, which the tests compare after Track. These globals outlive each
 * test, so SetUp empties the list and the count and installs the hook before the body runs.
 */
#include "PlatformHooks.h"
#include "PopupMenu.h"
#include "ScopedPlatformHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the tracked menu held, one line per item: its id, its state and its text.
std::vector<std::string> shownItems;
POINT shownAt;
int tracks = 0;

BOOL ReadMenu(HMENU menu, UINT, int x, int y, HWND)
{
    ++tracks;
    shownAt = POINT{x, y};
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[2048] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        std::string line = std::to_string(GetMenuItemID(menu, i));
        // A separator has no text, so its line ends after the id.
        if (state & MF_SEPARATOR) {
            shownItems.push_back(line + " separator");
            continue;
        }
        if (state & MF_GRAYED)
            line += " grayed";
        if (state & MF_CHECKED)
            line += " checked";
        shownItems.push_back(line + " " + text);
    }
    return TRUE;
}

class PopupMenuTest : public testing::Test
{
protected:
    void SetUp() override
    {
        shownItems.clear();
        tracks = 0;
        PlatformHooks::trackPopupMenu = ReadMenu;
    }
    ScopedPlatformHooks hooks;
};

TEST_F(PopupMenuTest, TheMenuShowsTheItemsInOrderAtThePoint)
{
    PopupMenu menu;
    EXPECT_EQ(0, menu.AppendItem(MF_STRING, 1007, "Cut"));
    EXPECT_EQ(1, menu.AppendSeparator());
    EXPECT_EQ(2, menu.AppendItem(MF_STRING | MF_GRAYED, 1009, "Paste"));
    EXPECT_EQ(3, menu.AppendItem(MF_STRING | MF_CHECKED, 1010, "Grid"));
    EXPECT_TRUE(menu.Track(nullptr, 30, 40, TPM_RIGHTBUTTON));
    // The state words come between id and text; the separator, appended without an id, reads back
    // as 0.
    EXPECT_EQ((std::vector<std::string>{"1007 Cut", "0 separator", "1009 grayed Paste", "1010 checked Grid"}),
              shownItems);
    EXPECT_EQ(30, shownAt.x);
    EXPECT_EQ(40, shownAt.y);
}

TEST_F(PopupMenuTest, AnEmptyMenuShowsNothing)
{
    PopupMenu menu;
    EXPECT_FALSE(menu.Track(nullptr, 0, 0, 0));
    // A zero count proves that Track returned before it reached the hook.
    EXPECT_EQ(0, tracks);
    EXPECT_EQ(nullptr, PopupMenu::BuildMenu(&menu));
}

TEST_F(PopupMenuTest, ATextLongerThanAnItemHoldsIsCut)
{
    PopupMenu menu;
    const std::string longText(3000, 'x');
    ASSERT_EQ(0, menu.AppendItem(MF_STRING, 5, longText.c_str()));
    // The last byte of the array stays for the terminating null, so one character fewer than its
    // size survives.
    EXPECT_EQ(std::string(sizeof(PopupMenuItem::text) - 1, 'x'), menu.GetItem(0)->text);
}

} // namespace
