/*
 * Draws an outline on the display and takes it off by drawing the same rectangle again, which
 * shown_ remembers.
 */
#include "XorOutline.h"

#include "DisplayDC.h"
#include "GdiUtilities.h"

void XorOutline::Show(const RECT& screenRect)
{
    if (shown_ && EqualRect(&*shown_, &screenRect))
        return;
    Erase();
    Draw(screenRect);
    shown_ = screenRect;
}

void XorOutline::Erase()
{
    if (!shown_)
        return;
    Draw(*shown_);
    shown_.reset();
}

void XorOutline::Draw(const RECT& screenRect)
{
    DisplayDC display;
    if (!display)
        return;
    // With a black pen this mode inverts the pixels beneath, so a second pass restores them.
    const int previousMode = SetROP2(display.Get(), R2_NOTMERGEPEN);
    XorRectOutline(display.Get(), &screenRect, RGB(0, 0, 0));
    SetROP2(display.Get(), previousMode);
}
