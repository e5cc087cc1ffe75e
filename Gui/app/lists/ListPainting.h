#pragma once
#include <windows.h>

class DrawContext;
class UIWnd;

// The light band of the library pages and the category list: a stepped
// gradient from light grey to white, left to right, computed over the
// rectangle widened by 20 pixels so that its right edge stays a shade off
// white.
void FillLightBand(HDC dc, const RECT& rect);

// Fills the window's whole client rectangle white.
void FillClientWhite(UIWnd* window, DrawContext* context);
