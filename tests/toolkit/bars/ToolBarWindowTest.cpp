#include "BarTheme.h"
#include "BarsTestResources.h"
#include "ControlHost.h"
#include "MessagePump.h"
#include "ScreenTestKit.h"
#include "UIWindowToolBar.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int BarId = 7;
constexpr int OpenCommand = 1001;
constexpr int SaveCommand = 1002;
constexpr int PrintCommand = 1003;
constexpr int HoverTimer = 100;
// ControlHost paints itself blue.
constexpr COLORREF HostColor = RGB(0, 0, 255);

using State = ToolBarItemState;

// A bar of three buttons (Open with a label and a tooltip, Save with a
// tooltip, Print) and a separator on a shown host, in the fixture theme.
class ToolBarWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(barTheme.IsReady());
        MakeBar();
    }

    void MakeBar()
    {
        bar = std::make_unique<UIWindowToolBar>(BarId);
        ASSERT_TRUE(bar->Create(&host, nullptr, WS_CHILD | WS_VISIBLE));
        bar->SetHorzImages("bar_l.bmp", "bar_m.bmp", "bar_r.bmp");
        ASSERT_TRUE(bar->AddItem(OpenCommand, ToolBarItemKind::Button, "item.bmp", IDS_BARS_OPEN_LABEL,
                                 IDS_BARS_OPEN_TIP, 0));
        ASSERT_TRUE(bar->AddItem(0, ToolBarItemKind::Separator, "sep.bmp", 0, 0, 0));
        ASSERT_TRUE(bar->AddItem(SaveCommand, ToolBarItemKind::Button, "item.bmp", 0, IDS_BARS_SAVE_TIP, 0));
        ASSERT_TRUE(bar->AddItem(PrintCommand, ToolBarItemKind::Button, "item.bmp", 0, 0, 0));
        SetWindowPos(bar->hwnd, nullptr, 0, 0, 400, 34, SWP_NOZORDER);
        PumpPendingMessages();
    }

    void TearDown() override
    {
        bar.reset();
        PumpPendingMessages();
    }

    RECT ItemRect(int command)
    {
        RECT rect{};
        EXPECT_TRUE(bar->GetItemRect(nullptr, command, ItemLookup::ByCommand, &rect)) << command;
        return rect;
    }

    void Mouse(UINT message, POINT point) { SendMouse(*bar, message, point.x, point.y); }

    // The notifications the bar posted, once they arrived.
    std::vector<ControlHost::Notification> Posted()
    {
        PumpPendingMessages();
        return host.notifications;
    }

    BarTheme barTheme;
    ControlHost host{100, 100, 500, 120};
    std::unique_ptr<UIWindowToolBar> bar;
};

TEST_F(ToolBarWindow, AClickPostsItsCommandOnceOnReleaseOverTheItem)
{
    const POINT open = CenterOf(ItemRect(OpenCommand));
    const POINT outside{open.x, 80};

    Mouse(WM_LBUTTONDOWN, open);
    EXPECT_EQ(State::Pressed, bar->GetItemState(OpenCommand, ItemLookup::ByCommand));
    EXPECT_EQ(bar->hwnd, GetCapture());
    EXPECT_TRUE(Posted().empty());

    // Dragged off: the PressedOutside look; released outside: nothing.
    Mouse(WM_MOUSEMOVE, outside);
    EXPECT_EQ(State::PressedOutside, bar->GetItemState(OpenCommand, ItemLookup::ByCommand));
    Mouse(WM_LBUTTONUP, outside);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(State::Normal, bar->GetItemState(OpenCommand, ItemLookup::ByCommand));
    EXPECT_TRUE(Posted().empty());

    // Off and back on again, released over it: posted once.
    Mouse(WM_LBUTTONDOWN, open);
    Mouse(WM_MOUSEMOVE, outside);
    Mouse(WM_MOUSEMOVE, open);
    EXPECT_EQ(State::Pressed, bar->GetItemState(OpenCommand, ItemLookup::ByCommand));
    Mouse(WM_LBUTTONUP, open);
    const std::vector<ControlHost::Notification> expected = {{BarId, OpenCommand, 0}};
    EXPECT_EQ(expected, Posted());
    EXPECT_EQ(State::Normal, bar->GetItemState(OpenCommand, ItemLookup::ByCommand));

    // Pressed on one item, released on another: nothing.
    Mouse(WM_LBUTTONDOWN, CenterOf(ItemRect(SaveCommand)));
    Mouse(WM_LBUTTONUP, CenterOf(ItemRect(PrintCommand)));
    EXPECT_EQ(expected, Posted());
}

TEST_F(ToolBarWindow, DisabledItemsAndSeparatorsIgnoreTheMouse)
{
    ASSERT_TRUE(bar->SetItemState(SaveCommand, ItemLookup::ByCommand, State::Disabled));
    const POINT save = CenterOf(ItemRect(SaveCommand));
    Mouse(WM_MOUSEMOVE, save);
    Mouse(WM_LBUTTONDOWN, save);
    Mouse(WM_LBUTTONUP, save);
    EXPECT_EQ(State::Disabled, bar->GetItemState(SaveCommand, ItemLookup::ByCommand));

    RECT separator{};
    ASSERT_TRUE(bar->GetItemRect(nullptr, 1, ItemLookup::ByIndex, &separator));
    Mouse(WM_LBUTTONDOWN, CenterOf(separator));
    Mouse(WM_LBUTTONUP, CenterOf(separator));
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ToolBarWindow, ABarTooShortForItsItemsOnlyShowsAndHitsTheItemsThatFit)
{
    const RECT print = ItemRect(PrintCommand);
    // Short enough that Print would reach the edge.
    SetWindowPos(bar->hwnd, nullptr, 0, 0, print.right, 34, SWP_NOZORDER);
    RECT rect{};
    EXPECT_FALSE(bar->GetItemRect(nullptr, PrintCommand, ItemLookup::ByCommand, &rect));
    EXPECT_TRUE(bar->GetItemRect(nullptr, SaveCommand, ItemLookup::ByCommand, &rect));
    Mouse(WM_LBUTTONDOWN, CenterOf(print));
    Mouse(WM_LBUTTONUP, CenterOf(print));
    EXPECT_TRUE(Posted().empty());
    // Nothing of Print is drawn: its image's colour ends with Save.
    EXPECT_EQ(BarTheme::Background, ScreenPixel(*bar, print.left + 12, 17));
}

TEST_F(ToolBarWindow, TheItemTableRefusesItemsBeyondItsRoom)
{
    UIWindowToolBar table(9);
    for (int i = 0; i < UIWindowToolBar::AppendLimit; ++i)
        ASSERT_TRUE(table.AddItem(2000 + i, ToolBarItemKind::Button, nullptr, 0, 0, 0)) << i;
    EXPECT_FALSE(table.AddItem(3000, ToolBarItemKind::Button, nullptr, 0, 0, 0));
    // An insert-after command that no item has appends, and is refused too.
    EXPECT_FALSE(table.AddItem(3000, ToolBarItemKind::Button, nullptr, 0, 0, 4242));
    EXPECT_EQ(98, table.GetItemCount());

    // Insertions still find room until the table holds 100.
    EXPECT_TRUE(table.AddItem(3001, ToolBarItemKind::Button, nullptr, 0, 0, 2000));
    EXPECT_TRUE(table.AddItem(3002, ToolBarItemKind::Button, nullptr, 0, 0, 2000));
    EXPECT_FALSE(table.AddItem(3003, ToolBarItemKind::Button, nullptr, 0, 0, 2000));
    EXPECT_EQ(UIWindowToolBar::ItemCapacity, table.GetItemCount());
    EXPECT_EQ(1, table.FindCommand(3002));
    EXPECT_EQ(2, table.FindCommand(3001));

    // Removing makes room again; every item with the command goes.
    table.ModifyItem(2001, 3002, ToolBarItemKind::Button, nullptr, 0, 0);
    EXPECT_TRUE(table.RemoveItem(3002));
    EXPECT_EQ(98, table.GetItemCount());
    EXPECT_EQ(-1, table.FindCommand(3002));
    EXPECT_FALSE(table.RemoveItem(3002));
}

TEST_F(ToolBarWindow, ItemOperationsAnswerZeroForItemsThatDoNotExist)
{
    EXPECT_FALSE(bar->SetItemState(4242, ItemLookup::ByCommand, State::Disabled));
    EXPECT_FALSE(bar->SetItemState(4, ItemLookup::ByIndex, State::Disabled));
    EXPECT_FALSE(bar->SetItemState(-1, ItemLookup::ByIndex, State::Disabled));
    EXPECT_EQ(State::Empty, bar->GetItemState(4242, ItemLookup::ByCommand));
    EXPECT_FALSE(bar->SetItemChecked(4242, ItemLookup::ByCommand, 1));
    EXPECT_FALSE(bar->IsItemChecked(4242, ItemLookup::ByCommand));
    EXPECT_FALSE(bar->ModifyItem(4242, 1, ToolBarItemKind::Button, nullptr, 0, 0));

    // A modified item keeps its state and check.
    bar->SetItemState(SaveCommand, ItemLookup::ByCommand, State::Disabled);
    bar->SetItemChecked(SaveCommand, ItemLookup::ByCommand, 1);
    ASSERT_TRUE(bar->ModifyItem(SaveCommand, 1500, ToolBarItemKind::Button, "item.bmp", 0, 0));
    EXPECT_EQ(State::Disabled, bar->GetItemState(1500, ItemLookup::ByCommand));
    EXPECT_TRUE(bar->IsItemChecked(2, ItemLookup::ByIndex));
    bar->ClearChecked();
    EXPECT_FALSE(bar->IsItemChecked(1500, ItemLookup::ByCommand));
}

TEST_F(ToolBarWindow, ItemsShowTheirStateLooks)
{
    const RECT open = ItemRect(OpenCommand);
    const RECT save = ItemRect(SaveCommand);
    const RECT print = ItemRect(PrintCommand);
    // A point of the state look between the image and the frame.
    auto lookAt = [&](const RECT& item) { return ScreenPixel(*bar, item.left + 1, 17); };

    EXPECT_EQ(BarTheme::Background, lookAt(save));
    EXPECT_EQ(BarTheme::Image, ScreenPixel(*bar, CenterOf(save).x, CenterOf(save).y));
    // The labelled item's image sits 3 pixels from its left.
    EXPECT_EQ(BarTheme::Image, ScreenPixel(*bar, open.left + 3, 17));

    Mouse(WM_MOUSEMOVE, CenterOf(save));
    EXPECT_EQ(BarTheme::HotFill, lookAt(save));
    EXPECT_EQ(BarTheme::Frame, ScreenPixel(*bar, save.left, 17));
    // The look spans the item less 3 pixels at the top and 4 at the bottom,
    // its frame on the bottom edge.
    EXPECT_EQ(BarTheme::Background, ScreenPixel(*bar, save.left + 1, 2));
    EXPECT_EQ(BarTheme::Frame, ScreenPixel(*bar, save.left + 1, 3));
    EXPECT_EQ(BarTheme::Frame, ScreenPixel(*bar, save.left + 1, 30));
    EXPECT_EQ(BarTheme::Background, ScreenPixel(*bar, save.left + 1, 31));

    Mouse(WM_LBUTTONDOWN, CenterOf(save));
    EXPECT_EQ(BarTheme::PressedFill, lookAt(save));
    Mouse(WM_MOUSEMOVE, POINT{CenterOf(save).x, 80});
    EXPECT_EQ(BarTheme::PressedOutsideFill, lookAt(save));
    Mouse(WM_LBUTTONUP, POINT{CenterOf(save).x, 80});
    EXPECT_EQ(BarTheme::Background, lookAt(save));

    // A checked item keeps the checked look while hovered and pressed.
    bar->SetItemChecked(PrintCommand, ItemLookup::ByCommand, 1);
    bar->Refresh();
    EXPECT_EQ(BarTheme::CheckedFill, lookAt(print));
    Mouse(WM_MOUSEMOVE, CenterOf(print));
    EXPECT_EQ(BarTheme::CheckedFill, lookAt(print));
    Mouse(WM_LBUTTONDOWN, CenterOf(print));
    EXPECT_EQ(BarTheme::CheckedFill, lookAt(print));
    Mouse(WM_LBUTTONUP, POINT{CenterOf(print).x, 80});

    // A disabled item draws its faded grey image.
    bar->SetItemState(SaveCommand, ItemLookup::ByCommand, State::Disabled);
    bar->Refresh();
    const COLORREF faded = ScreenPixel(*bar, CenterOf(save).x, CenterOf(save).y);
    EXPECT_NE(BarTheme::Image, faded);
    EXPECT_NE(BarTheme::Background, faded);
}

// Rests the cursor over a point of the bar for the ticks that show a tooltip.
void RestOn(UIWindowToolBar& bar, POINT point)
{
    MoveCursorTo(bar, point.x, point.y);
    for (int i = 0; i < 3; ++i)
        Tick(bar, HoverTimer);
}

TEST_F(ToolBarWindow, ATooltipShowsAfterARestBelowTheItemAndFollowsTheMouse)
{
    const RECT open = ItemRect(OpenCommand);
    const POINT openCentre = CenterOf(open);
    MoveCursorTo(*bar, openCentre.x, openCentre.y);
    Tick(*bar, HoverTimer);
    Tick(*bar, HoverTimer);
    EXPECT_EQ(-1, bar->GetTooltipItem());
    Tick(*bar, HoverTimer);
    ASSERT_EQ(0, bar->GetTooltipItem());

    const RECT tip = bar->GetTooltipRect();
    const POINT itemBottomLeft = OnScreen(*bar, open.left, open.bottom);
    EXPECT_EQ(itemBottomLeft.x, tip.left);
    EXPECT_EQ(itemBottomLeft.y + 4, tip.top);
    EXPECT_EQ(BarTheme::TooltipFill, DisplayPixel(tip.left + 2, tip.top + 2));

    // Onto the neighbour with a tooltip: it switches at once.
    const POINT save = CenterOf(ItemRect(SaveCommand));
    MoveCursorTo(*bar, save.x, save.y);
    EXPECT_EQ(2, bar->GetTooltipItem());
    EXPECT_EQ(OnScreen(*bar, ItemRect(SaveCommand).left, 0).x, bar->GetTooltipRect().left);
    EXPECT_EQ(HostColor, DisplayPixel(tip.left + 2, tip.top + 2));

    // Off the bar: gone at the next tick, the screen as it was.
    const RECT saveTip = bar->GetTooltipRect();
    SetCursorPos(600, 600);
    Tick(*bar, HoverTimer);
    EXPECT_EQ(-1, bar->GetTooltipItem());
    EXPECT_EQ(HostColor, DisplayPixel(saveTip.left + 2, saveTip.top + 2));
}

TEST_F(ToolBarWindow, NoTooltipWhileTheCursorMovesOrForAnItemWithoutText)
{
    const POINT open = CenterOf(ItemRect(OpenCommand));
    MoveCursorTo(*bar, open.x, open.y);
    Tick(*bar, HoverTimer);
    // Moved within the item before the third tick.
    PlaceCursor(*bar, open.x + 2, open.y);
    Tick(*bar, HoverTimer);
    Tick(*bar, HoverTimer);
    EXPECT_EQ(-1, bar->GetTooltipItem());

    // Print has no tooltip text: it becomes the tooltip item and draws nothing,
    // and the next item's tooltip then shows at once.
    RestOn(*bar, CenterOf(ItemRect(PrintCommand)));
    EXPECT_EQ(3, bar->GetTooltipItem());
    const RECT none = bar->GetTooltipRect();
    EXPECT_TRUE(IsRectEmpty(&none));
    const POINT save = CenterOf(ItemRect(SaveCommand));
    MoveCursorTo(*bar, save.x, save.y);
    EXPECT_EQ(2, bar->GetTooltipItem());
    EXPECT_EQ(BarTheme::TooltipFill, DisplayPixel(bar->GetTooltipRect().left + 2, bar->GetTooltipRect().top + 2));
}

TEST_F(ToolBarWindow, ATooltipNeverOutlivesItsBar)
{
    RestOn(*bar, CenterOf(ItemRect(OpenCommand)));
    const RECT tip = bar->GetTooltipRect();
    ASSERT_EQ(BarTheme::TooltipFill, DisplayPixel(tip.left + 2, tip.top + 2));
    // A press takes it away.
    Mouse(WM_LBUTTONDOWN, CenterOf(ItemRect(OpenCommand)));
    EXPECT_EQ(-1, bar->GetTooltipItem());
    EXPECT_EQ(HostColor, DisplayPixel(tip.left + 2, tip.top + 2));
    Mouse(WM_LBUTTONUP, POINT{0, 80});

    // Destroying the bar's window, or the bar, takes it off the screen.
    RestOn(*bar, CenterOf(ItemRect(OpenCommand)));
    ASSERT_EQ(BarTheme::TooltipFill, DisplayPixel(tip.left + 2, tip.top + 2));
    bar->Destroy();
    EXPECT_EQ(HostColor, DisplayPixel(tip.left + 2, tip.top + 2));

    MakeBar();
    RestOn(*bar, CenterOf(ItemRect(OpenCommand)));
    const RECT second = bar->GetTooltipRect();
    ASSERT_EQ(BarTheme::TooltipFill, DisplayPixel(second.left + 2, second.top + 2));
    bar.reset();
    EXPECT_EQ(HostColor, DisplayPixel(second.left + 2, second.top + 2));

    // A hidden bar's tooltip goes at the next tick.
    MakeBar();
    RestOn(*bar, CenterOf(ItemRect(OpenCommand)));
    ASSERT_NE(-1, bar->GetTooltipItem());
    bar->Hide();
    Tick(*bar, HoverTimer);
    EXPECT_EQ(-1, bar->GetTooltipItem());
    EXPECT_EQ(HostColor, DisplayPixel(second.left + 2, second.top + 2));
}

} // namespace
