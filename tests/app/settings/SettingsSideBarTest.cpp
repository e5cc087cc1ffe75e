/*
 * Checks what the settings pages share: the bar that holds them, the path of canvas announcements
 * to the pages, the path of property changes back to the canvas, and the common buttons. Changes
 * start in the global selectionProperties, go out through PropertyChange and are read back from
 * the canvas's log, its objects and its undo stack. One test puts a bar of logging pages in place
 * of the suite's own to see the order of refreshes. Tests that alter shared state such as
 * settingsBar or fullScreenActive put it back before they end.
 */
#include "SettingsPageSuite.h"

#include <string>
#include <vector>

#include "ChoicePopup.h"
#include "CommandButton.h"
#include "DrawContext.h"
#include "FixtureTheme.h"
#include "FullScreenMode.h"
#include "MessagePump.h"
#include "PageControls.h"
#include "PixelCanvas.h"
#include "PlatformHooks.h"
#include "PropertyChange.h"
#include "StringIds.h"
#include "ThemeResources.h"
#include "UIPaletteComboBox.h"
#include "UIWindowComboButton.h"
#include "UIWindowScaleBar.h"

namespace {

// One refresh as a page saw it: its id, the kind kept then and the page in
// front of the bar.
struct PageRefresh
{
    int page;
    SelectionKind kind;
    int frontIndex;
};

// A page that only logs its refreshes.
class ProbePage : public UIWindowSideBarClient
{
public:
    // The page keeps references to the log and the bar, so both must outlive it.
    ProbePage(UIWindowSideBar& bar, int pageId, std::vector<PageRefresh>& pageLog)
        : UIWindowSideBarClient(&bar), id(pageId), log(pageLog), owningBar(bar)
    {
    }
    // Reads the global kind and the front page at the moment of the call. The log therefore shows
    // whether they were already up to date when the page was told, which a check afterwards could
    // not.
    void RefreshPage() override { log.push_back(PageRefresh{id, selectionKind, owningBar.GetSelectedIndex()}); }

private:
    int id;
    std::vector<PageRefresh>& log;
    UIWindowSideBar& owningBar;
};

// In the order of the bar's pages, so a position here is also a page index: Effects is index 2.
constexpr int PageIds[] = {SettingsPageId::Object, SettingsPageId::Color, SettingsPageId::Effects,
                           SettingsPageId::Plugins, SettingsPageId::Layers};

// Keeps only the page ids, so the order of the refreshes can be compared in one go.
std::vector<int> RefreshedPages(const std::vector<PageRefresh>& log)
{
    std::vector<int> pages;
    for (const PageRefresh& refresh : log)
        pages.push_back(refresh.page);
    return pages;
}

std::string ClassNameOf(HWND window)
{
    // GetClassNameA cuts a longer name to 63 characters and its terminator.
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

} // namespace

using SettingsSideBarTest = SettingsPageSuite;

TEST_F(SettingsSideBarTest, TheBarIsAWPSettingsWindowHoldingTheFivePagesInOrder)
{
    EXPECT_EQ(ClassNameOf(settings->hwnd), "WPSettings");
    EXPECT_EQ(settingsBar, settings);
    const UIWindowSideBar& bar = settings->SideBar();
    ASSERT_EQ(bar.GetPageCount(), 5);
    // The null entry leaves the first page's title unchecked. FindPage looks pages up by id alone,
    // so it is the titles that pin the order.
    const char* const titles[] = {nullptr, "Color", "Effects", "Plug-ins", "Layers"};
    for (int index = 0; index < 5; ++index) {
        EXPECT_NE(bar.FindPage(PageIds[index]), nullptr) << PageIds[index];
        if (titles[index]) {
            EXPECT_STREQ(bar.GetPageTitle(index), titles[index]);
        }
    }
    RECT barRect{};
    GetWindowRect(bar.hwnd, &barRect);
    EXPECT_EQ(barRect.right - barRect.left, SideBarHost::Width) << "the accordion fills the side bar";
    EXPECT_EQ(barRect.bottom - barRect.top, SideBarHost::Height);
}

// Each case starts with page 1002 in front and kind Shape kept.
TEST_F(SettingsSideBarTest, AnnouncementsKeepTheKindAndRefreshThePagesInOrder)
{
    struct Case
    {
        CanvasCommand code;
        int value;
        // How many times all five pages are refreshed, in the order of PageIds; 0 means the
        // announcement is dropped.
        int refreshRounds;
        SelectionKind kind;
        int frontIndex;
        const char* what;
    };
    // The kind is taken over only from the two selection codes and only from 0 to 9. So 3 becomes
    // CircularText, 10 and -1 leave Shape in place, and the 4 sent with OpenDocument is not read
    // as a kind.
    const Case cases[] = {
        {CanvasCommand::SelectionChanged, 3, 1, SelectionKind::CircularText, 2, "a selection refreshes once in place"},
        {CanvasCommand::ObjectInserted, 0, 2, SelectionKind::Image, 0,
         "an insertion refreshes twice and brings the Object page forward"},
        {CanvasCommand::SelectionChanged, 10, 0, SelectionKind::Shape, 2, "a kind past 9 is ignored"},
        {CanvasCommand::SelectionChanged, -1, 0, SelectionKind::Shape, 2, "and one below 0"},
        {CanvasCommand::OpenDocument, 4, 1, SelectionKind::Shape, 2, "another code only refreshes"},
    };
    // Declared before the bar, so it is destroyed after the pages that write to it.
    std::vector<PageRefresh> log;
    WPSettings bar;
    // The probes take the pages' places before Create, so the bar makes its windows from them.
    for (int id : PageIds)
        bar.SideBar().SetPageWindow(id, std::make_unique<ProbePage>(bar.SideBar(), id, log));
    ASSERT_TRUE(bar.Create(host, nullptr, -1));
    bar.Move(0, 0, SideBarHost::Width, SideBarHost::Height, 1);
    // Announcements go to the bar this global points to, so it must name the local one during the
    // cases.
    settingsBar = &bar;
    for (const Case& c : cases) {
        // Brings each case to the same start. The log is cleared after this, so a refresh caused
        // by selecting the page is not counted.
        bar.SideBar().SelectPage(SettingsPageId::Effects, true);
        selectionKind = SelectionKind::Shape;
        log.clear();
        NotifySettingsBar(c.code, c.value);
        std::vector<int> expected;
        // An insertion expects ten entries, the five ids twice over; an ignored kind expects an
        // empty log.
        for (int round = 0; round < c.refreshRounds; ++round)
            expected.insert(expected.end(), std::begin(PageIds), std::end(PageIds));
        EXPECT_EQ(RefreshedPages(log), expected) << c.what;
        for (const PageRefresh& refresh : log)
            EXPECT_EQ(refresh.kind, c.kind) << c.what << ": the kind is kept before any page reads it";
        EXPECT_EQ(selectionKind, c.kind) << c.what;
        EXPECT_EQ(bar.SideBar().GetSelectedIndex(), c.frontIndex) << c.what;
    }
    // The last case leaves the front page alone, so the Effects page must still be the one on
    // view.
    EXPECT_TRUE(IsWindowVisible(bar.SideBar().FindPage(SettingsPageId::Effects)->hwnd));
    // The global is turned back to the suite's bar before the local one is destroyed, so it does
    // not point at a dead object.
    settingsBar = settings;
    bar.Destroy();
}

TEST_F(SettingsSideBarTest, ADiscreteChangeSendsTheSnapshotThenTheValue)
{
    SwatchObject* swatch = AddSwatch(100, 100, true);
    Announce();
    view->sends.clear();
    const int stepsBefore = view->undo.GetCount();
    // The new value is stored first; the request carries only the property code, and the canvas
    // takes the value from here.
    selectionProperties.flipHorizontal = 1;
    PropertyChange::SendDiscrete(PropertyCode::FlipHorizontal);
    // The request with flag 1 lets the canvas record the state before the change, and the one with
    // flag 0 applies it. Two requests thus make one undo step.
    const std::vector<ChannelSend> expected{PropertyRequest(PropertyCode::FlipHorizontal, 1),
                                            PropertyRequest(PropertyCode::FlipHorizontal, 0)};
    EXPECT_EQ(view->sends, expected);
    // The flag is global, so it has to be back at 0 or later changes would be taken for snapshots.
    EXPECT_EQ(snapshotOnly, 0);
    EXPECT_EQ(view->undo.GetCount(), stepsBefore + 1);
    EXPECT_EQ(swatch->Record().flipHorizontal, 1);
}

TEST_F(SettingsSideBarTest, AScaleBarDragIsOneUndoStepThatUndoesByteForByte)
{
    AddText(TextKind::Simple, true);
    Announce();
    view->sends.clear();
    const std::vector<uint8_t> before = DocumentBytes();
    const int stepsBefore = view->undo.GetCount();
    // The bar notifies its old value with TrackBegin, then each new one.
    const std::pair<int, int> drag[] = {
        {ScaleBarNotify::TrackBegin, 255}, {ScaleBarNotify::ValueChanged, 200}, {ScaleBarNotify::ValueChanged, 90}};
    // TrackBegin leads to the only snapshot request; each ValueChanged sends just the value.
    // However many values a drag passes through, here 200 and 90, it stays one step.
    for (const auto& [notification, value] : drag)
        PropertyChange::SendScaleBar(notification, value, selectionProperties.opacity, PropertyCode::Opacity);
    const std::vector<ChannelSend> expected{PropertyRequest(PropertyCode::Opacity, 1),
                                            PropertyRequest(PropertyCode::Opacity, 0),
                                            PropertyRequest(PropertyCode::Opacity, 0)};
    EXPECT_EQ(view->sends, expected);
    EXPECT_EQ(selectionProperties.opacity, 90);
    // Opacity is kept in the top byte of the colour, above the three colour channels.
    EXPECT_EQ(view->objects.GetAt(0)->Record().modulateColor >> 24, 90u);
    EXPECT_EQ(view->undo.GetCount(), stepsBefore + 1);
    ASSERT_EQ(view->ExecuteCommand(CommandId::Undo), 1);
    // One undo goes back past both values, to the bytes from before the drag and not to opacity
    // 200.
    EXPECT_EQ(DocumentBytes(), before);
}

TEST_F(SettingsSideBarTest, AResetButtonIsEnabledWhileItsResetCanApply)
{
    const std::unique_ptr<CommandButton> button = PageControls::MakeResetButton(1907);
    CommandButton& reset = *button;
    ASSERT_TRUE(reset.Create(settings, nullptr, WS_CHILD | WS_VISIBLE));
    // The button does not follow the selection by itself; its state is worked out anew at each of
    // these calls.
    PropertyChange::UpdateResetButton(reset, PropertyCode::ResetObject);
    EXPECT_FALSE(reset.IsEnabled()) << "nothing selected";
    AddSwatch(100, 100, true);
    Announce();
    PropertyChange::UpdateResetButton(reset, PropertyCode::ResetObject);
    EXPECT_FALSE(reset.IsEnabled()) << "an object as it was made";
    // Opacity 120 is a change from the 255 the object was made with, so there is something to
    // reset.
    selectionProperties.opacity = 120;
    PropertyChange::SendDiscrete(PropertyCode::Opacity);
    PropertyChange::UpdateResetButton(reset, PropertyCode::ResetObject);
    EXPECT_TRUE(reset.IsEnabled()) << "a changed object";
    const int steps = view->undo.GetCount();
    // The reset is an undoable change too, so it adds exactly one step.
    PropertyChange::Reset(PropertyCode::ResetObject);
    EXPECT_EQ(view->undo.GetCount(), steps + 1);
    EXPECT_EQ(view->objects.GetAt(0)->Record().modulateColor >> 24, 255u);
    PropertyChange::UpdateResetButton(reset, PropertyCode::ResetObject);
    EXPECT_FALSE(reset.IsEnabled()) << "reset again";
    // The window is destroyed while the button object still exists; the unique_ptr frees the
    // object afterwards.
    reset.Destroy();
}

TEST_F(SettingsSideBarTest, InFullScreenAColourDropDownDisablesTheSideBarAndTheCanvasWhileOpen)
{
    UIWindowSideBarClient& page = PageOf<UIWindowSideBarClient>(SettingsPageId::Color);
    const int keptFullScreen = fullScreenActive;
    COLORREF chosen = 0;
    // Full screen comes first, so the second round also shows that nothing stays disabled from it.
    for (const int fullScreen : {1, 0}) {
        fullScreenActive = fullScreen;
        // Set in each round, so the 0 expected after the opening notification is a real change.
        page.SetFullRepaint(1);
        // Opening and closing give false because no colour has been chosen yet. Only ColorChosen
        // below gives true and fills in the colour.
        EXPECT_FALSE(PropertyChange::OnPaletteComboNotify(page, PaletteComboNotify::DropDownOpening, 0, &chosen));
        EXPECT_EQ(page.IsFullRepaint(), 0);
        // In full screen both windows must be disabled while the list is open; in a window both
        // stay enabled. The closing notification has to enable them again in either case.
        EXPECT_EQ(!settings->IsEnabled(), fullScreen == 1);
        EXPECT_EQ(!view->IsEnabled(), fullScreen == 1);
        EXPECT_FALSE(PropertyChange::OnPaletteComboNotify(page, PaletteComboNotify::DropDownClosed, 0, &chosen));
        EXPECT_TRUE(settings->IsEnabled());
        EXPECT_TRUE(view->IsEnabled());
    }
    fullScreenActive = keptFullScreen;
    EXPECT_TRUE(PropertyChange::OnPaletteComboNotify(page, PaletteComboNotify::ColorChosen, RGB(1, 2, 3), &chosen));
    EXPECT_EQ(chosen, RGB(1, 2, 3));
    EXPECT_TRUE(view->sends.empty()) << "the page sends the chosen colour itself";
}

namespace {

// A copy of what the menu held and how it was shown, taken during the call, so the checks do not
// need the menu to exist afterwards.
struct TrackedMenu
{
    std::vector<std::string> texts;
    std::vector<bool> checked;
    std::vector<UINT> ids;
    UINT flags = 0;
    POINT at{};
    HWND owner = nullptr;
};
// Global because the hook is a plain function and has no other way to hand its record to the test.
TrackedMenu tracked;

// Stands in for the system call that shows a popup menu. It records the menu and returns at once,
// so the test does not wait in a menu loop for a user.
BOOL RecordMenu(HMENU menu, UINT flags, int x, int y, HWND owner)
{
    // Starts from an empty record, so items of an earlier menu cannot mix in.
    tracked = TrackedMenu{};
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        tracked.texts.push_back(text);
        // GetMenuState gives a set of flags, of which only the check mark matters here.
        tracked.checked.push_back((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0);
        tracked.ids.push_back(GetMenuItemID(menu, i));
    }
    tracked.flags = flags;
    tracked.at = POINT{x, y};
    tracked.owner = owner;
    return TRUE;
}

} // namespace

TEST_F(SettingsSideBarTest, AChoiceButtonDropsItsChoicesFromItsBottomLeftWithTheCurrentOneChecked)
{
    PlatformHooks::trackPopupMenu = RecordMenu;
    UIWindowSideBarClient& page = PageOf<UIWindowSideBarClient>(SettingsPageId::Object);
    const std::unique_ptr<UIWindowComboButton> button = PageControls::MakeChoiceButton(1890, IDS_SIDE_BOTH);
    ASSERT_TRUE(button->Create(&page, nullptr, WS_CHILD | WS_VISIBLE));
    button->Move(56, 40, 100, 20, 1);
    const ButtonChoice sides[] = {{1891, IDS_SIDE_TOP}, {1892, IDS_SIDE_BOTTOM}, {1893, IDS_SIDE_BOTH}};
    // 1892 is the current choice, so the second of the three items should carry the check mark.
    // The caption the button was made with, "Top and Bottom", plays no part in that.
    ASSERT_TRUE(ShowChoicePopup(page, *button, sides, 3, 1892));
    EXPECT_EQ(tracked.texts, (std::vector<std::string>{"Top", "Bottom", "Top and Bottom"}));
    EXPECT_EQ(tracked.checked, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(tracked.ids, (std::vector<UINT>{1891, 1892, 1893}));
    RECT place{};
    button->GetWindowRect(&place);
    // Both sides are in screen coordinates: the window's rectangle, and the point at which a popup
    // menu is tracked.
    EXPECT_EQ(tracked.at.x, place.left);
    EXPECT_EQ(tracked.at.y, place.bottom);
    EXPECT_EQ(tracked.flags, static_cast<UINT>(TPM_RIGHTBUTTON));
    EXPECT_EQ(tracked.owner, page.hwnd);
    button->Destroy();
}

TEST(UIWindowComboButton, EachStatePaintsItsSkinPiecesAndADisabledCaptionIsGrey)
{
    struct Look
    {
        ButtonState state;
        const char* suffix;
        COLORREF left, middle, right;
    };
    // Each piece in each state has a colour of its own, so a single pixel tells which bitmap was
    // drawn there.
    const Look looks[] = {
        {ButtonState::Normal, "1", RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)},
        {ButtonState::Pressed, "2", RGB(200, 200, 0), RGB(0, 200, 200), RGB(200, 0, 200)},
        {ButtonState::Hover, "3", RGB(100, 0, 0), RGB(0, 100, 0), RGB(0, 0, 100)},
        {ButtonState::Disabled, "4", RGB(90, 90, 90), RGB(150, 150, 150), RGB(60, 60, 60)},
    };
    FixtureTheme fixture;
    ASSERT_TRUE(fixture.IsReady());
    for (const Look& look : looks) {
        const std::string suffix = std::string("_") + look.suffix + ".bmp";
        ASSERT_TRUE(fixture.WriteSolidBitmap("combo_left" + suffix, 3, 20, look.left));
        ASSERT_TRUE(fixture.WriteSolidBitmap("combo_mid" + suffix, 4, 20, look.middle));
        ASSERT_TRUE(fixture.WriteSolidBitmap("combo_button_right" + suffix, 20, 20, look.right));
        // The combo box's own arrow piece is not the button's.
        ASSERT_TRUE(fixture.WriteSolidBitmap("combo_right" + suffix, 20, 20, RGB(255, 255, 0)));
    }
    // Loaded only after all sixteen bitmaps are written, so the theme finds each of them.
    fixture.Load();
    // A row of wide letters gives the caption plenty of pixels to count.
    UIWindowComboButton button(1864, "WWWWWWWW", nullptr, "Arial", -16, 700);
    // The left piece is 3 wide and the right one 20, so on a face of 150 the middle is stretched
    // over x 3 to 129 and the arrow starts at 130.
    const RECT face{0, 0, 150, 20};
    const RECT textArea{5, 0, 130, 20};
    for (const Look& look : looks) {
        // The blue background matches none of the skin colours, so a spot left unpainted fails the
        // checks below.
        PixelCanvas canvas(150, 20, RGB(0, 0, 255));
        DrawContext context(canvas.Get());
        button.DrawButton(&context, face, "ignored", look.state);
        EXPECT_EQ(canvas.At(0, 10), look.left) << look.suffix;
        EXPECT_EQ(canvas.At(2, 2), look.left) << look.suffix;
        // The middle is read at y 1, not 10, where the caption's letters could cover the skin.
        EXPECT_EQ(canvas.At(4, 1), look.middle) << look.suffix;
        EXPECT_EQ(canvas.At(129, 1), look.middle) << look.suffix;
        EXPECT_EQ(canvas.At(130, 10), look.right) << look.suffix << ": the arrow lies flush right";
        EXPECT_EQ(canvas.At(149, 10), look.right) << look.suffix;
        int captionPixels = 0;
        int otherCaptionPixels = 0;
        const bool disabled = look.state == ButtonState::Disabled;
        for (int y = textArea.top; y < textArea.bottom; ++y)
            for (int x = textArea.left; x < textArea.right; ++x) {
                const COLORREF pixel = canvas.At(x, y);
                // Only exact matches count: pixels blended at the edges of letters equal neither
                // text colour. A comparison adds 1 or 0.
                captionPixels += pixel == (disabled ? theme.comboTextDisable : theme.comboText);
                otherCaptionPixels += pixel == (disabled ? theme.comboText : theme.comboTextDisable);
            }
        // More than 20 pixels show that a caption was really drawn, and a count of 0 for the other
        // colour shows that the state chose the right one.
        EXPECT_GT(captionPixels, 20) << look.suffix;
        EXPECT_EQ(otherCaptionPixels, 0) << look.suffix;
    }
}
