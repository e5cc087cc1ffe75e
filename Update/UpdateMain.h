#pragma once
#include <windows.h>

// The program's entry: shows the checker's window, runs its message loop
// until the check has ended or was stopped, and answers the quit code.
int UpdateMain(HINSTANCE instance);

// The window procedure of the window class "Update".
LRESULT CALLBACK UpdateWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
