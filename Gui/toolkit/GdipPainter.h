#pragma once
#include <windows.h>
#include <gdiplus.h>

// The few fills and frames that need alpha, drawn through GDI+ on a plain HDC.
class GdipPainter
{
public:
    static void FillRect(HDC dc, const RECT* rect, COLORREF color, BYTE alpha);
    static void FillRectArgb(HDC dc, const RECT* rect, BYTE red, BYTE green, BYTE blue, BYTE alpha);
    static void FrameRect(HDC dc, const RECT* rect, COLORREF color, BYTE alpha, int penWidth);
    static void FrameRectArgb(HDC dc, const RECT* rect, BYTE red, BYTE green, BYTE blue, BYTE alpha,
                              int penWidth);
    static void FillGradient(HDC dc, const RECT* rect, BYTE alpha1, BYTE red1, BYTE green1, BYTE blue1,
                             BYTE alpha2, BYTE red2, BYTE green2, BYTE blue2,
                             Gdiplus::LinearGradientMode mode);
};
