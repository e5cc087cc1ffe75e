/*
 * Draws the ticks and number labels of the top and left rulers with GDI. DrawRulers computes one
 * layout and selects one tick pen for both rulers; each ruler function then selects its own font
 * and walks its ticks with ForEachRulerTick. Scope objects undo the changes to the DC, so each pen
 * or font is declared ahead of its selection and outlives it.
 */
#include "RulerDrawing.h"

#include "DrawContext.h"
#include "GdiObject.h"
#include "ObjectSelection.h"

namespace {

constexpr COLORREF LabelColor = RGB(0, 0, 0);
constexpr int32_t LabelGap = 3;
constexpr int32_t LabelLength = 64;

// Puts the DC's text colour and background mode back when the scope ends.
class TextModeScope {
public:
    // Each setter returns the value it replaces, which is kept for the destructor to put back.
    TextModeScope(DrawContext& dc, COLORREF color, int mode)
        : dc_(dc), color_(dc.SetTextColor(color)), mode_(dc.SetBkMode(mode))
    {
    }
    ~TextModeScope()
    {
        dc_.SetBkMode(mode_);
        dc_.SetTextColor(color_);
    }
    TextModeScope(const TextModeScope&) = delete;
    TextModeScope& operator=(const TextModeScope&) = delete;

private:
    DrawContext& dc_;
    COLORREF color_;
    int mode_;
};

void DrawTopRuler(DrawContext& dc, const RulerLayout& layout, const RECT& ruler, int32_t height,
                  const LOGFONTA& font, bool ticks)
{
    GdiFont labelFont(CreateFontIndirectA(&font));
    ObjectSelection selection(dc.hdc, labelFont.Get());
    TextModeScope mode(dc, LabelColor, TRANSPARENT);
    ForEachRulerTick(layout.step, layout.stepScreen, layout.offsetX, layout.firstX, layout.countX, height,
                     [&](const RulerTick& tick) {
                         // Tick positions count from the ruler's start, so the rectangle's edge is
                         // added.
                         const int x = tick.position + ruler.left;
                         if (tick.labelled) {
                             char label[LabelLength];
                             FormatRulerLabel(label, sizeof(label), tick.value, layout.step.step);
                             dc.TextOut(x + LabelGap, ruler.top, label, 0);
                         }
                         // If the tick pen could not be selected the labels are still drawn, but
                         // lines would come out in whatever pen the DC holds, so they are left
                         // out.
                         if (ticks)
                             dc.LineWithSelectedPen(x, ruler.bottom, x, ruler.bottom - tick.length);
                     });
}

void DrawLeftRuler(DrawContext& dc, const RulerLayout& layout, const RECT& ruler, int32_t width,
                   const LOGFONTA& font, bool ticks)
{
    LOGFONTA upward = font;
    // Counted in tenths of a degree anticlockwise, so 900 makes the text read upward. GDI's
    // default graphics mode expects escapement and orientation to be equal.
    upward.lfEscapement = 900;
    upward.lfOrientation = 900;
    GdiFont turned(CreateFontIndirectA(&upward));
    ObjectSelection selection(dc.hdc, turned.Get());
    TextModeScope mode(dc, LabelColor, TRANSPARENT);
    ForEachRulerTick(layout.step, layout.stepScreen, layout.offsetY, layout.firstY, layout.countY, width,
                     [&](const RulerTick& tick) {
                         const int y = tick.position + ruler.top;
                         // Without the turned font a label would run sideways out of the narrow
                         // ruler, so it is dropped.
                         if (tick.labelled && selection.IsSelected()) {
                             char label[LabelLength];
                             FormatRulerLabel(label, sizeof(label), tick.value, layout.step.step);
                             SIZE extent{};
                             // The extent is measured as if the text were horizontal, so cx is its
                             // length up the ruler. Upward text starts at its lower end: for a
                             // tick at 100 and a 20-pixel label it starts at 123 and ends at 103,
                             // just below the tick.
                             if (GetTextExtentPoint32A(dc.hdc, label, lstrlenA(label), &extent))
                                 dc.TextOut(ruler.left, y + extent.cx + LabelGap, label, 0);
                         }
                         if (ticks)
                             dc.LineWithSelectedPen(ruler.right, y, ruler.right - tick.length, y);
                     });
}

}  // namespace

void DrawRulers(DrawContext& dc, const RulerView& view, const RECT& leftRuler, const RECT& topRuler,
                int32_t leftWidth, int32_t topHeight, const LOGFONTA& font)
{
    if (!dc.hdc)
        return;
    // A view that cannot be measured gives counts and subdivisions of 0, and ForEachRulerTick then
    // visits nothing.
    const RulerLayout layout = LayoutRulers(view);
    // Width 0 gives a pen one pixel wide. It stays selected through both calls because the tick
    // lines use the DC's current pen.
    GdiPen tickPen(CreatePen(PS_SOLID, 0, RulerTickColor));
    ObjectSelection pen(dc.hdc, tickPen.Get());
    DrawTopRuler(dc, layout, topRuler, topHeight, font, pen.IsSelected());
    DrawLeftRuler(dc, layout, leftRuler, leftWidth, font, pen.IsSelected());
}
