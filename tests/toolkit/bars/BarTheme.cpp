/*
 * Builds the look the bar tests compare pixels against. The constructor writes every bitmap before
 * Load reads them, then sets the colours on the shared theme, so a test must have its BarTheme
 * before it draws a bar.
 */
#include "BarTheme.h"

#include "ThemeResources.h"

namespace {

// Full alpha keeps the fill from mixing with what lies under it, so a pixel can be compared for
// equality.
ThemeRgba Opaque(COLORREF color)
{
    return ThemeRgba{GetRValue(color), GetGValue(color), GetBValue(color), 255};
}

} // namespace

BarTheme::BarTheme()
{
    fixture_.WriteSolidBitmap("item.bmp", 24, 20, Image);
    fixture_.WriteSolidBitmap("sep.bmp", 2, 20, Separator);
    for (const char* piece : {"bar_l.bmp", "bar_m.bmp", "bar_r.bmp"})
        fixture_.WriteSolidBitmap(piece, 4, 34, Background);
    for (const char* piece : {"pal_t.bmp", "pal_m.bmp", "pal_b.bmp"})
        fixture_.WriteSolidBitmap(piece, 62, 4, Background);
    fixture_.WriteSolidBitmap("sep_h.bmp", 20, 2, Separator);
    fixture_.WriteSolidBitmap("sep_h2.bmp", 22, 2, Separator);
    fixture_.WriteSolidBitmap("sep_v.bmp", 2, 20, Separator);
    fixture_.WriteSolidBitmap("sep_v2.bmp", 2, 22, Separator);
    fixture_.WriteSolidBitmap("menu_back.bmp", 8, 25, MenuBack);
    fixture_.Load();
    // Smoothed glyph edges would bring in mixed colours that match none of the constants.
    theme.antialiasText = 0;
    theme.toolbarMouseOnBack = Opaque(HotFill);
    theme.toolbarMouseDownBack = Opaque(PressedFill);
    theme.toolbarMouseUpBack = Opaque(PressedOutsideFill);
    theme.toolbarSelectedBack = Opaque(CheckedFill);
    for (ThemeRgba* frame : {&theme.toolbarMouseOnFrame, &theme.toolbarMouseDownFrame, &theme.toolbarMouseUpFrame,
                             &theme.toolbarSelectedFrame})
        *frame = Opaque(Frame);
    theme.toolTipBack = Opaque(TooltipFill);
    theme.toolTipFrame = Opaque(RGB(0, 0, 0));
    theme.toolbarText = RGB(0, 0, 0);
    theme.panelSelectedBack = CheckedFill;
    // Both colours of each pair are equal, so the fill is the same wherever a test reads it.
    theme.panelMouseOnBack1 = HotFill;
    theme.panelMouseOnBack2 = HotFill;
    theme.panelBackMouseDown1 = PressedFill;
    theme.panelBackMouseDown2 = PressedFill;
    theme.menuTitleText = MenuText;
    theme.higlightMenuTitle1 = MenuHighlight;
    theme.higlightMenuTitle2 = MenuHighlight;
}
