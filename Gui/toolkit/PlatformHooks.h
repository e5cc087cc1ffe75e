#pragma once
#include <windows.h>

// The calls that leave the program's own windows — modal message boxes, the
// shell's verbs, starting another program, the clock — go through these
// pointers, so that tests can answer them without a person, a host program or
// real time passing. The program never changes them.
struct PlatformHooks
{
    using MessageBoxFn = int (*)(HWND owner, const char* text, const char* caption, UINT type);
    using ShellExecuteFn = INT_PTR (*)(HWND owner, const char* verb, const char* file,
                                       const char* parameters, const char* folder, int showCommand);
    // Starts a program without waiting for it, with the argument list
    // {program, argument}; answers -1 when it could not be started.
    using StartProgramFn = INT_PTR (*)(const char* program, const char* argument);
    using TickCountFn = DWORD (*)();

    static MessageBoxFn messageBox;
    static ShellExecuteFn shellExecute;
    static StartProgramFn startProgram;
    static TickCountFn tickCount;

    static void RestoreDefaults();
};
