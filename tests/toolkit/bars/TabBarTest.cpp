/*
 * Runs a real tab bar on a host window and checks its items, its drawn pixels and the notification
 * a click posts. The fixture adds three tabs, then sizes the bar and pumps messages before a test
 * looks up rectangles. Those rectangles supply both the points to sample and the mouse positions
 * to send.
 */
#include "BarTheme.h"
#include "BarsTestResources.h"
#include "ControlHost.h"
#include "MessagePump.h"
#include "ScreenTestKit.h"
#include "UIWindowTabBar.h"

#include <gtest/gtest.h>

namespace {

constexpr int EditPage = 3001;
constexpr int TemplatesPage = 3002;
constexpr int OnlinePage = 3003;

class TabBar : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(barTheme.IsReady());
        ASSERT_TRUE(tabs.Create(&host, nullptr, WS_CHILD | WS_VISIBLE));
        tabs.SetHorzImages("bar_l.bmp", "bar_m.bmp", "bar_r.bmp");
        ASSERT_TRUE(tabs.AddTab(EditPage, nullptr, "sep.bmp", IDS_BARS_TAB_EDIT, 0, 0));
        ASSERT_TRUE(tabs.AddTab(TemplatesPage, nullptr, "sep.bmp", IDS_BARS_TAB_TEMPLATES, 0, 0));
        // Uses the Edit label again, so two tabs have to be stretched to the width of the
        // Templates tab.
        ASSERT_TRUE(tabs.AddTab(OnlinePage, nullptr, "sep.bmp", IDS_BARS_TAB_EDIT, 0, 0));
        SetWindowPos(tabs.hwnd, nullptr, 0, 0, 500, 28, SWP_NOZORDER);
        PumpPendingMessages();
    }

    RECT TabRect(int command)
    {
        RECT rect{};
        // A failed lookup is reported here and leaves the rectangle empty.
        EXPECT_TRUE(tabs.GetItemRect(nullptr, command, ItemLookup::ByCommand, &rect));
        return rect;
    }

    // Members are destroyed in reverse order: the tabs go before their host, and the theme goes
    // last.
    BarTheme barTheme;
    ControlHost host{100, 100, 600, 60};
    UIWindowTabBar tabs{21};
};

TEST_F(TabBar, TabsAreFollowedByTheirSeparatorsAndShareTheWidestWidth)
{
    ASSERT_EQ(6, tabs.GetItemCount());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(i % 2 ? ToolBarItemKind::Separator : ToolBarItemKind::Button, tabs.GetItemKind(i)) << i;
    const RECT edit = TabRect(EditPage);
    const RECT templates = TabRect(TemplatesPage);
    const RECT online = TabRect(OnlinePage);
    EXPECT_EQ(templates.right - templates.left, edit.right - edit.left);
    EXPECT_EQ(templates.right - templates.left, online.right - online.left);
    RECT separator{};
    ASSERT_TRUE(tabs.GetItemRect(nullptr, 1, ItemLookup::ByIndex, &separator));
    // The shared width applies to tabs only; a separator stays 7 wide.
    EXPECT_EQ(7, separator.right - separator.left);

    // The tab's separator stays when the tab goes.
    EXPECT_TRUE(tabs.RemoveTab(TemplatesPage));
    EXPECT_EQ(5, tabs.GetItemCount());
    // Templates was item 2 and its separator item 3, so the separator moves down to 2, next to the
    // one after Edit.
    EXPECT_EQ(ToolBarItemKind::Separator, tabs.GetItemKind(2));
}

TEST_F(TabBar, TheSelectedTabKeepsItsHighlightWhileHovered)
{
    const RECT edit = TabRect(EditPage);
    const RECT templates = TabRect(TemplatesPage);
    // Inside the rounded highlight, clear of its corners and the label.
    auto highlightAt = [&](const RECT& tab) { return ScreenPixel(tabs, tab.left + 9, tab.bottom - 6); };

    EXPECT_EQ(BarTheme::Background, highlightAt(edit));
    tabs.SetItemChecked(EditPage, ItemLookup::ByCommand, 1);
    tabs.Refresh();
    EXPECT_EQ(BarTheme::CheckedFill, highlightAt(edit));
    // The highlight leaves 5 pixels at the left.
    EXPECT_EQ(BarTheme::Background, ScreenPixel(tabs, edit.left + 4, edit.bottom - 6));

    SendMouse(tabs, WM_MOUSEMOVE, CenterOf(edit).x, CenterOf(edit).y);
    EXPECT_EQ(BarTheme::CheckedFill, highlightAt(edit));
    SendMouse(tabs, WM_MOUSEMOVE, CenterOf(templates).x, CenterOf(templates).y);
    EXPECT_EQ(BarTheme::HotFill, highlightAt(templates));
    EXPECT_EQ(BarTheme::CheckedFill, highlightAt(edit));
    SendMouse(tabs, WM_LBUTTONDOWN, CenterOf(templates).x, CenterOf(templates).y);
    EXPECT_EQ(BarTheme::PressedFill, highlightAt(templates));
    // The release posts the command, which reaches the host only once messages are pumped. The
    // earlier hovering must have posted nothing, since exactly one notification is expected.
    SendMouse(tabs, WM_LBUTTONUP, CenterOf(templates).x, CenterOf(templates).y);
    PumpPendingMessages();
    const std::vector<ControlHost::Notification> expected = {{21, TemplatesPage, 0}};
    EXPECT_EQ(expected, host.notifications);
}

} // namespace
