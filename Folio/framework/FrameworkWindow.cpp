/*
 * Ties a Win32 window to one C++ object. CreateWindowOf passes the object as the creation
 * parameter, WindowProc stores it in the window's user data at WM_NCCREATE, and later messages go
 * through it to the virtual HandleMessage. The tie is cut from either end: by WM_NCDESTROY when
 * the window goes first, or by the destructor when the object does. The class name must be
 * registered before CreateWindowOf can use it.
 */
#include "FrameworkWindow.h"

FrameworkWindow::~FrameworkWindow()
{
    if (hwnd_) {
        // The object is going: its handlers must not run for the last messages.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

bool FrameworkWindow::RegisterWindowClass(HINSTANCE instance, const wchar_t* className, HICON icon, UINT style)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, className, &existing))
        return true;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    return RegisterClassExW(&windowClass) != 0;
}

bool FrameworkWindow::CreateWindowOf(HINSTANCE instance, const wchar_t* className, const wchar_t* title,
                                     DWORD style, const RECT& placement, HWND parent, UINT childId)
{
    // For a child window this parameter carries the control id, for others a menu handle.
    const HMENU menuOrId = (style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(childId)) : nullptr;
    return CreateWindowExW(0, className, title, style, placement.left, placement.top,
                           placement.right - placement.left, placement.bottom - placement.top, parent, menuOrId,
                           instance, this)
           != nullptr;
}

LRESULT FrameworkWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK FrameworkWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* window = static_cast<FrameworkWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        window->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    auto* window = reinterpret_cast<FrameworkWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, when no object is
    // known yet.
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    const LRESULT result = window->HandleMessage(message, wParam, lParam);
    // This is the window's last message, so the handler still sees a valid hwnd_ and the tie is
    // cut afterwards. The object is touched again here, so a handler must not delete it.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        window->hwnd_ = nullptr;
    }
    return result;
}
