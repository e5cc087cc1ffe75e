#pragma once
#include <windows.h>

// Placing windows on the desktop without changing their size, z-order or
// activation. It needs nothing but the system, so that programs and
// libraries beside the editor compile it in.
void KeepRectOnScreen(RECT* rect);
void CenterOnDesktop(HWND window);
void CenterOverWindow(HWND window, HWND other);
// The geometry of the three above, without windows.
RECT KeepRectInside(RECT rect, const RECT& desktop);
// Centred on desktop, then moved to end inside the screen and to start at or
// right of and below (0, 0).
POINT CenteredOnDesktop(SIZE window, const RECT& desktop, SIZE screen);
POINT CenteredOverRect(SIZE window, const RECT& other, const RECT& desktop);
