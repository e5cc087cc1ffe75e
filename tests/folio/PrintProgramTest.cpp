/*
 * Runs the real print program on a picture whose path contains blanks, checks its window and
 * buttons, closes it and reads the recent-file list it left in the registry. It needs the test
 * printer and the program's folder in an environment variable.
 */
#include "FolioTestSupport.h"
#include "StartedProgram.h"
#include "TempFolder.h"
#include "TestPrinter.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr const wchar_t* ProgramKey = L"Software\\Vantrel Print Application";

std::wstring ReadRecentFile()
{
    wchar_t value[MAX_PATH] = L"";
    // One character is held back, so the zeroed buffer stays terminated. A longer path makes the
    // call fail and gives an empty string.
    DWORD size = sizeof value - sizeof(wchar_t);
    const std::wstring key = std::wstring(ProgramKey) + L"\\Print\\Recent File List";
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"File1", RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return {};
    return value;
}

TEST(PrintProgramTest, StartsOnAPictureWhosePathHasBlanksAndCloses)
{
    ASSERT_EQ(TestPrinter::Failure(), "");
    const char* programDir = std::getenv("VANTOREL_PROGRAM_DIR");
    ASSERT_NE(programDir, nullptr);
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    const std::wstring picture = AnsiToWide(folder.PathOf("my logo 1.png"));
    ASSERT_TRUE(WritePicture(picture, 400, 300, 96.0f));
    // Clears entries of earlier runs, so the path found at the end can only come from this one.
    RegDeleteTreeW(HKEY_CURRENT_USER, ProgramKey);

    // As the editor starts it: the path unquoted as the whole argument.
    StartedProgram program(AnsiToWide(programDir) + L"\\Print.exe", picture);
    ASSERT_TRUE(program.IsStarted());
    const HWND frame = program.WaitForWindow(L"FolioFrame");
    // Not fatal, so without a window the exit is still checked and the key still removed.
    EXPECT_NE(frame, nullptr);
    if (frame) {
        wchar_t title[64] = L"";
        GetWindowTextW(frame, title, 64);
        EXPECT_STREQ(title, L"Print");
        const HWND view = FindWindowExW(frame, nullptr, L"FolioView", nullptr);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(view, IDC_PRINT)));
        // At 96 dpi the picture is about 4.2 by 3.1 inches, small enough to leave room for
        // stretching.
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(view, IDC_STRETCH_TO_FIT)));
        PostMessageW(frame, WM_CLOSE, 0, 0);
    }
    // Starts as a failure, so an exit code that is never filled in does not pass for 0.
    DWORD exitCode = 1;
    EXPECT_TRUE(program.WaitForExit(20000, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    // The picture's whole path, blanks and all, entered the recent-file list.
    EXPECT_EQ(ReadRecentFile(), picture);
    RegDeleteTreeW(HKEY_CURRENT_USER, ProgramKey);
}

} // namespace
