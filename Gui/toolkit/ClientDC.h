#pragma once
#include "BorrowedDC.h"

// The DC of a window's client area (GetDC), released with the scope.
class ClientDC : public BorrowedDC
{
public:
    explicit ClientDC(HWND window) : BorrowedDC(window, GetDC(window)) {}
};
