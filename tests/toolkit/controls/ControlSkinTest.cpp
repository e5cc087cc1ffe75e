/*
 * Checks where the skin's pieces land by giving them solid colours and reading single pixels back.
 * The suite writes the bitmaps, loads the theme and then opens one host window; a test places its
 * control in that host, and TearDown destroys it so that the next test finds the host empty.
 * Pixels are read in the control's own client area, so a control from 10 to 110 in the host has
 * columns 0 to 99. The page band test compares two canvases instead of reading the screen.
 */
#include "ControlHost.h"
#include "ControlSkin.h"
#include "FixtureTheme.h"
#include "MessagePump.h"
#include "PixelCanvas.h"
#include "ThemeImage.h"
#include "ThemeResources.h"
#include "UIWindowButton.h"
#include "UIWindowCheckBox.h"
#include "UIWindowScaleBar.h"
#include "UIWindowSlider.h"
#include "UIWindowSpin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr COLORREF Red = RGB(200, 0, 0);
constexpr COLORREF Green = RGB(0, 200, 0);
constexpr COLORREF Blue = RGB(0, 0, 200);
constexpr COLORREF Yellow = RGB(200, 200, 0);
constexpr COLORREF Cyan = RGB(0, 200, 200);
constexpr COLORREF Grey = RGB(90, 90, 90);
// The host's default colour, which shows where a control leaves a pixel unpainted. It differs from
// Blue, so a bare pixel cannot pass for a right-hand piece.
constexpr COLORREF HostColour = RGB(0, 0, 255);

// The controls drawn from a theme of solid pieces, so that each piece shows
// where it lies by its colour.
class ControlSkinTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        fixture = new FixtureTheme;
        struct Piece
        {
            const char* file;
            int width;
            int height;
            COLORREF color;
        };
        const Piece pieces[] = {
            {"bt_left_1.bmp", 6, 20, Red},         {"bt_mid_1.bmp", 4, 20, Green},
            {"bt_right_1.bmp", 6, 20, Blue},       {"bt_left_3.bmp", 6, 20, Yellow},
            {"bt_mid_3.bmp", 4, 20, Cyan},         {"bt_right_3.bmp", 6, 20, Yellow},
            {"bt_check_1.bmp", 13, 13, Grey},      {"check.bmp", 7, 7, Red},
            {"slider_back_top_v.bmp", 18, 4, Red}, {"slider_back_mid_v.bmp", 18, 5, Green},
            {"slider_back_bottom_v.bmp", 18, 4, Blue}, {"slider_top_v_1.bmp", 18, 3, Yellow},
            {"slider_mid_v_1.bmp", 18, 2, Cyan},   {"slider_bottom_v_1.bmp", 18, 3, Yellow},
            {"spin_down_v_1.bmp", 18, 18, Grey},   {"scale_slider.bmp", 12, 10, Red},
            {"scale_slider_disable.bmp", 12, 10, Grey},
        };
        for (const Piece& piece : pieces)
            fixture->WriteSolidBitmap(piece.file, piece.width, piece.height, piece.color);
        // The page background: a band of four rows, one colour each.
        std::vector<COLORREF> rows;
        // Each colour fills one row of four pixels, so the 16 values run row by row from red to
        // yellow.
        for (COLORREF row : {Red, Green, Blue, Yellow})
            rows.insert(rows.end(), 4, row);
        fixture->WriteBitmap("t_back.bmp", 4, 4, rows);
        fixture->Load();
        host = new ControlHost(40, 40, 300, 260);
    }
    static void TearDownTestSuite()
    {
        delete host;
        delete fixture;
    }
    void TearDown() override
    {
        // The windows go first, while their C++ objects still exist to take the messages that
        // destruction sends.
        for (auto& window : windows)
            window->Destroy();
        windows.clear();
        ReleaseCapture();
        PumpPendingMessages();
    }

    template <typename Control>
    Control& Place(std::unique_ptr<Control> control, const RECT& rect)
    {
        // The object stays where it is when its pointer moves into the list, so the reference
        // holds until TearDown.
        Control& placed = *control;
        EXPECT_EQ(1, CreateChild(placed, *host, rect, WS_CHILD | WS_VISIBLE));
        windows.push_back(std::move(control));
        return placed;
    }

    static FixtureTheme* fixture;
    static ControlHost* host;
    std::vector<std::unique_ptr<UIWnd>> windows;
};

FixtureTheme* ControlSkinTest::fixture = nullptr;
ControlHost* ControlSkinTest::host = nullptr;

TEST_F(ControlSkinTest, AButtonTilesItsMiddleBetweenItsEndsAndChangesPiecesWhenPressed)
{
    auto& button = Place(std::make_unique<UIWindowButton>(7, static_cast<const char*>(nullptr), nullptr, nullptr, -1, -1),
                         RECT{10, 10, 110, 30});
    // The button is 100 wide: the left piece covers columns 0 to 5, the middle repeats over 6 to
    // 92 and the six-wide right piece covers 93 to 98.
    EXPECT_EQ(Red, ScreenPixel(button, 0, 10));
    EXPECT_EQ(Red, ScreenPixel(button, 5, 10));
    EXPECT_EQ(Green, ScreenPixel(button, 6, 10));
    EXPECT_EQ(Green, ScreenPixel(button, 92, 10));
    // The right piece ends a pixel short of the edge.
    EXPECT_EQ(Blue, ScreenPixel(button, 93, 10));
    EXPECT_EQ(Blue, ScreenPixel(button, 98, 10));
    EXPECT_EQ(HostColour, ScreenPixel(button, 99, 10));
    SendMouse(button, WM_LBUTTONDOWN, 50, 10, MK_LBUTTON);
    EXPECT_EQ(Yellow, ScreenPixel(button, 0, 10));
    EXPECT_EQ(Cyan, ScreenPixel(button, 50, 10));
    SendMouse(button, WM_LBUTTONUP, 50, 10);
    EXPECT_EQ(Red, ScreenPixel(button, 0, 10));
}

TEST_F(ControlSkinTest, ACheckBoxShowsItsMarkWhenCheckedAndMeasuresBoxAndLabel)
{
    auto& box = Place(std::make_unique<UIWindowCheckBox>(8, "", RGB(0, 0, 0), NoColor, nullptr, -1, -1),
                      RECT{10, 10, 110, 30});
    EXPECT_EQ(13 + 3, box.GetPreferredWidth());
    // The box is centred vertically: rows 3 .. 15.
    EXPECT_EQ(Grey, ScreenPixel(box, 5, 4));
    EXPECT_EQ(Grey, ScreenPixel(box, 5, 7));
    // ScreenPixel paints only what is invalid, so the next check also shows that SetChecked asks
    // for a repaint.
    box.SetChecked(1);
    EXPECT_EQ(Red, ScreenPixel(box, 5, 5));
}

TEST_F(ControlSkinTest, ADisabledForwardArrowShowsTheTracksEndFlushWithItsBottom)
{
    auto& arrow = Place(std::make_unique<UIWindowSpin>(9, ScrollBarType::Vertical, ButtonKind::Forward),
                        RECT{10, 10, 28, 40});
    EXPECT_EQ(Grey, ScreenPixel(arrow, 5, 5));
    arrow.Disable();
    // The arrow is 30 high and the bottom cap 4, so the cap takes rows 26 to 29 and row 25 must
    // show something else.
    EXPECT_EQ(Blue, ScreenPixel(arrow, 5, 29));
    EXPECT_EQ(Blue, ScreenPixel(arrow, 5, 26));
    EXPECT_NE(Blue, ScreenPixel(arrow, 5, 25));
}

TEST_F(ControlSkinTest, ASliderDrawsItsTrackCapsAndThumbAndADisabledOneOnlyTheTrack)
{
    auto& slider = Place(std::make_unique<UIWindowSlider>(5, ScrollBarType::Vertical), RECT{10, 10, 28, 110});
    // On a slider 100 high these values give a thumb over the upper half; its three-row end piece
    // takes rows 47 to 49.
    slider.SetRange(100, 50);
    slider.Invalidate(nullptr, 0);
    // Thumb 0 .. 50: start piece, tiled middle, end piece flush with its end.
    EXPECT_EQ(Yellow, ScreenPixel(slider, 5, 1));
    EXPECT_EQ(Cyan, ScreenPixel(slider, 5, 20));
    EXPECT_EQ(Yellow, ScreenPixel(slider, 5, 48));
    // The track below: middle tiles and the bottom cap one pixel past the end.
    EXPECT_EQ(Green, ScreenPixel(slider, 5, 60));
    EXPECT_EQ(Blue, ScreenPixel(slider, 5, 98));
    // The second number now exceeds the first, which disables the slider: the thumb and the end
    // caps go, and the middle piece runs from end to end.
    slider.SetRange(5, 10);
    slider.Invalidate(nullptr, 0);
    EXPECT_EQ(Green, ScreenPixel(slider, 5, 1));
    EXPECT_EQ(Green, ScreenPixel(slider, 5, 98));
}

TEST_F(ControlSkinTest, ADisabledScaleBarDrawsTheDisabledThumb)
{
    auto& bar = Place(std::make_unique<UIWindowScaleBar>(21, 0, 100), RECT{10, 10, 110, 30});
    EXPECT_EQ(Red, ScreenPixel(bar, 3, 10));
    bar.Disable();
    EXPECT_EQ(Grey, ScreenPixel(bar, 3, 10));
}

TEST_F(ControlSkinTest, PageBandsDrawnThroughASmallPartOfTheDcMatchTheWholePage)
{
    const RECT page{0, 0, 120, 90};
    PixelCanvas whole(120, 90, RGB(0, 0, 0));
    ControlSkin::StretchBandsDown(whole.Get(), ThemeImage::TBack, page);
    // As a transparent control takes its background: a DC of its own size
    // whose origin stands at the control's place on the page.
    PixelCanvas part(30, 10, RGB(0, 0, 0));
    // Moves the origin so that page point (50, 37) falls on pixel (0, 0) of the small canvas.
    SetViewportOrgEx(part.Get(), -50, -37, nullptr);
    ControlSkin::StretchBandsDown(part.Get(), ThemeImage::TBack, page);
    // Row 37 is 37 % 4 = 1 row into the band, a green one. A band restarted at the small canvas's
    // own top would begin with red and differ.
    int differing = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x)
            differing += part.At(x, y) != whole.At(50 + x, 37 + y);
    EXPECT_EQ(0, differing);
    // Row 40 is a multiple of 4 and starts the band again with red; row 39 is the yellow end of
    // the one before.
    EXPECT_EQ(Red, whole.At(60, 40));
    EXPECT_EQ(Yellow, whole.At(60, 39));
}

} // namespace
