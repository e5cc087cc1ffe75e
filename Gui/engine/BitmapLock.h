#pragma once
#include <windows.h>
#include <gdiplus.h>
#include "PixelBuffer.h"

// Locks a whole GDI+ bitmap as 32-bit ARGB for the lifetime of the object, so
// that the filter cores work on its bytes; the destructor unlocks a lock that
// was not released through Unlock.
class BitmapLock {
public:
    enum class Access { Read, ReadWrite };

    BitmapLock(Gdiplus::Bitmap* bitmap, Access access = Access::ReadWrite);
    BitmapLock(const BitmapLock&) = delete;
    BitmapLock& operator=(const BitmapLock&) = delete;
    ~BitmapLock();

    bool IsLocked() const { return locked_; }
    const PixelBuffer& Pixels() const { return pixels_; }
    // Writes the pixels back; false when GDI+ reports an error.
    bool Unlock();

private:
    Gdiplus::Bitmap* bitmap_;
    Gdiplus::BitmapData data_{};
    PixelBuffer pixels_;
    bool locked_ = false;
};

// Runs core on the pixels of the whole bitmap locked for reading and writing:
// false when the lock fails (nothing changed), when the core fails or when
// the unlock fails.
template <typename Core>
bool ApplyToPixels(Gdiplus::Bitmap* bitmap, const Core& core)
{
    BitmapLock lock(bitmap);
    if (!lock.IsLocked())
        return false;
    const bool applied = core(lock.Pixels());
    const bool unlocked = lock.Unlock();
    return applied && unlocked;
}
