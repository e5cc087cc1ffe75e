/*
 * Drives the edit field, the scale bar and the scale bar with a field, and checks what they report
 * to the host and what the screen shows. Each test places one control, which TearDown destroys,
 * and SetUp empties the host's notification list. The edit's notifications are posted and need
 * PumpPendingMessages before they can be checked, while those of the bars are there as soon as the
 * mouse message or timer tick returns. The bar fixtures derive from the first one and build their
 * bar with a known value.
 */
#include "ControlHost.h"
#include "GdiUtilities.h"
#include "MessagePump.h"
#include "ThemeResources.h"
#include "UIEdit.h"
#include "UIWindowScaleBar.h"
#include "UIWindowScaleBarPlus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Notification = ControlHost::Notification;
constexpr int Changed = ScaleBarNotify::ValueChanged;
constexpr int Begin = ScaleBarNotify::TrackBegin;

class FieldControlsTest : public testing::Test
{
protected:
    // The derived fixtures inherit this and get a host of their own: suites run one after another,
    // and each deletes its host at the end.
    static void SetUpTestSuite() { host = new ControlHost(40, 40, 300, 120); }
    static void TearDownTestSuite() { delete host; }
    void SetUp() override { host->notifications.clear(); }
    void TearDown() override
    {
        if (control)
            control->Destroy();
        control.reset();
        ReleaseCapture();
        PumpPendingMessages();
    }

    template <typename Control>
    Control& Place(std::unique_ptr<Control> made, const RECT& rect)
    {
        Control& placed = *made;
        EXPECT_EQ(1, CreateChild(placed, *host, rect, -1));
        control = std::move(made);
        return placed;
    }

    static ControlHost* host;
    std::unique_ptr<UIWnd> control;
};

ControlHost* FieldControlsTest::host = nullptr;

TEST_F(FieldControlsTest, AnEditPostsUpdateThenChangeAfterTheTextChanged)
{
    auto& edit = Place(std::make_unique<UIEdit>(12, ES_AUTOHSCROLL, 40, NoColor, NoColor, nullptr, 0, 0),
                       RECT{10, 10, 110, 32});
    edit.SetEditText("abc");
    // Posted: nothing has arrived when the call returns.
    EXPECT_TRUE(host->notifications.empty());
    PumpPendingMessages();
    // The notifications carry the handle of the inner edit window, not that of the control around
    // it.
    const LPARAM child = reinterpret_cast<LPARAM>(edit.GetEditHandle());
    EXPECT_EQ((std::vector<Notification>{{12, EN_UPDATE, child}, {12, EN_CHANGE, child}}), host->notifications);
    char text[8] = {};
    EXPECT_EQ(3, edit.GetEditText(text, sizeof(text)));
    EXPECT_STREQ("abc", text);
}

TEST_F(FieldControlsTest, TheTextBufferIsNullForAnEmptyFieldAndKeepsTheLastText)
{
    auto& edit = Place(std::make_unique<UIEdit>(12, ES_AUTOHSCROLL, 40, NoColor, NoColor, nullptr, 0, 0),
                       RECT{10, 10, 110, 32});
    EXPECT_EQ(nullptr, edit.GetTextBuffer());
    edit.SetEditText("12");
    edit.AppendText("34");
    char* buffer = edit.GetTextBuffer();
    ASSERT_NE(nullptr, buffer);
    EXPECT_STREQ("1234", buffer);
    edit.SetEditText("");
    EXPECT_EQ(nullptr, edit.GetTextBuffer());
    // The emptied field answers null but leaves the old buffer as it was, so a pointer taken
    // earlier still gives the last text.
    EXPECT_STREQ("1234", buffer);
}

TEST_F(FieldControlsTest, AFieldIsFramedAndTakesItsColoursByState)
{
    constexpr COLORREF Back = RGB(250, 240, 10);
    auto& edit =
        Place(std::make_unique<UIEdit>(12, ES_AUTOHSCROLL, 40, Back, RGB(0, 0, 0), "Arial", -12, 400), RECT{10, 10, 110, 32});
    const COLORREF frame = theme.formFrame;
    const COLORREF focusFrame = theme.editFocusFrame;
    // The child fills the inside; one pixel of frame around it, the parent beyond.
    EXPECT_EQ(Back, ScreenPixel(*host, 60, 21));
    EXPECT_EQ(frame, ScreenPixel(*host, 60, 10 + 1));
    EXPECT_EQ(RGB(0, 0, 255), ScreenPixel(*host, 60, 10));
    // A click on the border gives the child the focus and the frame its focus colour.
    SendMouse(edit, WM_LBUTTONDOWN, 0, 0, MK_LBUTTON);
    EXPECT_EQ(edit.GetEditHandle(), GetFocus());
    PumpPendingMessages();
    EXPECT_EQ(focusFrame, ScreenPixel(*host, 60, 10 + 1));
    EXPECT_EQ(focusFrame, ScreenPixel(*host, 60, 10));
    edit.Disable();
    EXPECT_EQ(theme.edBkColorDisable, ScreenPixel(*host, 60, 21));
    edit.Enable();
    EXPECT_EQ(Back, ScreenPixel(*host, 60, 21));
}

// A bar 1..255 on a track 200 wide: the thumb travels 188 pixels.
class ScaleBarTest : public FieldControlsTest
{
protected:
    UIWindowScaleBar& MakeBar(int value)
    {
        auto& bar = Place(std::make_unique<UIWindowScaleBar>(21, 1, 255), RECT{10, 10, 210, 40});
        bar.SetValue(value);
        return bar;
    }
    // The left edge of the 12-wide thumb has 188 pixels for 254 steps: value 10 gives 9 * 188 /
    // 254 = 6 and value 255 gives 188.
    static int ThumbX(int value) { return (value - 1) * (200 - 12) / 254; }
};

TEST_F(ScaleBarTest, ADragSendsTrackBeginOnceWithTheOldValueThenEveryNewValue)
{
    auto& bar = MakeBar(10);
    // Half the thumb's width is added, so the press lands on its middle, at x = 12.
    const int x = ThumbX(10) + 6;
    SendMouse(bar, WM_LBUTTONDOWN, x, 15, MK_LBUTTON);
    EXPECT_TRUE(host->notifications.empty());
    SendMouse(bar, WM_MOUSEMOVE, x + 4, 15, MK_LBUTTON);
    SendMouse(bar, WM_MOUSEMOVE, x + 4, 15, MK_LBUTTON);
    SendMouse(bar, WM_MOUSEMOVE, x + 8, 15, MK_LBUTTON);
    SendMouse(bar, WM_LBUTTONUP, x + 8, 15);
    // Three in all: the first move sends the old value and then the new one, the repeated move
    // sends nothing, and the last move sends the second change.
    ASSERT_EQ(3u, host->notifications.size());
    EXPECT_EQ((Notification{21, Begin, 10}), host->notifications[0]);
    EXPECT_EQ(Changed, host->notifications[1].code);
    EXPECT_EQ((Notification{21, Changed, bar.GetValue()}), host->notifications[2]);
    EXPECT_GT(bar.GetValue(), host->notifications[1].value);
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ScaleBarTest, ClicksThatMoveNothingSendNothing)
{
    auto& bar = MakeBar(10);
    Click(bar, ThumbX(10) + 6, 15);
    // Beside the thumb: ignored.
    Click(bar, 150, 15);
    EXPECT_TRUE(host->notifications.empty());
    EXPECT_EQ(10, bar.GetValue());
    // SetValue keeps the value within 1 to 255 and is silent: -40 becomes 1 and 300 becomes 255
    // without a notification.
    for (const auto& [set, expected] : {std::pair{-40, 1}, std::pair{300, 255}, std::pair{77, 77}}) {
        bar.SetValue(set);
        EXPECT_EQ(expected, bar.GetValue());
    }
    EXPECT_TRUE(host->notifications.empty());
}

TEST_F(ScaleBarTest, WithClickAnywhereAPressBesideTheThumbJumpsThereAndTellsTheNewValue)
{
    auto& bar = MakeBar(1);
    bar.SetClickAnywhere(1);
    SendMouse(bar, WM_LBUTTONDOWN, 106, 15, MK_LBUTTON);
    const int value = bar.GetValue();
    // Unlike in a drag, TrackBegin already carries the new value here.
    EXPECT_EQ((std::vector<Notification>{{21, Begin, value}, {21, Changed, value}}), host->notifications);
    // The thumb is centred on the press, so it lies 106 - 6 = 100 pixels along; 100 * 254 / 188 =
    // 135 steps above 1 make 136.
    EXPECT_EQ(1 + 100 * 254 / 188, value);
    SendMouse(bar, WM_LBUTTONUP, 106, 15);
}

class ScaleBarPlusTest : public FieldControlsTest
{
protected:
    UIWindowScaleBarPlus& MakePlus(int value)
    {
        auto& plus = Place(std::make_unique<UIWindowScaleBarPlus>(31, 1, 255, 3), RECT{10, 10, 240, 40});
        plus.SetValue(value);
        // Whatever SetValue posts is handled before the list is cleared, so no message of the
        // preparation is still on its way when the test starts.
        PumpPendingMessages();
        host->notifications.clear();
        return plus;
    }
    static std::string FieldText(UIWindowScaleBarPlus& plus)
    {
        char text[16] = {};
        plus.Edit().GetEditText(text, sizeof(text));
        return text;
    }
    static void Type(UIWindowScaleBarPlus& plus, const char* text)
    {
        // Changes the inner edit directly, past the control's own methods, so that the text counts
        // as typed; the pump lets the control learn of it before a tick.
        SetWindowTextA(plus.Edit().GetEditHandle(), text);
        PumpPendingMessages();
    }
};

TEST_F(ScaleBarPlusTest, ATypedNumberIsAppliedClampedOneSecondLaterAsAGestureOfItsOwn)
{
    auto& plus = MakePlus(10);
    EXPECT_EQ("10", FieldText(plus));
    Type(plus, "300");
    EXPECT_TRUE(host->notifications.empty());
    // Takes the place of a second's wait. The typed 300 is applied on this tick, cut to 255, with
    // the old value 10 in TrackBegin.
    Tick(plus, 1000);
    EXPECT_EQ((std::vector<Notification>{{31, Begin, 10}, {31, Changed, 255}}), host->notifications);
    EXPECT_EQ(255, plus.GetValue());
    PumpPendingMessages();
    EXPECT_EQ("255", FieldText(plus));
    // Typing the current value again sends nothing.
    Type(plus, "255");
    Tick(plus, 1000);
    EXPECT_EQ(2u, host->notifications.size());
}

TEST_F(ScaleBarPlusTest, AnEmptyOrUnfinishedFieldIsNoValue)
{
    auto& plus = MakePlus(50);
    // None of these texts gives a number, so the tick must keep 50 rather than take them as 0 and
    // clamp that to 1.
    for (const char* text : {"", "-", "abc"}) {
        Type(plus, text);
        Tick(plus, 1000);
        EXPECT_EQ(50, plus.GetValue()) << text;
    }
    EXPECT_TRUE(host->notifications.empty());
}

TEST_F(ScaleBarPlusTest, DraggingTheBarWritesTheFieldAndCancelsATypedValue)
{
    auto& plus = MakePlus(1);
    Type(plus, "200");
    UIWindowScaleBar& bar = plus.Bar();
    // Value 1 puts the thumb over columns 0 to 11, so the press is on its middle, and the move
    // drags it 10 pixels.
    SendMouse(bar, WM_LBUTTONDOWN, 6, 15, MK_LBUTTON);
    SendMouse(bar, WM_MOUSEMOVE, 16, 15, MK_LBUTTON);
    SendMouse(bar, WM_LBUTTONUP, 16, 15);
    const int dragged = bar.GetValue();
    EXPECT_EQ((std::vector<Notification>{{31, Begin, 1}, {31, Changed, dragged}}), host->notifications);
    PumpPendingMessages();
    EXPECT_EQ(std::to_string(dragged), FieldText(plus));
    // A tick that still applied the typed 200 would change the value and add notifications.
    Tick(plus, 1000);
    EXPECT_EQ(dragged, plus.GetValue());
    EXPECT_EQ(2u, host->notifications.size());
}

} // namespace
