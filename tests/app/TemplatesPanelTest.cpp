/*
 * Drives the Templates page of a real main frame with clicks and commands, and checks the canvas,
 * the window title, the current page and the folder history afterwards. A test first writes its
 * thumbnails, templates and logos, then calls Create, then ShowTemplates, which waits for the
 * delayed load; the accessors for the panel and its lists need the frame that Create builds.
 * Answers to dialogs go in through chosenFile and answer, and the texts of message boxes come back
 * in questions, which is cleared before an action is judged.
 */
#include "MainFrameSuite.h"

#include "CachedThumbnailClient.h"
#include "MainFrameIds.h"
#include "TClient.h"
#include "TemplatesPanel.h"
#include "ThumbnailPictures.h"
#include "UIWindowListBox.h"

#include <functional>

namespace {

const std::string CannotOpenTemplate = "Can't open template file.";
const std::string CannotOpenFile = "Can't open file.";
const std::string CannotLoadFile = "Can not load file.";
const std::string SavePrompt = "Do you want to save changes?";

// A real main frame over a program folder whose Templates data folder the
// test fills before the frame exists.
class TemplatesPanelTest : public MainFrameSuite
{
protected:
    // Reset on both sides of a test, so that a value left in this global by one test can't reach
    // the next.
    TemplatesPanelTest() { templatesLoadRequested = 0; }
    ~TemplatesPanelTest() override { templatesLoadRequested = 0; }

    std::string TemplatesFolder(const std::string& name) const
    {
        return "Data\\Graphics\\Templates\\" + name;
    }

    // A thumbnail in the folder and, as asked, a template and a logo of the
    // same name; the documents hold texts, one per letter of text.
    void AddTemplate(const std::string& folderName, const std::string& name, const char* templateText,
                     const char* logoText)
    {
        // A null text leaves that file out, while the thumbnail is written regardless. The texts
        // "ab" and "abcd" give a .vtt of two objects and a .vtl of four, so the object count tells
        // which of the two was opened.
        const std::string relative = TemplatesFolder(folderName);
        ASSERT_TRUE(MakeFolders(relative));
        ASSERT_TRUE(WriteJpeg(folder.PathOf(relative + "\\" + name + ".jpg"), 40, 40, RGB(40, 120, 200)));
        if (templateText)
            SaveTexts(relative + "\\" + name + ".vtt", templateText, false);
        if (logoText)
            SaveTexts(relative + "\\" + name + ".vtl", logoText, true);
    }

    // Creates the path level by level, since a folder can't be made before its parent:
    // Data\Graphics\Templates\Shop is tried as Data, then Data\Graphics, and so on.
    bool MakeFolders(const std::string& relative)
    {
        std::string path;
        size_t start = 0;
        while (start <= relative.size()) {
            const size_t end = relative.find('\\', start);
            path = relative.substr(0, end);
            // MakeFolder may fail for a folder that is already there, as on a second AddTemplate
            // to the same one, so a failure counts only when nothing exists at the path.
            if (!folder.MakeFolder(path) && GetFileAttributesA(folder.PathOf(path).c_str()) == INVALID_FILE_ATTRIBUTES)
                return false;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return true;
    }

    // A logo of the program folder's own, with one text.
    std::string SaveMine()
    {
        SaveTexts("mine.vtl", "m", true);
        return folder.PathOf("mine.vtl");
    }

    // An empty string gives a page without objects. A failed ASSERT ends only this helper, so the
    // caller runs on with the failure recorded.
    void SaveTexts(const std::string& relative, const char* letters, bool embed)
    {
        CanvasPage page;
        page.Record().width = 300;
        page.Record().height = 200;
        ObjectList objects;
        for (const char* letter = letters; *letter; ++letter) {
            auto* text = static_cast<TextObject*>(objects.CreateText());
            const wchar_t wide[2] = {static_cast<wchar_t>(*letter), 0};
            ASSERT_TRUE(text && text->SetText(wide));
            // Laid out as the canvas lays out a new simple text, so that the
            // Edit page can draw it.
            text->SetDefaultFont();
            TextRecord& record = text->GetTextRecord();
            record.kind = static_cast<int32_t>(TextKind::Simple);
            record.SetParam(1, 40.0f);
            text->Record().centerX = 150.0f;
            text->Record().centerY = 100.0f;
        }
        std::string reason;
        ASSERT_TRUE(::SaveDocument(Widen(folder.PathOf(relative)).c_str(), page, objects, embed, reason)) << reason;
    }

    // The cast is unchecked: it relies on the page at TemplatesTab being a TemplatesPanel, and on
    // Create having run.
    TemplatesPanel& Panel() const { return static_cast<TemplatesPanel&>(*frame.GetPage(UIVantorelApp::TemplatesTab)); }
    TClient& Client() const { return *Panel().GetClient(); }
    CachedThumbnailClient& Thumbnails() const { return *Client().GetThumbnails(); }

    // Pumps messages until the condition holds or two seconds pass.
    static bool PumpUntil(const std::function<bool()>& done)
    {
        const DWORD start = GetTickCount();
        // The condition is tested first, so one that already holds returns without pumping. The
        // unsigned difference stays right when the tick count wraps to zero.
        while (!done()) {
            if (GetTickCount() - start > 2000)
                return false;
            PumpPendingMessages();
            Sleep(10);
        }
        return true;
    }

    // Shows the Templates page and waits for its delayed first load.
    void ShowTemplates()
    {
        // The first load runs later, from the message loop, so lists read straight after this
        // command could still be empty. The last pump handles what the load left in the queue.
        Send(PageBarId, TemplatesPageId);
        ASSERT_TRUE(PumpUntil([&] { return Client().IsTemplateLoaded(); }));
        PumpPendingMessages();
    }

    // Clicks the middle of an item by sending the mouse messages straight to the list's window,
    // without moving the real cursor. An index with no item fails at GetItemRect. Posted messages
    // are handled before it returns, so the caller can check the result at once.
    static void ClickItem(UIWindowListBoxClient& list, int index)
    {
        RECT item{};
        ASSERT_TRUE(list.GetItemRect(index, &item)) << index;
        const LPARAM point = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        SendMessageA(list.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageA(list.hwnd, WM_LBUTTONUP, 0, point);
        PumpPendingMessages();
    }

    void ClickThumbnail(int index) { ClickItem(Thumbnails(), index); }
    void ClickFolder(int row)
    {
        ClickItem(*static_cast<UIWindowListBoxClient*>(Client().GetFolderList()->GetClient()), row);
    }

    void ToolBar(WORD command)
    {
        Send(TemplatesToolBarId, command);
        PumpPendingMessages();
    }

    ToolBarItemState ButtonState(int command) const
    {
        return frame.toolBars[UIVantorelApp::TemplatesTab]->GetItemState(command, ItemLookup::ByCommand);
    }

    std::string SelectedFolder() const
    {
        const char* name = Client().GetFolderList()->GetString(Client().GetFolderList()->GetSelection());
        return name ? name : "";
    }

    int ObjectCount() const { return canvasView->objects.GetCount(); }
    bool IsModified() const { return SendCanvasCommand(CanvasCommand::QueryModified, 0) != 0; }
};

TEST_F(TemplatesPanelTest, AClickedThumbnailOpensItsTemplateAsAnUntitledLogo)
{
    AddTemplate("Sports", "Logo 1", "ab", "abcd");
    AddTemplate("Music", "Band", "a", nullptr);
    const std::string mine = SaveMine();
    Create();
    chosenFile = mine;
    Send(ID_FILE_OPEN);
    ASSERT_STREQ(mine.c_str(), documentPath);
    EXPECT_EQ(1, ObjectCount());

    ShowTemplates();
    ExpectPage(UIVantorelApp::TemplatesTab, TemplatesPageId);
    EXPECT_EQ(2, Client().GetFolderList()->GetItemCount());
    EXPECT_EQ("Music", SelectedFolder()) << "the folders in name order, the first loaded";
    ClickFolder(1);
    EXPECT_EQ("Sports", SelectedFolder());
    ASSERT_EQ(1, Thumbnails().GetCount());

    // The template, not the logo of the same name, opens: two texts.
    ClickThumbnail(0);
    ExpectPage(UIVantorelApp::EditTab, EditPageId);
    EXPECT_STREQ("", documentPath);
    EXPECT_EQ("Vantorel : Untitled", WindowText(frame.hwnd));
    EXPECT_EQ(2, ObjectCount());
    EXPECT_FALSE(IsModified());
    EXPECT_TRUE(questions.empty());

    // The same thumbnail again opens it again, after the save prompt for
    // the changes made meanwhile; Cancel keeps them.
    for (int answerGiven : {IDCANCEL, IDNO}) {
        // Modify adds one object to the template's two. Cancel keeps all three and the modified
        // state; No then drops the changes and loads the template again, back to two. Cancel has
        // to come first, since its count of three relies on a freshly opened template.
        Modify();
        Send(PageBarId, TemplatesPageId);
        questions.clear();
        answer = answerGiven;
        ClickThumbnail(0);
        ExpectPage(UIVantorelApp::EditTab, EditPageId);
        EXPECT_EQ(std::vector<std::string>{SavePrompt}, questions);
        EXPECT_EQ(answerGiven == IDCANCEL ? 3 : 2, ObjectCount()) << answerGiven;
        EXPECT_EQ(answerGiven == IDCANCEL, IsModified()) << answerGiven;
        EXPECT_STREQ("", documentPath);
    }
}

TEST_F(TemplatesPanelTest, MissingOrBrokenFilesSaySoAndKeepTheOpenLogo)
{
    // The leading letters fix the name order, and with it the thumbnail numbers 0 to 2 in the
    // cases below.
    AddTemplate("Shop", "A logo only", nullptr, "abc");
    AddTemplate("Shop", "B nothing", nullptr, nullptr);
    AddTemplate("Shop", "C broken", nullptr, nullptr);
    ASSERT_TRUE(folder.WriteBytes(TemplatesFolder("Shop\\C broken.vtt"), "not a template"));
    const std::string mine = SaveMine();
    Create();
    chosenFile = mine;
    Send(ID_FILE_OPEN);
    ShowTemplates();
    ASSERT_EQ(3, Thumbnails().GetCount());

    struct Case
    {
        const char* what;
        int thumbnail;
        std::vector<std::string> messages;
        UIVantorelApp::Page page;
        // Null means that mine.vtl stays open under its own path; an empty string means an
        // untitled document.
        const char* path;
        int objects;
    };
    // Only the first case replaces the document, with the logo's three texts; the others leave
    // mine.vtl and its one. A damaged template still moves to the Edit page, whereas a missing
    // file leaves the Templates page up.
    const Case cases[] = {
        {"no template: the logo of the name, untitled", 0, {}, UIVantorelApp::EditTab, "", 3},
        {"neither file", 1, {CannotOpenFile}, UIVantorelApp::TemplatesTab, nullptr, 1},
        {"a damaged template", 2, {CannotLoadFile}, UIVantorelApp::EditTab, nullptr, 1},
        {"no such thumbnail", 7, {CannotOpenTemplate}, UIVantorelApp::TemplatesTab, nullptr, 1},
    };
    for (const Case& c : cases) {
        // Opening mine.vtl again gives each case the same start, whatever the one before it left
        // on the canvas.
        chosenFile = mine;
        Send(ID_FILE_OPEN);
        Send(PageBarId, TemplatesPageId);
        questions.clear();
        // There is no item 7 to click, so the panel gets the thumbnail list's command directly,
        // with the index in lParam.
        if (c.thumbnail < Thumbnails().GetCount())
            ClickThumbnail(c.thumbnail);
        else
            Panel().SendMsg(WM_COMMAND, TClient::ThumbnailListId, c.thumbnail);
        EXPECT_EQ(c.messages, questions) << c.what;
        EXPECT_EQ(c.page, frame.GetCurrentPage()) << c.what;
        EXPECT_STREQ(c.path ? c.path : mine.c_str(), documentPath) << c.what;
        EXPECT_EQ(c.objects, ObjectCount()) << c.what;
        EXPECT_EQ(std::string("Vantorel : ") + (c.path ? "Untitled" : "mine"), WindowText(frame.hwnd)) << c.what;
    }
}

TEST_F(TemplatesPanelTest, BackForwardAndHomeMoveThroughTheVisitedFolders)
{
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        AddTemplate(name, name, "a", nullptr);
    AddTemplate("Beta", "Second", "a", nullptr);
    Create();
    EXPECT_FALSE(Client().IsTemplateLoaded()) << "nothing loads before the page shows";
    EXPECT_EQ(0, Thumbnails().GetCount());
    ShowTemplates();

    struct Step
    {
        const char* what;
        std::function<void()> action;
        const char* folderShown;
        int thumbnails;
        int historyCount;
        bool back, forward;
    };
    // Each step starts where the one before it ended, so their order matters. Going back keeps
    // Beta in the history as the forward entry; visiting Gamma from there puts it in Beta's place,
    // so the count stays 2. Home appends Alpha as a third entry instead of stepping back, and a
    // second Home adds nothing.
    const Step steps[] = {
        {"first load", [] {}, "Alpha", 1, 1, false, false},
        {"visit Beta", [&] { ClickFolder(1); }, "Beta", 2, 2, true, false},
        {"back", [&] { ToolBar(ID_BROWSER_BACK); }, "Alpha", 1, 2, false, true},
        {"forward", [&] { ToolBar(ID_BROWSER_FORWARD); }, "Beta", 2, 2, true, false},
        {"back again", [&] { ToolBar(ID_BROWSER_BACK); }, "Alpha", 1, 2, false, true},
        {"visit Gamma drops Beta", [&] { ClickFolder(2); }, "Gamma", 1, 2, true, false},
        {"home", [&] { ToolBar(ID_BROWSER_HOME); }, "Alpha", 1, 3, true, false},
        {"home at home", [&] { ToolBar(ID_BROWSER_HOME); }, "Alpha", 1, 3, true, false},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(step.folderShown, SelectedFolder()) << step.what;
        EXPECT_STREQ(step.folderShown, Client().GetHistory().GetCurrent()) << step.what;
        EXPECT_EQ(step.thumbnails, Thumbnails().GetCount()) << step.what;
        EXPECT_EQ(step.historyCount, Client().GetHistory().GetCount()) << step.what;
        EXPECT_EQ(step.back ? ToolBarItemState::Normal : ToolBarItemState::Disabled, ButtonState(ID_BROWSER_BACK))
            << step.what;
        EXPECT_EQ(step.forward ? ToolBarItemState::Normal : ToolBarItemState::Disabled,
                  ButtonState(ID_BROWSER_FORWARD))
            << step.what;
    }

    // Refresh shows what the folder holds now.
    AddTemplate("Alpha", "New", "a", nullptr);
    // Home left Alpha showing, so the new file belongs to the folder on view and one thumbnail
    // becomes two. Reloading adds no history entry: the count stays 3.
    ToolBar(ID_BROWSER_REFRESH);
    EXPECT_EQ(2, Thumbnails().GetCount());
    EXPECT_EQ(3, Client().GetHistory().GetCount());
}

} // namespace
