#pragma once
#include <windows.h>

// The raw command line as the entry received it: the whole text is one path.
const char* GetCommandLineText();

// Starts the editor, runs its message loop and shuts it down; the process's exit code.
int RunProgram(HINSTANCE instance, const char* commandLine, int showCommand);

// The main message loop: keys for a focused edit field go to it first, then
// the frame's accelerators get their chance. Ends on WM_QUIT with its code.
int RunMessageLoop(HWND frame, HACCEL accelerators);
