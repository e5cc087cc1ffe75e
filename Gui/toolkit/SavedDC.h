#pragma once
#include <windows.h>

// Saves a DC's whole state (selected objects, modes, clip region) and puts it
// back when the scope ends.
class SavedDC
{
public:
    explicit SavedDC(HDC dc);
    ~SavedDC();
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;

private:
    HDC dc_;
    int saved_;
};
