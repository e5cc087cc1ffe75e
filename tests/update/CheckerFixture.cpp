/*
 * Runs the update checker inside the test process against a local server and a temporary program
 * folder, with message boxes and shell calls replaced by functions that record them. SetUp
 * prepares all this and writes a version.ini. A test then serves files and sets answers, calls
 * RunChecker, and reads the records afterwards. The records are shared by the whole process, so
 * SetUp clears them and access goes through recordMutex.
 */
#include "CheckerFixture.h"

#include "UpdateMain.h"
#include "UpdateState.h"

#include <thread>

namespace {

// One fixture at a time; the stand-ins are plain functions and may run on
// the worker's thread.
std::mutex recordMutex;
std::vector<ShownBox> shownBoxes;
std::vector<std::string> openedPages;
std::map<std::string, int> answers;

// Longer than any check against the local server takes.
constexpr DWORD CheckerDeadlineMs = 60000;

// A null window gives an empty text, so a box shown before the windows exist can be recorded too.
// Longer texts are cut at 4095 characters.
std::string WindowText(HWND window)
{
    char text[4096] = "";
    if (window)
        GetWindowTextA(window, text, sizeof(text));
    return text;
}

} // namespace

void CheckerFixture::SetUp()
{
    // The server has to exist before Install runs below, since version.ini contains its address.
    server = std::make_unique<LocalHttpServer>();
    folder = std::make_unique<TempFolder>();
    ASSERT_TRUE(server->IsReady());
    ASSERT_TRUE(folder->IsReady());
    programFolder = std::make_unique<ProgramFolderOverride>(folder->Path(), "Update.exe");
    {
        const std::lock_guard<std::mutex> lock(recordMutex);
        shownBoxes.clear();
        openedPages.clear();
        answers.clear();
    }
    PlatformHooks::messageBox = RecordBox;
    PlatformHooks::shellExecute = RecordShell;
    Install(1, 4);
}

void CheckerFixture::TearDown()
{
    // The server first: it may hold an answer that a test left waiting.
    server.reset();
    programFolder.reset();
}

void CheckerFixture::Install(const std::string& versionLines)
{
    // versionLines must end with a line break, or update_server would run into the last of them.
    ASSERT_TRUE(folder->WriteBytes("version.ini", "[Info]\r\n" + versionLines + "update_server=" + server->Url() +
                                                      "\r\n"));
}

void CheckerFixture::Install(int firstVersion, int version)
{
    Install("version_s=" + std::to_string(firstVersion) + "\r\nversion_e=" + std::to_string(version) + "\r\n");
}

void CheckerFixture::ServeVersionFile(const std::string& text, int status)
{
    HttpReply reply;
    reply.status = status;
    reply.body = text;
    server->Serve(std::string(ServerFolder) + "/update.ini", reply);
}

std::string CheckerFixture::ServerVersionFile(int version, const std::string& purchaseLines)
{
    std::string text = "[Info]\r\nversion_e=" + std::to_string(version) + "\r\n";
    // Without purchase lines the whole section is left out, not written empty.
    if (!purchaseLines.empty())
        text += "[PurchaseInfo]\r\n" + purchaseLines;
    return text;
}

void CheckerFixture::Answer(const std::string& text, int button)
{
    const std::lock_guard<std::mutex> lock(recordMutex);
    // The answer applies to a box with exactly this text; setting it again replaces the button.
    answers[text] = button;
}

int CheckerFixture::RunChecker()
{
    // Should the checker never close, the watchdog ends its loop and the
    // test fails instead of hanging.
    const HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Taken here because inside the watchdog the same call would name the watchdog's own thread.
    // The checker's message loop runs on this one, and WM_QUIT must arrive here.
    const DWORD thread = GetCurrentThreadId();
    bool timedOut = false;
    std::thread watchdog([&] {
        if (WaitForSingleObject(done, CheckerDeadlineMs) == WAIT_TIMEOUT) {
            timedOut = true;
            PostThreadMessageA(thread, WM_QUIT, 1, 0);
        }
    });
    const int code = UpdateMain(GetModuleHandleA(nullptr));
    // The order matters: the event ends the wait, join makes the watchdog's write to timedOut
    // visible here, and only then may the handle it waited on be closed.
    SetEvent(done);
    watchdog.join();
    CloseHandle(done);
    EXPECT_FALSE(timedOut) << "the checker did not close by itself";
    return code;
}

std::vector<ShownBox> CheckerFixture::Boxes()
{
    const std::lock_guard<std::mutex> lock(recordMutex);
    return shownBoxes;
}

std::vector<std::string> CheckerFixture::BoxTexts()
{
    std::vector<std::string> texts;
    // Boxes takes the lock itself. Holding it here as well would deadlock, since std::mutex is not
    // recursive.
    for (const ShownBox& box : Boxes())
        texts.push_back(box.text);
    return texts;
}

std::vector<std::string> CheckerFixture::OpenedPages()
{
    const std::lock_guard<std::mutex> lock(recordMutex);
    return openedPages;
}

int CheckerFixture::RecordBox(HWND, const char* text, const char* caption, UINT type)
{
    EXPECT_STREQ(caption, "Vantorel Update");
    // The window texts are read before the lock is taken: from another thread, GetWindowText waits
    // for the window's own thread, which might itself be waiting for recordMutex.
    ShownBox box{text, type, WindowText(updateLog), WindowText(updateButton)};
    const std::lock_guard<std::mutex> lock(recordMutex);
    shownBoxes.push_back(box);
    const auto answer = answers.find(text);
    if (answer != answers.end())
        return answer->second;
    // Without a set answer, a yes/no box gets No and any other OK. The mask strips icon and
    // default-button flags, so MB_YESNO with an icon still counts as yes/no.
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
}

INT_PTR CheckerFixture::RecordShell(HWND, const char*, const char* file, const char*, const char*, int)
{
    const std::lock_guard<std::mutex> lock(recordMutex);
    openedPages.push_back(file);
    // ShellExecute reports success by a value above 32, so the caller takes the page as opened.
    return 42;
}
