#pragma once
#include <windows.h>

// The loaded theme, read directly by every window of the program.
class ThemeResources
{
public:
    // Loads theme n ("UI\Theme\Tn\"); releases a previous load first. Returns 0.
    int Load(int themeNumber);
    void Release();

    int themeNumber = 1;
    // Fill and dotted grid lines of dialog-like page backgrounds.
    COLORREF drawParentBack = RGB(247, 247, 247);
    COLORREF drawParentLine = RGB(247, 247, 247);
    // The system arrow cursor: every toolkit window takes it when created.
    HCURSOR arrowCursor = nullptr;
};

extern ThemeResources theme;
