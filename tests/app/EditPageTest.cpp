/*
 * Drives a real page window and checks the widths of its two side bars, the splitters beside the
 * workspace and the cursor over them. The widths go in a circle: creating the page reads them from
 * the settings file, mouse messages sent to the page change them, and ClosePage writes them back.
 * Settings are therefore written before OpenPage and read after ClosePage. The limits follow from
 * the fixed page width of 1200: a third is 400 for the settings bar, a quarter is 300 for the
 * library.
 */
#include "EditPageSuite.h"

#include "CanvasChannel.h"
#include "CanvasWorkspace.h"
#include "MessagePump.h"
#include "ThemeResources.h"

namespace {

// Packs a client point as mouse messages carry it in lParam: x in the low word, y in the high
// word.
LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}

int WidthOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect.right - rect.left;
}

} // namespace

using EditPageTest = EditPageSuite;

TEST_F(EditPageTest, ColumnsAreLaidOutWithTheDefaultWidthsAndTheSettingsBarHearsTheCanvas)
{
    EditPage& edit = OpenPage();
    // The global must point to this page's bar while the page is open and be null once it is
    // closed, or a later announcement would go to a destroyed object.
    EXPECT_EQ(settingsBar, edit.settingsSideBar.get());
    const RECT settings = RectInParent(edit.settingsSideBar->hwnd);
    const RECT library = RectInParent(edit.librarySideBar->hwnd);
    const RECT workspace = RectInParent(edit.workspace->hwnd);
    EXPECT_EQ(settings.left, 0);
    EXPECT_EQ(settings.right, theme.settingsBarWidth);
    EXPECT_EQ(library.left, PageWidth - theme.libraryBarWidth);
    EXPECT_EQ(library.right, PageWidth);
    EXPECT_EQ(workspace.left, settings.right + 6);
    EXPECT_EQ(workspace.right, library.left - 6);
    EXPECT_EQ(workspace.bottom, PageHeight);
    ClosePage();
    EXPECT_EQ(settingsBar, nullptr) << "no announcements reach a gone side bar";
}

TEST_F(EditPageTest, SavedWidthsAreReadFittedToThePageAndWrittenBack)
{
    struct Case
    {
        int savedSettings, savedLibrary, settings, library;
        const char* what;
    };
    // 500 is over 400 and 900 is over 300, so both are cut, while 160 and 250 pass unchanged. A
    // width of zero, below it or beyond the screen is not cut to the limit but dropped for the
    // default, so 100000 gives 200 and not 400.
    const Case cases[] = {
        {500, 160, 400, 160, "a saved 500 on a 1200-pixel page is cut to a third"},
        {250, 900, 250, 300, "the library to a quarter"},
        {-20, 0, 200, 130, "widths that cannot be are the defaults"},
        {100000, 70000, 200, 130, "so are widths beyond the screen"},
    };
    for (const Case& c : cases) {
        WriteSetting("settingsWindowWidth", c.savedSettings);
        WriteSetting("libraryWindowWidth", c.savedLibrary);
        EditPage& edit = OpenPage();
        EXPECT_EQ(WidthOf(edit.settingsSideBar->hwnd), c.settings) << c.what;
        EXPECT_EQ(WidthOf(edit.librarySideBar->hwnd), c.library) << c.what;
        ClosePage();
        // The fitted width is what gets saved: 500 in the file has become 400. The fallback of -1
        // matches no case, so a key that was not written fails here.
        EXPECT_EQ(ReadSetting("settingsWindowWidth", -1), c.settings) << c.what;
        EXPECT_EQ(ReadSetting("libraryWindowWidth", -1), c.library) << c.what;
    }
}

TEST_F(EditPageTest, DraggingTheSplittersSetsTheWidthsWithinTheirLimitsAndTheyAreRemembered)
{
    struct Drag
    {
        bool left;
        int to;
        int settings, library;
        const char* what;
    };
    // The drags share one page, so each starts from the widths the one before left, and the column
    // not dragged keeps its value. The press is 3 pixels into the splitter and that offset is
    // kept: a release at 300 puts the left edge at 297. On the right, 950 puts the splitter at 947
    // to 953, and 1200 - 953 leaves 247.
    const Drag drags[] = {
        {true, 300, 297, 130, "the left splitter follows the mouse"},
        {true, 40, 200, 130, "far left stops at 200"},
        {true, 1000, 400, 130, "far right stops at a third"},
        {false, 950, 400, 247, "the right splitter follows the mouse"},
        {false, 1195, 400, 130, "far right stops 130 from the edge"},
        {false, 300, 400, 300, "far left stops at a quarter"},
    };
    EditPage& edit = OpenPage();
    for (const Drag& d : drags) {
        // Asked for again on each round, because the drag before has moved the splitter.
        const RECT splitter = d.left ? edit.LeftSplitterRect() : edit.RightSplitterRect();
        const int pressX = splitter.left + 3;
        const int y = 300;
        SendMessageA(edit.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(pressX, y));
        EXPECT_EQ(GetCapture(), edit.hwnd) << d.what;
        SendMessageA(edit.hwnd, WM_MOUSEMOVE, MK_LBUTTON, At(d.to, y));
        SendMessageA(edit.hwnd, WM_LBUTTONUP, 0, At(d.to, y));
        EXPECT_EQ(GetCapture(), nullptr) << d.what;
        EXPECT_EQ(edit.GetSettingsWidth(), d.settings) << d.what;
        EXPECT_EQ(edit.GetLibraryWidth(), d.library) << d.what;
        EXPECT_EQ(WidthOf(edit.settingsSideBar->hwnd), d.settings) << d.what;
        EXPECT_EQ(WidthOf(edit.librarySideBar->hwnd), d.library) << d.what;
        const RECT workspace = RectInParent(edit.workspace->hwnd);
        EXPECT_EQ(workspace.left, d.settings + 6) << d.what;
        EXPECT_EQ(workspace.right, PageWidth - d.library - 6) << d.what;
    }
    ClosePage();
    EXPECT_EQ(ReadSetting("settingsWindowWidth", -1), 400);
    EXPECT_EQ(ReadSetting("libraryWindowWidth", -1), 300);
    EditPage& reopened = OpenPage();
    EXPECT_EQ(reopened.GetSettingsWidth(), 400) << "the next start has the dragged widths";
    EXPECT_EQ(reopened.GetLibraryWidth(), 300);
}

TEST_F(EditPageTest, TheDragLinesAreDrawnOnTheScreenAndLeaveNoTrace)
{
    EditPage& edit = OpenPage();
    const RECT splitter = edit.LeftSplitterRect();
    // The splitter's leftmost pixel column, where the first line is expected. It is converted to
    // screen coordinates because ScreenPixel reads the display and not the page.
    POINT probe{splitter.left, 350};
    ClientToScreen(edit.hwnd, &probe);
    POINT beside{probe.x + 6, probe.y};
    const COLORREF before = ScreenPixel(probe.x, probe.y);
    const COLORREF besideBefore = ScreenPixel(beside.x, beside.y);

    // Pressed and released without moving: the widths stay, the lines go.
    SendMessageA(edit.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(splitter.left + 2, 350));
    // Flips the 24 colour bits and keeps the top byte zero, as in any RGB COLORREF: 0xC0C0C0
    // becomes 0x3F3F3F.
    EXPECT_EQ(ScreenPixel(probe.x, probe.y), 0xFFFFFF & ~before) << "the line inverts what it covers";
    EXPECT_EQ(ScreenPixel(beside.x, beside.y), 0xFFFFFF & ~besideBefore) << "its pair, 6 pixels right";
    SendMessageA(edit.hwnd, WM_LBUTTONUP, 0, At(splitter.left + 2, 350));
    EXPECT_EQ(ScreenPixel(probe.x, probe.y), before);
    EXPECT_EQ(ScreenPixel(beside.x, beside.y), besideBefore);
    EXPECT_EQ(edit.GetSettingsWidth(), theme.settingsBarWidth);

    // A release back at the press, where no move ended, still takes away
    // the lines of the last move and draws none there.
    POINT distant{splitter.left + 97, 350};
    ClientToScreen(edit.hwnd, &distant);
    const COLORREF farBefore = ScreenPixel(distant.x, distant.y);
    SendMessageA(edit.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, At(splitter.left + 2, 350));
    SendMessageA(edit.hwnd, WM_MOUSEMOVE, MK_LBUTTON, At(splitter.left + 99, 350));
    EXPECT_EQ(ScreenPixel(distant.x, distant.y), 0xFFFFFF & ~farBefore);
    // No move is sent back to the press point first, so the lines still stand at the distant place
    // when the button goes up.
    SendMessageA(edit.hwnd, WM_LBUTTONUP, 0, At(splitter.left + 2, 350));
    EXPECT_EQ(ScreenPixel(distant.x, distant.y), farBefore);
    EXPECT_EQ(ScreenPixel(probe.x, probe.y), before);
    EXPECT_EQ(edit.GetSettingsWidth(), theme.settingsBarWidth);
}

TEST_F(EditPageTest, TheCursorShowsTheSplitters)
{
    EditPage& edit = OpenPage();
    const RECT splitter = edit.RightSplitterRect();
    SendMessageA(edit.hwnd, WM_MOUSEMOVE, 0, At(splitter.left + 1, 100));
    EXPECT_EQ(edit.cursor, LoadCursorA(nullptr, IDC_SIZEWE));
    RECT client{};
    edit.GetClientRect(&client);
    // Sent after the splitter has set the sizing cursor, so this also shows that the arrow comes
    // back.
    SendMessageA(edit.hwnd, WM_MOUSEMOVE, 0, At(splitter.left - 300, client.bottom - 1));
    EXPECT_EQ(edit.cursor, theme.arrowCursor);
}
