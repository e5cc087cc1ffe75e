#pragma once
#include <windows.h>

class UIVantorelApp;

// The raw command line as the entry received it: the whole text is one path.
const char* GetCommandLineText();

// Loads the theme and constructs the main frame (no window yet); null when
// it cannot be made. DeleteApplication deletes a frame that is not null.
UIVantorelApp* CreateApplication();
void DeleteApplication(UIVantorelApp* frame);

// Starts the editor, runs its message loop and shuts it down; the process's exit code.
int RunProgram(HINSTANCE instance, const char* commandLine, int showCommand);

// The main message loop: keys for a focused edit field go to it first, then
// the menu bar and the frame's accelerators get their chance. The table is
// read anew for every message, as it follows the page. Ends on WM_QUIT with
// its code.
int RunMessageLoop(HWND frame, const HACCEL& accelerators);
