/*
 * Draws the progress of a load that takes long enough to need it. The constructor notes the start
 * time; each Show call then tests IsDue, draws the panel if needed and fills the bar over its
 * earlier fill.
 */
#include "ThumbnailLoadProgress.h"

#include "DrawContext.h"
#include "GdiUtilities.h"

namespace {

// Folders that load faster show no progress, so they load without flicker.
constexpr DWORD ProgressDelayMs = 500;
constexpr COLORREF PanelColor = 0xF69754;
constexpr COLORREF LowerHalfColor = 0xE78845;
constexpr COLORREF BarColor = RGB(255, 255, 255);
constexpr int PanelCorner = 9;
constexpr int BarFrameGap = 2;

} // namespace

ThumbnailLoadProgress::ThumbnailLoadProgress(const ThumbnailProgressArea& progressArea, bool forcedShow)
    : area(progressArea), forced(forcedShow), start(GetTickCount())
{
}

bool ThumbnailLoadProgress::IsDue() const
{
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps to zero.
    return forced || GetTickCount() - start > ProgressDelayMs;
}

void ThumbnailLoadProgress::Show(DrawContext* context, int done, int count, bool redrawPanel)
{
    if (!context || count <= 0 || !IsDue())
        return;
    if (!panelDrawn || redrawPanel) {
        context->RoundRect(&area.panel, PanelCorner, PanelCorner, PanelColor, NoColor, 0);
        context->RoundRect(&area.lowerHalf, PanelCorner, PanelCorner, LowerHalfColor, NoColor, 0);
        RECT frame = area.bar;
        InflateRect(&frame, BarFrameGap, BarFrameGap);
        context->FrameRect(&frame, BarColor);
        panelDrawn = true;
    }
    RECT filled = area.bar;
    // Multiplying first matters: 3 of 4 on a 200-pixel bar gives 150, whereas 3 / 4 alone would be
    // 0.
    filled.right = filled.left + (area.bar.right - area.bar.left) * done / count;
    context->FillRect(&filled, BarColor);
}
