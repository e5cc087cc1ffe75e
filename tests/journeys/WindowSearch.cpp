#include "WindowSearch.h"

namespace {

constexpr DWORD PollPause = 50;

struct TopWindowSearch
{
    DWORD processId;
    const wchar_t* className;
    const wchar_t* caption;
    HWND owner;
    HWND found;
};

BOOL CALLBACK MatchTopWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<TopWindowSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    if ((search->processId && process != search->processId) || !IsWindowVisible(window) ||
        lstrcmpW(name, search->className) != 0 || (search->caption && TextOf(window) != search->caption) ||
        (search->owner && GetWindow(window, GW_OWNER) != search->owner))
        return TRUE;
    search->found = window;
    return FALSE;
}

HWND FindTopWindow(DWORD processId, const wchar_t* className, const wchar_t* caption, HWND owner = nullptr)
{
    TopWindowSearch search{processId, className, caption, owner, nullptr};
    EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > milliseconds)
            return false;
        Sleep(PollPause);
    }
    return true;
}

HWND WaitForTopWindow(DWORD processId, const wchar_t* className, const wchar_t* caption, DWORD milliseconds)
{
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindTopWindow(processId, className, caption)) != nullptr; }, milliseconds);
    return found;
}

HWND WaitForDialog(DWORD processId, const wchar_t* caption, DWORD milliseconds)
{
    return WaitForTopWindow(processId, L"#32770", caption, milliseconds);
}

HWND WaitForOwnedDialog(HWND owner, DWORD milliseconds)
{
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindTopWindow(0, L"#32770", nullptr, owner)) != nullptr; }, milliseconds);
    return found;
}

bool WaitUntilGone(DWORD processId, const wchar_t* className, const wchar_t* caption, DWORD milliseconds)
{
    return WaitUntil([&] { return FindTopWindow(processId, className, caption) == nullptr; }, milliseconds);
}

std::wstring TextOf(HWND window)
{
    wchar_t text[1024] = L"";
    GetWindowTextW(window, text, 1024);
    return text;
}

std::vector<std::wstring> StaticTextsOf(HWND dialog)
{
    std::vector<std::wstring> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = L"";
        GetClassNameW(child, name, 16);
        if (lstrcmpiW(name, L"Static") == 0 && !TextOf(child).empty())
            texts.push_back(TextOf(child));
    }
    return texts;
}

HWND FindDescendant(HWND root, const wchar_t* className)
{
    for (HWND child = GetWindow(root, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = L"";
        GetClassNameW(child, name, 64);
        if (IsWindowVisible(child) && lstrcmpW(name, className) == 0)
            return child;
        if (HWND below = FindDescendant(child, className))
            return below;
    }
    return nullptr;
}

RECT ScreenClientRect(HWND window)
{
    RECT area{};
    GetClientRect(window, &area);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}
