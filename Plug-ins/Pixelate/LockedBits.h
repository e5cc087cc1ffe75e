#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>

// The pixels of a whole GDI+ bitmap locked as 32-bit ARGB for as long as the
// object lives; the destructor unlocks a lock that Unlock did not release.
class LockedBits {
public:
    LockedBits(Gdiplus::Bitmap* bitmap, Gdiplus::ImageLockMode mode);
    ~LockedBits();
    LockedBits(const LockedBits&) = delete;
    LockedBits& operator=(const LockedBits&) = delete;

    bool IsLocked() const { return locked; }
    uint32_t* Row(int32_t y) const
    {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(data.Scan0) + static_cast<intptr_t>(y) * data.Stride);
    }
    // Ends the lock, writing the pixels back; false when GDI+ reports an error.
    bool Unlock();

private:
    Gdiplus::Bitmap* bitmap;
    Gdiplus::BitmapData data = {};
    bool locked = false;
};
