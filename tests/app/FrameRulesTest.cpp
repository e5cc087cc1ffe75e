/*
 * Checks, with plain values and no window, where the main frame puts its bars and pages and what
 * it does with a command it receives. The layout cases compare the rectangles from LayoutMainFrame
 * with pixel positions worked out by hand. The routing cases are rows of a table, each run through
 * RouteFrameCommand, which answers with an action and the command it applies to. The cases share
 * no changing state, so they can run in any order.
 */
#include "FrameCommandRoute.h"
#include "MainFrameLayout.h"
#include "MainFrameIds.h"

#include <gtest/gtest.h>

namespace {

// In order: the heights of the menu bar, tool bar, page bar and bottom band, then the border
// width. They are fixed here so that the expected pixels do not depend on a loaded theme.
constexpr MainFrameMetrics Metrics{25, 34, 28, 20, 8};

TEST(MainFrameLayout, PlacesTheBarsAndThePagesByTheThemeMetrics)
{
    const MainFrameLayout layout = LayoutMainFrame(RECT{0, 0, 1000, 700}, Metrics);
    EXPECT_EQ((ChildPlacement{0, 0, 1000, 25}), layout.menuBar);
    // With a border of 8 the bar starts one pixel further out, at 7, and is 1000 - 2 * 8 + 1 = 985
    // wide. Its top is 25 + 2 = 27, and the page bar follows at 27 + 34 + 8 = 69.
    EXPECT_EQ((ChildPlacement{7, 27, 985, 34}), layout.toolBar);
    EXPECT_EQ((ChildPlacement{7, 69, 985, 28}), layout.pageBar);
    // The bottom band begins at 700 - 20 = 680. The info bar starts 2 below that and so is 18
    // high, while the page ends exactly there: 107 + 573 = 680.
    EXPECT_EQ((ChildPlacement{7, 682, 235, 18}), layout.infoBar) << "in the bottom band, fixed width";
    // Pages start under the page bar and stop at the bottom band.
    EXPECT_EQ((ChildPlacement{8, 107, 984, 573}), layout.page);
}

TEST(MainFrameLayout, FollowsAnOffsetClientAndATinyOne)
{
    // The client's origin is added to each position and leaves the sizes alone: 8 + 10 = 18 and
    // 107 + 5 = 112 for the page.
    const MainFrameLayout moved = LayoutMainFrame(RECT{10, 5, 1010, 705}, Metrics);
    EXPECT_EQ((ChildPlacement{18, 112, 984, 573}), moved.page);
    EXPECT_EQ((ChildPlacement{17, 687, 235, 18}), moved.infoBar);
    // A window smaller than its bars gives empty (negative) sizes, never a crash.
    const MainFrameLayout tiny = LayoutMainFrame(RECT{0, 0, 10, 50}, Metrics);
    // By the sums of the large window the page height is 50 - 20 - 107 = -77 and the tool bar
    // width 10 - 15 = -5. Only the sign is checked.
    EXPECT_LT(tiny.page.height, 0);
    EXPECT_LT(tiny.toolBar.width, 0);
}

struct RouteCase
{
    const char* what;
    // Holds the bar's id when a bar sends the command, which is then in highWord. Otherwise it is
    // the command itself, and highWord is 1 for an accelerator key and 0 for the rest.
    int lowWord;
    int highWord;
    // 0 means that no page is active.
    int activePage;
    bool fullScreen;
    FrameRoute expected;
};

// The same command appears with different senders, pages and modes, because those decide the
// action. A route that ignores the command or beeps must still report it.
const RouteCase RouteCases[] = {
    {"menu command", MenuBarId, ID_FILE_OPEN, EditPageId, false, {FrameAction::Dispatch, ID_FILE_OPEN}},
    {"menu full screen", MenuBarId, ID_VIEW_FULL_SCREEN, EditPageId, false,
     {FrameAction::ToggleFullScreen, ID_VIEW_FULL_SCREEN}},
    {"menu on another page", MenuBarId, ID_FILE_NEW, TemplatesPageId, false, {FrameAction::Dispatch, ID_FILE_NEW}},
    {"app tool bar", AppToolBarId, ID_FILE_SAVE, EditPageId, false, {FrameAction::Dispatch, ID_FILE_SAVE}},
    {"app tool bar full screen", AppToolBarId, ID_VIEW_FULL_SCREEN, EditPageId, false,
     {FrameAction::ToggleFullScreen, ID_VIEW_FULL_SCREEN}},
    {"page tab", PageBarId, OnlinePageId, EditPageId, false, {FrameAction::SwitchPage, OnlinePageId}},
    {"browser button", TemplatesToolBarId, ID_BROWSER_HOME, TemplatesPageId, false,
     {FrameAction::PostBrowserCommand, ID_BROWSER_HOME}},
    {"browser button, no page", OnlineToolBarId, ID_BROWSER_BACK, 0, false, {FrameAction::Ignore, ID_BROWSER_BACK}},
    {"key without a page", ID_FILE_NEW, 0, 0, false, {FrameAction::Ignore, ID_FILE_NEW}},
    // The Edit page.
    {"Ctrl+C", ID_EDIT_COPY, 1, EditPageId, false, {FrameAction::Dispatch, ID_EDIT_COPY}},
    {"F11", ID_VIEW_FULL_SCREEN, 1, EditPageId, false, {FrameAction::ToggleFullScreen, ID_VIEW_FULL_SCREEN}},
    {"F11 full screen", ID_VIEW_FULL_SCREEN, 1, EditPageId, true,
     {FrameAction::ToggleFullScreen, ID_VIEW_FULL_SCREEN}},
    {"Esc", ID_LEAVE_FULL_SCREEN, 1, EditPageId, false, {FrameAction::Ignore, ID_LEAVE_FULL_SCREEN}},
    {"Esc full screen", ID_LEAVE_FULL_SCREEN, 1, EditPageId, true,
     {FrameAction::PostFullScreenToggle, ID_LEAVE_FULL_SCREEN}},
    {"Ctrl+S full screen", ID_FILE_SAVE, 1, EditPageId, true, {FrameAction::Beep, ID_FILE_SAVE}},
    {"Ctrl+F3 full screen", ID_VIEW_TEMPLATES, 1, EditPageId, true, {FrameAction::Beep, ID_VIEW_TEMPLATES}},
    {"F1 full screen", ID_HELP_CONTENTS, 1, EditPageId, true, {FrameAction::Beep, ID_HELP_CONTENTS}},
    {"command line full screen", ID_OPEN_COMMAND_LINE_FILE, 0, EditPageId, true,
     {FrameAction::Beep, ID_OPEN_COMMAND_LINE_FILE}},
    {"Ctrl+Z full screen", ID_EDIT_UNDO, 1, EditPageId, true, {FrameAction::Dispatch, ID_EDIT_UNDO}},
    {"Ctrl+0 full screen", ID_EDIT_CANVAS, 1, EditPageId, true, {FrameAction::Dispatch, ID_EDIT_CANVAS}},
    // The other pages.
    {"Ctrl+N on Templates", ID_FILE_NEW, 1, TemplatesPageId, false,
     {FrameAction::SwitchToEditThenDispatch, ID_FILE_NEW}},
    {"Ctrl+P on Online", ID_FILE_PRINT, 1, OnlinePageId, false,
     {FrameAction::SwitchToEditThenDispatch, ID_FILE_PRINT}},
    {"Ctrl+F2 on Templates", ID_VIEW_EDIT, 1, TemplatesPageId, false, {FrameAction::Dispatch, ID_VIEW_EDIT}},
    {"F1 on Online", ID_HELP_CONTENTS, 1, OnlinePageId, false, {FrameAction::Dispatch, ID_HELP_CONTENTS}},
    {"Alt+Left on Templates", ID_BROWSER_BACK, 1, TemplatesPageId, false,
     {FrameAction::PostToActivePage, ID_BROWSER_BACK}},
    {"Ctrl+Z on Online", ID_EDIT_UNDO, 1, OnlinePageId, false, {FrameAction::PostToActivePage, ID_EDIT_UNDO}},
    {"F11 on Templates", ID_VIEW_FULL_SCREEN, 1, TemplatesPageId, false,
     {FrameAction::PostToActivePage, ID_VIEW_FULL_SCREEN}},
};

TEST(FrameCommandRoute, RoutesByTheSenderThePageAndFullScreen)
{
    for (const RouteCase& c : RouteCases) {
        const FrameRoute route = RouteFrameCommand(c.lowWord, c.highWord, c.activePage, c.fullScreen);
        // The cast lets a failure print the action as a number, and the row's text tells which
        // case failed. EXPECT keeps the loop going through the remaining rows.
        EXPECT_EQ(static_cast<int>(c.expected.action), static_cast<int>(route.action)) << c.what;
        EXPECT_EQ(c.expected.command, route.command) << c.what;
    }
}

} // namespace
