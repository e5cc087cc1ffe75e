#include "BarTheme.h"
#include "BarsTestResources.h"
#include "ControlHost.h"
#include "MessagePump.h"
#include "ScreenTestKit.h"
#include "UIWindowMenuBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int BarId = 31;
constexpr int HoverTimer = 101;

// Ends any menu still open after a while (by default a few seconds, so that a
// failing test can never hang in a popup's loop).
class MenuWatchdog
{
public:
    explicit MenuWatchdog(UINT milliseconds = 5000) : timer_(SetTimer(nullptr, 0, milliseconds, EndAnyMenu)) {}
    ~MenuWatchdog() { KillTimer(nullptr, timer_); }

private:
    static void CALLBACK EndAnyMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }
    UINT_PTR timer_;
};

// A menu bar that records the popups it opens; each opening runs the next
// step of the test's script while the popup is about to show.
class RecordingMenuBar : public UIWindowMenuBar
{
public:
    using UIWindowMenuBar::UIWindowMenuBar;

    bool OnInitMenuPopup(HMENU popup, int itemIndex) override
    {
        opened.push_back(itemIndex);
        if (!steps.empty()) {
            const std::function<void()> step = steps.front();
            steps.erase(steps.begin());
            step();
        }
        return UIWindowMenuBar::OnInitMenuPopup(popup, itemIndex);
    }

    std::vector<int> opened;
    std::vector<std::function<void()>> steps;
};

// Keys for the popup's own loop, which reads them from the queue.
void PostKeys(HWND window, std::initializer_list<UINT> keys)
{
    for (UINT key : keys)
        PostMessageA(window, WM_KEYDOWN, key, 1);
}

// Dispatches messages, timer ticks included, until the condition holds or
// the time is up.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < milliseconds) {
        PumpPendingMessages();
        Sleep(5);
    }
    return done();
}

MSG KeyMessage(UINT message, UINT key, bool altDown)
{
    MSG msg{};
    msg.message = message;
    msg.wParam = key;
    msg.lParam = 1 | (altDown ? (static_cast<LPARAM>(KF_ALTDOWN) << 16) : 0);
    return msg;
}

class MenuBar : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(barTheme.IsReady());
        ASSERT_TRUE(bar.Create(&host, nullptr, WS_CHILD | WS_VISIBLE));
        ASSERT_TRUE(bar.LoadMenuResource(IDM_BARS_TEST_MENU));
        SetWindowPos(bar.hwnd, nullptr, 0, 0, 500, 25, SWP_NOZORDER);
        PumpPendingMessages();
        // The resize keeps the bar deaf until its hover tick.
        Tick(bar, HoverTimer);
        bar.Refresh();
    }

    POINT TitleCentre(int index) { return CenterOf(bar.GetItem(index).rect); }

    void ClickTitle(int index)
    {
        const POINT centre = TitleCentre(index);
        PlaceCursor(bar, centre.x, centre.y);
        SendMouse(bar, WM_LBUTTONDOWN, centre.x, centre.y, MK_LBUTTON);
    }

    std::vector<ControlHost::Notification> Posted()
    {
        PumpPendingMessages();
        PumpPendingMessages();
        return host.notifications;
    }

    MenuWatchdog watchdog;
    BarTheme barTheme;
    ControlHost host{100, 100, 600, 200};
    RecordingMenuBar bar{BarId};
};

TEST_F(MenuBar, TitlesComeFromTheMenuUpToAHundredAndTheFirstEmptyOne)
{
    ASSERT_EQ(4, bar.GetItemCount());
    EXPECT_EQ("&File", bar.GetItem(0).text);
    EXPECT_EQ("&settings", bar.GetItem(2).text);
    EXPECT_EQ(1, bar.GetItem(0).rect.left);
    EXPECT_EQ(bar.GetItem(0).rect.right, bar.GetItem(1).rect.left);

    UIWindowMenuBar other(32);
    ASSERT_TRUE(other.LoadMenuResource(IDM_BARS_TEST_LONG_MENU));
    EXPECT_EQ(UIWindowMenuBar::MaxItems, other.GetItemCount());
    EXPECT_EQ("T100", other.GetItem(99).text);
    ASSERT_TRUE(other.LoadMenuResource(IDM_BARS_TEST_SHORT_MENU));
    EXPECT_EQ(2, other.GetItemCount());
    EXPECT_FALSE(other.LoadMenuResource(4242));
    EXPECT_EQ(0, other.GetItemCount());
    // The bar made last answers for the program; gone, it answers none.
    EXPECT_EQ(&other, UIWindowMenuBar::GetInstance());
}

TEST_F(MenuBar, AChosenCommandIsPostedWithTheBarIdAndTheCommand)
{
    bar.steps.push_back([&] { PostKeys(bar.hwnd, {VK_DOWN, VK_DOWN, VK_RETURN}); });
    ClickTitle(0);
    EXPECT_EQ(std::vector<int>{0}, bar.opened);
    const std::vector<ControlHost::Notification> expected = {{BarId, IDC_BARS_OPEN, 0}};
    EXPECT_EQ(expected, Posted());
    EXPECT_EQ(-1, bar.GetOpenItem());
}

TEST_F(MenuBar, EscapePostsNothingAndClearsTheHighlight)
{
    const POINT edit = TitleCentre(1);
    SendMouse(bar, WM_MOUSEMOVE, edit.x, edit.y);
    EXPECT_EQ(1, bar.GetHotItem());
    EXPECT_EQ(BarTheme::MenuHighlight, ScreenPixel(bar, bar.GetItem(1).rect.left, edit.y));

    bar.steps.push_back([&] { PostKeys(bar.hwnd, {VK_ESCAPE}); });
    ClickTitle(1);
    EXPECT_EQ(std::vector<int>{1}, bar.opened);
    EXPECT_EQ(-1, bar.GetOpenItem());
    EXPECT_EQ(-1, bar.GetHotItem());
    EXPECT_EQ(BarTheme::MenuBack, ScreenPixel(bar, bar.GetItem(1).rect.left, edit.y));
    EXPECT_TRUE(Posted().empty());
}

TEST_F(MenuBar, MovingOntoAnotherTitleWhileTrackingSwitchesPopups)
{
    const POINT help = OnScreen(bar, TitleCentre(3).x, TitleCentre(3).y);
    const POINT gap = OnScreen(bar, 490, TitleCentre(3).y);
    // Over empty bar space the popup stays open until it is ended; over Help
    // it switches.
    {
        MenuWatchdog closeSoon(300);
        bar.steps.push_back([&] { SetCursorPos(gap.x, gap.y); });
        ClickTitle(0);
        EXPECT_EQ(std::vector<int>{0}, bar.opened);
    }

    bar.opened.clear();
    bar.steps.clear();
    bar.steps.push_back([&] { SetCursorPos(help.x, help.y); });
    bar.steps.push_back([&] { PostKeys(bar.hwnd, {VK_ESCAPE}); });
    ClickTitle(0);
    // The next tick of the tracking timer opens Help's popup.
    const std::vector<int> switched = {0, 3};
    EXPECT_TRUE(PumpUntil([&] { return bar.opened.size() >= 2; }, 1000));
    EXPECT_EQ(switched, bar.opened);
    EXPECT_EQ(-1, bar.GetOpenItem());
    EXPECT_TRUE(Posted().empty());
}

TEST_F(MenuBar, AltShowsTheUnderlinesUntilItIsReleased)
{
    const RECT titles{0, 0, bar.GetItem(3).rect.right, 25};
    const int plain = CountScreenPixels(bar, titles, BarTheme::MenuText);
    const MSG altDown = KeyMessage(WM_SYSKEYDOWN, VK_MENU, true);
    EXPECT_TRUE(bar.TranslateMenuKey(&altDown));
    const int underlined = CountScreenPixels(bar, titles, BarTheme::MenuText);
    EXPECT_GT(underlined, plain + 4 * 4);
    const MSG altUp = KeyMessage(WM_SYSKEYUP, VK_MENU, false);
    EXPECT_TRUE(bar.TranslateMenuKey(&altUp));
    EXPECT_EQ(plain, CountScreenPixels(bar, titles, BarTheme::MenuText));
}

TEST_F(MenuBar, AltWithALetterOpensTheTitleItNamesWhereverTheMouseRests)
{
    // The mouse rests on File.
    const POINT file = TitleCentre(0);
    MoveCursorTo(bar, file.x, file.y);

    bar.steps.push_back([&] { PostKeys(bar.hwnd, {VK_ESCAPE}); });
    const MSG altE = KeyMessage(WM_SYSKEYDOWN, 'E', true);
    EXPECT_TRUE(bar.TranslateMenuKey(&altE));
    PumpPendingMessages();
    EXPECT_EQ(std::vector<int>{1}, bar.opened);

    // A lower-case mnemonic opens with its letter's key.
    bar.steps.push_back([&] { PostKeys(bar.hwnd, {VK_ESCAPE}); });
    const MSG altS = KeyMessage(WM_SYSKEYDOWN, 'S', true);
    EXPECT_TRUE(bar.TranslateMenuKey(&altS));
    PumpPendingMessages();
    const std::vector<int> opened = {1, 2};
    EXPECT_EQ(opened, bar.opened);
    EXPECT_TRUE(Posted().empty());
}

TEST_F(MenuBar, KeysThatNameNoTitleArePassedOn)
{
    struct Case
    {
        UINT message;
        UINT key;
        bool alt;
    } cases[] = {
        // F4 has the code of "s", the mnemonic of "&settings".
        {WM_SYSKEYDOWN, VK_F4, true},
        {WM_SYSKEYDOWN, 'Q', true},
        {WM_SYSKEYDOWN, VK_NUMPAD5, true},
        // Without Alt a letter is typing.
        {WM_KEYDOWN, 'F', false},
        {WM_KEYUP, 'F', false},
        {WM_CHAR, 'f', false},
        {WM_SYSKEYUP, 'F', true},
    };
    for (const Case& c : cases) {
        const MSG msg = KeyMessage(c.message, c.key, c.alt);
        EXPECT_FALSE(bar.TranslateMenuKey(&msg)) << c.message << " " << c.key;
    }
    PumpPendingMessages();
    EXPECT_TRUE(bar.opened.empty());
}

TEST_F(MenuBar, ClicksAreIgnoredForAMomentAfterAResize)
{
    SetWindowPos(bar.hwnd, nullptr, 0, 0, 450, 25, SWP_NOZORDER);
    ClickTitle(0);
    EXPECT_TRUE(bar.opened.empty());
    // The hover timer's tick ends the quiet time.
    Tick(bar, HoverTimer);
    bar.steps.push_back([&] { PostKeys(bar.hwnd, {VK_ESCAPE}); });
    ClickTitle(0);
    EXPECT_EQ(std::vector<int>{0}, bar.opened);
}

TEST_F(MenuBar, AltWithALetterOpensItsTitleEvenRightAfterAResize)
{
    // As when the main window has just been shown: the keys are not lost.
    SetWindowPos(bar.hwnd, nullptr, 0, 0, 450, 25, SWP_NOZORDER);
    bar.steps.push_back([&] { PostKeys(bar.hwnd, {VK_ESCAPE}); });
    const MSG altE = KeyMessage(WM_SYSKEYDOWN, 'E', true);
    EXPECT_TRUE(bar.TranslateMenuKey(&altE));
    PumpPendingMessages();
    EXPECT_EQ(std::vector<int>{1}, bar.opened);
}

} // namespace
