/*
 * Draws a note straight onto the screen and removes it by putting back the pixels it covered.
 * ShowDropHint measures the text, places the note, saves the screen beneath and only then paints.
 * The one SavedScreen is shared by all three functions, and its bitmap doubles as the flag that a
 * note is shown.
 */
#include "DropHint.h"

#include "DisplayDC.h"
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "GdipPainter.h"
#include "StringIds.h"
#include "ThemeResources.h"
#include "UITextFont.h"
#include "WindowPlacement.h"

namespace {

// Room around the text inside the note, both ways together.
constexpr int NotePadding = 20;

// The screen pixels under the shown note.
struct SavedScreen
{
    GdiBitmap pixels;
    RECT rect{};
};

SavedScreen& Saved()
{
    static SavedScreen saved;
    return saved;
}

} // namespace

void ShowDropHint(const RECT* screenRect)
{
    // An old note still on the screen would be captured as part of the background and put back
    // later.
    HideDropHint();
    char text[256];
    const UITextFont* font = theme.textFonts[0];
    if (!screenRect || !font || !LoadResString(IDS_DROP_HINT, text, sizeof text))
        return;
    DisplayDC display;
    if (!display)
        return;
    int width = 0;
    int height = 0;
    if (!font->MeasureText(display.Get(), text, &width, &height))
        return;
    width += NotePadding;
    height += NotePadding;
    // Centres the note: between 100 and 500 a width of 200 gives (600 - 200) / 2 = 200, so it
    // spans 200 to 400.
    const int left = (screenRect->left + screenRect->right - width) / 2;
    const int top = (screenRect->top + screenRect->bottom - height) / 2;
    RECT note{left, top, left + width, top + height};
    KeepRectOnScreen(&note);
    SavedScreen& saved = Saved();
    saved.pixels.Reset(CaptureScreenRect(&note));
    if (!saved.pixels)
        return;
    saved.rect = note;
    const RECT back{note.left, note.top, note.right - 1, note.bottom - 1};
    const ThemeRgba& tip = theme.toolTipBack;
    GdipPainter::FillRectArgb(display.Get(), &back, tip.red, tip.green, tip.blue, tip.alpha);
    font->DrawText(display.Get(), text, &note, theme.toolTipText, 1, 1, 255, theme.antialiasText);
    FrameRect(display.Get(), &note, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void HideDropHint()
{
    SavedScreen& saved = Saved();
    if (!saved.pixels)
        return;
    DisplayDC display;
    if (display)
        DrawBitmap(display.Get(), saved.pixels.Get(), saved.rect.left, saved.rect.top);
    // Dropped even when no display context was available, so the note counts as hidden either way.
    saved.pixels.Reset(nullptr);
}

bool IsDropHintShown()
{
    return static_cast<bool>(Saved().pixels);
}
