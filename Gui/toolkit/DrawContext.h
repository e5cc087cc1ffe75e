#pragma once
#include <windows.h>

class UIWnd;

// A device context with drawing helpers that use temporary GDI objects and
// always leave the DC as they found it. Without a DC every operation does
// nothing.
class DrawContext
{
public:
    DrawContext() = default;
    explicit DrawContext(HDC dc);
    explicit DrawContext(UIWnd* window);
    virtual ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // Takes the window's DC (released later); 0 and nothing held for a null window.
    int Attach(UIWnd* window);
    void Release();

    int SetBkMode(int mode);
    COLORREF SetTextColor(COLORREF color);
    void RoundRect(const RECT* rect, int ellipseWidth, int ellipseHeight, COLORREF fill, COLORREF pen,
                   int penWidth);

    virtual int DrawText(const char* text, RECT* rect, UINT format);
    virtual int DrawTextCount(const char* text, int count, RECT* rect, UINT format);
    virtual int DrawTextWithFont(const char* face, int height, int weight, const char* text, RECT* rect,
                                 UINT format, COLORREF color);
    virtual int DrawTextWithLogFont(const LOGFONTA* font, const char* text, RECT* rect, UINT format,
                                    COLORREF color);
    virtual int TextOutWithLogFont(const LOGFONTA* font, int x, int y, const char* text, COLORREF color);
    virtual int TextOut(int x, int y, const char* text, int count);
    virtual int FrameRect(const RECT* rect, COLORREF color);
    virtual int FrameRectCoords(int left, int top, int right, int bottom, COLORREF color);
    virtual int FillRect(const RECT* rect, COLORREF color);
    virtual int FillRectCoords(int left, int top, int right, int bottom, COLORREF color);
    virtual int Line(int x1, int y1, int x2, int y2, COLORREF color);
    // Draws with the pen already selected, for callers that draw many lines
    // with one pen.
    int LineWithSelectedPen(int x1, int y1, int x2, int y2);
    virtual HGDIOBJ SelectObject(HGDIOBJ object);

    HDC hdc = nullptr;
    PAINTSTRUCT paint{};
    // The window whose DC this context took and must release; null otherwise.
    UIWnd* owner = nullptr;

private:
    // FillRect or FrameRect with a temporary solid brush.
    int WithSolidBrush(const RECT& rect, COLORREF color, int(WINAPI* draw)(HDC, const RECT*, HBRUSH));
    // Draws with a temporary font in transparent mode and, unless NoColor,
    // the colour; everything restored afterwards.
    template <typename Draw>
    int WithTextFont(HFONT font, COLORREF color, Draw draw);
};
