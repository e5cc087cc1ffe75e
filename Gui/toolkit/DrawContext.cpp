/*
 * Draws text, lines and rectangles through one device context and skips the drawing when there is
 * none. The context is either handed in by the caller or taken from a window by Attach, which
 * records the owner that Release needs to give it back. Framing and filling meet in WithSolidBrush
 * and the log-font methods in WithTextFont, which use a GDI object for one call. What is set
 * through SelectObject, SetBkMode and SetTextColor instead stays in the context until changed
 * again.
 */
#include "DrawContext.h"

#include "GdiObject.h"
#include "GdiUtilities.h"
#include "ObjectSelection.h"
#include "UIWnd.h"

DrawContext::DrawContext(HDC dc) : hdc(dc) {}

DrawContext::DrawContext(UIWnd* window)
{
    Attach(window);
}

DrawContext::~DrawContext()
{
    Release();
}

int DrawContext::Attach(UIWnd* window)
{
    // The old DC must go back first, while owner still names the window it came from.
    Release();
    if (!window)
        return 0;
    owner = window;
    hdc = GetDC(window->hwnd);
    return 1;
}

void DrawContext::Release()
{
    if (hdc && owner)
        ReleaseDC(owner->hwnd, hdc);
    // Clearing both makes a repeated call do nothing, such as the destructor's after an explicit
    // Release; a DC without an owner is merely forgotten.
    hdc = nullptr;
    owner = nullptr;
}

int DrawContext::SetBkMode(int mode)
{
    return hdc ? ::SetBkMode(hdc, mode) : 0;
}

COLORREF DrawContext::SetTextColor(COLORREF color)
{
    return hdc ? ::SetTextColor(hdc, color) : 0;
}

void DrawContext::RoundRect(const RECT* rect, int ellipseWidth, int ellipseHeight, COLORREF fill,
                            COLORREF penColor, int penWidth)
{
    if (!hdc || !rect)
        return;
    GdiBrush brush(CreateSolidBrush(fill));
    GdiPen pen(penColor == NoColor ? nullptr : CreatePen(PS_SOLID, penWidth, penColor));
    // Declared after the brush and pen, the selections are destroyed before them; a GDI object
    // should not be deleted while a DC still has it selected.
    ObjectSelection brushSelection(hdc, brush.Get());
    ObjectSelection penSelection(hdc, pen ? static_cast<HGDIOBJ>(pen.Get()) : GetStockObject(NULL_PEN));
    ::RoundRect(hdc, rect->left, rect->top, rect->right, rect->bottom, ellipseWidth, ellipseHeight);
}

int DrawContext::DrawText(const char* text, RECT* rect, UINT format)
{
    return DrawTextCount(text, text ? lstrlenA(text) : 0, rect, format);
}

int DrawContext::DrawTextCount(const char* text, int count, RECT* rect, UINT format)
{
    if (!hdc || !text || !rect)
        return 0;
    return ::DrawTextA(hdc, text, count, rect, format);
}

int DrawContext::WithSolidBrush(const RECT& rect, COLORREF color, int(WINAPI* draw)(HDC, const RECT*, HBRUSH))
{
    if (!hdc)
        return 0;
    GdiBrush brush(CreateSolidBrush(color));
    return brush ? draw(hdc, &rect, brush.Get()) : 0;
}

// Needs a DC, which both callers check first. A font that could not be created leaves the DC's
// current one in use, and NoColor keeps its text colour.
template <typename Draw>
int DrawContext::WithTextFont(HFONT font, COLORREF color, Draw draw)
{
    // Restored in the toolkit's one order: colour, then font, then mode.
    GdiFont temporary(font);
    const HGDIOBJ oldFont = temporary ? ::SelectObject(hdc, temporary.Get()) : nullptr;
    const int oldMode = ::SetBkMode(hdc, TRANSPARENT);
    const bool colored = color != NoColor;
    const COLORREF oldColor = colored ? ::SetTextColor(hdc, color) : 0;
    const int result = draw();
    if (colored)
        ::SetTextColor(hdc, oldColor);
    if (oldFont)
        ::SelectObject(hdc, oldFont);
    ::SetBkMode(hdc, oldMode);
    return result;
}

int DrawContext::DrawTextWithFont(const char* face, int height, int weight, const char* text, RECT* rect,
                                  UINT format, COLORREF color)
{
    const LOGFONTA font = MakeUIFontRecord(face, height, weight);
    return DrawTextWithLogFont(&font, text, rect, format, color);
}

int DrawContext::DrawTextWithLogFont(const LOGFONTA* font, const char* text, RECT* rect, UINT format,
                                     COLORREF color)
{
    if (!hdc || !font)
        return 1;
    // The result of the drawing is dropped: the answer is 1 on every path, while
    // TextOutWithLogFont passes its result on.
    WithTextFont(CreateFontIndirectA(font), color, [&] { return DrawText(text, rect, format); });
    return 1;
}

int DrawContext::TextOutWithLogFont(const LOGFONTA* font, int x, int y, const char* text, COLORREF color)
{
    if (!hdc || !font || !text)
        return 0;
    return WithTextFont(CreateFontIndirectA(font), color,
                        [&] { return static_cast<int>(::TextOutA(hdc, x, y, text, lstrlenA(text))); });
}

int DrawContext::TextOut(int x, int y, const char* text, int count)
{
    if (!hdc || !text)
        return 0;
    // A count of 0 stands for the whole text: "abc" with 0 draws three characters, with 2 only
    // "ab".
    return ::TextOutA(hdc, x, y, text, count == 0 ? lstrlenA(text) : count);
}

int DrawContext::FrameRect(const RECT* rect, COLORREF color)
{
    return rect ? FrameRectCoords(rect->left, rect->top, rect->right, rect->bottom, color) : 0;
}

int DrawContext::FrameRectCoords(int left, int top, int right, int bottom, COLORREF color)
{
    return WithSolidBrush(RECT{left, top, right, bottom}, color, ::FrameRect);
}

int DrawContext::FillRect(const RECT* rect, COLORREF color)
{
    return rect ? FillRectCoords(rect->left, rect->top, rect->right, rect->bottom, color) : 0;
}

int DrawContext::FillRectCoords(int left, int top, int right, int bottom, COLORREF color)
{
    return WithSolidBrush(RECT{left, top, right, bottom}, color, ::FillRect);
}

int DrawContext::Line(int x1, int y1, int x2, int y2, COLORREF color)
{
    if (!hdc)
        return 0;
    DrawLine(hdc, x1, y1, x2, y2, color, 0);
    return 1;
}

int DrawContext::LineWithSelectedPen(int x1, int y1, int x2, int y2)
{
    if (!hdc)
        return 0;
    // LineTo stops short of the end point: from (0, 0) to (10, 0) a one-pixel pen paints x 0 to 9.
    return MoveToEx(hdc, x1, y1, nullptr) && LineTo(hdc, x2, y2) ? 1 : 0;
}

HGDIOBJ DrawContext::SelectObject(HGDIOBJ object)
{
    // Answers the object selected before, which the caller selects back before deleting its own.
    return hdc ? ::SelectObject(hdc, object) : nullptr;
}
