/*
 * Draws and measures 8-bit text with GDI+, converting it to UTF-16 on each call. Create must have
 * found a font first; until then the drawing calls return at once and the measuring calls give 0.
 * Both drawing methods go through WithDrawing, which sets up the Graphics object and brush and
 * hands them to a small function that makes the one differing DrawString call. MeasureText does
 * its own setup, and the width and height getters are built on it.
 */
#include "UITextFont.h"

#include <cstring>
#include <new>

namespace {

// The text as UTF-16; null when the memory cannot be had.
std::unique_ptr<wchar_t[]> Widen(const char* text, int* length)
{
    const int bytes = static_cast<int>(strlen(text));
    // A character of the ANSI code page never yields more UTF-16 units than it has bytes, so the
    // byte count is enough room; the extra unit holds the terminator.
    std::unique_ptr<wchar_t[]> wide(new (std::nothrow) wchar_t[bytes + 1]);
    if (!wide)
        return nullptr;
    *length = MultiByteToWideChar(CP_ACP, 0, text, bytes, wide.get(), bytes);
    // With an explicit byte count the conversion writes no terminator. If it fails the length is 0
    // and the text becomes empty.
    wide[*length] = L'\0';
    return wide;
}

// A COLORREF keeps red in its lowest byte and a GDI+ colour keeps blue there, so the components
// are passed one by one: RGB(255, 0, 0) with alpha 255 becomes 0xFFFF0000.
Gdiplus::Color ToArgb(COLORREF color, BYTE alpha)
{
    return Gdiplus::Color(alpha, GetRValue(color), GetGValue(color), GetBValue(color));
}

// Null when the family is missing or GDI+ refuses the font.
std::unique_ptr<Gdiplus::Font> MakeFont(const Gdiplus::FontFamily* family, int pixelSize, int style)
{
    if (!family || family->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    // UnitPixel makes the size a pixel count whatever the resolution of the device.
    std::unique_ptr<Gdiplus::Font> font(
        new Gdiplus::Font(family, static_cast<Gdiplus::REAL>(pixelSize), style, Gdiplus::UnitPixel));
    if (font && font->GetLastStatus() != Gdiplus::Ok)
        font.reset();
    return font;
}

} // namespace

UITextFont::UITextFont(const char* face, int pixelSize, int style)
{
    Create(face, pixelSize, style);
}

UITextFont::~UITextFont() = default;

void UITextFont::Create(const char* face, int pixelSize, int style)
{
    // The old font goes first, so a failed Create leaves no font rather than the previous one.
    font_.reset();
    if (face) {
        int length = 0;
        const std::unique_ptr<wchar_t[]> name = Widen(face, &length);
        if (name) {
            const Gdiplus::FontFamily family(name.get());
            font_ = MakeFont(&family, pixelSize, style);
        }
    }
    // Reached for a null face, a failed conversion, an unknown family and a style the family
    // refuses alike. GDI+ owns the generic family object, so it is not deleted here.
    if (!font_)
        font_ = MakeFont(Gdiplus::FontFamily::GenericSansSerif(), pixelSize, style);
}

int UITextFont::GetLogFont(HDC dc, LOGFONTA* out) const
{
    if (!font_ || !out)
        return 0;
    Gdiplus::Graphics graphics(dc);
    return font_->GetLogFontA(&graphics, out) == Gdiplus::Ok ? 1 : 0;
}

// The converted text, Graphics object and brush live only until draw returns, so draw must not
// keep them. With antialias 0 the rendering hint stays at the GDI+ default.
template <typename Draw>
void UITextFont::WithDrawing(HDC dc, const char* text, COLORREF color, BYTE alpha, int antialias, Draw draw) const
{
    if (!font_ || !text || !text[0])
        return;
    int length = 0;
    const std::unique_ptr<wchar_t[]> wide = Widen(text, &length);
    if (!wide)
        return;
    Gdiplus::Graphics graphics(dc);
    const Gdiplus::SolidBrush brush(ToArgb(color, alpha));
    if (antialias)
        graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    draw(graphics, wide.get(), length, brush);
}

void UITextFont::DrawText(HDC dc, const char* text, const RECT* rect, COLORREF color, int horizontalAlignment,
                          int verticalAlignment, BYTE alpha, int antialias) const
{
    if (!rect)
        return;
    WithDrawing(dc, text, color, alpha, antialias,
                [&](Gdiplus::Graphics& graphics, const wchar_t* wide, int length, const Gdiplus::Brush& brush) {
                    Gdiplus::StringFormat format(0);
                    format.SetAlignment(static_cast<Gdiplus::StringAlignment>(horizontalAlignment));
                    format.SetLineAlignment(static_cast<Gdiplus::StringAlignment>(verticalAlignment));
                    // With the initial mode "&File" is drawn as "File". DrawTextAt passes no
                    // format, so this setting does not reach it.
                    format.SetHotkeyPrefix(static_cast<Gdiplus::HotkeyPrefix>(hotkeyPrefix_));
                    // RectF takes a width and height where RECT has right and bottom: {10, 20,
                    // 110, 50} becomes 10, 20, 100, 30.
                    const Gdiplus::RectF layout(
                        static_cast<Gdiplus::REAL>(rect->left), static_cast<Gdiplus::REAL>(rect->top),
                        static_cast<Gdiplus::REAL>(rect->right - rect->left),
                        static_cast<Gdiplus::REAL>(rect->bottom - rect->top));
                    graphics.DrawString(wide, length, font_.get(), layout, &format, &brush);
                });
}

void UITextFont::DrawTextAt(HDC dc, const char* text, int x, int y, COLORREF color, BYTE alpha,
                            int antialias) const
{
    WithDrawing(dc, text, color, alpha, antialias,
                [&](Gdiplus::Graphics& graphics, const wchar_t* wide, int length, const Gdiplus::Brush& brush) {
                    const Gdiplus::PointF origin(static_cast<Gdiplus::REAL>(x), static_cast<Gdiplus::REAL>(y));
                    graphics.DrawString(wide, length, font_.get(), origin, &brush);
                });
}

int UITextFont::MeasureText(HDC dc, const char* text, int* width, int* height) const
{
    if (!font_ || !text || !text[0])
        return 0;
    int length = 0;
    const std::unique_ptr<wchar_t[]> wide = Widen(text, &length);
    if (!wide)
        return 0;
    Gdiplus::Graphics graphics(dc);
    Gdiplus::StringFormat format(0);
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(Gdiplus::StringAlignmentNear);
    Gdiplus::RectF box;
    // The terminating null character is measured with the text: the
    // controls' layouts are sized with that margin.
    if (graphics.MeasureString(wide.get(), length + 1, font_.get(), Gdiplus::PointF(0, 0), &format, &box) !=
        Gdiplus::Ok)
        return 0;
    // Either output may be null, which lets the two getters below ask for one dimension each.
    if (width)
        *width = static_cast<int>(box.Width);
    if (height)
        *height = static_cast<int>(box.Height);
    return 1;
}

int UITextFont::GetTextWidth(HDC dc, const char* text) const
{
    int width = 0;
    return MeasureText(dc, text, &width, nullptr) ? width : 0;
}

int UITextFont::GetTextHeight(HDC dc, const char* text) const
{
    int height = 0;
    return MeasureText(dc, text, nullptr, &height) ? height : 0;
}
