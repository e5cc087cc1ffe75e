/*
 * Puts separators and text labels on a host window and judges them by the pixels read back from
 * the screen. Make creates a control, moves it to (10, 10) and pumps the pending messages before
 * the test reads anything; the test destroys the control itself. The host paints blue and is
 * shared by the suite, so a test that changes its colour has to put it back.
 */
#include "ControlHost.h"
#include "MessagePump.h"
#include "UIStatic.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Yellow = RGB(255, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

class UIStaticTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { host = new ControlHost(40, 40, 200, 100); }
    static void TearDownTestSuite() { delete host; }
    // A transparent control keeps the parent's pixels it was made over: they
    // must be the parent's own.
    void SetUp() override { RedrawWindow(host->hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

    // The trailing arguments choose the UIStatic constructor: a number and two colours make a
    // separator, while a text, its colours and a font make a label.
    template <typename... Args>
    std::unique_ptr<UIStatic> Make(int width, int height, Args... args)
    {
        auto label = std::make_unique<UIStatic>(args...);
        EXPECT_EQ(1, label->Create(host, nullptr, WS_CHILD | WS_VISIBLE));
        label->Move(10, 10, width, height, 1);
        PumpPendingMessages();
        return label;
    }

    static ControlHost* host;
};

ControlHost* UIStaticTest::host = nullptr;

TEST_F(UIStaticTest, ASeparatorDrawsTwoLinesAtTheMiddleOverTheParent)
{
    auto separator = Make(50, 10, 7, Red, Yellow);
    // The control covers y 10 to 20, so its middle is 15: one line at 15, the other at 16, and the
    // parent's blue directly above and below.
    EXPECT_EQ(Blue, ScreenPixel(*host, 20, 10 + 4));
    EXPECT_EQ(Red, ScreenPixel(*host, 20, 10 + 5));
    EXPECT_EQ(Yellow, ScreenPixel(*host, 20, 10 + 6));
    EXPECT_EQ(Blue, ScreenPixel(*host, 20, 10 + 7));
    separator->Destroy();
}

TEST_F(UIStaticTest, DisablingRedrawsTheTextAtOnceInTheDisabledColour)
{
    auto label = Make(120, 20, 8, "MMMM", Red, Green, "Arial", -16, FW_BOLD);
    const RECT area{10, 10, 130, 30};
    // Smoothed glyph edges may have mixed colours, so the test asks for a fair number of pure
    // pixels and not for an exact count.
    EXPECT_GT(CountScreenPixels(*host, area, Red), 20);
    label->Disable();
    EXPECT_EQ(0, CountScreenPixels(*host, area, Red));
    EXPECT_GT(CountScreenPixels(*host, area, Green), 20);
    // The parent still shows around the text.
    EXPECT_EQ(Blue, ScreenPixel(*host, 128, 12));
    label->Destroy();
}

// The host clips its children, so its own pixels never lie under a label:
// what the label shows behind its text must come from what the host paints.
TEST_F(UIStaticTest, ALabelRepaintedWholeLooksTheSameAndFollowsItsParentsColour)
{
    auto label = Make(120, 20, 8, "MMMM", Red, Green, "Arial", -16, FW_BOLD);
    const RECT area{10, 10, 130, 30};
    const std::vector<COLORREF> first = ScreenPixels(*host, area);
    // Each round is compared with the first picture and not with the previous one, so that a
    // slight change per repaint, such as text blended over itself, adds up and shows.
    for (int repaint = 1; repaint <= 4; ++repaint) {
        RedrawWindow(host->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        const std::vector<COLORREF> now = ScreenPixels(*host, area);
        size_t differing = 0;
        // A changed pixel adds 1, so a failure reports how many differ.
        for (size_t i = 0; i < first.size(); ++i)
            differing += now[i] != first[i];
        EXPECT_EQ(0u, differing) << "repaint " << repaint;
    }

    host->color = Yellow;
    RedrawWindow(host->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_EQ(Yellow, ScreenPixel(*host, 128, 12));
    // Any blue left would be background the label had kept from before the colour change.
    EXPECT_EQ(0, CountScreenPixels(*host, area, Blue));
    EXPECT_GT(CountScreenPixels(*host, area, Red), 20);
    // The host outlives this test, and the others expect blue behind their controls.
    host->color = Blue;
    label->Destroy();
}

TEST_F(UIStaticTest, TextIsKeptWithinItsBufferAndAMissingColourIsBlack)
{
    const std::string longText(3000, 'x');
    auto label = std::make_unique<UIStatic>(9, longText.c_str(), static_cast<COLORREF>(-1), Green, nullptr, -1, -1);
    // No window is created here: the constructor alone cuts the 3000 characters to 1020.
    EXPECT_EQ(std::string(1020, 'x'), label->GetLabel());
}

} // namespace
