/*
 * Runs the whole main frame as a user would: commands, tabs, keys and close requests go in as
 * window messages, and the tests look at the visible page, the title, the accelerator table, the
 * open document and the pixels on the screen. The suite gives each test a fresh frame and folder
 * and answers the dialogs from chosenFile and answer, so both must be set before the command that
 * opens a dialog is sent. Create comes first in each test that uses the frame's windows.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "CanvasShell.h"
#include "CanvasView.h"
#include "CanvasWorkspace.h"
#include "DocumentFile.h"
#include "EditPage.h"
#include "EditPageHost.h"
#include "FileFunctions.h"
#include "FrameCommandRoute.h"
#include "FullScreenMode.h"
#include "GeneratedTheme.h"
#include "MainFrameLayout.h"
#include "MainFrameIds.h"
#include "MainFrameSuite.h"
#include "MessagePump.h"
#include "PixelCanvas.h"
#include "ModalDialogScript.h"
#include "ProgramEntry.h"
#include "ProgramFolderOverride.h"
#include "RegistryTestLock.h"
#include "ScopedPlatformHooks.h"
#include "TempFiles.h"
#include "TempFolder.h"
#include "TemplatesLayout.h"
#include "TClient.h"
#include "TemplatesPanel.h"
#include "TextObject.h"
#include "ThemeResources.h"
#include "UIVantorelApp.h"
#include "UIWindowCanvasInfoBar.h"
#include "UIWindowMenuBar.h"
#include "UIWindowPanel.h"
#include "UIWindowTabBar.h"

namespace {

// The accelerator table's commands, to tell the pages' tables apart.
std::vector<WORD> TableCommands(HACCEL table)
{
    // Room for 64 keys; a larger table would be cut off here and its remaining commands would seem
    // to be absent.
    ACCEL entries[64];
    const int count = CopyAcceleratorTableA(table, entries, 64);
    std::vector<WORD> commands;
    for (int i = 0; i < count; ++i)
        commands.push_back(entries[i].cmd);
    return commands;
}

bool Holds(const std::vector<WORD>& commands, WORD command)
{
    for (WORD c : commands)
        if (c == command)
            return true;
    return false;
}

class MainFrameTest : public MainFrameSuite
{
};

// The window's client area as the screen shows it once every pending paint
// is done, row by row.
std::vector<COLORREF> ClientPixels(HWND window)
{
    // Without RDW_INVALIDATE this finishes only paints that are already due. Pixels left over from
    // an earlier layout stay as they are, which is what the resize test looks for.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client{};
    GetClientRect(window, &client);
    PixelCanvas canvas(client.right, client.bottom, RGB(0, 0, 0));
    const HDC screen = GetDC(window);
    BitBlt(canvas.Get(), 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    ReleaseDC(window, screen);
    std::vector<COLORREF> pixels;
    // The cast comes before the product, so the multiplication is done in size_t and not in int.
    pixels.reserve(static_cast<size_t>(client.right) * client.bottom);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(canvas.At(x, y));
    return pixels;
}

int CountDiffering(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b)
{
    // Different sizes give -1, which can never pass for the 0 of equal pictures.
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i)
        count += a[i] != b[i];
    return count;
}

TEST_F(MainFrameTest, OpensOnTheEditPageWithItsBarsInPlace)
{
    Create();
    EXPECT_EQ(&frame, GetMainFrame());
    EXPECT_EQ("Vantorel : Untitled", WindowText(frame.hwnd));
    ExpectPage(UIVantorelApp::EditTab, EditPageId);
    EXPECT_TRUE(frame.pageBar->IsItemChecked(EditPageId, ItemLookup::ByCommand));
    EXPECT_TRUE(Visible(frame.infoBar.get()));
    EXPECT_TRUE(Holds(TableCommands(frame.accelerators), ID_EDIT_COPY));
    EXPECT_EQ(4, frame.menuBar->GetItemCount()) << "File, Edit, View, Help";
    EXPECT_EQ(11, frame.GetAppToolBar()->GetItemCount());
    EXPECT_EQ(7, frame.toolBars[UIVantorelApp::TemplatesTab]->GetItemCount());

    RECT client{};
    frame.GetClientRect(&client);
    // The expected places come from the theme in use, so this holds for any metrics. The exact
    // pixel sums are tested with LayoutMainFrame alone.
    const MainFrameLayout layout = LayoutMainFrame(client, MainFrameMetrics{theme.menuBarHeight, theme.toolBarHeight,
                                                                theme.pageBarHeight, theme.bottomBarHeight,
                                                                theme.frameBorderWidth});
    // Gives a child's place in the frame's client coordinates, the ones LayoutMainFrame answers
    // in. MapWindowPoints takes the rectangle as two points, and null means from the screen.
    auto placed = [this](UIWnd* child) {
        RECT r{};
        child->GetWindowRect(&r);
        MapWindowPoints(nullptr, frame.hwnd, reinterpret_cast<POINT*>(&r), 2);
        return ChildPlacement{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    EXPECT_EQ(layout.menuBar, placed(frame.menuBar.get()));
    EXPECT_EQ(layout.toolBar, placed(frame.GetAppToolBar()));
    EXPECT_EQ(layout.pageBar, placed(frame.pageBar.get()));
    EXPECT_EQ(layout.infoBar, placed(frame.infoBar.get()));
    EXPECT_EQ(layout.page, placed(frame.GetPage(UIVantorelApp::EditTab)));
    // A page that is still hidden has the same place as the shown one, so switching needs no move.
    EXPECT_EQ(layout.page, placed(frame.GetPage(UIVantorelApp::OnlineTab)));
}

TEST_F(MainFrameTest, ResizedAndBroughtBackTheFrameLooksAsItWasFirstPainted)
{
    // With its pictures every page and bar paints its whole area.
    const GeneratedTheme pictures;
    Create();
    // Taken at 900 x 700, the size Create gives the frame. The last step below returns to it, so
    // the pictures can be compared pixel by pixel.
    const std::vector<COLORREF> first = ClientPixels(frame.hwnd);
    // Wider and shorter, shorter, narrower and taller, taller, wider: every
    // bar, page and the info bar move or change size on the way. No step is
    // taller than the start: the library's object list keeps the least height
    // a taller page gave it.
    const SIZE sizes[] = {{960, 680}, {960, 640}, {880, 690}, {880, 700}, {900, 700}};
    for (const SIZE& size : sizes) {
        frame.Move(0, 0, size.cx, size.cy, 1);
        // Each step is painted before the next one. Otherwise the paints would merge into one at
        // the end and hide what a single step leaves behind.
        RedrawWindow(frame.hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    // Nothing has been invalidated by hand yet, so stale pixels would show up here. The full
    // repaint after it finds drawing that depends on the sizes gone through.
    EXPECT_EQ(0, CountDiffering(first, ClientPixels(frame.hwnd)));
    // Repainted whole, it looks the same again.
    RedrawWindow(frame.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_EQ(0, CountDiffering(first, ClientPixels(frame.hwnd)));
    // Gone before its theme.
    DestroyWindow(frame.hwnd);
}

TEST_F(MainFrameTest, TheTemplatesPageResizedWhileHiddenIsLaidOutWhenShown)
{
    Create();
    // The Edit page is showing, so the Templates page is hidden while the frame grows from 900 x
    // 700 to 980 x 760.
    frame.Move(0, 0, 980, 760, 1);
    Send(PageBarId, TemplatesPageId);
    auto* templates = dynamic_cast<TemplatesPanel*>(frame.GetPage(UIVantorelApp::TemplatesTab));
    ASSERT_NE(nullptr, templates);
    RECT area{};
    templates->GetClientRect(&area);
    RECT work{};
    templates->GetClient()->GetWindowRect(&work);
    // Converted to the panel's own client coordinates, since PlaceTemplatesWorkArea is given only
    // the panel's width and height.
    MapWindowPoints(nullptr, templates->hwnd, reinterpret_cast<POINT*>(&work), 2);
    EXPECT_EQ(PlaceTemplatesWorkArea(area.right, area.bottom),
              (ChildPlacement{work.left, work.top, work.right - work.left, work.bottom - work.top}));
}

TEST_F(MainFrameTest, AHiddenPageGivesItsFocusBackToTheFrame)
{
    Create();
    SetActiveWindow(frame.hwnd);
    UIWnd* editPage = frame.GetPage(UIVantorelApp::EditTab);
    const HWND inside = GetWindow(editPage->hwnd, GW_CHILD);
    ASSERT_NE(nullptr, inside);
    // The page itself and a window inside it are separate cases: IsChild, for one, is false for
    // the window itself, so a check for descendants alone would miss the first.
    for (HWND focused : {editPage->hwnd, inside}) {
        // The second round starts on Templates, so the Edit page has to be shown again before it
        // can take the focus.
        Send(PageBarId, EditPageId);
        SetFocus(focused);
        // Without this the last check could pass although the page never had the focus.
        ASSERT_EQ(focused, GetFocus());
        Send(PageBarId, TemplatesPageId);
        EXPECT_FALSE(Visible(editPage));
        EXPECT_EQ(frame.hwnd, GetFocus());
    }
}

TEST_F(MainFrameTest, ThePageTabsSwitchTheToolBarTheKeysAndTheInfoBar)
{
    Create();
    Send(PageBarId, TemplatesPageId);
    ExpectPage(UIVantorelApp::TemplatesTab, TemplatesPageId);
    EXPECT_FALSE(Visible(frame.infoBar.get()));
    // Each page has its own key table: browser keys here, editing keys on the Edit page. A key
    // missing from the current table is not turned into a command.
    const std::vector<WORD> templateKeys = TableCommands(frame.accelerators);
    EXPECT_TRUE(Holds(templateKeys, ID_BROWSER_BACK));
    EXPECT_FALSE(Holds(templateKeys, ID_EDIT_COPY));

    // The checked tab again changes nothing, not even the table.
    const HACCEL table = frame.accelerators;
    Send(PageBarId, TemplatesPageId);
    // The same handle shows that the table was not even built again.
    EXPECT_EQ(table, frame.accelerators);
    ExpectPage(UIVantorelApp::TemplatesTab, TemplatesPageId);

    Send(PageBarId, OnlinePageId);
    ExpectPage(UIVantorelApp::OnlineTab, OnlinePageId);
    // An id that is no page's is ignored.
    Send(PageBarId, 2999);
    ExpectPage(UIVantorelApp::OnlineTab, OnlinePageId);

    // With the info text switched off the bar stays hidden on the Edit page.
    canvasInfoTextVisible = 0;
    // Sent without a bar's id, as a menu or key command is. The switch to the Edit page must
    // respect the info text setting instead of simply showing the bar.
    Send(ID_VIEW_EDIT);
    ExpectPage(UIVantorelApp::EditTab, EditPageId);
    EXPECT_FALSE(Visible(frame.infoBar.get()));
    EXPECT_TRUE(Holds(TableCommands(frame.accelerators), ID_EDIT_COPY));
}

TEST_F(MainFrameTest, TheLoopUsesThePagesCurrentKeys)
{
    Create();
    SetForegroundWindow(frame.hwnd);
    SetFocus(frame.hwnd);
    BYTE keys[256];
    GetKeyboardState(keys);
    // The high bit marks a key as down in this thread's keyboard state, which accelerator
    // translation reads. So only the function keys need to be posted.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    // Ctrl+F3 switches to Templates; the next Ctrl+F2 must find the
    // Templates table, which holds it too, and come back.
    PostMessageA(frame.hwnd, WM_KEYDOWN, VK_F3, 1);
    PostMessageA(frame.hwnd, WM_KEYDOWN, VK_F2, 1);
    PostMessageA(frame.hwnd, WM_KEYDOWN, VK_F4, 1);
    // WM_QUIT is delivered only once the posted messages are used up. The three keys are therefore
    // handled first, and then the loop ends and returns 3.
    PostQuitMessage(3);
    EXPECT_EQ(3, RunMessageLoop(frame.hwnd, frame.accelerators));
    // The keyboard state belongs to the thread, not to the window, so Ctrl left down would reach
    // later tests.
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    ExpectPage(UIVantorelApp::OnlineTab, OnlinePageId);
}

TEST_F(MainFrameTest, FileKeysOnAnotherPageGoBackToTheEditPageFirst)
{
    Create();
    Send(PageBarId, TemplatesPageId);
    // Saving goes straight to the canvas, so it works while Templates is showing. It leaves a new,
    // unchanged document, and the open that follows has no changes to ask about.
    const std::string logo = SaveLogo("logo.vtl");
    chosenFile = logo;
    Send(ID_FILE_OPEN);
    ExpectPage(UIVantorelApp::EditTab, EditPageId);
    EXPECT_STREQ(logo.c_str(), documentPath);
    EXPECT_EQ("Vantorel : logo", WindowText(frame.hwnd));
    // The one text SaveLogo put into the file; the document open before was empty.
    EXPECT_EQ(1, canvasView->objects.GetCount());
}

TEST_F(MainFrameTest, TheAppToolBarsCommandsRunAndFailuresKeepThePath)
{
    Create();
    const std::string logo = SaveLogo("first.vtl");
    chosenFile = logo;
    Send(AppToolBarId, ID_FILE_OPEN);
    EXPECT_STREQ(logo.c_str(), documentPath);

    // A damaged file: the canvas reports it, the previous path and title stay.
    ASSERT_TRUE(folder.WriteBytes("broken.vtl", "not a logo"));
    chosenFile = folder.PathOf("broken.vtl");
    Send(AppToolBarId, ID_FILE_OPEN);
    EXPECT_STREQ(logo.c_str(), documentPath);
    EXPECT_EQ("Vantorel : first", WindowText(frame.hwnd));
    // The whole list is compared, so this also proves that neither open asked about saving
    // changes.
    EXPECT_EQ(std::vector<std::string>{"Can not load file."}, questions);

    // Save as into a folder that does not exist fails and keeps the path.
    Modify();
    chosenFile = folder.PathOf("missing\\other.vtl");
    Send(MenuBarId, ID_FILE_SAVE_AS);
    // The path may change only after the file has been written. Otherwise the next plain save
    // would go to a file that was never made.
    EXPECT_STREQ(logo.c_str(), documentPath);
    chosenFile = folder.PathOf("other.vtl");
    Send(MenuBarId, ID_FILE_SAVE_AS);
    EXPECT_EQ("Vantorel : other", WindowText(frame.hwnd));
    // Modify had set this flag, so 0 here means that the successful save cleared it.
    EXPECT_EQ(0, SendCanvasCommand(CanvasCommand::QueryModified, 0));
}

TEST_F(MainFrameTest, ClosingAsksFirstAndKeepsTheWindowUnlessTheChangesAreSafe)
{
    Create();
    Modify();
    // The refusals come first and the answer that closes comes last, because each case needs the
    // window and the unsaved text that the one before left alone.
    answer = IDCANCEL;
    SendMessageA(frame.hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame.hwnd));
    ASSERT_EQ(std::vector<std::string>{"Do you want to save changes?"}, questions);

    // Yes, and the save dialog is cancelled: the changes would be lost.
    answer = IDYES;
    // With no chosen file the dialog function returns FALSE, as if the person had pressed Cancel.
    chosenFile.clear();
    SendMessageA(frame.hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame.hwnd));
    // Yes, and the save fails.
    chosenFile = folder.PathOf("missing\\logo.vtl");
    SendMessageA(frame.hwnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frame.hwnd));
    // A failed first save must leave the document unnamed.
    EXPECT_STREQ("", documentPath);

    // No gives the changes up, so the window closes with no file written. The message is sent, not
    // posted, so the window is already gone on the next line.
    answer = IDNO;
    SendMessageA(frame.hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame.hwnd));
}

TEST_F(MainFrameTest, YesSavesBeforeClosing)
{
    Create();
    Modify();
    answer = IDYES;
    chosenFile = folder.PathOf("kept.vtl");
    SendMessageA(frame.hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame.hwnd));
    // The window is gone by now, so the file must have been written before it was destroyed.
    EXPECT_EQ(FileAnswer::Yes, FileExists(chosenFile.c_str()));
}

TEST_F(MainFrameTest, TheEditPageHoldsTheWorkspaceWithTheCanvas)
{
    Create();
    auto* page = static_cast<EditPage*>(frame.GetPage(UIVantorelApp::EditTab));
    // Also confirms the unchecked cast above: the page in the Edit tab is the very object the
    // class gives out as its instance.
    ASSERT_EQ(page, EditPage::GetInstance());
    EXPECT_EQ(page->workspace->canvasShell->View(), canvasView);
    EXPECT_EQ(page->settingsSideBar.get(), settingsBar);
    // Holds whatever ran before, because the suite's destructor resets the canvas settings that
    // SaveLogo changes to 200 x 120.
    EXPECT_EQ(1200, canvasView->page.Record().width) << "the default canvas settings";
}

TEST_F(MainFrameTest, TheFullScreenCommandHidesTheFrameBehindTheCanvasAndBringsItBack)
{
    Create();
    // The first entry explains the mode; the person closes the explanation.
    ModalDialogScript intro("Full screen", [](HWND dialog) { ClickDialogButton(dialog, IDOK); });
    // The high word is 0, as for a menu command. The call returns only after the intro has been
    // closed, with the mode already on.
    SendMessageA(frame.hwnd, WM_COMMAND, ID_VIEW_FULL_SCREEN, 0);
    EXPECT_EQ(fullScreenActive, 1);
    EXPECT_TRUE(IsFullScreenOn());
    EXPECT_FALSE(IsWindowVisible(frame.hwnd));
    // The same command leaves the mode, although the frame that receives it is hidden; a sent
    // message reaches a window whether it is visible or not.
    SendMessageA(frame.hwnd, WM_COMMAND, ID_VIEW_FULL_SCREEN, 0);
    EXPECT_EQ(fullScreenActive, 0);
    EXPECT_TRUE(IsWindowVisible(frame.hwnd));
}

} // namespace
