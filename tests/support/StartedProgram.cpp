#include "StartedProgram.h"

namespace {

struct WindowSearch
{
    DWORD processId;
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = L"";
    GetClassNameW(window, className, 64);
    if (owner != search->processId || !IsWindowVisible(window) || lstrcmpW(className, search->className) != 0)
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

StartedProgram::StartedProgram(const std::wstring& program, const std::wstring& arguments)
{
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        process_ = PROCESS_INFORMATION{};
}

StartedProgram::~StartedProgram()
{
    if (!IsStarted())
        return;
    DWORD code;
    WaitForExit(0, &code);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND StartedProgram::WaitForWindow(const wchar_t* className) const
{
    if (!IsStarted())
        return nullptr;
    // The window comes from another process: there is no message to wait for.
    for (int attempt = 0; attempt < 300; ++attempt) {
        WindowSearch search{process_.dwProcessId, className, nullptr};
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        if (WaitForSingleObject(process_.hProcess, 100) == WAIT_OBJECT_0)
            return nullptr;
    }
    return nullptr;
}

bool StartedProgram::WaitForExit(DWORD milliseconds, DWORD* code)
{
    *code = 1;
    if (!IsStarted())
        return false;
    const bool ended = WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
    if (!ended) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, INFINITE);
    }
    GetExitCodeProcess(process_.hProcess, code);
    return ended;
}
