#pragma once
#include <windows.h>

// The platform id of the running system (VER_PLATFORM_WIN32_NT until
// RecordOsPlatform has run).
extern int osPlatformId;

// Stores the system's platform id; the entry calls it before any window exists.
void RecordOsPlatform();
// True on the Windows 9x family, where character spacing and text angle are off.
bool IsWin9xFamily();

// True when the keyboard focus is in a native edit control: keys then belong to it.
bool IsEditFocused();
