#pragma once
#include <windows.h>

#include <string>

// A program that a test starts and watches as a person would: it waits for
// the program's windows and for its end. A program still running when the
// object goes is ended.
class StartedProgram
{
public:
    // The command line is the quoted program path, a blank and the arguments as given.
    StartedProgram(const std::wstring& program, const std::wstring& arguments);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool IsStarted() const { return process_.hProcess != nullptr; }
    DWORD ProcessId() const { return process_.dwProcessId; }

    // The program's first visible top-level window of the class; null when
    // the program ends first or shows none within half a minute.
    HWND WaitForWindow(const wchar_t* className) const;
    // True once the program waits for input with nothing left to handle.
    bool WaitUntilIdle(DWORD milliseconds) const;
    // True when the program ended within the time given; its exit code in
    // code. A program that did not is ended, with code 1.
    bool WaitForExit(DWORD milliseconds, DWORD* code);

private:
    PROCESS_INFORMATION process_{};
};
