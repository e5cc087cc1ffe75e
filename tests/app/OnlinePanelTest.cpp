/*
 * Drives the main frame's online page through its page bar and tool bar while a fake browser
 * control records each call it gets as a line of text. The fixture installs the fake before the
 * frame exists, because the browser is made only when the page is first shown. Button states then
 * follow the events the fake fires, and the tests compare them with the recorded calls. That
 * record is static and shared, so a test that counts commands clears it after showing the page.
 */
#include "MainFrameSuite.h"

#include "BrowserHost.h"
#include "EditPageSuite.h"
#include "FakeBrowser.h"
#include "IniStore.h"
#include "MainFrameIds.h"
#include "OnlinePanel.h"
#include "UIIExplorer.h"

#include <algorithm>
#include <string>

namespace {

// The main frame with the browser control replaced by the fake, unless a
// test asks for the system's own.
class OnlinePanelTest : public MainFrameSuite
{
protected:
    OnlinePanelTest() { FakeBrowser::Install(); }
    ~OnlinePanelTest() override { BrowserHost::RestoreDefaultControl(); }

    OnlinePanel& Panel() { return static_cast<OnlinePanel&>(*frame.pages[UIVantorelApp::OnlineTab]); }
    UIWindowToolBar& Bar() { return *frame.toolBars[UIVantorelApp::OnlineTab]; }
    ToolBarItemState State(int command) { return Bar().GetItemState(command, ItemLookup::ByCommand); }

    void ShowPage(int pageId)
    {
        Send(PageBarId, static_cast<WORD>(pageId));
        // Handles whatever the page switch posted, so that the checks after it see the settled
        // page.
        PumpPendingMessages();
    }

    void Command(int command)
    {
        Send(OnlineToolBarId, static_cast<WORD>(command));
        PumpPendingMessages();
    }

    // Matches whole lines, so "Navigate " and a path counts only the visits to that very path.
    static int CountCalls(const std::string& call)
    {
        return static_cast<int>(std::count(FakeBrowser::calls.begin(), FakeBrowser::calls.end(), call));
    }

    // Fires the event as a browser does. Automation passes arguments last first, so the enabled
    // flag stands before the command number. Command 2 is Back and 1 is Forward. A failed
    // assertion here leaves only this helper, not the test that called it.
    void FireState(long command, bool enabled)
    {
        ASSERT_NE(nullptr, FakeBrowser::current);
        FakeBrowser::current->Fire(WebBrowserDispatchId::CommandStateChange,
                                   {BoolArgument(enabled), IntArgument(command)});
        PumpPendingMessages();
    }
};

TEST_F(OnlinePanelTest, TheBrowserIsMadeOnTheFirstShowAndOpensTheStartPageOnce)
{
    Create();
    EXPECT_EQ(nullptr, Panel().GetBrowser());
    EXPECT_EQ(0, FakeBrowser::alive);

    ShowPage(OnlinePageId);
    ASSERT_NE(nullptr, Panel().GetBrowser());
    EXPECT_EQ(1, Panel().GetBrowser()->IsReady());
    EXPECT_TRUE(IsWindowVisible(Panel().GetBrowser()->hwnd));
    const std::string startPage = OnlinePanel::StartPagePath();
    EXPECT_NE(std::string::npos, startPage.find("Data\\HTML\\English\\index.htm"));
    EXPECT_EQ(1, CountCalls("Navigate " + startPage));
    EXPECT_EQ(ToolBarItemState::Disabled, State(ID_BROWSER_BACK));
    EXPECT_EQ(ToolBarItemState::Disabled, State(ID_BROWSER_FORWARD));
    // Placed inside the panel's margins.
    const RECT place = RectInParent(Panel().GetBrowser()->hwnd);
    RECT client{};
    GetClientRect(Panel().hwnd, &client);
    // The margins are 30 at the left, top and right, and 22 below: in a client area of 800 by 600
    // the browser spans 30 to 770 across and 30 to 578 down.
    EXPECT_EQ(30, place.left);
    EXPECT_EQ(30, place.top);
    EXPECT_EQ(client.right - 30, place.right);
    EXPECT_EQ(client.bottom - 22, place.bottom);

    ShowPage(EditPageId);
    ShowPage(OnlinePageId);
    // Leaving the page and coming back keeps the same browser: one is alive and the start page was
    // opened once.
    EXPECT_EQ(1, FakeBrowser::alive);
    EXPECT_EQ(1, CountCalls("Navigate " + startPage));
    EXPECT_TRUE(questions.empty());
}

TEST_F(OnlinePanelTest, BackAndForwardFollowTheBrowsersOwnState)
{
    Create();
    ShowPage(OnlinePageId);
    FakeBrowser::calls.clear();
    Command(ID_BROWSER_BACK);
    // No event has enabled Back yet, so the command must stop before it reaches the browser.
    EXPECT_EQ(0, CountCalls("GoBack"));

    FireState(2, true);
    EXPECT_EQ(ToolBarItemState::Normal, State(ID_BROWSER_BACK));
    EXPECT_EQ(ToolBarItemState::Disabled, State(ID_BROWSER_FORWARD));
    Command(ID_BROWSER_BACK);
    EXPECT_EQ(1, CountCalls("GoBack"));

    FireState(1, true);
    EXPECT_EQ(ToolBarItemState::Normal, State(ID_BROWSER_FORWARD));
    FireState(2, false);
    EXPECT_EQ(ToolBarItemState::Disabled, State(ID_BROWSER_BACK));
    Command(ID_BROWSER_FORWARD);
    EXPECT_EQ(1, CountCalls("GoForward"));
}

TEST_F(OnlinePanelTest, RefreshStopAndHomeDriveTheBrowserAndHomeOpensTheOnlinePage)
{
    Create();
    ShowPage(OnlinePageId);
    FakeBrowser::calls.clear();
    Command(ID_BROWSER_REFRESH);
    Command(ID_BROWSER_STOP);
    Command(ID_BROWSER_HOME);
    // Comparing the whole record also proves the order, and that no other call slipped in.
    EXPECT_EQ((std::vector<std::string>{"Refresh", "Stop", "Navigate https://www.corvell.example/vantorel/online/"}),
              FakeBrowser::calls);

    // The settings may name another online page.
    IniStore(IniStoreKind::Settings).WriteString("Settings", "onlineHomeUrl", "http://intranet.test/logos/");
    FakeBrowser::calls.clear();
    // The setting was written after the first Home, so this passes only if the address is read
    // again at the press.
    Command(ID_BROWSER_HOME);
    EXPECT_EQ(std::vector<std::string>{"Navigate http://intranet.test/logos/"}, FakeBrowser::calls);
}

TEST_F(OnlinePanelTest, WithoutABrowserEngineThePageShowsTheNoticeAndCommandsDoNothing)
{
    // Undoes the constructor's fake, and must do so before ShowPage makes the browser.
    BrowserHost::RestoreDefaultControl();
    Create();
    const ToolBarItemState backBefore = State(ID_BROWSER_BACK);
    ShowPage(OnlinePageId);
    UIIExplorer* browser = Panel().GetBrowser();
    ASSERT_NE(nullptr, browser);
    EXPECT_EQ(0, browser->IsReady());
    EXPECT_EQ(std::vector<std::string>{"IE ERROR!"}, questions);
    EXPECT_TRUE(IsWindowVisible(browser->hwnd));
    Command(ID_BROWSER_HOME);
    Command(ID_BROWSER_BACK);

    // White, with the notice's dark text on the middle line.
    RECT client{};
    GetClientRect(browser->hwnd, &client);
    EXPECT_EQ(RGB(255, 255, 255), ClientPixel(browser->hwnd, 5, 5));
    int dark = 0;
    // Counts pure black pixels in the 16 rows around the middle: with a height of 400, rows 192 to
    // 207. More than 20 of them means text, not a stray dot.
    for (int y = client.bottom / 2 - 8; y < client.bottom / 2 + 8; ++y)
        for (int x = 0; x < client.right; ++x)
            dark += ClientPixel(browser->hwnd, x, y) == RGB(0, 0, 0);
    EXPECT_GT(dark, 20);
    EXPECT_EQ(backBefore, State(ID_BROWSER_BACK));
}

} // namespace
