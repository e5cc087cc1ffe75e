#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// What a person sees of the windows on the screen: which are up, what they
// say and where their parts are. The windows may belong to any process.

// True as soon as the condition holds; false when it still does not after
// the time given.
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds = 20000);

// The first visible top-level window of the process (any process for 0)
// with the class and, unless null, the caption; null after the time given.
HWND WaitForTopWindow(DWORD processId, const wchar_t* className, const wchar_t* caption,
                      DWORD milliseconds = 20000);
// True once the window is the one that takes the keys.
bool WaitUntilActive(HWND window, DWORD milliseconds = 5000);
// A dialog or message box of the process with the caption, once it is active.
HWND WaitForDialog(DWORD processId, const wchar_t* caption, DWORD milliseconds = 20000);
// A message box or dialog that the window opened over itself; null when none comes.
HWND WaitForOwnedDialog(HWND owner, DWORD milliseconds = 20000);
// A visible control of the class in any window of the process, such as a
// drop-down's; null when none comes.
HWND WaitForControl(DWORD processId, const wchar_t* className, DWORD milliseconds = 20000);
// True once no visible window of the process has the class and caption.
bool WaitUntilGone(DWORD processId, const wchar_t* className, const wchar_t* caption, DWORD milliseconds = 20000);

std::wstring TextOf(HWND window);
// The texts of a dialog's static controls, top to bottom as the system lists them.
std::vector<std::wstring> StaticTextsOf(HWND dialog);
// The first visible window of the class below root, at any depth; null when none.
HWND FindDescendant(HWND root, const wchar_t* className);
// The largest visible child window; null when none.
HWND LargestChild(HWND parent);
// The visible children of the class, left to right as they show.
std::vector<HWND> ChildrenLeftToRight(HWND parent, const wchar_t* className);
// The nearest window of the class that holds the window; null when none.
HWND HolderOf(HWND window, const wchar_t* className);
// The window's client area in screen coordinates.
RECT ScreenClientRect(HWND window);
