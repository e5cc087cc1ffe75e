#pragma once
#include <windows.h>

// Plain GDI drawing with temporary objects: every function creates what it
// needs and deselects and deletes it before it returns.

// The colour value that means "no colour" in the toolkit's drawing calls.
constexpr COLORREF NoColor = static_cast<COLORREF>(-1);

// Copies the whole bitmap at its natural size to (x, y). When either colour is
// not NoColor, pixels of colour `from` are first replaced by `to` in the
// bitmap itself (so later draws show the change too).
void DrawBitmap(HDC target, HBITMAP bitmap, int x, int y, COLORREF from = NoColor, COLORREF to = NoColor);

// Replaces every pixel of exactly the colour `from` by `to`.
bool ReplaceBitmapColor(HBITMAP bitmap, COLORREF from, COLORREF to);

void ScreenToClientRect(HWND window, RECT* rect);
void ClientToScreenRect(HWND window, RECT* rect);

// A solid line of the width (0 = one pixel); the end point is not drawn.
void DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color, int width);

// The toolkit's one font recipe (negative height = character height in
// pixels); the caller deletes the font.
HFONT CreateUIFont(const char* face, int height, int weight);
// The LOGFONTA of that recipe.
LOGFONTA MakeUIFontRecord(const char* face, int height, int weight);
