// Times the editor's start: from creating its process to the first moment its
// main frame is shown with every window in it painted (no window left with
// anything to paint), beside a minimal program that shows one window, in the
// same Wine prefix. The two start alternately, which one goes first changing
// from pair to pair, so that both sides of a ratio see the same load. The
// editor is timed as the user starts it, whose splash keeps it waiting for a
// designed minimum, and once more as built without that wait, timing the
// start's own work. That start is timed again beside the minimal program
// making as many plain child windows, shown and hidden, as the editor's frame
// holds when painted: what the system alone costs for that many windows.
// Prints "startup<TAB>name<TAB>milliseconds<TAB>ratio<TAB>least<TAB>greatest"
// for each, the ratio being the minimal program's time over the editor's.
//   startup_bench EDITOR.exe EDITOR-WITHOUT-WAIT.exe MINIMAL.exe
#include "BenchTiming.h"
#include "ProgramWindow.h"

#include <string>

namespace {

constexpr int Pairs = 7;
constexpr DWORD StartTimeoutMs = 30000;
constexpr DWORD ExitTimeoutMs = 10000;

BOOL CALLBACK FindUnpainted(HWND window, LPARAM unpainted)
{
    if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(unpainted) = true;
        return FALSE;
    }
    return TRUE;
}

struct WindowCounts {
    int shown = 0;
    int hidden = 0;
};

BOOL CALLBACK CountWindow(HWND window, LPARAM counts)
{
    auto* count = reinterpret_cast<WindowCounts*>(counts);
    ++(IsWindowVisible(window) ? count->shown : count->hidden);
    return TRUE;
}

bool IsPaintedWhole(HWND window)
{
    if (GetUpdateRect(window, nullptr, FALSE))
        return false;
    bool unpainted = false;
    EnumChildWindows(window, FindUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}

// Starts the program with its arguments, waits until its window of that
// class shows painted whole, counts the windows in it when asked, then
// closes it. The milliseconds to the painted window, or -1.
double TimeStart(const std::string& program, const std::string& arguments, const wchar_t* windowClass,
                 WindowCounts* counts)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1.0;
    double elapsed = -1.0;
    HWND found = nullptr;
    const DWORD begun = GetTickCount();
    while (GetTickCount() - begun < StartTimeoutMs) {
        if (!found)
            found = FindProgramWindow(process.dwProcessId, windowClass);
        if (found && IsPaintedWhole(found)) {
            LARGE_INTEGER end;
            QueryPerformanceCounter(&end);
            elapsed = ElapsedMilliseconds(start, end);
            if (counts) {
                *counts = {};
                EnumChildWindows(found, CountWindow, reinterpret_cast<LPARAM>(counts));
            }
            break;
        }
        Sleep(1);
    }
    if (found)
        PostMessageA(found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, ExitTimeoutMs) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return elapsed;
}

// Times the editor in pairs with the minimal program given its arguments
// and prints its line; counts the editor's windows when asked.
bool PrintPairedStart(const char* name, const std::string& editor, const std::string& minimal,
                      const std::string& minimalArguments, double* minimalMilliseconds, WindowCounts* counts = nullptr)
{
    PairedTimes times;
    if (!TimePairs(
            Pairs, [&] { return TimeStart(editor, "", L"UIVantorelApp", counts); },
            [&] { return TimeStart(minimal, minimalArguments, L"MinimalWindow", nullptr); }, times))
        return false;
    std::printf("startup\t%s\t%.1f\t%.3f\t%.3f\t%.3f\n", name, times.oursMilliseconds, times.ratio, times.least,
                times.greatest);
    std::fflush(stdout);
    *minimalMilliseconds = times.referenceMilliseconds;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: startup_bench EDITOR.exe EDITOR-WITHOUT-WAIT.exe MINIMAL.exe\n", stderr);
        return 2;
    }
    double minimalMilliseconds = 0.0;
    double plainMilliseconds = 0.0;
    WindowCounts counts;
    if (!PrintPairedStart("main frame painted", argv[1], argv[3], "", &minimalMilliseconds) ||
        !PrintPairedStart("without the splash's wait", argv[2], argv[3], "", &minimalMilliseconds, &counts)) {
        std::fputs("a program did not show its window in time\n", stderr);
        return 1;
    }
    const std::string plainWindows = std::to_string(counts.shown) + " " + std::to_string(counts.hidden);
    if (!PrintPairedStart("beside the frame's plain windows", argv[2], argv[3], plainWindows,
                          &plainMilliseconds)) {
        std::fputs("a program did not show its window in time\n", stderr);
        return 1;
    }
    std::printf("minimal\tone window painted\t%.1f\n", minimalMilliseconds);
    std::printf("minimal\t%d shown and %d hidden plain windows painted\t%.1f\n", counts.shown, counts.hidden,
                plainMilliseconds);
    return 0;
}
