/*
 * Draws one string under a SavedDC, so the font, background mode and colour set here stay local.
 */
#include "ControlText.h"

#include "SavedDC.h"

void DrawControlText(HDC dc, HFONT font, const char* text, RECT rect, UINT format, COLORREF color)
{
    if (!dc || !text || !text[0])
        return;
    SavedDC saved(dc);
    if (font)
        SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextA(dc, text, -1, &rect, format);
}
