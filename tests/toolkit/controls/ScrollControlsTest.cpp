/*
 * Sends mouse messages and timer ticks to sliders, scroll bars and scroll shells, and checks the
 * positions they report, their layout and who holds the mouse. A slider or a bar on its own
 * reports to the host as a notification, while a shell sends positions to its content window, here
 * a PositionClient. Throughout, the last position is the range less the page, so 100 units with 10
 * in view end at 90. The host is shared by the suite; the controls belong to the single test.
 */
#include "ControlHost.h"
#include "MessagePump.h"
#include "UIWindowScrollBar.h"
#include "UIWindowScrollShell.h"
#include "UIWindowSlider.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Notification = ControlHost::Notification;

// A shell's content window that keeps the positions the shell sends it.
class PositionClient : public UIWnd
{
public:
    // The new position comes in lParam. Each one is kept in order of arrival, so a test sees
    // repeated or surplus messages and not just the last position.
    LRESULT OnHorzScrollPos(WindowMessage* msg) override
    {
        horizontal.push_back(static_cast<int>(msg->lParam));
        return 0;
    }
    LRESULT OnVertScrollPos(WindowMessage* msg) override
    {
        vertical.push_back(static_cast<int>(msg->lParam));
        return 0;
    }
    std::vector<int> horizontal;
    std::vector<int> vertical;
};

class ScrollControlsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { host = new ControlHost(40, 40, 300, 260); }
    static void TearDownTestSuite() { delete host; }
    void SetUp() override { host->notifications.clear(); }
    void TearDown() override
    {
        // Windows are destroyed before their objects are freed. One test leaves the capture with
        // the host on purpose, and others may stop in the middle of a drag, so it is released here
        // for the next test.
        for (auto& window : windows)
            window->Destroy();
        windows.clear();
        ReleaseCapture();
        PumpPendingMessages();
    }

    template <typename Control>
    Control& Place(std::unique_ptr<Control> control, const RECT& rect, int style = WS_CHILD | WS_VISIBLE)
    {
        // The reference is taken before the move empties the pointer, and stays good until
        // TearDown clears the list.
        Control& placed = *control;
        EXPECT_EQ(1, CreateChild(placed, *host, rect, style));
        windows.push_back(std::move(control));
        return placed;
    }

    // A vertical slider 18 x 200 at (10, 10) showing 10 of 100 units.
    UIWindowSlider& MakeSlider()
    {
        // The slider is 200 pixels long, so its thumb is 200 x 10 / 100 = 20 pixels and has 180
        // pixels of travel for the positions 0 to 90: two pixels a position.
        auto& slider = Place(std::make_unique<UIWindowSlider>(5, ScrollBarType::Vertical), RECT{10, 10, 28, 210});
        slider.SetRange(100, 10);
        return slider;
    }

    std::vector<int> Values() const
    {
        std::vector<int> values;
        // Only the value is kept, so this suits tests with a single reporting control.
        for (const Notification& n : host->notifications)
            values.push_back(static_cast<int>(n.value));
        return values;
    }

    static ControlHost* host;
    std::vector<std::unique_ptr<UIWnd>> windows;
};

ControlHost* ScrollControlsTest::host = nullptr;

TEST_F(ScrollControlsTest, ASliderWithNothingToScrollIgnoresTheMouse)
{
    auto& slider = MakeSlider();
    // A range equal to the page leaves nothing to scroll, yet the slider stays enabled; it has no
    // thumb and a press doesn't take the mouse. Only a range smaller than the page, as in the loop
    // below, disables it.
    slider.SetRange(10, 10);
    EXPECT_TRUE(slider.IsEnabled());
    EXPECT_TRUE(slider.CannotScroll());
    RECT thumb;
    EXPECT_EQ(0, slider.GetThumbRect(&thumb, 0));
    SendMouse(slider, WM_LBUTTONDOWN, 5, 150, MK_LBUTTON);
    EXPECT_EQ(nullptr, GetCapture());
    for (const auto& [range, page] : {std::pair{5, 10}, std::pair{0, 3}}) {
        slider.SetRange(range, page);
        EXPECT_FALSE(slider.IsEnabled());
        EXPECT_EQ(0, slider.GetPos());
    }
}

TEST_F(ScrollControlsTest, DraggingTheThumbNotifiesEachNewPositionOnceAndTheFarEndIsTheLastPosition)
{
    auto& slider = MakeSlider();
    RECT thumb;
    ASSERT_EQ(1, slider.GetThumbRect(&thumb, 0));
    // 10 of 100 units on 200 pixels: a 20-pixel thumb at the top.
    EXPECT_EQ((RECT{0, 0, 18, 20}), thumb);
    // The press is inside the thumb, 10 pixels from its top. Moving 20 pixels down gives position
    // 10, the same point again reports nothing, and moving back gives 0. At 500, far past the
    // track, the position stops at 100 - 10 = 90.
    SendMouse(slider, WM_LBUTTONDOWN, 5, 10, MK_LBUTTON);
    EXPECT_EQ(GetCapture(), slider.hwnd);
    SendMouse(slider, WM_MOUSEMOVE, 5, 30, MK_LBUTTON);
    SendMouse(slider, WM_MOUSEMOVE, 5, 30, MK_LBUTTON);
    SendMouse(slider, WM_MOUSEMOVE, 5, 10, MK_LBUTTON);
    SendMouse(slider, WM_MOUSEMOVE, 5, 500, MK_LBUTTON);
    SendMouse(slider, WM_LBUTTONUP, 5, 500);
    EXPECT_EQ((std::vector<int>{10, 0, 90}), Values());
    EXPECT_EQ(90, slider.GetPos());
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ScrollControlsTest, AShortThumbIsDrawnAtTheMinimumLengthAndStillReachesTheLastPosition)
{
    auto& slider = MakeSlider();
    slider.SetRange(1000, 10);
    RECT raw, thumb;
    // With 1 the call gives the true length, 200 x 10 / 1000 = 2 pixels; with 0 the length drawn,
    // at least 20. Positions have to be mapped on the travel of the drawn thumb, or the end of the
    // track would not be 990.
    slider.GetThumbRect(&raw, 1);
    slider.GetThumbRect(&thumb, 0);
    EXPECT_EQ(2, raw.bottom - raw.top);
    EXPECT_EQ(20, thumb.bottom - thumb.top);
    SendMouse(slider, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    SendMouse(slider, WM_MOUSEMOVE, 5, 300, MK_LBUTTON);
    SendMouse(slider, WM_LBUTTONUP, 5, 300);
    EXPECT_EQ(990, slider.GetPos());
    slider.GetThumbRect(&thumb, 0);
    EXPECT_EQ(200, thumb.bottom);
}

TEST_F(ScrollControlsTest, HoldingTheButtonOnTheTrackPagesOncePerTickTowardsTheCursor)
{
    auto& slider = MakeSlider();
    slider.SetRange(100, 30);
    // The ticks go by the cursor, so it has to be at the point of the press. With a page of 30 the
    // thumb is 60 long and the last position 70: it covers 60 to 120, 120 to 180 and then 140 to
    // 200, where it holds the cursor at 190.
    PlaceCursor(slider, 5, 190);
    SendMouse(slider, WM_LBUTTONDOWN, 5, 190, MK_LBUTTON);
    // Nothing moves at the press itself.
    EXPECT_TRUE(host->notifications.empty());
    for (int tick = 0; tick < 4; ++tick)
        Tick(slider, 100);
    SendMouse(slider, WM_LBUTTONUP, 5, 190);
    // A tick after the release must not page any more.
    Tick(slider, 100);
    // One page of 30 per tick until the thumb reaches the cursor, then no more.
    EXPECT_EQ((std::vector<int>{30, 60, 70}), Values());
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ScrollControlsTest, TheScrollBarsArrowsStepByALineAndStopAtTheEnds)
{
    auto& bar = Place(std::make_unique<UIWindowScrollBar>(3, ScrollBarType::Horizontal), RECT{10, 10, 210, 28}, -1);
    // Five units with three in view leave positions 0 to 2, with steps of one. The back click at 0
    // and the last forward click at 2 report nothing.
    bar.SetRange(5, 3, 1, 0, 1);
    auto click = [&](UIWindowSpin& arrow) {
        PlaceCursor(arrow, 5, 5);
        SendMouse(arrow, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
        Tick(arrow, 100);
        SendMouse(arrow, WM_LBUTTONUP, 5, 5);
    };
    // Enabled by hand, so that a click at an end is stopped by the position's limit and not by a
    // disabled arrow.
    bar.BackArrow().Enable();
    bar.ForwardArrow().Enable();
    click(bar.BackArrow());
    click(bar.ForwardArrow());
    click(bar.ForwardArrow());
    click(bar.ForwardArrow());
    EXPECT_EQ((std::vector<Notification>{{3, 0, 1}, {3, 0, 2}}), host->notifications);
    // Laid out: arrows of 18 at both ends, the slider between them.
    RECT slider;
    GetWindowRect(bar.Slider().hwnd, &slider);
    EXPECT_EQ(200 - 36, slider.right - slider.left);
}

TEST_F(ScrollControlsTest, AShellWithBothBarsLeavesTheCornerWhiteAndTheClientTheRest)
{
    auto client = std::make_unique<PositionClient>();
    PositionClient& content = *client;
    // The value 0x3 asks for both bars, 0x1 in the tests below for the vertical one alone. Bars
    // are 18 thick, so the content of the 200 x 150 shell is 182 x 132.
    auto& shell = Place(std::make_unique<UIWindowScrollShell>(std::move(client), 0x3), RECT{10, 10, 210, 160}, -1);
    RECT area;
    GetWindowRect(content.hwnd, &area);
    EXPECT_EQ(200 - 18, area.right - area.left);
    EXPECT_EQ(150 - 18, area.bottom - area.top);
    // The point (191, 141) is the middle of the 18 x 18 corner that neither bar covers.
    EXPECT_EQ(RGB(255, 255, 255), ScreenPixel(shell, 200 - 9, 150 - 9));
    // The vertical bar stops above the horizontal one.
    for (HWND bar = FindWindowExA(shell.hwnd, nullptr, "UIWindowScrollBar", nullptr); bar;
         bar = FindWindowExA(shell.hwnd, bar, "UIWindowScrollBar", nullptr)) {
        RECT barRect;
        GetWindowRect(bar, &barRect);
        // Only the vertical bar is 18 wide. Each bar must be 18 shorter than the side it lies
        // along.
        const bool vertical = barRect.right - barRect.left == 18;
        EXPECT_EQ(vertical ? 150 - 18 : 200 - 18, vertical ? barRect.bottom - barRect.top : barRect.right - barRect.left);
    }
    EXPECT_EQ(1, shell.ShowBar(ScrollBarType::Horizontal, 0));
    GetWindowRect(content.hwnd, &area);
    EXPECT_EQ(150, area.bottom - area.top);
}

TEST_F(ScrollControlsTest, StepsReachTheClientBeforeTheCallReturnsAndStopAtTheLastPosition)
{
    auto client = std::make_unique<PositionClient>();
    PositionClient& content = *client;
    auto& shell = Place(std::make_unique<UIWindowScrollShell>(std::move(client), 0x1), RECT{10, 10, 210, 160}, -1);
    shell.SetBarRange(ScrollBarType::Vertical, 20, 10, 4, 0, 1);
    // No messages are pumped between the step and the check, so the position must have been sent
    // directly.
    EXPECT_EQ(1, shell.StepForward(ScrollBarType::Vertical));
    EXPECT_EQ((std::vector<int>{4}), content.vertical);
    // Setting the position moves the bar to its last one, 20 - 10, without telling the client, so
    // the count below stays at 1. From there a step answers 0.
    shell.SetBarPos(ScrollBarType::Vertical, 10);
    EXPECT_EQ(0, shell.StepForward(ScrollBarType::Vertical));
    EXPECT_EQ(1u, content.vertical.size());
    // A bar the shell lacks: every operation answers 0.
    EXPECT_EQ(0, shell.StepForward(ScrollBarType::Horizontal));
    EXPECT_EQ(0, shell.SetBarRange(ScrollBarType::Horizontal, 20, 10, 1, 0, 1));
    EXPECT_EQ(0, shell.GetBarRange(ScrollBarType::Horizontal));
    EXPECT_EQ(0, shell.ShowBar(ScrollBarType::Horizontal, 1));
    EXPECT_EQ(0, shell.EnableBar(ScrollBarType::Horizontal, 1, 0));
    EXPECT_EQ(0, shell.IsBarEnabled(ScrollBarType::Horizontal));
}

TEST_F(ScrollControlsTest, HidingABarWhileItsThumbIsDraggedEndsTheDrag)
{
    auto client = std::make_unique<PositionClient>();
    PositionClient& content = *client;
    auto& shell = Place(std::make_unique<UIWindowScrollShell>(std::move(client), 0x1), RECT{10, 10, 210, 160}, -1);
    shell.SetBarRange(ScrollBarType::Vertical, 100, 10, 1, 0, 1);
    // The slider is a child of the bar, which is a child of the shell, so the search by class name
    // goes down two levels.
    const HWND sliderWindow = FindWindowExA(FindWindowExA(shell.hwnd, nullptr, "UIWindowScrollBar", nullptr),
                                            nullptr, "UIWindowSlider", nullptr);
    SendMessageA(sliderWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_NE(nullptr, GetCapture());
    shell.ShowBar(ScrollBarType::Vertical, 0);
    EXPECT_EQ(nullptr, GetCapture());
    RECT area;
    GetWindowRect(content.hwnd, &area);
    EXPECT_EQ(200, area.right - area.left);
    // Moving on after the drag ended moves nothing.
    SendMessageA(sliderWindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 100));
    EXPECT_TRUE(content.vertical.empty());
}

TEST_F(ScrollControlsTest, ABarDisabledByItsOwnerStaysDisabledUntilEnabledAgain)
{
    auto& shell =
        Place(std::make_unique<UIWindowScrollShell>(std::make_unique<PositionClient>(), 0x1), RECT{10, 10, 210, 160}, -1);
    shell.SetBarRange(ScrollBarType::Vertical, 100, 10, 1, 0, 1);
    EXPECT_EQ(1, shell.IsBarEnabled(ScrollBarType::Vertical));
    shell.EnableBar(ScrollBarType::Vertical, 0, 0);
    // This range can be scrolled and would leave an enabled bar enabled. The owner's choice
    // outlasts it.
    shell.SetBarRange(ScrollBarType::Vertical, 200, 10, 1, 0, 1);
    EXPECT_EQ(0, shell.IsBarEnabled(ScrollBarType::Vertical));
    shell.EnableBar(ScrollBarType::Vertical, 1, 0);
    EXPECT_EQ(1, shell.IsBarEnabled(ScrollBarType::Vertical));
    // The reverse case: the owner allows the bar, but 5 units in a page of 10 leave nothing to
    // scroll, so it counts as disabled.
    shell.SetBarRange(ScrollBarType::Vertical, 5, 10, 1, 0, 1);
    EXPECT_EQ(0, shell.IsBarEnabled(ScrollBarType::Vertical));
}

TEST_F(ScrollControlsTest, DisablingABarNeverEndsAnotherWindowsCapture)
{
    auto& shell =
        Place(std::make_unique<UIWindowScrollShell>(std::make_unique<PositionClient>(), 0x1), RECT{10, 10, 210, 160}, -1);
    shell.SetBarRange(ScrollBarType::Vertical, 100, 10, 1, 0, 1);
    // The capture belongs to the host, not to the bar's slider, so ending the bar's own drag must
    // not release it, whether the bar is disabled or hidden.
    SetCapture(host->hwnd);
    shell.EnableBar(ScrollBarType::Vertical, 0, 0);
    EXPECT_EQ(host->hwnd, GetCapture());
    shell.ShowBar(ScrollBarType::Vertical, 0);
    EXPECT_EQ(host->hwnd, GetCapture());
}

} // namespace
