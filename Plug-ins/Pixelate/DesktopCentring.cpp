/*
 * Centres a window from its own and the desktop's rectangle, leaving it where it is when either
 * cannot be read.
 */
#include "DesktopCentring.h"

#include <algorithm>

void CenterOnDesktop(HWND window)
{
    RECT rect{};
    RECT desktop{};
    if (!GetWindowRect(window, &rect) || !GetWindowRect(GetDesktopWindow(), &desktop))
        return;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int x = desktop.left + (desktop.right - desktop.left) / 2 - width / 2;
    const int y = desktop.top + (desktop.bottom - desktop.top) / 2 - height / 2;
    // The outer max wins for a window larger than the screen, keeping its top left corner visible.
    SetWindowPos(window, nullptr, std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - width)),
                 std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - height)), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
