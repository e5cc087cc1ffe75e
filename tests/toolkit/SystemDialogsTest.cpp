#include "AppInstance.h"
#include "GdiUtilities.h"
#include "ScopedPlatformHooks.h"
#include "SystemUtilities.h"
#include "TempFolder.h"
#include "UIWindowApp.h"
#include "WaitCursorScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What the last stand-in for a system call was given.
struct Recorded
{
    int calls = 0;
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    std::string verb;
    UINT type = 0;
    DWORD flags = 0;
    COLORREF color = 0;
    std::vector<COLORREF> customColors;
    std::vector<std::string> filterPieces;
    std::string initialFolder;
    std::string defaultExtension;
    std::string title;
    BFFCALLBACK callback = nullptr;
    LPARAM callbackData = 0;
    int answer = 0;
    std::string chosen;
    PIDLIST_ABSOLUTE item = nullptr;
};

Recorded recorded;

int RecordMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    ++recorded.calls;
    recorded.owner = owner;
    // The marker keeps a null pointer apart from an empty text, and a std::string must not be
    // built from null.
    recorded.text = text ? text : "<null>";
    recorded.caption = caption ? caption : "<null>";
    recorded.type = type;
    return recorded.answer;
}

INT_PTR RecordShellExecute(HWND owner, const char* verb, const char* file, const char*, const char*, int)
{
    ++recorded.calls;
    recorded.owner = owner;
    recorded.verb = verb ? verb : "<default>";
    recorded.text = file;
    return recorded.answer;
}

BOOL RecordChooseColor(CHOOSECOLORA* request)
{
    ++recorded.calls;
    recorded.owner = request->hwndOwner;
    recorded.flags = request->Flags;
    recorded.color = request->rgbResult;
    // The API fixes this array at 16 colours. It is copied before the edit below, so the record
    // shows what the caller supplied.
    recorded.customColors.assign(request->lpCustColors, request->lpCustColors + 16);
    // The user edits a custom colour; the next call starts from white again.
    request->lpCustColors[0] = RGB(1, 1, 1);
    request->rgbResult = RGB(10, 20, 30);
    return recorded.answer;
}

BOOL RecordFileDialog(OPENFILENAMEA* request)
{
    ++recorded.calls;
    recorded.flags = request->Flags;
    recorded.filterPieces.clear();
    // A filter is a run of null-terminated pieces closed by an empty one, so each step skips a
    // piece and its terminator, and the loop ends at the empty piece.
    for (const char* piece = request->lpstrFilter; piece && *piece; piece += strlen(piece) + 1)
        recorded.filterPieces.push_back(piece);
    recorded.initialFolder = request->lpstrInitialDir ? request->lpstrInitialDir : "<null>";
    recorded.defaultExtension = request->lpstrDefExt ? request->lpstrDefExt : "<null>";
    recorded.text = request->lpstrFile;
    if (recorded.answer)
        lstrcpynA(request->lpstrFile, recorded.chosen.c_str(), static_cast<int>(request->nMaxFile));
    return recorded.answer;
}

PIDLIST_ABSOLUTE RecordBrowse(BROWSEINFOA* request)
{
    ++recorded.calls;
    recorded.title = request->lpszTitle ? request->lpszTitle : "<null>";
    recorded.callback = request->lpfn;
    recorded.callbackData = request->lParam;
    // A null item stands for a cancelled dialog.
    return recorded.item;
}

// A window that keeps the folder browser's selection request.
std::string selectionRequest;

LRESULT CALLBACK BrowserStandIn(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Copied while the message is handled, since the sender's text need not outlive it.
    if (message == BFFM_SETSELECTIONA)
        selectionRequest = reinterpret_cast<const char*>(lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

class SystemDialogs : public testing::Test
{
protected:
    void SetUp() override { recorded = Recorded(); }

    ScopedPlatformHooks hooks;
};

// A module of the system whose string table has two texts, and their ids.
struct StringSource
{
    HMODULE module = nullptr;
    UINT first = 0;
    UINT second = 0;
};

// Tries the ids from 1 to 4999 and stops at the second hit. With texts at 10 and 12, the first hit
// fills first; as first is then no longer 0, the next hit fills second. If the module does not
// load or has fewer than two texts in that range, second stays 0, which the caller takes as
// failure. The caller frees the module.
StringSource FindStringSource()
{
    StringSource source;
    source.module = LoadLibraryA("comdlg32.dll");
    char text[256];
    for (UINT id = 1; source.module && id < 5000 && !source.second; ++id) {
        if (LoadStringA(source.module, id, text, sizeof(text)) > 0)
            (source.first ? source.second : source.first) = id;
    }
    return source;
}

} // namespace

TEST_F(SystemDialogs, MessageBoxesAreTitledWithTheApplicationName)
{
    PlatformHooks::messageBox = RecordMessageBox;
    UIWindowApp app("Vantorel");
    const HWND owner = GetDesktopWindow();

    ShowInfo(owner, "Saved.");
    EXPECT_EQ(owner, recorded.owner);
    EXPECT_EQ("Saved.", recorded.text);
    EXPECT_EQ("Vantorel", recorded.caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONINFORMATION | MB_OK), recorded.type);

    recorded.answer = IDNO;
    EXPECT_EQ(IDNO, AskYesNo(owner, "Replace?"));
    EXPECT_EQ(static_cast<UINT>(MB_ICONQUESTION | MB_YESNO), recorded.type);

    recorded.answer = IDCANCEL;
    EXPECT_EQ(IDCANCEL, AskYesNoCancelId(static_cast<UIWnd*>(nullptr), 1));
    EXPECT_EQ(static_cast<UINT>(MB_ICONQUESTION | MB_YESNOCANCEL), recorded.type);
    EXPECT_EQ(nullptr, recorded.owner);
    EXPECT_EQ(3, recorded.calls);
}

TEST_F(SystemDialogs, StringTableTextsReachTheBoxesAndTheSharedBuffer)
{
    const StringSource source = FindStringSource();
    if (!source.second)
        GTEST_SKIP() << "no system module with a string table";
    char first[256];
    char second[256];
    LoadStringA(source.module, source.first, first, sizeof(first));
    LoadStringA(source.module, source.second, second, sizeof(second));
    // Text lookups go through this global module handle, so it is exchanged for the test and put
    // back before the library is freed.
    const HINSTANCE ownModule = appInstance;
    appInstance = source.module;

    PlatformHooks::messageBox = RecordMessageBox;
    ShowInfoId(GetDesktopWindow(), source.first);
    EXPECT_EQ(first, recorded.text);

    const char* loaded = GetResString(source.first);
    EXPECT_STREQ(first, loaded);
    // Both calls return the same buffer, so the pointer kept from the first now shows the second
    // text. A caller that needs two texts at once must copy one.
    EXPECT_EQ(loaded, GetResString(source.second));
    EXPECT_STREQ(second, loaded);

    char buffer[4];
    // Four bytes hold three characters and the terminator: a text of 10 characters gives 3, one of
    // 2 gives 2.
    const int expected = static_cast<int>(std::min<size_t>(strlen(first), 3));
    EXPECT_EQ(expected, LoadResString(source.first, buffer, sizeof(buffer)));
    appInstance = ownModule;
    // The first id is below 5000, so the sum stays within the 16 bits of a string id. A missing
    // text returns 0 and empties the buffer, which still held the cut text.
    EXPECT_EQ(0, LoadResString(source.first + 60000, buffer, sizeof(buffer)));
    EXPECT_STREQ("", buffer);
    FreeLibrary(source.module);
}

TEST_F(SystemDialogs, WaitCursorCallsNest)
{
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    const HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    SetCursor(arrow);
    BeginWaitCursor();
    BeginWaitCursor();
    EndWaitCursor();
    EXPECT_EQ(wait, GetCursor());
    EndWaitCursor();
    EXPECT_EQ(arrow, GetCursor());
    // An unpaired end changes nothing.
    EndWaitCursor();
    EXPECT_EQ(arrow, GetCursor());

    {
        // These scopes also test the unpaired end above: had it left a count of -1, outer would
        // only reach 0, and the check after inner would not find the wait cursor.
        WaitCursorScope outer;
        {
            WaitCursorScope inner;
        }
        EXPECT_EQ(wait, GetCursor());
    }
    EXPECT_EQ(arrow, GetCursor());
}

TEST_F(SystemDialogs, ColourChooserStartsFromWhiteCustomColours)
{
    PlatformHooks::chooseColor = RecordChooseColor;
    recorded.answer = TRUE;
    EXPECT_EQ(RGB(10, 20, 30), ChooseColorDialog(nullptr, RGB(5, 6, 7)));
    EXPECT_EQ(RGB(5, 6, 7), recorded.color);
    EXPECT_EQ(static_cast<DWORD>(CC_ANYCOLOR | CC_FULLOPEN | CC_RGBINIT), recorded.flags);

    recorded.answer = FALSE;
    EXPECT_EQ(static_cast<COLORREF>(-1), ChooseColorDialog(nullptr, RGB(5, 6, 7)));
    EXPECT_EQ(std::vector<COLORREF>(16, RGB(255, 255, 255)), recorded.customColors);
}

TEST(DialogFilter, TheLastCharacterSeparatesThePieces)
{
    struct Case
    {
        const char* filter;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"Logo (*.vtl)|*.vtl|", {"Logo (*.vtl)", "*.vtl"}},
        {"Images|*.bmp;*.png|All|*.*|", {"Images", "*.bmp;*.png", "All", "*.*"}},
        // Any character can separate; vertical bars are then ordinary.
        {"A|B;*.a;", {"A|B", "*.a"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        char out[64];
        ASSERT_TRUE(PrepareDialogFilter(c.filter, out, sizeof(out))) << c.filter;
        std::vector<std::string> pieces;
        for (const char* piece = out; *piece; piece += strlen(piece) + 1)
            pieces.push_back(piece);
        EXPECT_EQ(c.pieces, pieces) << c.filter;
    }
    // Eight bytes take the 6 characters of the first filter but not the 7 of the second, though
    // one terminator would bring those to exactly 8: the result needs room for two bytes beyond
    // the text.
    char small[8];
    EXPECT_TRUE(PrepareDialogFilter("A|*.a|", small, sizeof(small)));
    EXPECT_FALSE(PrepareDialogFilter("A|*.ab|", small, sizeof(small)));
}

TEST_F(SystemDialogs, FileDialogsOfferTheFilterAndReturnTheChosenPath)
{
    PlatformHooks::getOpenFileName = RecordFileDialog;
    PlatformHooks::getSaveFileName = RecordFileDialog;
    char path[MAX_PATH] = "unchanged";

    recorded.answer = TRUE;
    recorded.chosen = "C:\\Logos\\sun.vtl";
    EXPECT_EQ(1, OpenFileDialog(nullptr, "Logo (*.vtl)|*.vtl|", path, "C:\\Logos", 0));
    EXPECT_STREQ("C:\\Logos\\sun.vtl", path);
    EXPECT_EQ((std::vector<std::string>{"Logo (*.vtl)", "*.vtl"}), recorded.filterPieces);
    EXPECT_EQ("C:\\Logos", recorded.initialFolder);
    // Flags of 0 ask for the wrapper's default set, which differs between opening and saving.
    // Other flags replace it completely, as the OFN_EXPLORER call below shows.
    EXPECT_EQ(static_cast<DWORD>(0x81804), recorded.flags);
    // No file name is proposed.
    EXPECT_EQ("", recorded.text);

    recorded.chosen = "C:\\Logos\\moon.png";
    EXPECT_EQ(1, SaveFileDialog(nullptr, "PNG|*.png|", "png", path, nullptr, 0));
    EXPECT_STREQ("C:\\Logos\\moon.png", path);
    EXPECT_EQ(static_cast<DWORD>(0x82006), recorded.flags);
    EXPECT_EQ("png", recorded.defaultExtension);
    // A null folder arrives as an empty string; a null pointer would have been recorded as the
    // marker.
    EXPECT_EQ("", recorded.initialFolder);

    EXPECT_EQ(1, SaveFileDialog(nullptr, "PNG|*.png|", "png", path, nullptr, OFN_EXPLORER));
    EXPECT_EQ(static_cast<DWORD>(OFN_EXPLORER), recorded.flags);

    recorded.answer = FALSE;
    EXPECT_EQ(0, OpenFileDialog(nullptr, "Logo|*.vtl|", path, nullptr, 0));
    EXPECT_STREQ("C:\\Logos\\moon.png", path);
}

TEST_F(SystemDialogs, FileDialogRefusesAnInitialFolderItWouldCut)
{
    PlatformHooks::getOpenFileName = RecordFileDialog;
    recorded.answer = TRUE;
    recorded.chosen = "C:\\x.vtl";
    char path[MAX_PATH] = "unchanged";
    const std::string folder = "C:\\" + std::string(300, 'f');
    EXPECT_EQ(0, OpenFileDialog(nullptr, "Logo|*.vtl|", path, folder.c_str(), 0));
    EXPECT_EQ(0, recorded.calls);
    EXPECT_STREQ("unchanged", path);
}

TEST_F(SystemDialogs, FolderBrowserSelectsTheStartFolderAndReturnsTheChoice)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    PlatformHooks::browseForFolder = RecordBrowse;
    recorded.item = ILCreateFromPathA(folder.Path().c_str());
    ASSERT_TRUE(recorded.item);

    char path[MAX_PATH] = "unchanged";
    EXPECT_EQ(1, BrowseForFolder(nullptr, path, "Pick a folder", "C:\\Logos\\"));
    std::string chosen = path;
    EXPECT_EQ(folder.Path(), chosen);
    EXPECT_EQ("Pick a folder", recorded.title);
    ASSERT_TRUE(recorded.callback);

    // On its first notice the browser is centred and the start folder, without
    // its final backslash, selected.
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = BrowserStandIn;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "BrowserStandIn";
    RegisterClassA(&windowClass);
    const HWND browser = CreateWindowExA(0, "BrowserStandIn", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                         windowClass.hInstance, nullptr);
    ASSERT_TRUE(browser);
    selectionRequest.clear();
    // The test plays the shell here. BrowseForFolder has already returned, so whatever
    // callbackData refers to must outlive that call.
    recorded.callback(browser, BFFM_INITIALIZED, 0, recorded.callbackData);
    EXPECT_EQ("C:\\Logos", selectionRequest);
    RECT rect{};
    GetWindowRect(browser, &rect);
    EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - 200) / 2, rect.left);

    // Without a start folder nothing is selected.
    recorded.item = nullptr;
    // A cancel returns 0 and leaves the earlier choice in path.
    EXPECT_EQ(0, BrowseForFolder(nullptr, path, nullptr, nullptr));
    selectionRequest.clear();
    recorded.callback(browser, BFFM_INITIALIZED, 0, recorded.callbackData);
    EXPECT_EQ("", selectionRequest);
    EXPECT_EQ(chosen, path);
    DestroyWindow(browser);
}

TEST_F(SystemDialogs, FolderBrowserAnswersNoFolderForAVirtualItem)
{
    PlatformHooks::browseForFolder = RecordBrowse;
    // The computer's own folder in the shell has no file system path, so the choice cannot be
    // turned into one.
    ASSERT_EQ(S_OK, SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &recorded.item));
    char path[MAX_PATH] = "unchanged";
    EXPECT_EQ(0, BrowseForFolder(nullptr, path, nullptr, nullptr));
    EXPECT_STREQ("unchanged", path);
}

TEST_F(SystemDialogs, FolderBrowserRefusesAStartFolderItWouldCut)
{
    PlatformHooks::browseForFolder = RecordBrowse;
    char path[MAX_PATH] = "unchanged";
    const std::string start = "C:\\" + std::string(300, 's');
    EXPECT_EQ(0, BrowseForFolder(nullptr, path, nullptr, start.c_str()));
    // The count decides here: a cancelled dialog would return 0 as well, since item is null.
    EXPECT_EQ(0, recorded.calls);
}

TEST_F(SystemDialogs, ShellVerbsGoToTheApplicationWindowByDefault)
{
    PlatformHooks::shellExecute = RecordShellExecute;
    UIWindowApp app("Vantorel");
    app.hwnd = GetDesktopWindow();

    ShellOpen("C:\\help.html", SW_SHOWNORMAL, nullptr);
    EXPECT_EQ("<default>", recorded.verb);
    EXPECT_EQ("C:\\help.html", recorded.text);
    EXPECT_EQ(app.hwnd, recorded.owner);

    recorded.answer = 42;
    EXPECT_EQ(42, ShellPrint("C:\\logo.png", SW_HIDE, nullptr));
    EXPECT_EQ("print", recorded.verb);

    EXPECT_EQ(42, ShellMailTo("info@example.com", SW_SHOWNORMAL, nullptr));
    EXPECT_EQ("open", recorded.verb);
    EXPECT_EQ("mailto:info@example.com", recorded.text);
    ShellMailTo(nullptr, SW_SHOWNORMAL, nullptr);
    EXPECT_EQ("mailto:", recorded.text);

    const std::string longAddress(2000, 'a');
    // An address that would not fit is refused and not cut; the count shows that the shell was not
    // called.
    const int calls = recorded.calls;
    EXPECT_EQ(0, ShellMailTo(longAddress.c_str(), SW_SHOWNORMAL, nullptr));
    EXPECT_EQ(calls, recorded.calls);
    app.hwnd = nullptr;
}
