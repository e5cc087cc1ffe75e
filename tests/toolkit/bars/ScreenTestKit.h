#pragma once
#include <windows.h>

#include <vector>

class UIWnd;

// The display's pixel at a point of the screen, as the screen shows it now:
// what the bars draw straight onto the display (tooltips, drag outlines) is
// read back here.
COLORREF DisplayPixel(int x, int y);
// Fills a rectangle of the display, as another window painting there would.
void PaintDisplay(const RECT& rect, COLORREF color);

// Puts the cursor on a point of the window's client area and tells the
// window, as a real mouse move would: the bars read the cursor on their
// timer ticks.
void MoveCursorTo(UIWnd& window, int x, int y);
// The point of the window's client area on the screen.
POINT OnScreen(UIWnd& window, int x, int y);
// The centre of a rectangle.
POINT CenterOf(const RECT& rect);
// The display's pixels of a screen rectangle, row by row.
std::vector<DWORD> ScreenBits(const RECT& area);
