/*
 * Drives a list box through real windows and checks what its host is told, what is selected and
 * what is painted. One host window serves the whole suite, and a test puts its own list on it,
 * sends mouse messages or timer ticks to the list's client and then compares the notifications the
 * host has collected. These are triples of control id, code and item index; row lists use id 41,
 * the string tests 42. A list's window has to be destroyed before its object is freed.
 */
#include "ControlHost.h"
#include "MessagePump.h"
#include "ThemeResources.h"
#include "UIWindowListBox.h"
#include "UIWindowListBoxClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Notification = ControlHost::Notification;

// A client of plain rows that records its item mouse calls and, when asked,
// starts item drags.
class RowClient : public UIWindowListBoxClient
{
public:
    explicit RowClient(bool drags) : drags(drags) {}
    // The action is recorded before it is answered, so a press that starts a drag is in the record
    // too. Only the press is answered here, and true turns the moves that follow into an item
    // drag. Other actions go on to the base class.
    bool OnItemMouse(DrawContext* context, int index, int x, int y, ListItemMouse action) override
    {
        actions.push_back({index, action});
        if (action == ListItemMouse::Press)
            return drags;
        return UIWindowListBoxClient::OnItemMouse(context, index, x, y, action);
    }
    bool drags;
    std::vector<std::pair<int, ListItemMouse>> actions;
};

// The list box is 202 x 102 at (10, 10): with its frame and a vertical bar
// the client is 182 x 100, rows 20 high, 5 rows in view.
class ListBoxTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { host = new ControlHost(40, 40, 300, 200); }
    static void TearDownTestSuite() { delete host; }
    // The host outlives the single test, so notifications left by the one before would spoil the
    // exact comparisons.
    void SetUp() override { host->notifications.clear(); }
    void TearDown() override
    {
        // The window goes first, the object after it. A test may stop while a drag still holds the
        // mouse, so the capture is let go and queued messages are drained before the next list
        // appears on the shared host.
        if (list)
            list->Destroy();
        list.reset();
        ReleaseCapture();
        PumpPendingMessages();
    }

    RowClient& MakeRows(int count, int flags, bool drags = false)
    {
        auto client = std::make_unique<RowClient>(drags);
        // Taken before the move, which leaves the pointer empty. The list owns the client from
        // then on, so the returned reference is good until TearDown resets the list.
        RowClient& rows = *client;
        list = std::make_unique<UIWindowListBox>(41, std::move(client), ListBoxFlags::VertScrollBar | flags);
        EXPECT_EQ(1, CreateChild(*list, *host, RECT{10, 10, 212, 112}, -1));
        list->SetItemSize(1, 20);
        list->SetItemCount(count);
        PumpPendingMessages();
        return rows;
    }

    // No client is passed in here, unlike in MakeRows; a test reaches the list's own one through
    // GetClient.
    UIWindowListBox& MakeStrings(int flags, std::initializer_list<const char*> texts)
    {
        list = std::make_unique<UIWindowListBox>(42, ListBoxFlags::VertScrollBar | ListBoxFlags::Strings | flags,
                                                 "Arial", 400, -12);
        EXPECT_EQ(1, CreateChild(*list, *host, RECT{10, 10, 212, 112}, -1));
        for (const char* text : texts)
            list->AddString(text, false);
        return *list;
    }

    // The client's point of row `row` (in view).
    static int RowY(int row) { return row * 20 + 10; }

    static ControlHost* host;
    std::unique_ptr<UIWindowListBox> list;
};

ControlHost* ListBoxTest::host = nullptr;

TEST_F(ListBoxTest, AClickNotifiesTheNewSelectionOnceAndAgainOnlyWithAlwaysNotify)
{
    RowClient& rows = MakeRows(10, 0);
    // RowY(2) is 50, inside row 2 at 40 to 59. The second click finds that row selected already
    // and adds nothing; the third is told again although the selection is the same.
    Click(rows, 50, RowY(2));
    Click(rows, 50, RowY(2));
    EXPECT_EQ((std::vector<Notification>{{41, 0, 2}}), host->notifications);
    list->SetAlwaysNotify(1);
    Click(rows, 50, RowY(2));
    EXPECT_EQ((std::vector<Notification>{{41, 0, 2}, {41, 0, 2}}), host->notifications);
    EXPECT_EQ(2, list->GetSelection());
}

TEST_F(ListBoxTest, ATrackSelectDragNotifiesOnceOnTheReleaseWithTheLastItem)
{
    RowClient& rows = MakeRows(10, ListBoxFlags::TrackSelect);
    // Rows 0 to 2 are passed with the button down, and none of them may reach the host: it hears
    // of row 3 alone, at the release.
    SendMouse(rows, WM_LBUTTONDOWN, 50, RowY(0), MK_LBUTTON);
    SendMouse(rows, WM_MOUSEMOVE, 50, RowY(1), MK_LBUTTON);
    SendMouse(rows, WM_MOUSEMOVE, 50, RowY(2), MK_LBUTTON);
    SendMouse(rows, WM_MOUSEMOVE, 50, RowY(3), MK_LBUTTON);
    EXPECT_TRUE(host->notifications.empty());
    SendMouse(rows, WM_LBUTTONUP, 50, RowY(3));
    EXPECT_EQ((std::vector<Notification>{{41, 0, 3}}), host->notifications);
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ListBoxTest, HoldingATrackSelectDragBelowTheListScrollsALineATickSelectingTheLastVisibleItem)
{
    RowClient& rows = MakeRows(20, ListBoxFlags::TrackSelect);
    SendMouse(rows, WM_LBUTTONDOWN, 50, RowY(0), MK_LBUTTON);
    // At y 140 the cursor is below the 100-pixel client. No mouse move is sent, so the scrolling
    // has to come from the ticks of timer 101, one 20-pixel row each: 0, 20, 40.
    PlaceCursor(rows, 50, 140);
    Tick(rows, 101);
    Tick(rows, 101);
    SendMouse(rows, WM_LBUTTONUP, 50, 140);
    // Two lines down: rows 2 .. 6 in view, the last of them selected.
    EXPECT_EQ(40, list->GetBarPos(ScrollBarType::Vertical));
    EXPECT_EQ((std::vector<Notification>{{41, 0, 6}}), host->notifications);
}

TEST_F(ListBoxTest, AnItemDragNotifiesOnThePressAndAgainWhenDropped)
{
    RowClient& rows = MakeRows(10, 0, true);
    // The client answers this press with true. Row 1 is selected and told at once, and the capture
    // stays for the moves outside the list.
    SendMouse(rows, WM_LBUTTONDOWN, 50, RowY(1), MK_LBUTTON);
    EXPECT_EQ(GetCapture(), rows.hwnd);
    SendMouse(rows, WM_MOUSEMOVE, 250, 300, MK_LBUTTON);
    SendMouse(rows, WM_LBUTTONUP, 250, 300);
    // The press is not taken as notified: the drop tells the selection again.
    EXPECT_EQ((std::vector<Notification>{{41, 0, 1}, {41, 0, 1}}), host->notifications);
    ASSERT_EQ(3u, rows.actions.size());
    EXPECT_EQ(ListItemMouse::Press, rows.actions[0].second);
    EXPECT_EQ(ListItemMouse::DragMove, rows.actions[1].second);
    // The index is that of the dragged row, although the mouse is far outside the list when the
    // button comes up.
    EXPECT_EQ((std::pair{1, ListItemMouse::Drop}), rows.actions[2]);
}

TEST_F(ListBoxTest, ASelectionMadeBeforeTheWindowHasASizeIsCentredWhenItGetsOne)
{
    auto client = std::make_unique<RowClient>(false);
    RowClient& rows = *client;
    list = std::make_unique<UIWindowListBox>(41, std::move(client), ListBoxFlags::VertScrollBar);
    list->SetItemSize(1, 20);
    list->SetItemCount(30);
    // There is no view height to centre in yet, so the scrolling has to wait for the window. Then
    // the position is 12 x 20 - 100 / 2 = 190, which shows the top of row 12 at 240 - 190 = 50.
    list->SelectItem(12, true);
    EXPECT_EQ(1, CreateChild(*list, *host, RECT{10, 10, 212, 112}, -1));
    PumpPendingMessages();
    EXPECT_EQ(12, list->GetSelection());
    // Row 12 starts at the middle of the 100-pixel view.
    RECT item;
    ASSERT_TRUE(rows.GetItemRect(12, &item));
    EXPECT_EQ(50, item.top);
    // Near the end the view stops at the last row.
    list->SelectItem(29, true);
    // Centring row 29 would need 580 - 50 = 530, but the last full view of the 600 pixels starts
    // at 500.
    EXPECT_EQ(600 - 100, list->GetBarPos(ScrollBarType::Vertical));
    // One past the end is refused and keeps the old selection, while -1 below is accepted and
    // clears it.
    list->SelectItem(30, true);
    EXPECT_EQ(29, list->GetSelection());
    list->SelectItem(-1, true);
    EXPECT_EQ(-1, list->GetSelection());
}

TEST_F(ListBoxTest, WithoutAnItemHeightNothingIsLaidOutOrSelected)
{
    RowClient& rows = MakeRows(10, 0);
    list->SetItemSize(1, 0);
    Click(rows, 50, RowY(1));
    list->SelectItem(3, true);
    EXPECT_EQ(-1, list->GetSelection());
    EXPECT_TRUE(host->notifications.empty());
}

TEST_F(ListBoxTest, AGridStretchesItsColumnsAndHasRoomForAPartialRow)
{
    auto client = std::make_unique<RowClient>(false);
    RowClient& cells = *client;
    list = std::make_unique<UIWindowListBox>(41, std::move(client), ListBoxFlags::Grid);
    // With neither frame nor vertical bar the client is the full 350 x 100. Three columns of 100
    // fit, and the rest widens each to 350 / 3 = 116. Item 4 is column 1 of row 1, so it runs from
    // 116 to 232 and from 30 to 60.
    list->drawFrame = 0;
    EXPECT_EQ(1, CreateChild(*list, *host, RECT{10, 10, 360, 110}, -1));
    list->SetItemSize(100, 30);
    list->SetItemCount(9);
    EXPECT_EQ(3, cells.GetColumnCount());
    RECT item;
    ASSERT_TRUE(cells.GetItemRect(4, &item));
    EXPECT_EQ((RECT{116, 30, 232, 60}), item);
}

TEST_F(ListBoxTest, TheHoveredRowIsFilledAndFramedUntilTheMouseLeaves)
{
    RowClient& rows = MakeRows(10, 0);
    const COLORREF hoverBack = theme.lb_mouse_on_back;
    SendMouse(rows, WM_MOUSEMOVE, 50, RowY(1));
    EXPECT_EQ(1, rows.GetHover());
    // Row 1 covers y 20 to 39: the pixel at 30 shows its fill, the one at 20 the frame along its
    // top edge.
    EXPECT_EQ(hoverBack, ScreenPixel(rows, 50, RowY(1)));
    EXPECT_EQ(theme.listHoverFrame, ScreenPixel(rows, 50, 20));
    // No leave message is sent. The tick has to notice that the cursor is now over the host.
    PlaceCursor(*host, 290, 190);
    Tick(rows, 101);
    EXPECT_EQ(-1, rows.GetHover());
    EXPECT_EQ(theme.lb_regular_back1, ScreenPixel(rows, 50, RowY(1)));
}

TEST_F(ListBoxTest, StringOperationsNeedTheStringsFlag)
{
    list = std::make_unique<UIWindowListBox>(42, ListBoxFlags::VertScrollBar, nullptr, -1, -1);
    EXPECT_EQ(1, CreateChild(*list, *host, RECT{10, 10, 212, 112}, -1));
    EXPECT_EQ(0, list->AddString("a", true));
    EXPECT_EQ(0, list->GetItemCount());
    EXPECT_EQ(-1, list->FindString("a", 2));
    EXPECT_EQ(nullptr, list->GetString(0));
}

TEST_F(ListBoxTest, TheSelectionStaysOnItsStringWhateverHappensAroundIt)
{
    auto& strings = MakeStrings(0, {"alpha", "beta", "gamma", "delta"});
    // The index moves while the string stays: gamma goes from 2 to 3 when "first" comes in above
    // it, and back to 2 when alpha at index 1 is removed.
    strings.SelectItem(2, true);
    strings.InsertString("first", 0, false);
    EXPECT_STREQ("gamma", strings.GetString(strings.GetSelection()));
    strings.RemoveString(1);
    EXPECT_STREQ("gamma", strings.GetString(strings.GetSelection()));
    // Removing the selected string leaves nothing selected.
    strings.RemoveString(strings.GetSelection());
    EXPECT_EQ(-1, strings.GetSelection());
    strings.SelectItem(1, true);
    strings.ClearStrings();
    EXPECT_EQ(-1, strings.GetSelection());
    EXPECT_EQ(0, strings.GetItemCount());
}

TEST_F(ListBoxTest, ASortedListKeepsItsStringsInOrderAndTheSelectionOnItsString)
{
    auto& strings = MakeStrings(ListBoxFlags::Sorted, {"pear", "Apple", "fig"});
    EXPECT_STREQ("Apple", strings.GetString(0));
    EXPECT_STREQ("pear", strings.GetString(2));
    // The order is Apple, fig, pear, without regard to case. Adding banana at index 1 pushes the
    // selected fig from 1 to 2.
    strings.SelectItem(1, true);
    strings.AddString("banana", true);
    EXPECT_STREQ("fig", strings.GetString(strings.GetSelection()));
    char buffer[4];
    // Four bytes hold three letters and the terminator, so "banana" is cut and the copy still
    // answers 1. An index past the end or a size of 0 answers 0.
    EXPECT_EQ(1, strings.CopyString(1, buffer, sizeof(buffer)));
    EXPECT_STREQ("ban", buffer);
    EXPECT_EQ(0, strings.CopyString(9, buffer, sizeof(buffer)));
    EXPECT_EQ(0, strings.CopyString(1, buffer, 0));
    EXPECT_EQ(3, strings.FindString("PEAR", 1));
}

TEST_F(ListBoxTest, AStringListStripesItsRowsDownToTheBottom)
{
    auto& strings = MakeStrings(0, {"one"});
    UIWnd& client = *strings.GetClient();
    const int height = strings.GetItemHeight();
    // Only row 0 has an item, so these samples lie in the empty rows 1, 2 and 3, two pixels below
    // each row's top. Odd rows have the first colour, even rows the second.
    EXPECT_EQ(theme.lb_regular_back1, ScreenPixel(client, 150, height + 2));
    EXPECT_EQ(theme.lb_regular_back2, ScreenPixel(client, 150, 2 * height + 2));
    EXPECT_EQ(theme.lb_regular_back1, ScreenPixel(client, 150, 3 * height + 2));
}

} // namespace
