/*
 * Presses push buttons, check boxes and spin arrows with made-up mouse messages and compares the
 * notifications that their host records. A push button notifies on release, a check box sends its
 * new state, and an auto-repeat arrow notifies on timer ticks alone. Place puts one control, 100
 * by 30, on a host shared by the suite; the record of notifications is emptied before each test
 * and the control destroyed after it.
 */
#include "ControlHost.h"
#include "MessagePump.h"
#include "UIWindowButton.h"
#include "UIWindowCheckBox.h"
#include "UIWindowSpin.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Notification = ControlHost::Notification;
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);

class ButtonTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { host = new ControlHost(40, 40, 300, 120); }
    static void TearDownTestSuite() { delete host; }
    void SetUp() override { host->notifications.clear(); }

    // Keeps the control in made_ as a plain UIWnd and returns it in its own type, so that a test
    // reaches members such as state or IsChecked. The cast holds because made_ was filled from a
    // Button just above. The reference is good until made_ is reset or filled again.
    template <typename Button>
    Button& Place(std::unique_ptr<Button> made)
    {
        made_ = std::move(made);
        EXPECT_EQ(1, CreateChild(*made_, *host, RECT{10, 10, 110, 40}));
        return static_cast<Button&>(*made_);
    }
    void TearDown() override
    {
        if (made_)
            made_->Destroy();
        PumpPendingMessages();
    }

    static ControlHost* host;
    std::unique_ptr<UIWnd> made_;
};

ControlHost* ButtonTest::host = nullptr;

TEST_F(ButtonTest, APushButtonNotifiesOnlyWhenReleasedOverIt)
{
    auto& button = Place(std::make_unique<UIWindowButton>(7, "OK", nullptr, nullptr, -1, -1));
    // Pressed, dragged off and released outside: nothing.
    SendMouse(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    // The capture is what brings moves and releases outside the button to its window.
    EXPECT_EQ(GetCapture(), button.hwnd);
    // The button is 100 wide, so x 150 lies beyond its right edge.
    SendMouse(button, WM_MOUSEMOVE, 150, 5, MK_LBUTTON);
    EXPECT_EQ(ButtonState::PressedOutside, button.state);
    SendMouse(button, WM_LBUTTONUP, 150, 5);
    EXPECT_TRUE(host->notifications.empty());
    EXPECT_EQ(nullptr, GetCapture());
    // Dragged off and back: one notification.
    SendMouse(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    // Mouse coordinates travel as signed 16-bit halves of lParam, so this x has to be read as -3
    // and not as 65533.
    SendMouse(button, WM_MOUSEMOVE, -3, 5, MK_LBUTTON);
    SendMouse(button, WM_MOUSEMOVE, 6, 5, MK_LBUTTON);
    EXPECT_EQ(ButtonState::Pressed, button.state);
    SendMouse(button, WM_LBUTTONUP, 6, 5);
    EXPECT_EQ((std::vector<Notification>{{7, 0, 0}}), host->notifications);
    EXPECT_EQ(ButtonState::Normal, button.state);
}

TEST_F(ButtonTest, ASecondPressWithoutAReleaseChangesNothing)
{
    auto& button = Place(std::make_unique<UIWindowButton>(7, "OK", nullptr, nullptr, -1, -1));
    SendMouse(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    SendMouse(button, WM_MOUSEMOVE, 200, 5, MK_LBUTTON);
    SendMouse(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    // The second press is at a point inside the button, yet the state stays as the drag left it.
    EXPECT_EQ(ButtonState::PressedOutside, button.state);
    // No move came before this release, so the state still says outside. The one notification
    // shows that the release is judged by its own position.
    SendMouse(button, WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(1u, host->notifications.size());
}

TEST_F(ButtonTest, AToggleNotifiesItsNewStateAndSetCheckedNotifiesNothing)
{
    auto& box = Place(std::make_unique<UIWindowCheckBox>(8, "Grid", Red, Green, nullptr, -1, -1));
    Click(box, 5, 5);
    Click(box, 5, 5);
    // The first value is the control's id and the last its new state: 1 for on, then 0 for off.
    EXPECT_EQ((std::vector<Notification>{{8, 0, 1}, {8, 0, 0}}), host->notifications);
    box.SetChecked(1);
    EXPECT_EQ(1, box.IsChecked());
    EXPECT_EQ(2u, host->notifications.size());
}

TEST_F(ButtonTest, AnAutoRepeatButtonNotifiesOnEveryTickWhileHeldOverIt)
{
    auto& arrow = Place(std::make_unique<UIWindowSpin>(9, ScrollBarType::Vertical, ButtonKind::Forward));
    // A timer tick carries no position, so the real cursor has to lie over the arrow as well as
    // the point in the messages.
    PlaceCursor(arrow, 5, 5);
    SendMouse(arrow, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    // The ticks at 50, 550, 600 and 650 ms.
    for (int tick = 0; tick < 4; ++tick)
        Tick(arrow, 100);
    // Held off the button, the ticks go on but notify nothing.
    PlaceCursor(arrow, 200, 5);
    Tick(arrow, 100);
    SendMouse(arrow, WM_LBUTTONUP, 200, 5);
    // One for each of the four ticks over the arrow: the press, the tick off the arrow and the
    // release add none.
    EXPECT_EQ(4u, host->notifications.size());
    EXPECT_EQ((Notification{9, 0, 0}), host->notifications.front());
    // A release sends nothing, and ends the repetition.
    Tick(arrow, 100);
    EXPECT_EQ(4u, host->notifications.size());
}

TEST_F(ButtonTest, AnAutoRepeatButtonReleasedBeforeItsFirstTickSendsNothing)
{
    auto& arrow = Place(std::make_unique<UIWindowSpin>(9, ScrollBarType::Horizontal, ButtonKind::Back));
    PlaceCursor(arrow, 5, 5);
    // Press and release follow each other with no tick between them, and a tick is what notifies.
    Click(arrow, 5, 5);
    EXPECT_TRUE(host->notifications.empty());
}

TEST_F(ButtonTest, ACheckBoxDrawsItsLabelInTheColourOfItsState)
{
    struct Case
    {
        COLORREF disabledColour;
        COLORREF expected;
    };
    // The second case gives -1, no disabled colour, and the label then stays in its normal red.
    for (const Case& c : {Case{Green, Green}, Case{static_cast<COLORREF>(-1), Red}}) {
        auto& box = Place(std::make_unique<UIWindowCheckBox>(8, "MMMM", Red, c.disabledColour, "Arial", -16, 700));
        const RECT area{10, 10, 110, 40};
        EXPECT_GT(CountScreenPixels(*host, area, Red), 20);
        box.Disable();
        EXPECT_GT(CountScreenPixels(*host, area, c.expected), 20);
        // The next round fills made_ again, so this round's window has to go first. After the last
        // round made_ is null and TearDown skips it.
        made_->Destroy();
        made_.reset();
    }
}

TEST_F(ButtonTest, ACaptionIsKeptWithinItsBuffer)
{
    const std::string longCaption(2000, 'W');
    auto& button = Place(std::make_unique<UIWindowButton>(7, longCaption.c_str(), nullptr, nullptr, -1, -1));
    // With the terminator that makes 1024 characters. The constructor and SetText each take in a
    // text, so both are checked.
    EXPECT_EQ(std::string(1023, 'W'), button.GetCaption());
    button.SetText(longCaption.c_str());
    EXPECT_EQ(std::string(1023, 'W'), button.GetCaption());
}

} // namespace
