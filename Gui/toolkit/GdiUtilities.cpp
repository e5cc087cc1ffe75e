#include "GdiUtilities.h"

#include "GdiObject.h"
#include "MemoryDC.h"
#include "ObjectSelection.h"

namespace {

// Destination where the mask is 0, the selected brush where it is 1.
constexpr DWORD RopDSPDxax = 0x00E20746;

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    if (!GetObjectA(bitmap, sizeof(info), &info))
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

} // namespace

void DrawBitmap(HDC target, HBITMAP bitmap, int x, int y, COLORREF from, COLORREF to)
{
    if (!target || !bitmap)
        return;
    if (from != NoColor || to != NoColor)
        ReplaceBitmapColor(bitmap, from, to);
    MemoryDC source(target);
    if (!source)
        return;
    const SIZE size = BitmapSize(bitmap);
    ObjectSelection selection(source.Get(), bitmap);
    BitBlt(target, x, y, size.cx, size.cy, source.Get(), 0, 0, SRCCOPY);
}

bool ReplaceBitmapColor(HBITMAP bitmap, COLORREF from, COLORREF to)
{
    if (from == to)
        return true;
    if (!bitmap)
        return false;
    const SIZE size = BitmapSize(bitmap);
    MemoryDC imageDC(nullptr);
    MemoryDC maskDC(nullptr);
    GdiBitmap mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    GdiBrush brush(CreateSolidBrush(to));
    if (!imageDC || !maskDC || !mask || !brush)
        return false;

    ObjectSelection imageSelection(imageDC.Get(), bitmap);
    ObjectSelection maskSelection(maskDC.Get(), mask.Get());
    // A blit into a monochrome bitmap gives 1 where the source equals its background colour.
    SetBkColor(imageDC.Get(), from);
    BitBlt(maskDC.Get(), 0, 0, size.cx, size.cy, imageDC.Get(), 0, 0, SRCCOPY);

    SetBkColor(imageDC.Get(), RGB(255, 255, 255));
    ObjectSelection brushSelection(imageDC.Get(), brush.Get());
    BitBlt(imageDC.Get(), 0, 0, size.cx, size.cy, maskDC.Get(), 0, 0, RopDSPDxax);
    return true;
}

void ScreenToClientRect(HWND window, RECT* rect)
{
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(rect), 2);
}

void ClientToScreenRect(HWND window, RECT* rect)
{
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(rect), 2);
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color, int width)
{
    if (!dc)
        return;
    GdiPen pen(CreatePen(PS_SOLID, width, color));
    if (!pen)
        return;
    ObjectSelection selection(dc, pen.Get());
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

LOGFONTA MakeUIFontRecord(const char* face, int height, int weight)
{
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfOutPrecision = OUT_STRING_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = 0x16;
    if (face)
        lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return font;
}

HFONT CreateUIFont(const char* face, int height, int weight)
{
    const LOGFONTA font = MakeUIFontRecord(face, height, weight);
    return CreateFontIndirectA(&font);
}
