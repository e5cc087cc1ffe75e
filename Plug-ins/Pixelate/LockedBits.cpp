/*
 * Locks a whole bitmap on construction and releases it once.
 */
#include "LockedBits.h"

LockedBits::LockedBits(Gdiplus::Bitmap* bitmap, Gdiplus::ImageLockMode mode) : bitmap(bitmap)
{
    const Gdiplus::Rect whole(0, 0, static_cast<INT>(bitmap->GetWidth()), static_cast<INT>(bitmap->GetHeight()));
    locked = bitmap->LockBits(&whole, mode, PixelFormat32bppARGB, &data) == Gdiplus::Ok;
}

LockedBits::~LockedBits()
{
    Unlock();
}

bool LockedBits::Unlock()
{
    if (!locked)
        return false;
    // Cleared before the call, so the destructor does not unlock again after a failure.
    locked = false;
    return bitmap->UnlockBits(&data) == Gdiplus::Ok;
}
