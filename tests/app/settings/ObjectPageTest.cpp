#include "SettingsPageSuite.h"

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "FontChooser.h"
#include "GdiUtilities.h"
#include "ObjectPage.h"
#include "ObjectPageRules.h"
#include "Popups.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "UIEdit.h"
#include "UIFontWindow.h"
#include "UIWindowButton.h"
#include "UIWindowScaleBar.h"
#include "UIWindowScaleBarPlus.h"

namespace {

// Runs a step inside the font chooser's loop: posted before the chooser
// opens, its message is dispatched once the chooser is shown. A step that
// finds no chooser closes whatever popup runs, so that a fault fails the
// test instead of hanging it.
class ChooserStep : public UIWnd
{
public:
    LRESULT WindowProc(WindowMessage* msg) override
    {
        if (msg->message != WM_APP)
            return UIWnd::WindowProc(msg);
        auto* chooser = dynamic_cast<UIFontWindow*>(UIWnd::FromHandle(FindWindowA("UIFontWindow", nullptr)));
        ran = chooser != nullptr;
        if (chooser)
            step(*chooser);
        leftOpen = IsPopupActive();
        if (leftOpen)
            ClosePopupWindow();
        return 0;
    }

    std::function<void(UIFontWindow&)> step;
    bool ran = false;
    bool leftOpen = false;
};

bool chooserStuck = false;

void CALLBACK EndStuckChooser(HWND, UINT, UINT_PTR, DWORD)
{
    chooserStuck = true;
    ClosePopupWindow();
}

std::wstring CanvasText(const TextObject& text)
{
    return text.GetTextRecord().text;
}

} // namespace

class ObjectPageTest : public SettingsPageSuite
{
protected:
    static ObjectPage& Page() { return PageOf<ObjectPage>(SettingsPageId::Object); }
    static UIWnd& Control(int id)
    {
        UIWnd* control = Page().FindControl(id);
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }
    static bool Shown(int id) { return IsWindowVisible(Control(id).hwnd) != 0; }
    static bool Enabled(int id) { return IsWindowEnabled(Control(id).hwnd) != 0; }
    static UIEdit& TextEdit() { return static_cast<UIEdit&>(Control(ObjectPage::TextEditId)); }
    static std::string Title() { return settings->SideBar().GetPageTitle(0); }

    // Presses the font button with the step queued for the chooser; a
    // chooser still open after three seconds is closed.
    static void PressFontButton(ChooserStep& step)
    {
        chooserStuck = false;
        step.ran = false;
        step.PostMsg(WM_APP, 0, 0);
        const UINT_PTR guard = SetTimer(nullptr, 0, 3000, EndStuckChooser);
        Notify(Page(), ObjectPage::FontButtonId, 0, 0);
        KillTimer(nullptr, guard);
        EXPECT_TRUE(step.ran);
        EXPECT_FALSE(step.leftOpen);
        EXPECT_FALSE(chooserStuck);
    }
};

TEST(ObjectPageRules, EachKindShowsItsRowsTitleAndResetButton)
{
    struct Case
    {
        SelectionKind kind;
        bool text, circular, concave, wave;
        int resetIndex;
        bool resetApplies;
        int titleId;
    };
    using K = SelectionKind;
    const Case cases[] = {
        {K::Image, false, false, false, false, 0, true, IDS_KIND_IMAGE},
        {K::SimpleText, true, false, false, false, 1, true, IDS_KIND_SIMPLE_TEXT},
        {K::ProjectiveText, true, false, false, false, 1, true, IDS_KIND_PROJECTIVE_TEXT},
        {K::CircularText, true, true, false, false, 2, true, IDS_KIND_CIRCULAR_TEXT},
        {K::ConcaveText, true, false, true, false, 3, true, IDS_KIND_CONCAVE_TEXT},
        {K::WaveText, true, false, false, true, 4, true, IDS_KIND_WAVE_TEXT},
        {K::Shape, false, false, false, false, 0, true, IDS_KIND_SHAPE},
        {K::Group, false, false, false, false, 0, false, IDS_KIND_GROUP},
        {K::Canvas, false, false, false, false, 0, false, IDS_KIND_CANVAS},
        {K::MultiSelection, false, false, false, false, 0, false, IDS_KIND_MULTI_SELECTION},
    };
    for (const Case& c : cases) {
        const int kind = static_cast<int>(c.kind);
        EXPECT_TRUE(AreRowsShown(ObjectRows::Common, c.kind)) << kind;
        EXPECT_EQ(AreRowsShown(ObjectRows::Text, c.kind), c.text) << kind;
        EXPECT_EQ(AreRowsShown(ObjectRows::Circular, c.kind), c.circular) << kind;
        EXPECT_EQ(AreRowsShown(ObjectRows::Concave, c.kind), c.concave) << kind;
        EXPECT_EQ(AreRowsShown(ObjectRows::Wave, c.kind), c.wave) << kind;
        EXPECT_EQ(ResetIndexFor(c.kind), c.resetIndex) << kind;
        EXPECT_EQ(IsResetApplicable(c.kind), c.resetApplies) << kind;
        EXPECT_EQ(KindTitleId(c.kind), c.titleId) << kind;
    }
}

TEST(ObjectPageRules, ASideValueShowsItsChoiceAndAnyOtherShowsBoth)
{
    const struct
    {
        int side;
        int commandId;
    } cases[] = {{1, 1891}, {2, 1892}, {0, 1893}, {3, 1893}, {-1, 1893}};
    for (const auto& c : cases)
        EXPECT_EQ(SideChoiceFor(c.side).commandId, c.commandId) << c.side;
    EXPECT_EQ(SideChoiceOfCommand(1892)->side, 2);
    EXPECT_EQ(SideChoiceOfCommand(1866), nullptr);
}

// Nothing is selected: the canvas has nothing to reset, whatever the kind.
TEST_F(ObjectPageTest, EveryKindShowsAndEnablesItsRowsUnderItsTitle)
{
    const char* const titles[] = {"Image",        "Simple Text", "Projective Text", "Circular Text", "Concave Text",
                                  "Wave Text",    "Shape",       "Group",           "Canvas",        "Multi selection"};
    for (int kind = 0; kind <= 9; ++kind) {
        selectionKind = static_cast<SelectionKind>(kind);
        Page().RefreshPage();
        EXPECT_EQ(Title(), titles[kind]);
        const bool text = kind >= 1 && kind <= 5;
        const bool enabled = selectionKind != SelectionKind::Canvas;
        for (int id : {1853, 1857, 1852, 1856, 1859, 1860, 1861}) {
            EXPECT_TRUE(Shown(id)) << kind << ": " << id;
            EXPECT_EQ(Enabled(id), enabled) << kind << ": " << id;
        }
        for (int id : {1862, 1864, 1865, 1866, 1869, 1870, 1871})
            EXPECT_EQ(Shown(id), text) << kind << ": " << id;
        EXPECT_EQ(Shown(1875), kind == 3) << kind;
        EXPECT_EQ(Shown(1876), kind == 4) << kind;
        EXPECT_EQ(Shown(ObjectPage::SideButtonId), kind == 4) << kind;
        for (int id : {1882, 1883, 1884, 1885})
            EXPECT_EQ(Shown(id), kind == 5) << kind << ": " << id;
        for (int index = 0; index < ObjectPage::ResetCount; ++index) {
            const int id = ObjectPage::FirstResetId + index;
            EXPECT_EQ(Shown(id), index == ResetIndexFor(selectionKind)) << kind << ": " << id;
        }
        EXPECT_FALSE(Enabled(ObjectPage::FirstResetId + ResetIndexFor(selectionKind))) << kind;
    }
}

TEST_F(ObjectPageTest, OnTheWin9xFamilyTextsKeepSpacingAndAngleDisabled)
{
    const int kept = osPlatformId;
    osPlatformId = VER_PLATFORM_WIN32_WINDOWS;
    selectionKind = SelectionKind::SimpleText;
    Page().RefreshPage();
    for (int id : {1867, 1868, 1869, 1870})
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {1857, 1864, 1865, 1866})
        EXPECT_TRUE(Enabled(id)) << id;
    osPlatformId = kept;
    Page().RefreshPage();
    EXPECT_TRUE(Enabled(1869));
}

TEST_F(ObjectPageTest, TheSelectedTextsValuesFillThePageAndItsResetFollowsTheObject)
{
    TextObject* text = AddText(TextKind::Circular, true, L"Round");
    Announce();
    EXPECT_EQ(Title(), "Circular Text");
    char shown[64] = {};
    TextEdit().GetEditText(shown, sizeof(shown));
    EXPECT_STREQ(shown, "Round");
    EXPECT_STREQ(static_cast<UIWindowButton&>(Control(ObjectPage::FontButtonId)).GetCaption(),
                 RegisteredFont::Face);
    EXPECT_EQ(static_cast<UIWindowScaleBarPlus&>(Control(1875)).GetValue(), selectionProperties.circleRadius);
    EXPECT_FALSE(Enabled(1909)) << "a new text has nothing to reset";
    Notify(Page(), 1857, ScaleBarNotify::TrackBegin, 255);
    Notify(Page(), 1857, ScaleBarNotify::ValueChanged, 100);
    EXPECT_TRUE(Enabled(1909));
    Notify(Page(), 1909, 0, 0);
    EXPECT_EQ(text->Record().modulateColor >> 24, 255u);
    EXPECT_FALSE(Enabled(1909));
    EXPECT_EQ(static_cast<UIWindowScaleBarPlus&>(Control(1857)).GetValue(), 255) << "the page shows the reset";
}

// Each control's change on a text of its kind: one undo step, the snapshot
// first, and an undo that gives back the document byte for byte.
TEST_F(ObjectPageTest, EachChangeIsOneUndoStepThatUndoesByteForByte)
{
    struct Case
    {
        TextKind kind;
        int id;
        // Scale bars: TrackBegin with the old value, then the values. Check
        // boxes: the new check state.
        std::vector<int> values;
    };
    const Case cases[] = {
        {TextKind::Simple, 1857, {200, 90}},  {TextKind::Simple, 1856, {45, 90}},
        {TextKind::Simple, 1859, {1}},        {TextKind::Simple, 1860, {1}},
        {TextKind::Simple, 1869, {40}},       {TextKind::Projective, 1870, {30, 60}},
        {TextKind::Circular, 1875, {150}},    {TextKind::Concave, 1876, {50}},
        {TextKind::Wave, 1882, {20}},         {TextKind::Wave, 1883, {90}},
        {TextKind::Wave, 1884, {-40}},        {TextKind::Wave, 1885, {1}},
    };
    for (const Case& c : cases) {
        ResetDocument();
        AddText(c.kind, true);
        Announce();
        view->sends.clear();
        const std::vector<uint8_t> before = DocumentBytes();
        const int steps = view->undo.GetCount();
        const bool checkBox = c.id == 1859 || c.id == 1860 || c.id == 1885;
        if (checkBox) {
            Notify(Page(), c.id, 0, c.values[0]);
        } else {
            Notify(Page(), c.id, ScaleBarNotify::TrackBegin,
                   static_cast<UIWindowScaleBarPlus&>(Control(c.id)).GetValue());
            for (int value : c.values)
                Notify(Page(), c.id, ScaleBarNotify::ValueChanged, value);
        }
        ASSERT_FALSE(view->sends.empty()) << c.id;
        EXPECT_EQ(view->sends.front().snapshot, 1) << c.id;
        for (size_t i = 1; i < view->sends.size(); ++i)
            EXPECT_EQ(view->sends[i].snapshot, 0) << c.id;
        EXPECT_EQ(view->undo.GetCount(), steps + 1) << c.id;
        EXPECT_NE(DocumentBytes(), before) << c.id;
        ASSERT_EQ(view->ExecuteCommand(CommandId::Undo), 1);
        EXPECT_EQ(DocumentBytes(), before) << c.id;
    }
}

TEST_F(ObjectPageTest, ApplyTakesTheWholeTextAndAnEmptyFieldSendsNothing)
{
    TextObject* text = AddText(TextKind::Simple, true);
    Announce();
    TextEdit().SetEditText("");
    Notify(Page(), ObjectPage::ApplyId, 0, 0);
    EXPECT_TRUE(view->sends.empty());
    EXPECT_EQ(CanvasText(*text), L"Logo");

    // As long as the field lets one type: every character arrives.
    const std::string typed(255, 'x');
    TextEdit().SetEditText(typed.c_str());
    const int steps = view->undo.GetCount();
    Notify(Page(), ObjectPage::ApplyId, 0, 0);
    EXPECT_EQ(CanvasText(*text), std::wstring(255, L'x'));
    EXPECT_EQ(view->undo.GetCount(), steps + 1);
    const std::vector<ChannelSend> expected{PropertyRequest(PropertyCode::Text, 1), PropertyRequest(PropertyCode::Text, 0)};
    EXPECT_EQ(view->sends, expected);

    // A longer text from the logo is shown and applied whole too.
    ASSERT_TRUE(text->SetText(std::wstring(400, L'y').c_str()));
    Announce();
    EXPECT_EQ(GetWindowTextLengthA(TextEdit().GetEditHandle()), 400);
    Notify(Page(), ObjectPage::ApplyId, 0, 0);
    EXPECT_EQ(CanvasText(*text), std::wstring(400, L'y'));
}

TEST_F(ObjectPageTest, ChoosingAnotherSideSendsItOnceAndTheSameSideNothing)
{
    AddText(TextKind::Concave, true);
    Announce();
    const ConcaveSideChoice& current = SideChoiceFor(selectionProperties.concaveSide);
    Notify(Page(), current.commandId, 0, 0);
    EXPECT_TRUE(view->sends.empty());
    const ConcaveSideChoice& other = ConcaveSideChoices[current.side == 1 ? 1 : 0];
    const std::vector<uint8_t> before = DocumentBytes();
    Notify(Page(), other.commandId, 0, 0);
    const std::vector<ChannelSend> expected{PropertyRequest(PropertyCode::ConcaveSide, 1),
                                            PropertyRequest(PropertyCode::ConcaveSide, 0)};
    EXPECT_EQ(view->sends, expected);
    EXPECT_EQ(selectionProperties.concaveSide, other.side);
    char caption[32] = {};
    LoadResString(static_cast<UINT>(other.textId), caption, sizeof(caption));
    EXPECT_STREQ(static_cast<UIWindowButton&>(Control(ObjectPage::SideButtonId)).GetCaption(), caption);
    ASSERT_EQ(view->ExecuteCommand(CommandId::Undo), 1);
    EXPECT_EQ(DocumentBytes(), before);
}

TEST_F(ObjectPageTest, TheFontChooserOpensBelowTheFontButtonAndAChosenFontIsOneStep)
{
    TextObject* text = AddText(TextKind::Simple, true);
    Announce();
    RECT button{};
    Control(ObjectPage::FontButtonId).GetWindowRect(&button);
    const RECT popup = Page().FontPopupRect();
    EXPECT_EQ(popup.left, button.left);
    EXPECT_EQ(popup.top, button.bottom - 1);
    EXPECT_GE(popup.right - popup.left, 500);
    EXPECT_EQ(popup.bottom - popup.top, 425);

    ChooserStep step;
    ASSERT_TRUE(step.Create(nullptr, "", WS_POPUP));
    const std::vector<uint8_t> before = DocumentBytes();
    // Cancelled: nothing changes.
    step.step = [](UIFontWindow& chooser) { chooser.SendMsg(WM_COMMAND, MAKEWPARAM(UIFontWindow::CancelId, 0), 0); };
    PressFontButton(step);
    EXPECT_TRUE(view->sends.empty());
    // Bold chosen: the face stays and the text is bold, as one step.
    step.step = [](UIFontWindow& chooser) {
        chooser.GetBoldBox().SetChecked(1);
        chooser.SendMsg(WM_COMMAND, MAKEWPARAM(UIFontWindow::BoldId, 0), 1);
        chooser.SendMsg(WM_COMMAND, MAKEWPARAM(UIFontWindow::OkId, 0), 0);
    };
    PressFontButton(step);
    const std::vector<ChannelSend> expected{PropertyRequest(PropertyCode::Font, 1), PropertyRequest(PropertyCode::Font, 0)};
    EXPECT_EQ(view->sends, expected);
    EXPECT_EQ(text->GetTextRecord().font.lfWeight, FW_BOLD);
    EXPECT_STREQ(text->GetTextRecord().font.lfFaceName, RegisteredFont::Face);
    EXPECT_FALSE(IsPopupActive());
    ASSERT_EQ(view->ExecuteCommand(CommandId::Undo), 1);
    EXPECT_EQ(DocumentBytes(), before);
    step.Destroy();
}
