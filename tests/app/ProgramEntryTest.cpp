/*
 * Tests the program's message loop inside the test process, then the built program as a process of
 * its own. A loop test posts its input and a quit message first and then runs the loop, which
 * drains the queue and returns the quit code; what the frame recorded shows which input got
 * through. The frame, the edit field and the accelerator table are shared by the suite, so the
 * records are cleared before each test and Ctrl is released after it. The focused window decides
 * who gets the keys.
 */
#include "MessagePump.h"
#include "ProgramEntry.h"
#include "ProgramFolderCopy.h"
#include "UIWindowApp.h"
#include "UIWindowMenuBar.h"
#include "UIWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr WORD CopyCommand = 1010;

// A top-level window that records the commands it receives.
class CommandFrame : public UIWnd
{
public:
    std::vector<WORD> commands;
    std::vector<WPARAM> systemKeys;

    int PreCreateWindow(const char*, int* style, RECT* placement) override
    {
        *style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        *placement = RECT{0, 0, 300, 200};
        return 1;
    }
    LRESULT OnCommand(WindowMessage* msg) override
    {
        commands.push_back(LOWORD(msg->wParam));
        return 0;
    }
    // Records the system keys that the loop let through; an empty list means something took them
    // earlier.
    LRESULT OnSysKeyDown(WindowMessage* msg) override
    {
        systemKeys.push_back(msg->wParam);
        return 0;
    }
};

class MessageLoop : public testing::Test
{
protected:
    // One frame for the suite: Wine waits on the X server each time a
    // top-level window appears or goes.
    static void SetUpTestSuite()
    {
        frame = new CommandFrame;
        ASSERT_EQ(1, frame->Create(nullptr, "frame", -1));
        edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, frame->hwnd, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, edit);
        // FVIRTKEY makes 'C' a virtual key code, which is what WM_KEYDOWN carries, and FCONTROL
        // asks for Ctrl to be down as well.
        ACCEL copy{FVIRTKEY | FCONTROL, 'C', CopyCommand};
        accelerators = CreateAcceleratorTableA(&copy, 1);
        SetForegroundWindow(frame->hwnd);
        // Uses up the messages from creation and activation, so that the first test starts without
        // them.
        PumpPendingMessages();
    }
    static void TearDownTestSuite()
    {
        DestroyAcceleratorTable(accelerators);
        // Destroying the frame's window takes the child edit field with it. The object is deleted
        // only after its window has gone.
        frame->Destroy();
        delete frame;
    }
    void SetUp() override
    {
        frame->commands.clear();
        frame->systemKeys.clear();
    }
    void TearDown() override { HoldControl(false); }

    // A posted WM_KEYDOWN does not change the thread's key state, where accelerators look for
    // Ctrl, so the state is set by hand. 0x80 is the bit for a key held down.
    static void HoldControl(bool down)
    {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_CONTROL] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }

    // Ctrl+C to the focused window, then the loop runs until the quit.
    static int PressCtrlCAndRun(HWND focus)
    {
        SetFocus(focus);
        EXPECT_EQ(focus, GetFocus());
        HoldControl(true);
        PostMessageA(focus, WM_KEYDOWN, 'C', 1);
        // Quitting before the loop starts loses nothing: WM_QUIT is handed out only when no posted
        // message is left, so the key is handled first and 5 comes back after it.
        PostQuitMessage(5);
        return RunMessageLoop(frame->hwnd, accelerators);
    }

    static bool FrameGotCopy()
    {
        for (WORD command : frame->commands)
            if (command == CopyCommand)
                return true;
        return false;
    }

    static CommandFrame* frame;
    static HWND edit;
    static HACCEL accelerators;
};

CommandFrame* MessageLoop::frame = nullptr;
HWND MessageLoop::edit = nullptr;
HACCEL MessageLoop::accelerators = nullptr;

TEST_F(MessageLoop, EndsWithTheQuitCodeAndKeepsTheLastMessage)
{
    constexpr UINT Probe = WM_USER + 77;
    PostMessageA(frame->hwnd, Probe, 3, 4);
    PostQuitMessage(7);
    EXPECT_EQ(7, RunMessageLoop(frame->hwnd, accelerators));
    // WM_QUIT ends the loop but must not overwrite the last real message, which stays readable
    // afterwards.
    EXPECT_EQ(Probe, UIWindowApp::currentMessage.message);
    EXPECT_EQ(frame->hwnd, UIWindowApp::currentMessage.hwnd);
    EXPECT_EQ(4, UIWindowApp::currentMessage.lParam);
}

TEST_F(MessageLoop, AcceleratorsReachTheFrameWhenNoEditFieldHasTheFocus)
{
    EXPECT_EQ(5, PressCtrlCAndRun(frame->hwnd));
    EXPECT_TRUE(FrameGotCopy());
}

TEST_F(MessageLoop, AFocusedEditFieldKeepsItsKeys)
{
    EXPECT_EQ(5, PressCtrlCAndRun(edit));
    // The table holds Ctrl+C too, so the loop has to skip the accelerators while an edit field has
    // the focus; otherwise the frame would get the command.
    EXPECT_FALSE(FrameGotCopy());
}

TEST_F(MessageLoop, TheMenuBarTakesAltBeforeTheFrameUnlessAnEditFieldHasTheFocus)
{
    UIWindowMenuBar menuBar(40);
    ASSERT_TRUE(menuBar.Create(frame, nullptr, WS_CHILD | WS_VISIBLE));
    // The low word is a repeat count of 1, and KF_ALTDOWN moved up by 16 sets bit 29, Alt held
    // down: 0x20000001 in all.
    const LPARAM altDown = 1 | (static_cast<LPARAM>(KF_ALTDOWN) << 16);

    SetFocus(frame->hwnd);
    PostMessageA(frame->hwnd, WM_SYSKEYDOWN, VK_MENU, altDown);
    PostQuitMessage(5);
    EXPECT_EQ(5, RunMessageLoop(frame->hwnd, accelerators));
    EXPECT_TRUE(frame->systemKeys.empty());

    // The same message goes to the same window again; only the focus differs, so it is the focus
    // that decides.
    SetFocus(edit);
    PostMessageA(frame->hwnd, WM_SYSKEYDOWN, VK_MENU, altDown);
    PostQuitMessage(5);
    EXPECT_EQ(5, RunMessageLoop(frame->hwnd, accelerators));
    EXPECT_EQ(std::vector<WPARAM>{VK_MENU}, frame->systemKeys);
    // The bar is a child of the shared frame, so its window goes before the local object does.
    menuBar.Destroy();
}

// Starts a built program and finds its main window.
class RunningProgram
{
public:
    // The path is quoted so that blanks do not split it. If the start fails, the window stays null
    // and the process handle zero, which the destructor checks. Otherwise the window is looked for
    // up to 100 times, 100 ms apart, about ten seconds.
    RunningProgram(const std::string& path, const char* windowClass)
    {
        std::string commandLine = "\"" + path + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process_))
            return;
        WaitForInputIdle(process_.hProcess, 10000);
        for (int i = 0; i < 100 && !window_; ++i) {
            window_ = FindWindowOfProcess(windowClass);
            if (!window_)
                Sleep(100);
        }
    }
    ~RunningProgram()
    {
        if (process_.hProcess) {
            // A wait of zero only asks whether the process still runs. One that does is ended, so
            // a failed test leaves no program behind.
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
    }

    HWND Window() const { return window_; }
    // The exit code, or -1 when it did not end in time.
    int WaitForExit() const
    {
        DWORD code = 0;
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(process_.hProcess, &code))
            return -1;
        return static_cast<int>(code);
    }

private:
    HWND FindWindowOfProcess(const char* windowClass) const
    {
        // Another running copy may have a window of the same class, so the search goes on until
        // the process id matches.
        for (HWND w = FindWindowA(windowClass, nullptr); w; w = FindWindowExA(nullptr, w, windowClass, nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == process_.dwProcessId)
                return w;
        }
        return nullptr;
    }

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

TEST(Program, ShowsItsWindowWithTheTitleAndEndsWhenClosed)
{
    ProgramFolderCopy folder;
    ASSERT_TRUE(folder.IsReady());
    // What a program that was ended left in its temporary folder.
    const std::string abandoned = folder.PathOf("UI\\Temp\\4000000000");
    ASSERT_TRUE(CreateDirectoryA(abandoned.c_str(), nullptr));
    const HANDLE picture = CreateFileA((abandoned + "\\LGO1.tmp").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, picture);
    // The file was opened without sharing; left open, it could not be deleted by the program.
    CloseHandle(picture);

    // Declared after the folder and so destroyed before it: the process is over before the folder
    // copy is given up.
    RunningProgram program(folder.PathOf("Vantorel.exe"), "UIVantorelApp");
    ASSERT_NE(nullptr, program.Window());
    // The folder must be gone by the time the window is found, even though it held a file.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(abandoned.c_str()));
    char title[64] = {};
    GetWindowTextA(program.Window(), title, sizeof(title));
    EXPECT_STREQ("Vantorel : Untitled", title);
    EXPECT_TRUE(IsWindowVisible(program.Window()));
    PostMessageA(program.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(0, program.WaitForExit());
}

} // namespace
