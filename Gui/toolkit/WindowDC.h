#pragma once
#include "BorrowedDC.h"

// The DC of a whole window, frame and caption included (GetWindowDC),
// released with the scope.
class WindowDC : public BorrowedDC
{
public:
    explicit WindowDC(HWND window) : BorrowedDC(window, GetWindowDC(window)) {}
};
