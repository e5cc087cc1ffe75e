#pragma once
#include <windows.h>

#include <string>

#include "PlatformHooks.h"

// The editor's classes load their theme and data from the program folder: a
// benchmark borrows the laid-out editor's folder by answering its path as
// the module's file name.
inline std::string& EditorProgramPath()
{
    static std::string path;
    return path;
}

inline void UseEditorProgramFolder(const std::string& folder)
{
    EditorProgramPath() = folder + "\\Vantorel.exe";
    PlatformHooks::moduleFileName = [](HMODULE, char* buffer, DWORD size) -> DWORD {
        lstrcpynA(buffer, EditorProgramPath().c_str(), static_cast<int>(size));
        return static_cast<DWORD>(lstrlenA(buffer));
    };
}

// Dispatches every waiting message of this thread.
inline void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
