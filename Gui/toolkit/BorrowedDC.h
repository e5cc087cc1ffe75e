#pragma once
#include <windows.h>

// A DC that a window lends (GetDC, GetWindowDC), given back with the scope.
class BorrowedDC
{
public:
    ~BorrowedDC()
    {
        if (dc_)
            ReleaseDC(window_, dc_);
    }
    BorrowedDC(const BorrowedDC&) = delete;
    BorrowedDC& operator=(const BorrowedDC&) = delete;

    HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

protected:
    BorrowedDC(HWND window, HDC dc) : window_(window), dc_(dc) {}

private:
    HWND window_;
    HDC dc_;
};
