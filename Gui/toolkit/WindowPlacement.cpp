/*
 * Repositions windows by computing a new top-left corner from plain rectangles and sizes, then
 * applying it in one system call. The calculations take no window handle, so the handle-based
 * functions read the current rectangles first and pass them in. If the window's own rectangle
 * can't be read, centring leaves it where it is.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace {

RECT DesktopRect()
{
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    return desktop;
}

SIZE RectSize(const RECT& rect)
{
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void MoveWindowTo(HWND window, POINT position)
{
    // The flags make the system ignore the null insert-after handle and the zero size; without
    // SWP_NOSIZE the window would collapse.
    SetWindowPos(window, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

RECT KeepRectInside(RECT rect, const RECT& desktop)
{
    const SIZE size = RectSize(rect);
    if (rect.left < 0) {
        rect.left = 0;
        rect.right = size.cx;
    }
    if (rect.right > desktop.right) {
        rect.right = desktop.right;
        rect.left = rect.right - size.cx;
    }
    if (rect.bottom > desktop.bottom) {
        rect.bottom = desktop.bottom;
        rect.top = rect.bottom - size.cy;
    }
    // Checked after the bottom edge, so a rectangle taller than the desktop ends with its top at 0
    // and runs over the bottom.
    if (rect.top < 0) {
        rect.top = 0;
        rect.bottom = size.cy;
    }
    return rect;
}

POINT CenteredOnDesktop(SIZE window, const RECT& desktop, SIZE screen)
{
    const SIZE area = RectSize(desktop);
    POINT position{desktop.left + (area.cx - window.cx) / 2, desktop.top + (area.cy - window.cy) / 2};
    // The upper limit comes first so that 0 wins for an oversized window: 2000 wide on a 1920
    // desktop and screen gives -40, then -80, then 0.
    position.x = std::max(0L, std::min(position.x, screen.cx - window.cx));
    position.y = std::max(0L, std::min(position.y, screen.cy - window.cy));
    return position;
}

POINT CenteredOverRect(SIZE window, const RECT& other, const RECT& desktop)
{
    const SIZE area = RectSize(other);
    POINT position{other.left + (area.cx - window.cx) / 2, other.top + (area.cy - window.cy) / 2};
    if (position.x + window.cx > desktop.right)
        position.x = desktop.right - window.cx;
    if (position.y + window.cy > desktop.bottom)
        position.y = desktop.bottom - window.cy;
    position.x = std::max(position.x, 0L);
    position.y = std::max(position.y, 0L);
    return position;
}

void KeepRectOnScreen(RECT* rect)
{
    *rect = KeepRectInside(*rect, DesktopRect());
}

void CenterOnDesktop(HWND window)
{
    RECT rect{};
    if (!GetWindowRect(window, &rect))
        return;
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    MoveWindowTo(window, CenteredOnDesktop(RectSize(rect), DesktopRect(), screen));
}

void CenterOverWindow(HWND window, HWND other)
{
    RECT rect{};
    RECT otherRect{};
    // Without a readable window to centre over, the desktop takes its place.
    if (!other || !GetWindowRect(other, &otherRect)) {
        CenterOnDesktop(window);
        return;
    }
    if (!GetWindowRect(window, &rect))
        return;
    MoveWindowTo(window, CenteredOverRect(RectSize(rect), otherRect, DesktopRect()));
}
