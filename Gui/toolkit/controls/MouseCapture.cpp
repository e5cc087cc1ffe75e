/*
 * Tracks in active_ whether a press is held, so a repeated Release does nothing.
 */
#include "MouseCapture.h"

#include "UIWnd.h"

void MouseCapture::Take()
{
    owner_.SetCapture();
    active_ = true;
}

void MouseCapture::Release()
{
    if (!active_)
        return;
    active_ = false;
    if (owner_.hwnd && GetCapture() == owner_.hwnd)
        ReleaseCapture();
}
