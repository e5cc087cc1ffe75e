/*
 * Opens a palette combo's drop-down for real and checks the notifications, the colour taken, the
 * saved palette id and the painted pixels. The drop-down handles input before the click on the
 * face returns, so a test first posts the clicks or Esc meant for it and then calls ClickFace. The
 * host then holds an opening, a closing and, if a colour was picked, that colour. The saved
 * palette id is shared by all combos, so each test starts by setting it back to 0.
 */
#include "ControlHost.h"
#include "FixtureTheme.h"
#include "MessagePump.h"
#include "PaletteList.h"
#include "PlatformHooks.h"
#include "Popups.h"
#include "ScopedPlatformHooks.h"
#include "UIPaletteComboBox.h"
#include "UIWindowApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Notification = ControlHost::Notification;

// Every combo has this id, so notifications from two combos on the host can't be told apart.
constexpr int ComboId = 61;
constexpr COLORREF HostColour = RGB(0, 0, 255);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF SwatchGrey = RGB(190, 190, 190);

// What the colour chooser was asked, and what it answers.
struct ChooserCall
{
    // The hook receives only the request, so a test and AnswerChooser meet in this global. The
    // test fills in answer, color and dropDown; the other fields are written by the call.
    // dropDownEnabled starts as true, so a chooser that was never called can't pass for one that
    // found the drop-down disabled.
    int calls = 0;
    HWND owner = nullptr;
    COLORREF initial = 0;
    bool dropDownEnabled = true;
    BOOL answer = TRUE;
    COLORREF color = 0;
    HWND dropDown = nullptr;
};
ChooserCall chooser;

BOOL AnswerChooser(CHOOSECOLORA* request)
{
    ++chooser.calls;
    chooser.owner = request->hwndOwner;
    // Has to be read before the answer overwrites the same field below. The colour is written even
    // when the answer is FALSE, so a caller that ignored a cancel would be seen to take it.
    chooser.initial = request->rgbResult;
    chooser.dropDownEnabled = IsWindowEnabled(chooser.dropDown) != 0;
    request->rgbResult = chooser.color;
    return chooser.answer;
}

// Two palettes in the program folder: "Alpha" (RGB: red, green, blue) and
// "Beta" (CMYK: black, grey). The combo's face lies at (10, 10) of the host,
// 150 x 20.
class PaletteComboTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        fixture = new FixtureTheme;
        // Each file holds the colour mode, the name, the number of colours and one colour a line.
        // The files must be there before Load. Alpha gets id 0 and Beta id 1, although Beta is
        // written first.
        fixture->Program().MakeFolder("UI\\Palette");
        fixture->Program().WriteBytes("UI\\Palette\\b.upl", "CMYK\r\nBeta\r\n2\r\n0,0,0\r\n128,128,128\r\n");
        fixture->Program().WriteBytes("UI\\Palette\\a.upl", "RGB\r\nAlpha\r\n3\r\n255,0,0\r\n0,255,0\r\n0,0,255\r\n");
        fixture->Load();
        host = new ControlHost(40, 40, 400, 120);
    }
    static void TearDownTestSuite()
    {
        // The reverse of the order of creation: the host goes while the fixture is still there.
        delete host;
        delete fixture;
    }
    void SetUp() override
    {
        // Away from the drop-downs, whose items would take a hover.
        SetCursorPos(1200, 1000);
        // A new combo takes its palette from this setting, so it starts with Alpha unless the test
        // writes another id. The app member is constructed before SetUp runs, so the settings file
        // already has its name.
        WritePaletteIdSetting(0);
        host->notifications.clear();
        chooser = ChooserCall{};
    }
    void TearDown() override
    {
        for (auto& combo : combos)
            combo->Destroy();
        combos.clear();
        PumpPendingMessages();
        // A drop-down left open would take the input of the next test.
        EXPECT_FALSE(IsPopupActive());
    }

    UIPaletteComboBox& MakeCombo(int y = 10)
    {
        // The vector holds pointers, so a reference returned earlier stays good when a second
        // combo makes it grow.
        combos.push_back(std::make_unique<UIPaletteComboBox>(ComboId));
        EXPECT_EQ(1, CreateChild(*combos.back(), *host, RECT{10, y, 160, y + 20}));
        return *combos.back();
    }
    static UIWnd& Swatches(UIPaletteComboBox& combo) { return *combo.GetPaletteList().GetClient(); }
    static void PostClick(UIWnd& window, int x, int y)
    {
        // Posted, not sent: the messages wait in the queue until the open drop-down fetches them.
        // Sent ones would arrive before it is open.
        PostMessageA(window.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        PostMessageA(window.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    static void PostEsc(UIWnd& window) { PostMessageA(window.hwnd, WM_KEYDOWN, VK_ESCAPE, 0); }
    // Clicks the face, with the input the drop-down will meet already queued.
    static void ClickFace(UIPaletteComboBox& combo)
    {
        RunGuarded([&] { Click(combo, 50, 10); });
        PumpPendingMessages();
    }
    static std::vector<Notification> Opened(std::vector<Notification> after)
    {
        // Code 1 is the opening and code 2 the closing. A picked colour has code 0 and comes after
        // both.
        std::vector<Notification> all{{ComboId, 1, 0}, {ComboId, 2, 0}};
        all.insert(all.end(), after.begin(), after.end());
        return all;
    }

    static FixtureTheme* fixture;
    static ControlHost* host;
    // Names the settings file.
    UIWindowApp app{"PaletteComboTest"};
    std::vector<std::unique_ptr<UIPaletteComboBox>> combos;
    ScopedPlatformHooks hooks;
};

FixtureTheme* PaletteComboTest::fixture = nullptr;
ControlHost* PaletteComboTest::host = nullptr;

TEST_F(PaletteComboTest, PickingASwatchTellsOfTheOpeningTheClosingAndThenTheColour)
{
    UIPaletteComboBox& combo = MakeCombo();
    EXPECT_STREQ("Alpha", combo.GetPaletteList().GetCurrentPalette()->name);
    // Another colour combo chose "Beta" meanwhile: the drop-down shows it.
    WritePaletteIdSetting(1);
    // Blue is in Alpha and not in Beta. The click at x 37 lands 12 pixels into the second swatch,
    // as swatches are 25 apart; in Alpha that would be green, so the grey below proves that the
    // palette was read anew at the opening.
    combo.SetColor(RGB(0, 0, 255));
    // The second swatch of the first row.
    PostClick(Swatches(combo), 37, 12);
    ClickFace(combo);
    const COLORREF grey = RGB(128, 128, 128);
    EXPECT_EQ(Opened({{ComboId, 0, static_cast<LPARAM>(grey)}}), host->notifications);
    EXPECT_EQ(grey, combo.GetColor());
    EXPECT_EQ(1, combo.GetPaletteList().GetSelection());
    EXPECT_STREQ("Beta", combo.GetPaletteList().GetCurrentPalette()->name);
    // The palette shown is saved when the drop-down closes.
    EXPECT_EQ(1, ReadPaletteIdSetting());
    EXPECT_EQ(grey, ScreenPixel(combo, 12, 10));
}

TEST_F(PaletteComboTest, EscTellsOfTheOpeningAndTheClosingButOfNoColour)
{
    UIPaletteComboBox& combo = MakeCombo();
    combo.SetColor(RGB(255, 0, 0));
    PostEsc(Swatches(combo));
    ClickFace(combo);
    EXPECT_EQ(Opened({}), host->notifications);
    EXPECT_EQ(RGB(255, 0, 0), combo.GetColor());
}

TEST_F(PaletteComboTest, APalettePickedOnTheLeftIsTheNextPaletteOfEveryColourCombo)
{
    UIPaletteComboBox& first = MakeCombo();
    UIPaletteComboBox& second = MakeCombo(50);
    first.SetColor(RGB(0, 0, 255));
    UIWindowListBox& names = first.GetPaletteList().GetChooser();
    ASSERT_EQ(2, names.GetItemCount());
    EXPECT_STREQ("Beta", names.GetString(1));
    const int row = names.GetItemHeight();
    // The middle of row 1, which is Beta. Picking a palette doesn't close the drop-down, so an Esc
    // has to follow, and the host is told of no colour.
    PostClick(*names.GetClient(), 20, row + row / 2);
    PostEsc(Swatches(first));
    ClickFace(first);
    EXPECT_EQ(Opened({}), host->notifications);
    EXPECT_EQ(1, currentPaletteId);
    EXPECT_EQ(1, ReadPaletteIdSetting());
    EXPECT_STREQ("Beta", first.GetPaletteList().GetCurrentPalette()->name);
    EXPECT_EQ(2, first.GetPaletteList().GetItemCount());
    // Blue isn't among Beta's two colours, so changing the palette leaves no swatch selected.
    EXPECT_EQ(-1, first.GetPaletteList().GetSelection());
    EXPECT_EQ(1, first.GetPaletteList().IsCmyk());

    // The other combo still shows the palette it was made with until it drops.
    EXPECT_STREQ("Alpha", second.GetPaletteList().GetCurrentPalette()->name);
    // The variable in memory is put back to 0 while the saved setting stays 1. The second combo
    // still turns to Beta, so the opening reads the setting.
    currentPaletteId = 0;
    second.SetColor(RGB(128, 128, 128));
    PostEsc(Swatches(second));
    ClickFace(second);
    EXPECT_STREQ("Beta", second.GetPaletteList().GetCurrentPalette()->name);
    EXPECT_EQ(1, second.GetPaletteList().GetSelection());
    EXPECT_EQ(1, second.GetPaletteList().GetChooser().GetSelection());
}

TEST_F(PaletteComboTest, ACustomColourComesFromAChooserInFrontOfTheDropDown)
{
    PlatformHooks::chooseColor = AnswerChooser;
    UIPaletteComboBox& combo = MakeCombo();
    combo.SetColor(RGB(255, 0, 0));
    // The drop-down's window exists before it is first opened, so its handle can be given to the
    // chooser here.
    chooser.dropDown = combo.GetPaletteList().hwnd;
    CommandButton& custom = combo.GetPaletteList().GetCustomButton();

    // Cancelled: the drop-down stays until Esc.
    chooser.answer = FALSE;
    PostClick(custom, 20, 10);
    PostEsc(Swatches(combo));
    ClickFace(combo);
    EXPECT_EQ(1, chooser.calls);
    EXPECT_EQ(Opened({}), host->notifications);

    chooser.answer = TRUE;
    chooser.color = RGB(1, 2, 3);
    host->notifications.clear();
    // No Esc is queued this time: an accepted colour has to close the drop-down by itself.
    PostClick(custom, 20, 10);
    ClickFace(combo);
    EXPECT_EQ(2, chooser.calls);
    // Owned by the topmost drop-down, the chooser is not hidden behind it.
    EXPECT_EQ(combo.GetPaletteList().hwnd, chooser.owner);
    // This is from the second call. The first one was cancelled with black in the request, so red
    // here shows that the combo kept its own colour.
    EXPECT_EQ(RGB(255, 0, 0), chooser.initial);
    EXPECT_FALSE(chooser.dropDownEnabled);
    EXPECT_TRUE(combo.GetPaletteList().IsEnabled());
    EXPECT_EQ(Opened({{ComboId, 0, static_cast<LPARAM>(RGB(1, 2, 3))}}), host->notifications);
    EXPECT_EQ(RGB(1, 2, 3), combo.GetColor());
    // Not in the palette: no swatch is selected.
    EXPECT_EQ(-1, combo.GetPaletteList().GetSelection());
}

TEST_F(PaletteComboTest, SwatchesAndTheFaceShowTheColours)
{
    UIPaletteComboBox& combo = MakeCombo();
    combo.SetColor(RGB(0, 0, 255));
    UIWnd& swatches = Swatches(combo);
    std::vector<COLORREF> seen;
    CheckPoint point;
    // Posted ahead of the Esc, so the pixels are read while the drop-down is open. The samples run
    // down each swatch's diagonal and so cross its left and top frame together: 50 to 52 are the
    // black frame of the third swatch, 53 its blue.
    point.PostCheck([&] {
        // The first swatch as it is: grey ring, black frame, colour; the
        // third, selected, framed three pixels black.
        for (int x : {0, 1, 2, 12, 50, 51, 52, 53})
            seen.push_back(ScreenPixel(swatches, x, x < 50 ? x : x - 50));
    });
    PostEsc(swatches);
    ClickFace(combo);
    const std::vector<COLORREF> expected{SwatchGrey, Black, RGB(255, 0, 0), RGB(255, 0, 0),
                                         Black,      Black, Black,          RGB(0, 0, 255)};
    EXPECT_EQ(expected, seen);

    // The face: a black-framed swatch of the colour, left blank when disabled.
    EXPECT_EQ(Black, ScreenPixel(combo, 6, 4));
    EXPECT_EQ(RGB(0, 0, 255), ScreenPixel(combo, 12, 10));
    // Green first, because the host's background is the same blue as the colour before; only then
    // does blue at this point mean a blank face. The last check also shows that SetColor tells the
    // host nothing.
    combo.SetColor(RGB(0, 255, 0));
    EXPECT_EQ(RGB(0, 255, 0), ScreenPixel(combo, 12, 10));
    combo.Disable();
    EXPECT_EQ(HostColour, ScreenPixel(combo, 12, 10));
    EXPECT_EQ(Black, ScreenPixel(combo, 6, 4));
    EXPECT_EQ(Opened({}), host->notifications);
}

TEST_F(PaletteComboTest, APaletteIdOutsideTheListShowsNoPalette)
{
    // With two palettes the ids are 0 and 1, so 2 is the first one past the end.
    for (int id : {2, 40, -1}) {
        WritePaletteIdSetting(id);
        UIPaletteComboBox& combo = MakeCombo();
        EXPECT_EQ(nullptr, combo.GetPaletteList().GetCurrentPalette()) << id;
        EXPECT_EQ(0, combo.GetPaletteList().GetItemCount()) << id;
        EXPECT_EQ(0, combo.GetPaletteList().IsCmyk()) << id;
        EXPECT_EQ(0u, combo.GetPaletteList().GetColor(0)) << id;
        combo.SetColor(RGB(9, 9, 9));
        PostEsc(Swatches(combo));
        ClickFace(combo);
        EXPECT_EQ(nullptr, combo.GetPaletteList().GetCurrentPalette()) << id;
        EXPECT_EQ(-1, combo.GetPaletteList().GetChooser().GetSelection()) << id;
        EXPECT_EQ(RGB(9, 9, 9), ScreenPixel(combo, 12, 10)) << id;
        // The id is read when a combo is made, so the next id needs a new one.
        combos.back()->Destroy();
        combos.clear();
        PumpPendingMessages();
    }
}

} // namespace
