/*
 * Renders the custom window frame with a theme of solid colours, so that a single sampled pixel
 * tells which picture was drawn there. The fixture writes the bitmaps and colour settings, loads
 * them, and then opens a window of fixed size whose cursor, activation and timer ticks the tests
 * control. Some tests paint the frame onto a separate canvas, others read the pixels of the window
 * itself. The modal loop that runs while a button is held is driven through a replaced wait hook,
 * since the test cannot act from outside until the loop ends.
 */
#include "FixtureTheme.h"
#include "MessagePump.h"
#include "PixelCanvas.h"
#include "ScopedPlatformHooks.h"
#include "ThemeResources.h"
#include "UIWindowApp.h"
#include "WindowDC.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Solid colours for the pictures of the frame, one per picture and look.
const COLORREF CaptionColor = RGB(40, 44, 52);
const COLORREF SideColor = RGB(60, 61, 62);
const COLORREF TopLineColor = RGB(200, 0, 0);
const COLORREF LeftCornerColor = RGB(0, 200, 0);
const COLORREF RightCornerColor = RGB(0, 0, 200);
const COLORREF EdgeUp = RGB(255, 255, 0);
const COLORREF EdgeDown = RGB(0, 255, 255);
const COLORREF TitleActive = RGB(255, 255, 255);
const COLORREF TitleInactive = RGB(128, 128, 128);
// No theme picture uses this colour, so finding it again proves that nothing was painted at that
// spot.
const COLORREF Untouched = RGB(1, 2, 3);

// Looks 1 to 4 of a button: a colour per button and look.
COLORREF ButtonColor(CaptionButton button, int look)
{
    // Button and look each have a channel of their own, so no two pictures share a colour. Look 2
    // has green 100 and look 4 has green 200, within the range of a byte.
    return RGB(10 * static_cast<int>(button), 50 * look, 100);
}

const char* ButtonFilePrefix(CaptionButton button)
{
    switch (button) {
    case CaptionButton::Close: return "nc_close_";
    case CaptionButton::Minimize: return "nc_minimize_";
    // Maximize takes its pictures from the files with the restore name.
    default: return "nc_restore_";
    }
}

const CaptionButton AllButtons[] = {CaptionButton::Close, CaptionButton::Maximize, CaptionButton::Minimize};

constexpr int ButtonSize = 15;
// Pixels of this colour in a button picture let the caption behind them show.
const COLORREF Key = RGB(255, 192, 255);

// Looks 1 and 4 are a glyph in the middle with the caption showing around it,
// looks 2 and 3 fill the whole button, as the theme's own looks do.
std::vector<COLORREF> ButtonPixels(CaptionButton button, int look)
{
    const COLORREF color = ButtonColor(button, look);
    if (look == 2 || look == 3)
        return std::vector<COLORREF>(ButtonSize * ButtonSize, color);
    std::vector<COLORREF> pixels(ButtonSize * ButtonSize, Key);
    // The glyph covers columns and rows 5 to 9 of 15. The centre, 7, is therefore in the button
    // colour, while a pixel near the corner such as (1, 1) is in the key colour.
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 10; ++x)
            pixels[y * ButtonSize + x] = color;
    return pixels;
}

// What the press loop does while it waits, played by the test.
std::function<void()> whileWaiting;

// Stands in for the system's wait. TRUE reports success, also when no callback is set.
BOOL PlayWhileWaiting()
{
    if (whileWaiting)
        whileWaiting();
    return TRUE;
}

class AppWindowFrameTest : public testing::Test
{
protected:
    AppWindowFrameTest()
    {
        // The chain stops at the first failed write. A constructor cannot use fatal assertions, so
        // the outcome is kept in a flag that Open checks.
        bool written = look.IsReady() && look.WriteSolidBitmap("nc_caption.bmp", 4, 4, CaptionColor) &&
                       look.WriteSolidBitmap("nc_back_mid.bmp", 4, 4, SideColor) &&
                       look.WriteSolidBitmap("nc_frame_top_line.bmp", 4, 3, TopLineColor) &&
                       look.WriteSolidBitmap("nc_frame_left_top.bmp", 6, 6, LeftCornerColor) &&
                       look.WriteSolidBitmap("nc_frame_right_top.bmp", 6, 6, RightCornerColor);
        for (const CaptionButton button : AllButtons)
            for (int image = 1; image <= 4; ++image)
                written = written && look.WriteBitmap(ButtonFilePrefix(button) + std::to_string(image) + ".bmp",
                                                      ButtonSize, ButtonSize, ButtonPixels(button, image));
        written = written && look.WriteIni("[Colors]\r\nuiResource.colorUp=255,255,0\r\n"
                                           "uiResource.colorDn=0,255,255\r\n"
                                           "uiResource.windowTextTitleColor=255,255,255\r\n"
                                           "uiResource.windowTextTitleColorInactive=128,128,128\r\n");
        ready = written;
        // The files must be complete before this call, which reads them.
        look.Load();
        GetCursorPos(&savedCursor);
    }
    ~AppWindowFrameTest() override
    {
        // The callback captures local variables of the test that set it and must not outlive them.
        whileWaiting = nullptr;
        if (window.Destroy()) {
            PumpPendingMessages();
            // A WM_QUIT left in the thread's queue would end a message loop of the next test, so
            // it is taken out here.
            MSG quit;
            PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        }
        if (other)
            DestroyWindow(other);
        SetCursorPos(savedCursor.x, savedCursor.y);
    }

    bool Open()
    {
        if (!ready || !window.Create(nullptr, "Logo title", -1))
            return false;
        // The fixed size keeps sample points such as (200, 200) inside the client area and away
        // from caption and grip.
        MoveWindow(window.hwnd, 40, 30, 800, 680, TRUE);
        ShowWindow(window.hwnd, SW_SHOWNORMAL);
        PumpPendingMessages();
        return true;
    }
    // Opened as the foreground window, whose buttons follow the cursor.
    bool OpenInFront()
    {
        if (!Open())
            return false;
        SetForegroundWindow(window.hwnd);
        PumpPendingMessages();
        // The system may refuse a change of foreground window, so the result is checked and not
        // assumed.
        return GetForegroundWindow() == window.hwnd;
    }
    SIZE WindowSize() const
    {
        RECT r{};
        GetWindowRect(window.hwnd, &r);
        return SIZE{r.right - r.left, r.bottom - r.top};
    }
    POINT ButtonCentre(CaptionButton button) const
    {
        // The rectangle is relative to the window's outer corner, as are the canvas and the window
        // DC, so one point serves for all of them.
        const RECT r = CaptionButtonRect(window.GetCaptionRect(), button, ButtonSize, ButtonSize);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Another window of the program takes the foreground.
    void ActivateAnother()
    {
        // STATIC is a class of the system, so the window needs no registration; the fixture's
        // destructor destroys it.
        other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                nullptr);
        SetForegroundWindow(other);
        PumpPendingMessages();
    }

    // What the window shows at a point of it, frame included.
    COLORREF WindowPixel(POINT at) const
    {
        // A window DC has its origin at the outer corner, unlike a client DC, and so reaches the
        // frame.
        WindowDC dc(window.hwnd);
        return GetPixel(dc.Get(), at.x, at.y);
    }
    void PlaceCursorOn(POINT windowPoint) const
    {
        RECT r{};
        // The cursor is set in screen coordinates, so the window's position is added to the point.
        GetWindowRect(window.hwnd, &r);
        SetCursorPos(r.left + windowPoint.x, r.top + windowPoint.y);
    }
    // Sent, not posted: the handler has finished when this returns, and no test has to wait for a
    // real timer.
    void Tick() { SendMessageA(window.hwnd, WM_TIMER, 100, 0); }

    // Members are destroyed in reverse order, so the window goes before the theme fixture and the
    // hooks.
    ScopedPlatformHooks hooks;
    FixtureTheme look;
    bool ready = false;
    UIWindowApp window{"Vantorel"};
    HWND other = nullptr;
    POINT savedCursor{};
};

TEST_F(AppWindowFrameTest, EachCaptionButtonShowsTheImageOfItsStateAndTheFourthWhenInactive)
{
    ASSERT_TRUE(Open());
    const SIZE size = WindowSize();
    PixelCanvas canvas(size.cx, size.cy, Untouched);
    // Keeps the caption drawn as active whatever window has the foreground, so only the state
    // selects the look.
    window.keepCaptionActive = 1;
    for (const CaptionButton button : AllButtons) {
        const POINT centre = ButtonCentre(button);
        int* state = button == CaptionButton::Close      ? &window.closeState
                     : button == CaptionButton::Maximize ? &window.maximizeState
                                                         : &window.minimizeState;
        // States 0, 1 and 2 select looks 1, 2 and 3.
        for (int look = 0; look <= 2; ++look) {
            *state = look;
            window.DrawCaptionButton(canvas.Get(), button);
            EXPECT_EQ(ButtonColor(button, look + 1), canvas.At(centre.x, centre.y))
                << "button " << static_cast<int>(button) << " state " << look;
        }
        // State 3 would reach the fourth picture if the state were simply increased by one; the
        // canvas has to stay as filled.
        canvas.Fill(Untouched);
        *state = 3;
        window.DrawCaptionButton(canvas.Get(), button);
        EXPECT_EQ(Untouched, canvas.At(centre.x, centre.y)) << "no look for an unknown state";
        *state = 1;
    }

    // The loop left each state at 1, which means look 2 in an active caption. Getting look 4 below
    // shows that inactivity overrides the state.
    window.keepCaptionActive = 0;
    ActivateAnother();
    ASSERT_NE(window.hwnd, GetForegroundWindow());
    for (const CaptionButton button : AllButtons) {
        window.DrawCaptionButton(canvas.Get(), button);
        const POINT centre = ButtonCentre(button);
        EXPECT_EQ(ButtonColor(button, 4), canvas.At(centre.x, centre.y)) << "inactive, whatever the state";
    }
}

TEST_F(AppWindowFrameTest, TheFrameCaptionCornersEdgesAndTitleComeFromTheTheme)
{
    ASSERT_TRUE(Open());
    const SIZE size = WindowSize();
    const int w = size.cx;
    const int h = size.cy;
    PixelCanvas canvas(w, h, Untouched);
    // This field, not the real foreground window, decides the title colour in PaintFrame.
    window.lastActivation = 1;
    window.PaintFrame(canvas.Get());
    const RECT caption = window.GetCaptionRect();
    const int captionMiddle = (caption.top + caption.bottom) / 2;
    EXPECT_EQ(CaptionColor, canvas.At(caption.left + 3, captionMiddle));
    EXPECT_EQ(CaptionColor, canvas.At(w / 2, h - 2)) << "bottom strip";
    EXPECT_EQ(SideColor, canvas.At(1, h / 2));
    EXPECT_EQ(SideColor, canvas.At(w - 2, h / 2));
    EXPECT_EQ(TopLineColor, canvas.At(w / 2, 1));
    EXPECT_EQ(LeftCornerColor, canvas.At(3, 3));
    EXPECT_EQ(RightCornerColor, canvas.At(w - 3, 3));
    // The edge lines take the outermost pixel, which is why the side pictures were sampled one
    // pixel further in.
    EXPECT_EQ(EdgeUp, canvas.At(0, h / 2));
    EXPECT_EQ(EdgeDown, canvas.At(w - 1, h / 2));
    EXPECT_EQ(EdgeDown, canvas.At(w / 2, h - 1));
    EXPECT_EQ(Untouched, canvas.At(w / 2, h / 2)) << "the client is not the frame's";

    // A band of 120 pixels around the middle of the window, clear of the corner buttons, where the
    // title is expected.
    const RECT titleArea{w / 2 - 60, caption.top, w / 2 + 60, caption.bottom};
    auto count = [&](COLORREF color) {
        int n = 0;
        for (int y = titleArea.top; y < titleArea.bottom; ++y)
            for (int x = titleArea.left; x < titleArea.right; ++x)
                n += canvas.At(x, y) == color;
        // Only exact matches count. Smoothed glyph edges blend with the caption, hence the low
        // bound of 10 pixels.
        return n;
    };
    EXPECT_GT(count(TitleActive), 10) << "the title in the active colour";

    window.lastActivation = 0;
    canvas.Fill(Untouched);
    window.PaintFrame(canvas.Get());
    EXPECT_GT(count(TitleInactive), 10);
    EXPECT_EQ(0, count(TitleActive));
}

TEST_F(AppWindowFrameTest, TheTimerLightsTheButtonUnderTheCursorAndShowsTheGripCursor)
{
    ASSERT_TRUE(OpenInFront());
    PlaceCursorOn(ButtonCentre(CaptionButton::Close));
    Tick();
    EXPECT_EQ(1, window.closeState);
    EXPECT_EQ(0, window.minimizeState);
    const SIZE size = WindowSize();
    // Five pixels inside the bottom right corner lies on the resize grip, and also off the button
    // lit before.
    PlaceCursorOn(POINT{size.cx - 5, size.cy - 5});
    Tick();
    EXPECT_EQ(0, window.closeState);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_SIZENWSE), window.cursor);
    PlaceCursorOn(POINT{200, 200});
    Tick();
    EXPECT_EQ(theme.arrowCursor, window.cursor);
}

TEST_F(AppWindowFrameTest, OnTheWindowEveryLookOfTheCloseButtonReplacesTheLastWhole)
{
    ASSERT_TRUE(OpenInFront());
    const RECT r = CaptionButtonRect(window.GetCaptionRect(), CaptionButton::Close, ButtonSize, ButtonSize);
    const POINT centre = ButtonCentre(CaptionButton::Close);
    // The corner tells a full repaint from a partial one. Look 1 shows the caption there, so
    // colour left over from look 2 or 3 would be noticed even with a correct centre.
    const POINT corner{r.left + 1, r.top + 1};
    const POINT away{200, 200};
    auto shows = [&](COLORREF atCentre, COLORREF atCorner, const char* when) {
        EXPECT_EQ(atCentre, WindowPixel(centre)) << when;
        EXPECT_EQ(atCorner, WindowPixel(corner)) << when;
    };
    const COLORREF normal = ButtonColor(CaptionButton::Close, 1);
    const COLORREF over = ButtonColor(CaptionButton::Close, 2);
    const COLORREF pressed = ButtonColor(CaptionButton::Close, 3);

    Tick();
    shows(normal, CaptionColor, "painted by the window itself");
    PlaceCursorOn(centre);
    Tick();
    shows(over, over, "under the cursor");
    PlaceCursorOn(away);
    Tick();
    shows(normal, CaptionColor, "the cursor gone");

    // Pressed, dragged off and back, released off the button.
    PlaceCursorOn(centre);
    // Counts the waits of the press loop; each wait plays one step.
    int step = 0;
    whileWaiting = [&] {
        switch (step++) {
        case 0:
            // The pressed look must already be on screen when the loop first waits. The tick then
            // lets the window notice that the cursor has left.
            shows(pressed, pressed, "pressed");
            PlaceCursorOn(away);
            Tick();
            break;
        case 1:
            // While the button is held, leaving it gives the look of state 1, not the normal one.
            // The release is posted so that the loop finds it in the queue.
            shows(over, over, "pressed, the cursor off it");
            PostMessageA(window.hwnd, WM_LBUTTONUP, 0, 0);
            break;
        // Repeats the release on any further wait, so the loop cannot hang.
        default: PostMessageA(window.hwnd, WM_LBUTTONUP, 0, 0); break;
        }
    };
    PlatformHooks::waitMessage = PlayWhileWaiting;
    // Does not return until the press loop has ended, so the checks during the press run inside
    // the callback.
    SendMessageA(window.hwnd, WM_NCLBUTTONDOWN, HTCLOSE, 0);
    // Without this, a loop that ended early would skip the checks in the callback and the test
    // would still pass.
    EXPECT_GE(step, 2);
    shows(normal, CaptionColor, "released");
}

} // namespace
