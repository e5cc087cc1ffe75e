#include "FolioTestSupport.h"
#include "TempFolder.h"
#include "TestPrinter.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr const wchar_t* ProgramKey = L"Software\\Vantrel Print Application";

struct WindowSearch
{
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchFrame(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[32] = L"";
    GetClassNameW(window, className, 32);
    if (owner == search->processId && IsWindowVisible(window) && std::wstring(className) == L"FolioFrame") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND WaitForFrame(DWORD processId, HANDLE process)
{
    for (int attempt = 0; attempt < 300; ++attempt) {
        WindowSearch search{processId, nullptr};
        EnumWindows(MatchFrame, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        if (WaitForSingleObject(process, 100) == WAIT_OBJECT_0)
            return nullptr;
    }
    return nullptr;
}

std::wstring ReadRecentFile()
{
    wchar_t value[MAX_PATH] = L"";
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
    RegDeleteTreeW(HKEY_CURRENT_USER, ProgramKey);

    // As the editor starts it: the path unquoted as the whole argument.
    const std::wstring program = AnsiToWide(programDir) + L"\\Print.exe";
    std::wstring commandLine = L"\"" + program + L"\" " + picture;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process));
    const HWND frame = WaitForFrame(process.dwProcessId, process.hProcess);
    EXPECT_NE(frame, nullptr);
    if (frame) {
        wchar_t title[64] = L"";
        GetWindowTextW(frame, title, 64);
        EXPECT_STREQ(title, L"Print");
        const HWND view = FindWindowExW(frame, nullptr, L"FolioView", nullptr);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(view, IDC_PRINT)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(view, IDC_STRETCH_TO_FIT)));
        PostMessageW(frame, WM_CLOSE, 0, 0);
    }
    const bool ended = WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0;
    if (!ended)
        TerminateProcess(process.hProcess, 1);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_TRUE(ended);
    EXPECT_EQ(exitCode, 0u);
    // The picture's whole path, blanks and all, entered the recent-file list.
    EXPECT_EQ(ReadRecentFile(), picture);
    RegDeleteTreeW(HKEY_CURRENT_USER, ProgramKey);
}

} // namespace
