#pragma once
#include <windows.h>
#include <gdiplus.h>

#include <memory>

// The text font of the skinned controls: a GDI+ font of a face, a pixel size
// and a GDI+ font style that draws and measures 8-bit text on any HDC. A face
// GDI+ does not know gives the generic sans-serif family. Without a font it
// draws nothing and measures nothing. GDI+ must run while it holds a font.
class UITextFont
{
public:
    UITextFont() = default;
    UITextFont(const char* face, int pixelSize, int style);
    ~UITextFont();
    UITextFont(const UITextFont&) = delete;
    UITextFont& operator=(const UITextFont&) = delete;

    // Style: 0 regular, 1 bold, 2 italic, 4 underline, 8 strikeout, added up.
    void Create(const char* face, int pixelSize, int style);
    bool HasFont() const { return font_ != nullptr; }

    int GetLogFont(HDC dc, LOGFONTA* out) const;
    // How an ampersand is treated by DrawText (a GDI+ HotkeyPrefix value).
    void SetHotkeyPrefix(int mode) { hotkeyPrefix_ = mode; }

    // Alignments are GDI+ StringAlignment values: 0 near, 1 centre, 2 far.
    void DrawText(HDC dc, const char* text, const RECT* rect, COLORREF color, int horizontalAlignment,
                  int verticalAlignment, BYTE alpha, int antialias) const;
    // Top-left corner at the point, GDI+'s default format.
    void DrawTextAt(HDC dc, const char* text, int x, int y, COLORREF color, BYTE alpha, int antialias) const;
    // 1 with the bounding box's size truncated to whole pixels; 0, the
    // outputs untouched, without a font or for an empty text.
    int MeasureText(HDC dc, const char* text, int* width, int* height) const;
    int GetTextWidth(HDC dc, const char* text) const;
    int GetTextHeight(HDC dc, const char* text) const;

private:
    // Converts the text and prepares a Graphics object and brush on the DC
    // for draw(graphics, text, length, brush); nothing without a font or text.
    template <typename Draw>
    void WithDrawing(HDC dc, const char* text, COLORREF color, BYTE alpha, int antialias, Draw draw) const;

    std::unique_ptr<Gdiplus::Font> font_;
    int hotkeyPrefix_ = Gdiplus::HotkeyPrefixHide;
};
