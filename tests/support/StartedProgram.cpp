/*
 * Starts a program as a child process, finds its window by polling and sees to it that the process
 * is over before the handles are closed. A null process handle stands for a failed start. The
 * destructor goes through WaitForExit with no time to spare, so a process that outlives the object
 * is terminated there.
 */
#include "StartedProgram.h"

#include "ProgramWindow.h"

StartedProgram::StartedProgram(const std::wstring& program, const std::wstring& arguments)
{
    // CreateProcessW may write into the command line buffer, so it gets this local string.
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
        if (HWND found = FindProgramWindow(process_.dwProcessId, className))
            return found;
        // The wait is also the pause between attempts: 300 times 100 ms make the half minute.
        if (WaitForSingleObject(process_.hProcess, 100) == WAIT_OBJECT_0)
            return nullptr;
    }
    return nullptr;
}

bool StartedProgram::WaitUntilIdle(DWORD milliseconds) const
{
    return IsStarted() && WaitForInputIdle(process_.hProcess, milliseconds) == 0;
}

bool StartedProgram::WaitForExit(DWORD milliseconds, DWORD* code)
{
    *code = 1;
    if (!IsStarted())
        return false;
    const bool ended = WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
    if (!ended) {
        TerminateProcess(process_.hProcess, 1);
        // Termination is asynchronous; without this wait the exit code could still read
        // STILL_ACTIVE.
        WaitForSingleObject(process_.hProcess, INFINITE);
    }
    GetExitCodeProcess(process_.hProcess, code);
    return ended;
}
