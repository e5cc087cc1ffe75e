/*
 * Drives a real side bar window inside a host window with mouse messages and timer ticks, then
 * checks the selection, the page placement, the drawn pixels and the hooks the pages received.
 * MakeBar fills the bar with pages that append their hook calls to one log and clears that log at
 * the end, so a test sees just what its own steps caused. The host is shared by the whole suite,
 * while the bar and the log are new for each test.
 */
#include "ControlHost.h"
#include "MessagePump.h"
#include "UIWindowSideBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A page that writes down every hook its bar calls.
class LoggingPage : public UIWindowSideBarClient
{
public:
    LoggingPage(std::string name, std::string* log) : UIWindowSideBarClient(nullptr), name(std::move(name)), log(log)
    {
    }
    void OnPageActivate(bool active) override { *log += name + (active ? "+ " : "- "); }
    void RefreshPage() override { *log += name + "! "; }
    std::string name;
    std::string* log;
};

// A bar 120 x 200 at (10, 10) with headers 20 high.
class SideBarTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { host = new ControlHost(40, 40, 200, 240); }
    static void TearDownTestSuite() { delete host; }
    void TearDown() override
    {
        if (bar)
            bar->Destroy();
        // The pages write through a pointer to log, which is declared after bar and so is
        // destroyed before it. Dropping the bar here lets the pages go while log still exists.
        bar.reset();
        // A test that stops between press and release would otherwise leave the mouse captured for
        // the next one.
        ReleaseCapture();
        PumpPendingMessages();
    }

    UIWindowSideBar& MakeBar(int pages, int selectedId)
    {
        bar = std::make_unique<UIWindowSideBar>();
        for (int id = 1; id <= pages; ++id)
            bar->AddPage(id, ("Page " + std::to_string(id)).c_str(),
                         std::make_unique<LoggingPage>("p" + std::to_string(id), &log), -1);
        // Ids count from 1 here and indexes from 0, so id 4 is index 3. The selection is made
        // before the window exists, so creating the bar has to show the right page.
        bar->SelectPage(selectedId, false);
        EXPECT_EQ(1, CreateChild(*bar, *host, RECT{10, 10, 130, 210}, -1));
        log.clear();
        return *bar;
    }

    RECT PageRect(int id)
    {
        // GetWindowRect gives screen coordinates; they are turned into the bar's own so that they
        // compare with the layout's numbers.
        RECT rect{};
        GetWindowRect(bar->FindPage(id)->hwnd, &rect);
        bar->ScreenToClient(&rect);
        return rect;
    }

    static ControlHost* host;
    std::unique_ptr<UIWindowSideBar> bar;
    std::string log;
};

ControlHost* SideBarTest::host = nullptr;

TEST_F(SideBarTest, TheSelectedPageFillsTheGapBetweenTheHeaderStacks)
{
    MakeBar(4, 2);
    // Headers 1 and 2 fill 0 to 40, headers 3 and 4 fill 160 to 200.
    EXPECT_EQ((RECT{1, 40, 119, 160}), PageRect(2));
    for (int id : {1, 3, 4})
        EXPECT_FALSE(IsWindowVisible(bar->FindPage(id)->hwnd));
    EXPECT_TRUE(IsWindowVisible(bar->FindPage(2)->hwnd));
    // The selected page's header is black, the others grey.
    EXPECT_EQ(RGB(0, 0, 0), ScreenPixel(*bar, 3, 30));
    EXPECT_NE(RGB(0, 0, 0), ScreenPixel(*bar, 3, 170));
}

TEST_F(SideBarTest, AClickOnAHeaderSelectsItsPageAndTheSelectedHeaderDoesNothing)
{
    MakeBar(4, 2);
    // Page 4's header is the last at the bottom.
    Click(*bar, 60, 190);
    // The page that goes is told before the page that comes.
    EXPECT_EQ("p2- p4+ ", log);
    EXPECT_EQ(3, bar->GetSelectedIndex());
    EXPECT_EQ((RECT{1, 80, 119, 199}), PageRect(4));
    log.clear();
    // With page 4 open its header has moved to the top stack, at 60 to 80, so y 70 now hits the
    // selected header.
    Click(*bar, 60, 70);
    EXPECT_EQ("", log);
}

TEST_F(SideBarTest, AHeaderPressedAndReleasedElsewhereSelectsNothing)
{
    MakeBar(3, 1);
    SendMouse(*bar, WM_LBUTTONDOWN, 60, 190, MK_LBUTTON);
    SendMouse(*bar, WM_MOUSEMOVE, 60, 100, MK_LBUTTON);
    // With page 1 open the page lies between 20 and 160, so y 100 is over no header.
    SendMouse(*bar, WM_LBUTTONUP, 60, 100);
    EXPECT_EQ(0, bar->GetSelectedIndex());
    EXPECT_EQ("", log);
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(SideBarTest, PagesGoingInOrOutBeforeTheSelectedOneKeepItSelected)
{
    MakeBar(3, 2);
    // The last argument is the place in the order, -1 meaning the end. At place 1 the new page
    // moves page 2 from index 1 to index 2, and the selection has to move with it.
    bar->AddPage(9, "Inserted", std::make_unique<LoggingPage>("p9", &log), 1);
    EXPECT_EQ(bar->FindPage(2), bar->FindPage(2));
    EXPECT_STREQ("Page 2", bar->GetPageTitle(bar->GetSelectedIndex()));
    bar->RemovePage(9);
    bar->RemovePage(1);
    EXPECT_STREQ("Page 2", bar->GetPageTitle(bar->GetSelectedIndex()));
    // The selected page going selects its neighbour.
    bar->RemovePage(2);
    EXPECT_STREQ("Page 3", bar->GetPageTitle(bar->GetSelectedIndex()));
    EXPECT_TRUE(IsWindowVisible(bar->FindPage(3)->hwnd));
    EXPECT_EQ(0, bar->RemovePage(2));
}

TEST_F(SideBarTest, TheBarHoldsAtMost98PagesAndTitlesAreCutToTheirField)
{
    bar = std::make_unique<UIWindowSideBar>();
    for (int id = 0; id < UIWindowSideBar::MaxPages; ++id)
        EXPECT_EQ(1, bar->AddPage(id, "x", std::make_unique<LoggingPage>("p", &log), -1));
    // Id 99 is not in use yet, so it is the full bar that refuses it and not a duplicate id.
    EXPECT_EQ(0, bar->AddPage(99, "x", std::make_unique<LoggingPage>("p", &log), -1));
    const std::string longTitle(400, 't');
    // Ids start at 0 in this test, so 3 is both the id and the index of the page.
    bar->SetPageTitle(3, longTitle.c_str());
    EXPECT_EQ(std::string(254, 't'), bar->GetPageTitle(3));
}

TEST_F(SideBarTest, AnEmptyBarDrawsOnlyItsFrame)
{
    bar = std::make_unique<UIWindowSideBar>();
    EXPECT_EQ(1, CreateChild(*bar, *host, RECT{10, 10, 130, 210}, -1));
    EXPECT_EQ(RGB(80, 80, 80), ScreenPixel(*bar, 0, 50));
    EXPECT_EQ(RGB(80, 80, 80), ScreenPixel(*bar, 119, 199));
}

TEST_F(SideBarTest, TheHoverLookOfAHeaderEndsOnceTheMouseIsOverThePage)
{
    MakeBar(3, 1);
    SendMouse(*bar, WM_MOUSEMOVE, 60, 190);
    EXPECT_EQ(RGB(80, 80, 80), ScreenPixel(*bar, 60, 195));
    PlaceCursor(*bar, 60, 100);
    // No mouse message tells the bar that the cursor left the header; the timer tick has to find
    // that out from the cursor's real position.
    Tick(*bar, 101);
    EXPECT_NE(RGB(80, 80, 80), ScreenPixel(*bar, 60, 195));
}

} // namespace
