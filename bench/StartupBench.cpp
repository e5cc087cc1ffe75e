// Times the editor's start: from creating its process to the first moment its
// main frame is shown with every window in it painted (no window left with
// anything to paint), beside a minimal program that shows one window, in the
// same Wine prefix. The two start alternately, which one goes first changing
// from pair to pair, so that both sides of a ratio see the same load.
// Prints "startup<TAB>name<TAB>milliseconds<TAB>ratio<TAB>least<TAB>greatest",
// the ratio being the minimal program's time over the editor's.
//   startup_bench EDITOR.exe MINIMAL.exe
#include "BenchTiming.h"

#include <string>

namespace {

constexpr int Pairs = 7;
constexpr DWORD StartTimeoutMs = 30000;
constexpr DWORD ExitTimeoutMs = 10000;

struct Search
{
    DWORD process;
    const char* windowClass;
    HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    if (owner != search->process || lstrcmpA(name, search->windowClass) != 0 || !IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

BOOL CALLBACK FindUnpainted(HWND window, LPARAM unpainted)
{
    if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(unpainted) = true;
        return FALSE;
    }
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

// Starts the program, waits until its window of that class shows painted
// whole, then closes it. The milliseconds to the painted window, or -1.
double TimeStart(const std::string& program, const char* windowClass)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + program + "\"";
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1.0;
    double elapsed = -1.0;
    Search search{process.dwProcessId, windowClass, nullptr};
    const DWORD begun = GetTickCount();
    while (GetTickCount() - begun < StartTimeoutMs) {
        if (!search.found)
            EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found && IsPaintedWhole(search.found)) {
            LARGE_INTEGER end;
            QueryPerformanceCounter(&end);
            elapsed = ElapsedMilliseconds(start, end);
            break;
        }
        Sleep(1);
    }
    if (search.found)
        PostMessageA(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, ExitTimeoutMs) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: startup_bench EDITOR.exe MINIMAL.exe\n", stderr);
        return 2;
    }
    std::vector<double> ours;
    std::vector<double> minimal;
    std::vector<double> ratios;
    for (int pair = 0; pair < Pairs; ++pair) {
        double oursTime = 0.0;
        double minimalTime = 0.0;
        for (int half = 0; half < 2; ++half) {
            if ((half == 0) == (pair % 2 == 0))
                oursTime = TimeStart(argv[1], "UIVantorelApp");
            else
                minimalTime = TimeStart(argv[2], "MinimalWindow");
        }
        if (oursTime < 0.0 || minimalTime < 0.0) {
            std::fputs("a program did not show its window in time\n", stderr);
            return 1;
        }
        ours.push_back(oursTime);
        minimal.push_back(minimalTime);
        ratios.push_back(minimalTime / oursTime);
    }
    std::printf("startup\tmain frame painted\t%.1f\t%.3f\t%.3f\t%.3f\n", Median(ours), Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    std::printf("minimal\tone window painted\t%.1f\n", Median(minimal));
    return 0;
}
