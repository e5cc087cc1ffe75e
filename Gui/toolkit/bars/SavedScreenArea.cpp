/*
 * Keeps one screen rectangle as a bitmap and draws it back on request; Save calls Restore first,
 * so that a new capture shows the screen without what was drawn over the old area.
 */
#include "SavedScreenArea.h"

#include "DisplayDC.h"
#include "GdiUtilities.h"

#include <algorithm>

bool SavedScreenArea::Save(const RECT& screenRect)
{
    Restore();
    pixels_.Reset(CaptureScreenRect(&screenRect));
    if (!pixels_)
        return false;
    rect_ = screenRect;
    // The capture starts where the rectangle enters the screen.
    origin_ = POINT{std::max(screenRect.left, 0L), std::max(screenRect.top, 0L)};
    return true;
}

void SavedScreenArea::PutBack() const
{
    if (!pixels_)
        return;
    DisplayDC display;
    if (!display)
        return;
    DrawBitmap(display.Get(), pixels_.Get(), origin_.x, origin_.y);
}

void SavedScreenArea::Restore()
{
    PutBack();
    pixels_.Reset();
    rect_ = RECT{};
}
