/*
 * Runs the whole program inside the test process and looks at what it leaves behind in the
 * registry, the window title and the temporary folder. RunProgram returns only after its loop
 * ends, so each test first sets a timer whose callback plays the user from within that loop and
 * closes the frame. The callbacks and the replaced platform functions leave what they saw in
 * file-level strings, which the tests read afterwards and clear before reuse.
 */
#include "AppInstance.h"
#include "CanvasChannel.h"
#include "CanvasPage.h"
#include "DataFolders.h"
#include "DocumentFile.h"
#include "FileFunctions.h"
#include "MainFrameIds.h"
#include "ObjectList.h"
#include "PlatformHooks.h"
#include "ProgramEntry.h"
#include "RegistryTestLock.h"
#include "ScopedPlatformHooks.h"
#include "ProgramFolderOverride.h"
#include "TempFolder.h"
#include "ThemeResources.h"
#include "UIWindowApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::string ReadClassesRootValue(const char* subKey, const char* valueName)
{
    char value[1024] = {};
    DWORD size = sizeof(value) - 1;
    if (RegGetValueA(HKEY_CLASSES_ROOT, subKey, valueName, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return "<none>";
    return value;
}

// Kept here because the frame no longer exists when RunProgram returns.
std::string windowTitle;

// Runs once the loop is going: notes the frame's title and closes it.
void CALLBACK CloseTheFrame(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Timers repeat until killed; without this the callback could run again before the frame
    // closes.
    KillTimer(nullptr, timer);
    char title[64] = {};
    GetWindowTextA(GetAppWindowHandle(), title, sizeof(title));
    windowTitle = title;
    PostMessageA(GetAppWindowHandle(), WM_CLOSE, 0, 0);
}

std::vector<std::string> shownMessages;

int RecordMessage(HWND, const char* text, const char*, UINT)
{
    shownMessages.push_back(text);
    return IDOK;
}

// A clock that runs fast, so that the splash's minimum time passes at once.
DWORD fastNow = 0;
// Each reading moves 100 ms, so a wait of 4000 ms is over after about 40 readings.
DWORD ReadFastClock()
{
    return fastNow += 100;
}

std::string printImage;

INT_PTR RecordPrintImage(const char*, const char* argument)
{
    printImage = argument;
    return 0;
}

// Runs once the loop is going: prints a logo with a text when asked to, then
// closes the frame (the text is given up at the save prompt).
void CALLBACK PrintAndClose(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    lstrcpynA(newObjectText, "Print me", sizeof(newObjectText));
    SendCanvasCommand(CanvasCommand::InsertSimpleText, 0);
    // Sent, not posted: the print command has been handled before the close is queued.
    SendMessageA(GetAppWindowHandle(), WM_COMMAND, ID_FILE_PRINT, 0);
    PostMessageA(GetAppWindowHandle(), WM_CLOSE, 0, 0);
}

void CALLBACK JustClose(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    PostMessageA(GetAppWindowHandle(), WM_CLOSE, 0, 0);
}

// Answering No lets the close go on without saving and without a dialog that would wait for a
// person.
int AnswerNo(HWND, const char*, const char*, UINT)
{
    return IDNO;
}

} // namespace

TEST(ProgramEntry, StartUpRegistersTheDocumentsAndTheInstallPath)
{
    ScopedPlatformHooks hooks;
    PlatformHooks::tickCount = ReadFastClock;
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ProgramFolderOverride program(folder.Path());
    RegistryTestLock lock;
    // Values of an earlier start elsewhere are replaced.
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "vtlfile");

    // Has no window of its own, so the callback runs when the program's loop dispatches the timer
    // message. Set after RunProgram, it would come too late to end that loop.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, CloseTheFrame);
    ASSERT_NE(0u, timer);
    EXPECT_EQ(0, RunProgram(GetModuleHandleA(nullptr), "", SW_HIDE));
    theme.Load(1);

    EXPECT_EQ("Vantorel : Untitled", windowTitle);
    // The program must also forget its window on the way out, since the next start happens in the
    // same process.
    EXPECT_EQ(nullptr, GetAppWindow());
    EXPECT_EQ("vtlfile", ReadClassesRootValue(".vtl", nullptr));
    EXPECT_EQ("Vantorel File", ReadClassesRootValue("vtlfile", nullptr));
    EXPECT_EQ("\"" + folder.PathOf("Vantorel.exe") + "\" %1",
              ReadClassesRootValue("vtlfile\\Shell\\Open\\Command", nullptr));
    EXPECT_EQ(program.Folder(), ReadClassesRootValue("SOFTWARE\\Corvell\\Vantorel\\1", "Path"));
}

TEST(ProgramEntry, OpensTheCommandLinesFileAndIgnoresAMissingOrOverlongOneSilently)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ProgramFolderOverride program(folder.Path());
    RegistryTestLock lock;
    ScopedPlatformHooks hooks;
    PlatformHooks::messageBox = RecordMessage;
    PlatformHooks::tickCount = ReadFastClock;
    shownMessages.clear();

    const std::string logo = folder.PathOf("start.vtl");
    CanvasPage page;
    ObjectList objects;
    std::string reason;
    // A page without objects is enough, as only the title shows which file was opened.
    ASSERT_TRUE(SaveDocument(Widen(logo).c_str(), page, objects, true, reason)) << reason;
    ASSERT_TRUE(CreateDirectoryA(folder.PathOf("my logos").c_str(), nullptr));
    const std::string blanks = folder.PathOf("my logos\\shop sign.vtl");
    ASSERT_TRUE(SaveDocument(Widen(blanks).c_str(), page, objects, true, reason)) << reason;

    // The last case begins with the path of a real file, then adds MAX_PATH blanks and an x.
    // Cutting it to fit and trimming the blanks would open "shop sign", so the title Untitled
    // proves that it was dropped whole.
    const struct
    {
        std::string commandLine;
        const char* title;
    } starts[] = {
        {logo, "Vantorel : start"},
        {folder.PathOf("missing.vtl"), "Vantorel : Untitled"},
        // Quoted, as launchers pass a path with blanks.
        {" \"" + blanks + "\" ", "Vantorel : shop sign"},
        {blanks + std::string(MAX_PATH, ' ') + "x", "Vantorel : Untitled"},
    };
    for (const auto& start : starts) {
        // Each start is a new process's: no document yet.
        documentPath[0] = '\0';
        // Otherwise the title of the start before could pass for this one's.
        windowTitle.clear();
        ASSERT_NE(0u, SetTimer(nullptr, 0, 10, CloseTheFrame));
        EXPECT_EQ(0, RunProgram(GetModuleHandleA(nullptr), start.commandLine.c_str(), SW_HIDE));
        EXPECT_EQ(start.title, windowTitle) << start.commandLine;
    }
    theme.Load(1);
    EXPECT_TRUE(shownMessages.empty());
    documentPath[0] = '\0';
}

// The print program reads its image after the editor handed it over, maybe
// after the editor ended: the exit keeps that folder for the next start's
// clean-up, and empties it otherwise.
TEST(ProgramEntry, ExitEmptiesTheTemporaryFolderUnlessThePrintProgramMayStillReadIt)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ProgramFolderOverride program(folder.Path());
    RegistryTestLock lock;
    ScopedPlatformHooks hooks;
    PlatformHooks::messageBox = AnswerNo;
    PlatformHooks::startProgram = RecordPrintImage;
    PlatformHooks::tickCount = ReadFastClock;

    char temp[MAX_PATH];
    ASSERT_TRUE(EnsureTempFolder(temp));
    const std::string leftOver = std::string(temp) + "left.tmp";
    // The unnamed stream closes at the end of the statement, so the file is not held open when the
    // program comes to delete it.
    std::ofstream(leftOver) << "x";
    ASSERT_NE(0u, SetTimer(nullptr, 0, 10, JustClose));
    EXPECT_EQ(0, RunProgram(GetModuleHandleA(nullptr), "", SW_HIDE));
    EXPECT_EQ(FileAnswer::No, FileExists(leftOver.c_str()));

    // Still empty after the run would mean that the print program was never started.
    printImage.clear();
    ASSERT_NE(0u, SetTimer(nullptr, 0, 10, PrintAndClose));
    EXPECT_EQ(0, RunProgram(GetModuleHandleA(nullptr), "", SW_HIDE));
    ASSERT_FALSE(printImage.empty());
    // The editor has ended by now, so a file that still exists shows that the exit left the folder
    // alone.
    EXPECT_EQ(FileAnswer::Yes, FileExists(printImage.c_str()));
    theme.Load(1);
    newObjectText[0] = '\0';
    documentPath[0] = '\0';
    // The second run kept its image on purpose, so the test empties the folder itself.
    ClearTempFolder();
}
