/*
 * Tests the rectangle of a combo's drop-down as plain arithmetic, then a live combo on a host
 * window with its face, list and notifications. A click on the face runs the drop-down until
 * something closes it, so the tests post the closing input first and click afterwards. The skin is
 * made of solid colours, which lets single screen pixels tell the state and the piece drawn. The
 * host and the theme serve the whole suite, while the combo belongs to one test; since the
 * open-popup state is global, TearDown checks that it has been given back.
 */
#include "ComboGeometry.h"
#include "ControlHost.h"
#include "FixtureTheme.h"
#include "MessagePump.h"
#include "Popups.h"
#include "ThemeResources.h"
#include "UIComboBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Notification = ControlHost::Notification;

// The list starts one row above the face's bottom edge, at 70 - 1 = 69, so the two overlap. Its
// left edge follows the face, and so does its right edge when the drop width is 0.
TEST(ComboGeometry, TheListDropsBelowTheFaceAsHighAsItsItemsNeed)
{
    using namespace ListBoxFlags;
    const RECT face{100, 50, 250, 70};
    struct Case
    {
        int flags;
        int itemCount;
        int dropWidth;
        RECT expected;
    };
    // Thirty rows would need 30 x 17 + 8 = 518, above the limit of 300, so the bottom is 69 + 300
    // = 369. With whole rows, 300 / 17 rounds down to 17 rows, and 17 x 17 + 2 = 291.
    const Case cases[] = {
        // Three rows of 17 and half a row: 3 x 17 + 8.
        {Strings, 3, 0, {100, 69, 250, 69 + 59}},
        // Thirty rows do not fit: the drop height.
        {Strings, 30, 0, {100, 69, 250, 369}},
        // Sorted, whole rows only: (300 / 17) x 17 + 2.
        {Strings | Sorted, 30, 0, {100, 69, 250, 69 + 291}},
        // Not a string list: the drop height whatever the items.
        {VertScrollBar, 3, 0, {100, 69, 250, 369}},
        {Sorted, 30, 0, {100, 69, 250, 369}},
        // A width of its own.
        {Strings, 3, 551, {100, 69, 651, 69 + 59}},
        // No items: half a row of nothing.
        {Strings, 0, 0, {100, 69, 250, 69 + 8}},
    };
    for (const Case& c : cases) {
        // The request takes the face, the drop height of 300, the drop width, the flags, the row
        // height of 17 and the item count, in that order.
        const RECT drop = ComboDropRect(ComboDropRequest{face, 300, c.dropWidth, c.flags, 17, c.itemCount});
        EXPECT_EQ(c.expected, drop) << "flags " << c.flags << ", " << c.itemCount << " items";
    }
}

constexpr COLORREF HostColour = RGB(0, 0, 255);

// The skin pieces of each face state, one solid colour per piece.
struct StatePieces
{
    COLORREF left;
    COLORREF middle;
    COLORREF right;
};
// The twelve colours across these four looks are all different, so a pixel identifies both the
// state and the piece.
const StatePieces NormalLook{RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};
const StatePieces PressedLook{RGB(200, 200, 0), RGB(0, 200, 200), RGB(200, 0, 200)};
const StatePieces HoverLook{RGB(100, 0, 0), RGB(0, 100, 0), RGB(0, 0, 100)};
const StatePieces DisabledLook{RGB(90, 90, 90), RGB(150, 150, 150), RGB(60, 60, 60)};

// A combo that records what it saw when its drop-down closed.
class ProbeCombo : public UIComboBox
{
public:
    using UIComboBox::UIComboBox;
    // Takes a snapshot at the moment of the call, because the list is hidden only afterwards;
    // looking once the click has returned would be too late.
    void CloseUp() override
    {
        ++closeUps;
        listShownAtClose = GetList()->IsVisible() != 0;
        popupOpenAtClose = popupOpen;
    }
    int closeUps = 0;
    bool listShownAtClose = false;
    // Starts at -1 so that a CloseUp that never ran cannot pass for one that saw no open popup.
    int popupOpenAtClose = -1;
};

// Combos on a host at (40, 40) of the screen; the face lies at (10, 10) of
// the host, 150 x 20, so that it covers (50, 50) to (200, 70) of the screen.
class ComboBoxTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The bitmaps have to be written before Load, and the theme loaded before any window draws
        // with it. TearDownTestSuite goes the other way round, host first.
        fixture = new FixtureTheme;
        const struct
        {
            const char* name;
            StatePieces look;
        } states[] = {{"1", NormalLook}, {"2", PressedLook}, {"3", HoverLook}, {"4", DisabledLook}};
        // The number in the file name selects the state, as in combo_left_2.bmp for pressed. The
        // middle piece is only 4 wide and has to fill the 127 pixels between the left piece and
        // the arrow.
        for (const auto& state : states) {
            const std::string suffix = std::string("_") + state.name + ".bmp";
            fixture->WriteSolidBitmap("combo_left" + suffix, 3, 20, state.look.left);
            fixture->WriteSolidBitmap("combo_mid" + suffix, 4, 20, state.look.middle);
            fixture->WriteSolidBitmap("combo_right" + suffix, 20, 20, state.look.right);
        }
        fixture->Load();
        host = new ControlHost(40, 40, 400, 300);
    }
    static void TearDownTestSuite()
    {
        delete host;
        delete fixture;
    }
    void SetUp() override
    {
        host->notifications.clear();
        // Parks the real cursor away from the combo, since the hover state depends on where it is.
        SetCursorPos(1200, 1000);
    }
    void TearDown() override
    {
        if (combo)
            combo->Destroy();
        combo.reset();
        // Capture and queued messages would carry over into the next test, so they are cleared
        // before the popup state is checked.
        ReleaseCapture();
        PumpPendingMessages();
        EXPECT_FALSE(IsPopupActive());
        EXPECT_EQ(0, popupOpen);
    }

    ProbeCombo& MakeStrings(int flags, std::initializer_list<const char*> texts, UIWnd& parent = *host)
    {
        // 31 is the id that notifications carry, 300 the drop height, and the 0 after it gives the
        // list the face's width.
        combo = std::make_unique<ProbeCombo>(31, ListBoxFlags::Strings | flags, 300, 0, "Arial", 400, -12);
        EXPECT_EQ(1, CreateChild(*combo, parent, RECT{10, 10, 160, 30}));
        for (const char* text : texts)
            combo->GetList()->AddString(text, false);
        return *combo;
    }

    UIWnd& ListClient() { return *combo->GetList()->GetClient(); }
    // The middle of a row in the list's client coordinates, with the list not scrolled: at a row
    // height of 17, row 1 gives 17 + 8 = 25.
    int RowY(int row) { return row * combo->GetList()->GetItemHeight() + combo->GetList()->GetItemHeight() / 2; }
    // Posted rather than sent, so the message waits in the queue until the drop-down is running;
    // sent, it would reach the list while it is still closed.
    void PostToList(UINT message, int x, int y, WPARAM keys = 0)
    {
        PostMessageA(ListClient().hwnd, message, keys, MAKELPARAM(x, y));
    }
    // Clicks the face, with the input that the drop-down will meet already queued.
    void ClickFace()
    {
        RunGuarded([&] { Click(*combo, 50, 10); });
    }
    RECT ListRect()
    {
        RECT rect{};
        combo->GetList()->GetWindowRect(&rect);
        return rect;
    }

    static FixtureTheme* fixture;
    static ControlHost* host;
    std::unique_ptr<ProbeCombo> combo;
};

FixtureTheme* ComboBoxTest::fixture = nullptr;
ControlHost* ComboBoxTest::host = nullptr;

TEST_F(ComboBoxTest, AClickOnAnItemClosesTheListAndNotifiesItsIndexOnce)
{
    ProbeCombo& box = MakeStrings(0, {"Red", "Green", "Blue"});
    PostToList(WM_LBUTTONDOWN, 20, RowY(1), MK_LBUTTON);
    PostToList(WM_LBUTTONUP, 20, RowY(1));
    ClickFace();
    // The choice is posted to the host, so it is counted only after pumping, when a duplicate
    // would show up as well.
    PumpPendingMessages();
    EXPECT_EQ((std::vector<Notification>{{31, 0, 1}}), host->notifications);
    EXPECT_EQ(1, box.closeUps);
    EXPECT_TRUE(box.listShownAtClose);  // hidden after CloseUp
    // CloseUp runs between two steps: the popup state has already ended, but the list is still on
    // the screen.
    EXPECT_EQ(0, box.popupOpenAtClose);
    EXPECT_FALSE(box.GetList()->IsVisible());
    EXPECT_EQ(1, box.GetList()->GetSelection());
    // It dropped below the face, overlapping its last row, as high as its
    // three rows and half a row more.
    const int h = box.GetList()->GetItemHeight();
    EXPECT_EQ((RECT{50, 69, 200, 69 + 3 * h + h / 2}), ListRect());
}

TEST_F(ComboBoxTest, EscAltAQuitAndAClickOutsideCloseTheListWithoutANotification)
{
    ProbeCombo& box = MakeStrings(0, {"Red", "Green", "Blue"});
    // Item 2 is selected beforehand, so that a cancelled drop-down can be seen to leave the
    // selection alone.
    box.SetSelection(2);
    struct Case
    {
        const char* name;
        std::function<void()> queue;
    };
    // The quit comes last because its message stays in the queue, where a later drop-down would
    // meet it. The same combo serves all the cases, so the count of closings keeps rising.
    const Case cases[] = {
        {"Esc", [&] { PostMessageA(ListClient().hwnd, WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"Alt", [&] { PostMessageA(ListClient().hwnd, WM_SYSKEYDOWN, VK_MENU, 0); }},
        // A click on the host, right of the list.
        {"click outside", [&] { PostMessageA(host->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 100)); }},
        {"quit", [&] { PostQuitMessage(5); }},
    };
    int closeUps = 0;
    for (const Case& c : cases) {
        c.queue();
        ClickFace();
        EXPECT_EQ(++closeUps, box.closeUps) << c.name;
        EXPECT_FALSE(box.GetList()->IsVisible()) << c.name;
        EXPECT_EQ(2, box.GetList()->GetSelection()) << c.name;
        EXPECT_TRUE(host->notifications.empty()) << c.name;
    }
    // The quit that ended the drop-down is left for the main loop.
    MSG quit;
    // Removes the quit, so that it does not reach the pumping in TearDown; 5 is the exit code it
    // was posted with.
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(5u, quit.wParam);
}

TEST_F(ComboBoxTest, PressingDraggingOffAndReleasingOutsideDoesNotDrop)
{
    ProbeCombo& box = MakeStrings(0, {"Red"});
    SendMouse(box, WM_LBUTTONDOWN, 50, 10, MK_LBUTTON);
    EXPECT_EQ(ComboFaceState::Pressed, box.GetFaceState());
    // With the button held, the face follows the cursor, normal outside and pressed again inside.
    // Only the place of release decides, so this press never opens the list and CloseUp is not
    // called.
    SendMouse(box, WM_MOUSEMOVE, -30, 40, MK_LBUTTON);
    EXPECT_EQ(ComboFaceState::Normal, box.GetFaceState());
    SendMouse(box, WM_MOUSEMOVE, 40, 5, MK_LBUTTON);
    EXPECT_EQ(ComboFaceState::Pressed, box.GetFaceState());
    SendMouse(box, WM_LBUTTONUP, -30, 40);
    EXPECT_EQ(ComboFaceState::Normal, box.GetFaceState());
    EXPECT_EQ(0, box.closeUps);
    EXPECT_NE(box.hwnd, GetCapture());
}

TEST_F(ComboBoxTest, WhileAnotherPopupRunsThePressDoesNothing)
{
    ProbeCombo& box = MakeStrings(0, {"Red"});
    // Takes the popup state as another popup would, which blocks both the press and the hover.
    // EndPopup has to follow, or the checks in TearDown fail.
    ASSERT_TRUE(TryBeginPopup());
    Click(box, 50, 10);
    SendMouse(box, WM_MOUSEMOVE, 50, 10);
    EXPECT_EQ(ComboFaceState::Normal, box.GetFaceState());
    EndPopup();
    EXPECT_EQ(0, box.closeUps);
}

TEST_F(ComboBoxTest, SetSelectionShowsTheStringWithoutNotifying)
{
    ProbeCombo& box = MakeStrings(0, {"Red", "Green", "Blue"});
    // Stays clear of the left piece and of the arrow, which starts at 130, so the counts concern
    // the text alone.
    const RECT textArea{5, 0, 120, 20};
    EXPECT_EQ(0, CountScreenPixels(box, textArea, theme.comboText));
    EXPECT_EQ(1, box.SetSelection(2));
    EXPECT_GT(CountScreenPixels(box, textArea, theme.comboText), 10);
    box.Disable();
    EXPECT_EQ(0, CountScreenPixels(box, textArea, theme.comboText));
    EXPECT_GT(CountScreenPixels(box, textArea, theme.comboTextDisable), 10);
    PumpPendingMessages();
    EXPECT_TRUE(host->notifications.empty());
}

TEST_F(ComboBoxTest, TheFaceShowsThePiecesOfItsState)
{
    ProbeCombo& box = MakeStrings(0, {});
    // The face is 150 wide: the left piece covers 0 to 2, the arrow 150 - 20 = 130 to 149, and the
    // middle what lies between. Both ends of a piece are probed, so a shift of one pixel is
    // noticed.
    const auto expectLook = [&](const StatePieces& look, const char* name) {
        EXPECT_EQ(look.left, ScreenPixel(box, 0, 10)) << name;
        EXPECT_EQ(look.left, ScreenPixel(box, 2, 10)) << name;
        EXPECT_EQ(look.middle, ScreenPixel(box, 3, 10)) << name;
        EXPECT_EQ(look.middle, ScreenPixel(box, 129, 10)) << name;
        // The arrow piece lies flush with the right edge.
        EXPECT_EQ(look.right, ScreenPixel(box, 130, 10)) << name;
        EXPECT_EQ(look.right, ScreenPixel(box, 149, 10)) << name;
    };
    expectLook(NormalLook, "normal");
    // The real cursor has to be moved as well as the message sent, because the tick judges the
    // hover by the cursor's position.
    PlaceCursor(box, 50, 10);
    SendMouse(box, WM_MOUSEMOVE, 50, 10);
    expectLook(HoverLook, "hover");
    // The hover lasts while the cursor stays; the tick after it left ends it.
    Tick(box, 101);
    expectLook(HoverLook, "hover still");
    PlaceCursor(*host, 300, 200);
    Tick(box, 101);
    expectLook(NormalLook, "hover ended");
    SendMouse(box, WM_LBUTTONDOWN, 50, 10, MK_LBUTTON);
    expectLook(PressedLook, "pressed");
    // At y = 40 the point lies below the face, which is 20 high, though x is still within it.
    SendMouse(box, WM_MOUSEMOVE, 50, 40, MK_LBUTTON);
    expectLook(NormalLook, "pressed, outside");
    SendMouse(box, WM_LBUTTONUP, 50, 40);
    box.Disable();
    expectLook(DisabledLook, "disabled");
    SendMouse(box, WM_MOUSEMOVE, 50, 10);
    expectLook(DisabledLook, "disabled, hovered");
    box.Enable();
    PlaceCursor(*host, 300, 200);
    Tick(box, 101);
    expectLook(NormalLook, "enabled again");
}

TEST_F(ComboBoxTest, AListThatWouldPassTheDesktopsBottomIsMovedUpOverTheFace)
{
    const int screenBottom = GetSystemMetrics(SM_CYSCREEN);
    // The face ends 70 above the bottom of the screen, so a list 300 high placed below it would
    // run 229 past that edge. It is moved up until its bottom meets the screen's, which covers the
    // face.
    ControlHost low(40, screenBottom - 100, 300, 100);
    ProbeCombo& box = MakeStrings(0, {}, low);
    for (int i = 0; i < 40; ++i)
        box.GetList()->AddString("row", false);
    // Esc is already waiting, so the list closes at once; its window keeps its rectangle when
    // hidden and can still be measured.
    PostMessageA(ListClient().hwnd, WM_KEYDOWN, VK_ESCAPE, 0);
    ClickFace();
    EXPECT_EQ((RECT{50, screenBottom - 300, 200, screenBottom}), ListRect());
    // The parent is local to this test while the combo belongs to the fixture, so the combo has to
    // go before low does; TearDown would be too late.
    box.Destroy();
}

} // namespace
