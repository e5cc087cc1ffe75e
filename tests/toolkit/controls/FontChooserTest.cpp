/*
 * Tests the font list and the font chooser popup. The list tests compare face names; the chooser
 * tests open the real popup, whose loop keeps the call from returning, so Run posts a script first
 * and the loop then runs it against the open window. The script drives the chooser by clicks and
 * text and has to close it, by a button or by rebuilding the font list; otherwise RunGuarded ends
 * it. Settings go through a file that outlives a test, so SetUp writes the starting values each
 * time.
 */
#include "ControlHost.h"
#include "FixtureTheme.h"
#include "FontChooser.h"
#include "FontList.h"
#include "IniStore.h"
#include "MessagePump.h"
#include "Popups.h"
#include "UIFontWindow.h"
#include "UIWindowApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

LOGFONTA Face(const char* name)
{
    LOGFONTA font{};
    font.lfHeight = 20;
    lstrcpynA(font.lfFaceName, name, LF_FACESIZE);
    return font;
}

std::vector<std::string> FaceNames(const BlobList& fonts)
{
    std::vector<std::string> names;
    for (int i = 0; i < fonts.GetCount(); ++i)
        names.push_back(static_cast<const LOGFONTA*>(fonts.GetData(i))->lfFaceName);
    return names;
}

TEST(FontList, TypedTextFindsTheFirstFaceNotBelowItAndRepeatedFacesGo)
{
    BlobList fonts;
    for (const char* name : {"Times New Roman", "arial", "Courier New", "Arial Black", "Arial", "courier new"}) {
        const LOGFONTA font = Face(name);
        fonts.Insert(&font, sizeof(font), -1);
    }
    // Sorting brings equal names side by side, whatever their case, before the repeats are
    // removed: six faces become four.
    fonts.SortWith(CompareFontNames);
    RemoveRepeatedFaces(fonts);
    ASSERT_EQ(4, fonts.GetCount());
    // Either spelling of a repeated face may be the one that is kept, so case is ignored here.
    EXPECT_STRCASEEQ("Arial", FaceNames(fonts)[0].c_str());
    EXPECT_EQ("Arial Black", FaceNames(fonts)[1]);
    EXPECT_STRCASEEQ("Courier New", FaceNames(fonts)[2].c_str());
    EXPECT_EQ("Times New Roman", FaceNames(fonts)[3]);

    // The answer is the first face that does not sort below the typed text, ignoring case. With
    // its trailing space "arial " sorts after Arial and finds Arial Black, "d" finds Times New
    // Roman, and a text after the last face gives -1.
    const struct
    {
        const char* typed;
        int found;
    } cases[] = {
        {"", 0},          {"a", 0},  {"ARIAL", 0}, {"arial ", 1}, {"Arial B", 1}, {"b", 2},
        {"cour", 2},      {"d", 3},  {"times new roman", 3},      {"times new romanz", -1},
        {"zapf", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, FindFontIndexIn(fonts, c.typed)) << c.typed;
    EXPECT_EQ(-1, FindFontIndexIn(fonts, nullptr));
}

TEST(FontList, TheSystemsTrueTypeFacesAreListedOnceInOrder)
{
    EnumerateFonts();
    const std::vector<std::string> names = FaceNames(GetFontList());
    ASSERT_GT(names.size(), 3u);
    // A strict comparison of neighbours proves both the order and that no face occurs twice, even
    // in another case.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(_stricmp(names[i - 1].c_str(), names[i].c_str()), 0) << names[i - 1] << " / " << names[i];
}

// The chooser over a host window; its settings file lies in a program
// folder of the test's own. Each run queues a script that drives the open
// chooser's window, then opens it.
class FontChooserTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        fixture = new FixtureTheme;
        host = new ControlHost(40, 40, 200, 100);
    }
    static void TearDownTestSuite()
    {
        delete host;
        delete fixture;
    }
    void SetUp() override
    {
        // Takes the real cursor outside the rectangle Run gives the chooser, so that it does not
        // hover over the windows there.
        SetCursorPos(1200, 1000);
        WriteSetting("PreviewSize", 36);
        WriteSetting("ShowSelectedText", 0);
        EnumerateFonts();
    }
    void TearDown() override
    {
        PumpPendingMessages();
        EXPECT_FALSE(IsPopupActive());
        EXPECT_EQ(0, popupOpen);
    }

    static void WriteSetting(const char* key, int value)
    {
        IniStore(IniStoreKind::Settings).WriteInt("FontPopup", key, value);
    }
    static int ReadSetting(const char* key)
    {
        int value = -1;
        IniStore(IniStoreKind::Settings).ReadInt("FontPopup", key, &value);
        return value;
    }

    // Opens the chooser; the script gets its window once it is shown.
    const LOGFONTA* Run(const std::function<void(UIFontWindow&)>& script, const LOGFONTA* current = nullptr,
                        const char* canvasText = nullptr)
    {
        bool ran = false;
        // Posted before the chooser opens, the script runs from the popup's loop. It may refer to
        // this call's variables because they live until that loop has ended.
        point.PostCheck([&] {
            auto* window = dynamic_cast<UIFontWindow*>(UIWnd::FromHandle(FindWindowA("UIFontWindow", nullptr)));
            // A failure leaves only this lambda: ran stays false, the guard ends the popup and the
            // check after it fails the test.
            ASSERT_NE(nullptr, window);
            ran = true;
            script(*window);
        });
        const RECT rect{100, 100, 600, 500};
        const LOGFONTA* answer = nullptr;
        RunGuarded([&] { answer = ChooseFontPopup(host, &rect, current, canvasText); });
        EXPECT_TRUE(ran);
        return answer;
    }
    static void ClickButton(UIWnd& button) { Click(button, 20, 10); }
    // Clicks a face in the list, which tracks the mouse and tells on the release.
    static void ClickFace(UIFontWindow& window, int index)
    {
        // The rows belong to the list box's inner client window, so the click has to go there.
        auto& previews = dynamic_cast<UIWindowListBoxClient&>(*window.GetFontListBox().GetClient());
        RECT item{};
        ASSERT_TRUE(previews.GetItemRect(index, &item)) << index;
        Click(previews, item.left + 20, (item.top + item.bottom) / 2);
    }
    static std::string FieldText(UIFontWindow& window)
    {
        char text[256] = {};
        window.GetNameEdit().GetEditText(text, sizeof(text));
        return text;
    }
    static std::string ListedFace(int index) { return GetListedFont(index)->lfFaceName; }

    static FixtureTheme* fixture;
    static ControlHost* host;
    // Names the settings file.
    UIWindowApp app{"FontChooserTest"};
    CheckPoint point;
};

FixtureTheme* FontChooserTest::fixture = nullptr;
ControlHost* FontChooserTest::host = nullptr;

TEST_F(FontChooserTest, WithoutAFontItProposesArialAndAnswersHeight30)
{
    const int arial = FindFontIndex("Arial");
    ASSERT_GE(arial, 0);
    const LOGFONTA* chosen = Run([&](UIFontWindow& window) {
        EXPECT_EQ(arial, window.GetFontListBox().GetSelection());
        EXPECT_EQ("Arial", FieldText(window));
        EXPECT_FALSE(window.GetBoldBox().IsChecked());
        EXPECT_FALSE(window.GetItalicBox().IsChecked());
        ClickButton(window.GetOkButton());
    });
    ASSERT_NE(nullptr, chosen);
    EXPECT_EQ(ListedFace(arial), chosen->lfFaceName);
    // With no current font there is no height to keep, so the chooser supplies its own.
    EXPECT_EQ(30, chosen->lfHeight);
    EXPECT_EQ(FW_NORMAL, chosen->lfWeight);
    EXPECT_EQ(0, chosen->lfItalic);
}

TEST_F(FontChooserTest, APickedFaceKeepsTheCallersHeightAndTheStyleTheBoxesShow)
{
    LOGFONTA current = Face(ListedFace(0).c_str());
    current.lfHeight = 72;
    current.lfWeight = FW_BOLD;
    current.lfItalic = 1;
    current.lfUnderline = 1;
    const int picked = 1;
    const LOGFONTA* chosen = Run(
        [&](UIFontWindow& window) {
            EXPECT_TRUE(window.GetBoldBox().IsChecked());
            EXPECT_TRUE(window.GetItalicBox().IsChecked());
            ClickFace(window, picked);
            EXPECT_EQ(picked, window.GetFontListBox().GetSelection());
            EXPECT_EQ(ListedFace(picked), FieldText(window));
            // Turns italic off and leaves bold as it came, so the answer shows that each style
            // follows its box.
            ClickButton(window.GetItalicBox());
            ClickButton(window.GetOkButton());
        },
        &current);
    ASSERT_NE(nullptr, chosen);
    EXPECT_EQ(ListedFace(picked), chosen->lfFaceName);
    EXPECT_EQ(72, chosen->lfHeight);
    EXPECT_EQ(FW_BOLD, chosen->lfWeight);
    EXPECT_EQ(0, chosen->lfItalic);
    // Underline is not carried over from the caller's font; pitch and family come from the listed
    // face.
    EXPECT_EQ(0, chosen->lfUnderline);
    EXPECT_EQ(GetListedFont(picked)->lfPitchAndFamily, chosen->lfPitchAndFamily);
}

TEST_F(FontChooserTest, OkWithoutAFaceLeavesTheChooserOpenAndCancelAnswersNothing)
{
    // A face that sorts after every installed one selects nothing.
    const LOGFONTA current = Face("~~~");
    bool stillOpen = false;
    const LOGFONTA* chosen = Run(
        [&](UIFontWindow& window) {
            EXPECT_EQ(-1, window.GetFontListBox().GetSelection());
            ClickButton(window.GetOkButton());
            // Noted while the script runs, since the popup is closed in either case by the time
            // Run returns.
            stillOpen = IsPopupActive();
            ClickButton(window.GetCancelButton());
        },
        &current);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(nullptr, chosen);
}

TEST_F(FontChooserTest, TypingTheStartOfANameSelectsTheFirstFaceNotBelowIt)
{
    const int target = GetFontList().GetCount() / 2;
    const std::string start = ListedFace(target).substr(0, 3);
    const LOGFONTA* chosen = Run([&](UIFontWindow& window) {
        window.GetNameEdit().SetEditText(start.c_str());
        PumpPendingMessages();
        const int found = window.GetFontListBox().GetSelection();
        // Several faces may share the three letters, so the expected index is the one
        // FindFontIndex answers, which can lie before the target.
        EXPECT_EQ(FindFontIndex(start.c_str()), found);
        EXPECT_EQ(0, _strnicmp(ListedFace(found).c_str(), start.c_str(), start.size()));
        // A text after every face changes nothing.
        window.GetNameEdit().SetEditText("~~~");
        PumpPendingMessages();
        EXPECT_EQ(found, window.GetFontListBox().GetSelection());
        ClickButton(window.GetCancelButton());
    });
    EXPECT_EQ(nullptr, chosen);
}

TEST_F(FontChooserTest, ShowingTheCanvasTextNeedsACanvasText)
{
    WriteSetting("ShowSelectedText", 1);
    Run([&](UIFontWindow& window) {
        // Without a canvas text the box is disabled and unchecked although the setting is 1, and
        // closing must not write that state over the setting.
        EXPECT_FALSE(window.GetCanvasTextBox().IsEnabled());
        EXPECT_FALSE(window.GetCanvasTextBox().IsChecked());
        ClickButton(window.GetCancelButton());
    });
    // The setting itself is kept.
    EXPECT_EQ(1, ReadSetting("ShowSelectedText"));

    WriteSetting("ShowSelectedText", 0);
    Run(
        [&](UIFontWindow& window) {
            EXPECT_TRUE(window.GetCanvasTextBox().IsEnabled());
            EXPECT_FALSE(window.GetCanvasTextBox().IsChecked());
            ClickButton(window.GetCanvasTextBox());
            // The click takes effect at once, and Cancel does not undo it: the stored setting is 1
            // afterwards.
            EXPECT_EQ(1, showSelectedText);
            ClickButton(window.GetCancelButton());
        },
        nullptr, "Canvas words");
    EXPECT_EQ(1, ReadSetting("ShowSelectedText"));
    EXPECT_STREQ("Canvas words", canvasPreviewText);
}

TEST_F(FontChooserTest, ThePreviewSizeBarSetsTheItemHeightAndIsSavedOnCancel)
{
    Run([&](UIFontWindow& window) {
        UIWindowScaleBar& bar = window.GetPreviewScale();
        // SetUp's size of 36 is the lowest the bar takes, so the thumb stands at the left and
        // column 4 is on it. The long drag to 400 then takes the value to its highest, 100, and
        // the rows become 10 higher than that.
        SendMouse(bar, WM_LBUTTONDOWN, 4, 10, MK_LBUTTON);
        SendMouse(bar, WM_MOUSEMOVE, 400, 10, MK_LBUTTON);
        SendMouse(bar, WM_LBUTTONUP, 400, 10);
        EXPECT_EQ(100, bar.GetValue());
        EXPECT_EQ(110, window.GetFontListBox().GetItemHeight());
        ClickButton(window.GetCancelButton());
    });
    EXPECT_EQ(100, fontPreviewSize);
    EXPECT_EQ(100, ReadSetting("PreviewSize"));
}

TEST_F(FontChooserTest, APreviewSizeFromTheSettingsIsKeptWithinTheBarsRange)
{
    // A stored size is brought to the nearest end of 36 to 100: 500 becomes 100, 3 and -20 become
    // 36, and 64 stays. The value in use is written back when the chooser closes.
    const struct
    {
        int stored;
        int used;
    } cases[] = {{500, 100}, {3, 36}, {-20, 36}, {64, 64}};
    for (const auto& c : cases) {
        WriteSetting("PreviewSize", c.stored);
        Run([&](UIFontWindow& window) {
            EXPECT_EQ(c.used, window.GetPreviewScale().GetValue()) << c.stored;
            EXPECT_EQ(c.used + 10, window.GetFontListBox().GetItemHeight()) << c.stored;
            ClickButton(window.GetCancelButton());
        });
        EXPECT_EQ(c.used, ReadSetting("PreviewSize"));
    }
}

TEST_F(FontChooserTest, ChangedSystemFontsCloseTheChooserAndAreListedAgain)
{
    const int before = GetFontList().GetCount();
    // No click is needed: rebuilding the list closes the popup, which answers null as it does on
    // Cancel.
    const LOGFONTA* chosen = Run([&](UIFontWindow&) { RebuildFontList(); });
    EXPECT_EQ(nullptr, chosen);
    EXPECT_EQ(before, GetFontList().GetCount());
}

TEST_F(FontChooserTest, ASecondChooserIsRefusedWhileOneIsOpen)
{
    // A start value that is not null and is not read through, so that the null checked at the end
    // can only come from the refused call.
    const LOGFONTA* inner = reinterpret_cast<const LOGFONTA*>(1);
    Run([&](UIFontWindow& window) {
        const RECT rect{0, 0, 300, 300};
        inner = ChooseFontPopup(host, &rect, nullptr, nullptr);
        // The refusal leaves the outer chooser open, so the script still has to close it.
        ClickButton(window.GetCancelButton());
    });
    EXPECT_EQ(nullptr, inner);
}

} // namespace
