/*
 * Finds windows of any process by class, caption, owner or position, and waits for them to come or
 * go. The waits for windows repeat a fresh search through WaitUntil, so no handle from an earlier
 * poll is reused. Top-level windows are matched in an EnumWindows callback, controls by walking
 * the child windows. A search that finds nothing gives null, and a wait gives up after its time
 * instead of hanging.
 */
#include "WindowSearch.h"

#include <algorithm>

namespace {

constexpr DWORD PollPause = 50;

// Carries the wanted values into the EnumWindows callback and the match back out. A zero processId
// or a null caption or owner lifts that test; className is compared each time and must be given.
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
    // The text comes after process, visibility and class because TextOf sends a message that may
    // take seconds to time out; unrelated windows are ruled out before that. TRUE goes on to the
    // next window, FALSE below ends the enumeration at the first match.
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
    // The condition is tried before the clock is read, so it runs at least once even with 0
    // milliseconds. The time is checked between tries, so a slow condition can overrun it.
    // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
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
    // #32770 is the window class Windows gives its standard dialogs and message boxes.
    const HWND dialog = WaitForTopWindow(processId, L"#32770", caption, milliseconds);
    // Keys go to the active window: typing waits until the dialog is it.
    if (dialog)
        WaitUntilActive(dialog);
    return dialog;
}

bool WaitUntilActive(HWND window, DWORD milliseconds)
{
    return WaitUntil([&] { return GetForegroundWindow() == window; }, milliseconds);
}

HWND WaitForOwnedDialog(HWND owner, DWORD milliseconds)
{
    HWND found = nullptr;
    // With any process and any caption allowed, the owner alone picks the dialog. It must not be
    // null, as a null owner would match any visible dialog.
    WaitUntil([&] { return (found = FindTopWindow(0, L"#32770", nullptr, owner)) != nullptr; }, milliseconds);
    return found;
}

HWND WaitForControl(DWORD processId, const wchar_t* className, DWORD milliseconds)
{
    // The inner callback captures nothing, as a Windows callback must be a plain function, so its
    // state travels through the LPARAM.
    struct Search
    {
        DWORD processId;
        const wchar_t* className;
        HWND found;
    } search{processId, className, nullptr};
    WaitUntil(
        [&] {
            EnumWindows(
                [](HWND window, LPARAM data) -> BOOL {
                    auto* s = reinterpret_cast<Search*>(data);
                    DWORD process = 0;
                    GetWindowThreadProcessId(window, &process);
                    if (process == s->processId && IsWindowVisible(window))
                        s->found = FindDescendant(window, s->className);
                    return s->found == nullptr;
                },
                reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        milliseconds);
    return search.found;
}

bool WaitUntilGone(DWORD processId, const wchar_t* className, const wchar_t* caption, DWORD milliseconds)
{
    // A window that has not opened yet also counts as gone, so call this after it has been seen.
    return WaitUntil([&] { return FindTopWindow(processId, className, caption) == nullptr; }, milliseconds);
}

std::wstring TextOf(HWND window)
{
    // Asked of the window itself: a control of another process keeps its
    // text to itself.
    wchar_t text[1024] = L"";
    DWORD_PTR copied = 0;
    // Windows carries the WM_GETTEXT buffer across processes, so a local array works here. The
    // time limit keeps a hung window from blocking the caller; a timeout gives the same empty text
    // as a window without any.
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                             &copied))
        return {};
    text[1023] = L'\0';
    return text;
}

std::vector<std::wstring> StaticTextsOf(HWND dialog)
{
    std::vector<std::wstring> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[16] = L"";
        GetClassNameW(child, name, 16);
        // Class names ignore case, hence the caseless comparison. Direct children are looked at,
        // not deeper ones, and empty texts are left out.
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
        // A child is tested before its own children, and they before its next sibling.
        // IsWindowVisible also asks for visible parents, so a control on a hidden page is passed
        // over.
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
    // A RECT is two POINTs in a row, mapped together; the null window stands for the screen. An
    // 800 x 600 client area at (100, 50) becomes {100, 50, 900, 650}.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

HWND LargestChild(HWND parent)
{
    HWND largest = nullptr;
    long largestArea = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT area{};
        GetWindowRect(child, &area);
        const long size = (area.right - area.left) * (area.bottom - area.top);
        // Strictly larger: of equal children the first listed stays, and one without area is never
        // chosen.
        if (IsWindowVisible(child) && size > largestArea) {
            largest = child;
            largestArea = size;
        }
    }
    return largest;
}

std::vector<HWND> ChildrenLeftToRight(HWND parent, const wchar_t* className)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[64] = L"";
        GetClassNameW(child, name, 64);
        if (IsWindowVisible(child) && lstrcmpW(name, className) == 0)
            children.push_back(child);
    }
    // Positions are read anew at each comparison, so the windows must stand still meanwhile.
    // Children with the same left edge come in no fixed order.
    std::sort(children.begin(), children.end(),
              [](HWND left, HWND right) { return ScreenClientRect(left).left < ScreenClientRect(right).left; });
    return children;
}

HWND HolderOf(HWND window, const wchar_t* className)
{
    // Starts at the parent, so the window itself is never the answer. For an owned popup GetParent
    // gives the owner, so the climb can go on from a dialog into the window that opened it.
    for (HWND holder = GetParent(window); holder; holder = GetParent(holder)) {
        wchar_t name[64] = L"";
        GetClassNameW(holder, name, 64);
        if (lstrcmpW(name, className) == 0)
            return holder;
    }
    return nullptr;
}
