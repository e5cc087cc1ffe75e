/*
 * Draws translucent fills, outlines and gradients on a GDI device context through GDI+. The
 * COLORREF versions split the colour into channels and pass it to the Argb versions, which do the
 * drawing. Each drawing call builds its own Graphics on the DC and checks its status first, so
 * when GDI+ is not running, nothing is drawn and no error comes back.
 */
#include "GdipPainter.h"

namespace {

// RECT stores edges, GDI+ wants a size: left 10, right 110 becomes x 10, width 100.
Gdiplus::Rect ToGdipRect(const RECT* rect)
{
    return Gdiplus::Rect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

} // namespace

void GdipPainter::FillRect(HDC dc, const RECT* rect, COLORREF color, BYTE alpha)
{
    FillRectArgb(dc, rect, GetRValue(color), GetGValue(color), GetBValue(color), alpha);
}

void GdipPainter::FillRectArgb(HDC dc, const RECT* rect, BYTE red, BYTE green, BYTE blue, BYTE alpha)
{
    if (!dc || !rect)
        return;
    Gdiplus::Graphics graphics(dc);
    Gdiplus::SolidBrush brush(Gdiplus::Color(alpha, red, green, blue));
    if (graphics.GetLastStatus() == Gdiplus::Ok)
        graphics.FillRectangle(&brush, ToGdipRect(rect));
}

void GdipPainter::FrameRect(HDC dc, const RECT* rect, COLORREF color, BYTE alpha, int penWidth)
{
    FrameRectArgb(dc, rect, GetRValue(color), GetGValue(color), GetBValue(color), alpha, penWidth);
}

void GdipPainter::FrameRectArgb(HDC dc, const RECT* rect, BYTE red, BYTE green, BYTE blue, BYTE alpha,
                                int penWidth)
{
    if (!dc || !rect)
        return;
    Gdiplus::Graphics graphics(dc);
    Gdiplus::Pen pen(Gdiplus::Color(alpha, red, green, blue), static_cast<Gdiplus::REAL>(penWidth));
    if (graphics.GetLastStatus() == Gdiplus::Ok)
        graphics.DrawRectangle(&pen, ToGdipRect(rect));
}

void GdipPainter::FillGradient(HDC dc, const RECT* rect, BYTE alpha1, BYTE red1, BYTE green1, BYTE blue1,
                               BYTE alpha2, BYTE red2, BYTE green2, BYTE blue2,
                               Gdiplus::LinearGradientMode mode)
{
    // GDI+ cannot build a gradient brush over a rectangle without width or height, so empty and
    // inverted ones leave here.
    if (!dc || !rect || rect->right <= rect->left || rect->bottom <= rect->top)
        return;
    Gdiplus::Graphics graphics(dc);
    const Gdiplus::Rect area = ToGdipRect(rect);
    Gdiplus::LinearGradientBrush brush(area, Gdiplus::Color(alpha1, red1, green1, blue1),
                                       Gdiplus::Color(alpha2, red2, green2, blue2), mode);
    if (graphics.GetLastStatus() == Gdiplus::Ok && brush.GetLastStatus() == Gdiplus::Ok)
        graphics.FillRectangle(&brush, area);
}
