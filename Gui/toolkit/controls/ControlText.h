#pragma once
#include <windows.h>

// Draws a control's text (DrawTextA) in its font and colour on a transparent
// background; the DC is left as it was found. A null font draws in the DC's
// current one.
void DrawControlText(HDC dc, HFONT font, const char* text, RECT rect, UINT format, COLORREF color);
