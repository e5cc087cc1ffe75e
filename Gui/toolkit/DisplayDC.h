#pragma once
#include <windows.h>

// A DC of the whole display ("DISPLAY"), deleted with the scope: screen
// captures and the XOR feedback drawn over every window use it.
class DisplayDC
{
public:
    DisplayDC() : dc_(CreateDCA("DISPLAY", nullptr, nullptr, nullptr)) {}
    ~DisplayDC()
    {
        if (dc_)
            DeleteDC(dc_);
    }
    DisplayDC(const DisplayDC&) = delete;
    DisplayDC& operator=(const DisplayDC&) = delete;

    HDC Get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HDC dc_;
};
