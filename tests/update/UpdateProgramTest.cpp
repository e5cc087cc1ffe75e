#include "CheckerFixture.h"
#include "StartedProgram.h"
#include "UpdateMessages.h"
#include "resource.h"

#include <cstdlib>

namespace {

// A message box's icon is a static control as well, but it has no text and so doesn't overwrite
// the result. Returning TRUE keeps the enumeration going to the last child.
BOOL CALLBACK CollectStaticText(HWND child, LPARAM lParam)
{
    char className[16] = "";
    char text[1024] = "";
    GetClassNameA(child, className, sizeof(className));
    if (lstrcmpiA(className, "Static") == 0 && GetWindowTextA(child, text, sizeof(text)) > 0)
        *reinterpret_cast<std::string*>(lParam) = text;
    return TRUE;
}

std::string MessageBoxText(HWND box)
{
    std::string text;
    // The callback gets the address of a local string, which is valid because EnumChildWindows
    // returns only after its last call.
    EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&text));
    return text;
}

std::string ControlText(HWND window, int id)
{
    char text[4096] = "";
    GetDlgItemTextA(window, id, text, sizeof(text));
    return text;
}

class UpdateProgramTest : public CheckerFixture
{
};

// The built program, copied into the test's program folder, started as the
// editor starts it, with its boxes answered by the clicks a person makes.
TEST_F(UpdateProgramTest, ChecksAgainstTheServerAndClosesAfterTheAnswer)
{
    const char* built = std::getenv("VANTOREL_PROGRAM_DIR");
    // The variable must name the folder that holds Update.exe; without it the test fails here.
    ASSERT_NE(built, nullptr);
    const std::string program = ProgramFile("Update.exe");
    ASSERT_TRUE(CopyFileA((std::string(built) + "\\Update.exe").c_str(), program.c_str(), FALSE));
    struct Case
    {
        const char* name;
        int status;
        int serverVersion;
        std::string box;
        std::string log;
        int click;
        bool downloaded;
    };
    const Case cases[] = {
        {"newer version, upgrade declined", 200, 5, UpdateMessage(TextNewVersion),
         std::string(UpdateMessage(TextChecking)) + UpdateMessage(TextSuccess), IDNO, true},
        {"server without the file", 404, 5, UpdateMessage(TextServerUnreachableBox),
         std::string(UpdateMessage(TextChecking)) + "\r\n" + UpdateMessage(TextServerUnreachable) + "\r\n", IDOK,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first pass leaves a downloaded file, which would make the second one, expecting
        // none, fail.
        DeleteFileA(ProgramFile("update.ini").c_str());
        ServeVersionFile(ServerVersionFile(c.serverVersion), c.status);
        // As the editor starts it: with one empty argument.
        StartedProgram checker(Widen(program), L"\"\"");
        ASSERT_TRUE(checker.IsStarted());

        const HWND window = checker.WaitForWindow(L"Update");
        // "#32770" is the system's window class for dialogs, message boxes among them.
        const HWND box = checker.WaitForWindow(L"#32770");
        EXPECT_NE(window, nullptr);
        EXPECT_NE(box, nullptr);
        // A missing window is only an EXPECT failure, so the wait for the exit below still runs.
        if (window && box) {
            char title[64] = "";
            GetWindowTextA(window, title, sizeof(title));
            EXPECT_STREQ(title, "Vantorel Update");
            GetWindowTextA(box, title, sizeof(title));
            EXPECT_STREQ(title, "Vantorel Update");
            EXPECT_EQ(MessageBoxText(box), c.box);
            EXPECT_EQ(ControlText(window, IDC_UPDATE_LOG), c.log);
            // What the button sends its box when a person clicks it.
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(c.click, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(box, c.click)));
        }

        // Starts as a failure code, so a wait that leaves it unchanged can't pass for a clean
        // exit.
        DWORD exitCode = 1;
        EXPECT_TRUE(checker.WaitForExit(20000, &exitCode));
        EXPECT_EQ(exitCode, 0u);
        EXPECT_EQ(ReadFileBytes(ProgramFile("update.ini")), c.downloaded ? ServerVersionFile(c.serverVersion) : "");
    }
    EXPECT_TRUE(OpenedPages().empty());
}

} // namespace
