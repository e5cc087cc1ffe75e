#pragma once
#include <windows.h>

// The first visible top-level window of the class that the process shows;
// null while it shows none. Header only, so that the benchmarks use it
// without the test library.
inline HWND FindProgramWindow(DWORD processId, const wchar_t* className)
{
    struct Search
    {
        DWORD processId;
        const wchar_t* className;
        HWND found;
    } search{processId, className, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64] = L"";
            GetClassNameW(window, name, 64);
            if (owner != s->processId || !IsWindowVisible(window) || lstrcmpW(name, s->className) != 0)
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}
