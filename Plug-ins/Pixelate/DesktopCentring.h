#pragma once
#include <windows.h>

// Centres a window on the desktop without changing its size, z-order or
// activation, then keeps it inside the screen and at or right of and below
// (0, 0). The plug-in stands alone beside the editor and places its dialog
// itself.
void CenterOnDesktop(HWND window);
