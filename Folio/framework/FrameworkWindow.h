#pragma once
#include <windows.h>

// A window bound to one object: the window procedure finds the object in the
// window's user data and hands it every message.
class FrameworkWindow
{
public:
    FrameworkWindow() = default;
    virtual ~FrameworkWindow();
    FrameworkWindow(const FrameworkWindow&) = delete;
    FrameworkWindow& operator=(const FrameworkWindow&) = delete;

    HWND Handle() const { return hwnd_; }

protected:
    // Registers the class the first time; later calls find it registered.
    static bool RegisterWindowClass(HINSTANCE instance, const wchar_t* className, HICON icon, UINT style);
    bool CreateWindowOf(HINSTANCE instance, const wchar_t* className, const wchar_t* title, DWORD style,
                        const RECT& placement, HWND parent, UINT childId);

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
};
