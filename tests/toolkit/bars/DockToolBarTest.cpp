/*
 * Drags a real palette window around a host window and checks what it reports, where it wants to
 * be and what is on the screen. A drag only changes the palette's side and posts a notification to
 * the host; the palette stays where it is until Dock, playing the owner, asks for the new
 * rectangle and moves it. Tests therefore call Dock after a drag before they use the new place.
 * Screen points are offset by 100 because the host's client area starts at 100, 100.
 */
#include "BarTheme.h"
#include "ControlHost.h"
#include "MessagePump.h"
#include "ScreenTestKit.h"
#include "UIWindowDockToolBar.h"

#include <gtest/gtest.h>

namespace {

constexpr int PaletteId = 11;
constexpr int MoveCommand = 2001;
constexpr int RotateCommand = 2002;
constexpr int ZoomCommand = 2003;
constexpr COLORREF HostColor = RGB(0, 0, 255);
// The host colour with every channel inverted: 0, 0, 255 becomes 255, 255, 0. It is how an outline
// shows over the bare host.
constexpr COLORREF InvertedHost = RGB(255, 255, 0);

// A palette docked Left on an 800 x 600 host: two buttons, a pair of
// separators and a button, 62 x 420 while vertical.
class DockPalette : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(barTheme.IsReady());
        ASSERT_TRUE(palette.Create(&host, nullptr, WS_CHILD | WS_VISIBLE));
        palette.SetVertImages("pal_t.bmp", "pal_m.bmp", "pal_b.bmp");
        palette.SetHorzImages("bar_l.bmp", "bar_m.bmp", "bar_r.bmp");
        palette.SetHorzSeparatorImages("sep_h.bmp", "sep_h2.bmp");
        palette.SetVertSeparatorImages("sep_v.bmp", "sep_v2.bmp");
        palette.AddItem(MoveCommand, ToolBarItemKind::Button, "item.bmp", 0, 0, 0);
        palette.AddItem(RotateCommand, ToolBarItemKind::Button, "item.bmp", 0, 0, 0);
        // While the palette is vertical its separators are horizontal lines, so the items start
        // with those pictures; the other pair takes over when the palette is turned.
        palette.AddItem(0, ToolBarItemKind::Separator, "sep_h.bmp", 0, 0, 0);
        palette.AddItem(0, ToolBarItemKind::Separator, "sep_h2.bmp", 0, 0, 0);
        palette.AddItem(ZoomCommand, ToolBarItemKind::Button, "item.bmp", 0, 0, 0);
        palette.SetDockSize(62, 420);
        palette.SetDockSide(DockSide::Left);
        Dock();
    }

    // What the owner does when told the side changed.
    void Dock()
    {
        RECT rect{};
        ASSERT_TRUE(palette.GetDockRect(&rect));
        SetWindowPos(palette.hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER);
        PumpPendingMessages();
        // Paints at once, since the tests read pixels straight after this.
        RedrawWindow(host.hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    // Presses the grip, moves the cursor to each screen point in turn and
    // releases at the last one.
    void Drag(std::initializer_list<POINT> path)
    {
        // The path must hold at least one point, because the release is sent at its last one. The
        // press is 5 pixels into the start strip, at the top of a vertical palette or the left of
        // a horizontal one.
        RECT client;
        palette.GetClientRect(&client);
        const POINT grip = palette.GetOrientation() ? POINT{client.right / 2, 5} : POINT{5, client.bottom / 2};
        PlaceCursor(palette, grip.x, grip.y);
        SendMouse(palette, WM_LBUTTONDOWN, grip.x, grip.y, MK_LBUTTON);
        for (POINT point : path)
            MoveTo(point);
        POINT last = *(path.end() - 1);
        ScreenToClient(palette.hwnd, &last);
        SendMouse(palette, WM_LBUTTONUP, last.x, last.y);
    }

    void MoveTo(POINT screen)
    {
        // The cursor and the message are given the same point, one in screen and the other in
        // client coordinates, so the palette sees one position whichever it reads.
        SetCursorPos(screen.x, screen.y);
        POINT client = screen;
        ScreenToClient(palette.hwnd, &client);
        SendMouse(palette, WM_MOUSEMOVE, client.x, client.y, MK_LBUTTON);
    }

    // The centre of a side's target on the screen.
    POINT TargetCentre(DockSide side)
    {
        // Starts from the fixed vertical size and not from the palette's present one, so the
        // result does not depend on where it is docked now.
        const SIZE size = DockSizeAt(DockSide::Left, SIZE{62, 420}, side);
        RECT client;
        host.GetClientRect(&client);
        RECT target = DockRectAt(side, client, size);
        host.ClientToScreen(&target);
        return CenterOf(target);
    }

    // The list is not emptied between calls: a test compares it with everything reported since it
    // began.
    std::vector<ControlHost::Notification> Posted()
    {
        PumpPendingMessages();
        return host.notifications;
    }

    BarTheme barTheme;
    ControlHost host{100, 100, 800, 600};
    UIWindowDockToolBar palette{PaletteId};
};

// Each drag starts from the side the previous one ended on, so the grip is used in both
// orientations and the last case returns to Left.
TEST_F(DockPalette, DraggingTheGripDocksToEachSide)
{
    const LPARAM hostSize = MAKELPARAM(800, 600);
    struct Case
    {
        DockSide side;
        RECT rect;
        int orientation;
    } cases[] = {
        {DockSide::Right, {738, 90, 800, 510}, 1},
        {DockSide::Top, {190, 0, 610, 62}, 0},
        {DockSide::Bottom, {190, 538, 610, 600}, 0},
        {DockSide::Left, {0, 90, 62, 510}, 1},
    };
    std::vector<ControlHost::Notification> expected;
    for (const Case& c : cases) {
        Drag({TargetCentre(c.side)});
        // One more notification per drag, with the host's client size in its last field.
        expected.push_back({PaletteId, DockToolBarNotify::SideChanged, hostSize});
        EXPECT_EQ(expected, Posted()) << static_cast<int>(c.side);
        EXPECT_EQ(c.side, palette.GetDockSide());
        EXPECT_EQ(DockSide::None, palette.GetDragSide());
        EXPECT_EQ(nullptr, GetCapture());
        EXPECT_EQ(c.orientation, palette.GetOrientation());
        RECT rect{};
        palette.GetDockRect(&rect);
        EXPECT_EQ(c.rect, rect) << static_cast<int>(c.side);
        // Moves the window to its new side; otherwise the next drag would press at the grip of a
        // palette that is still in its old place and shape.
        Dock();
    }
}

TEST_F(DockPalette, TheDropOutlineFollowsTheCandidateAndLeavesNoTrace)
{
    const RECT hostArea{100, 100, 900, 700};
    // The whole host area is captured so that the last comparison catches a single inverted pixel
    // left behind.
    const std::vector<DWORD> before = ScreenBits(hostArea);

    PlaceCursor(palette, 31, 5);
    SendMouse(palette, WM_LBUTTONDOWN, 31, 5, MK_LBUTTON);
    EXPECT_EQ(palette.hwnd, GetCapture());
    // The candidate starts as the palette's own side, not None, so a release without moving
    // changes nothing.
    EXPECT_EQ(DockSide::Left, palette.GetDragSide());
    // The Top target's outline runs one pixel above and left of it.
    EXPECT_EQ(InvertedHost, DisplayPixel(100 + 189, 100 + 30));

    MoveTo(TargetCentre(DockSide::Top));
    EXPECT_EQ(DockSide::Top, palette.GetDragSide());
    // The drop outline: the target less one pixel at the right and bottom.
    EXPECT_EQ(InvertedHost, DisplayPixel(100 + 190, 100 + 30));
    // The target spans 190 to 610, so the outline's right line is at 609. The next check, at 400,
    // is inside it and shows that only the border is drawn.
    EXPECT_EQ(InvertedHost, DisplayPixel(100 + 609, 100 + 30));
    EXPECT_EQ(HostColor, DisplayPixel(100 + 400, 100 + 30));

    // Back into its own target: no drop outline; released there, nothing changes.
    MoveTo(TargetCentre(DockSide::Left));
    EXPECT_EQ(DockSide::Left, palette.GetDragSide());
    EXPECT_EQ(HostColor, DisplayPixel(100 + 190, 100 + 30));
    MoveTo(TargetCentre(DockSide::Top));
    // The middle of the host is in no target. The candidate falls back to the palette's own side
    // instead of keeping Top.
    MoveTo(POINT{500, 400});
    EXPECT_EQ(DockSide::Left, palette.GetDragSide());
    SendMouse(palette, WM_LBUTTONUP, 400, 300);

    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(DockSide::Left, palette.GetDockSide());
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(before, ScreenBits(hostArea));
}

TEST_F(DockPalette, SideChangesTurnTheSizeAndTheSeparatorImages)
{
    RECT separator{};
    ASSERT_TRUE(palette.GetItemRect(nullptr, 2, ItemLookup::ByIndex, &separator));
    // Docked Left: 29 x 5 cells with the 20 x 2 lines.
    EXPECT_EQ(29, separator.right - separator.left);
    // The 20 x 2 line sits in the middle of a 29 x 5 cell, so 10 across and 2 down falls on it.
    EXPECT_EQ(BarTheme::Separator, ScreenPixel(palette, separator.left + 10, separator.top + 2));

    Drag({TargetCentre(DockSide::Top)});
    Dock();
    RECT rect{};
    palette.GetDockRect(&rect);
    EXPECT_EQ(420, rect.right - rect.left);
    EXPECT_EQ(62, rect.bottom - rect.top);
    ASSERT_TRUE(palette.GetItemRect(nullptr, 2, ItemLookup::ByIndex, &separator));
    EXPECT_EQ(5, separator.right - separator.left);
    // The first separator now shows "sep_v.bmp" (2 x 20), the second "sep_v2.bmp" (2 x 22).
    EXPECT_EQ(BarTheme::Separator, ScreenPixel(palette, separator.left + 1, separator.top + 3));
    // The cell is 22 high and this picture 20, so its top row stays free. The second picture fills
    // the cell to the top, which is how the top pixel tells the two apart.
    EXPECT_NE(BarTheme::Separator, ScreenPixel(palette, separator.left + 1, separator.top));
    RECT second{};
    ASSERT_TRUE(palette.GetItemRect(nullptr, 3, ItemLookup::ByIndex, &second));
    EXPECT_EQ(BarTheme::Separator, ScreenPixel(palette, second.left + 1, second.top));

    // Top to Bottom keeps the orientation: size and images stay.
    Drag({TargetCentre(DockSide::Bottom)});
    Dock();
    palette.GetDockRect(&rect);
    EXPECT_EQ(420, rect.right - rect.left);
    // The rectangle found at Top is used again: it is relative to the palette, and the same
    // orientation gives the same layout.
    EXPECT_EQ(BarTheme::Separator, ScreenPixel(palette, second.left + 1, second.top));
}

TEST_F(DockPalette, ItemsAreClickedOutsideTheGripAndWithAFullScreenGrip)
{
    RECT rotate{};
    ASSERT_TRUE(palette.GetItemRect(nullptr, RotateCommand, ItemLookup::ByCommand, &rotate));
    Click(palette, CenterOf(rotate).x, CenterOf(rotate).y);
    const std::vector<ControlHost::Notification> clicked = {{PaletteId, RotateCommand, 0}};
    EXPECT_EQ(clicked, Posted());

    // Full-screen mode's 3-pixel grip starts no drag.
    palette.gripSize = 3;
    // The point at y = 1 is inside the 3-pixel strip, so it is the grip's thinness that prevents
    // the drag and not a miss.
    SendMouse(palette, WM_LBUTTONDOWN, 31, 1, MK_LBUTTON);
    EXPECT_EQ(DockSide::None, palette.GetDragSide());
    EXPECT_EQ(nullptr, GetCapture());
    SendMouse(palette, WM_LBUTTONUP, 31, 1);
    // Still the one earlier click: the press and release on the thin grip add no notification.
    EXPECT_EQ(clicked, Posted());
}

} // namespace
