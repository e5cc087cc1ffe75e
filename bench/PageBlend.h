/*
 * Makes two square bitmaps of equal size, fills the source with a fixed pattern and lets Blend
 * composite it over the target through GDI. A failed allocation surfaces only through IsReady, so
 * callers ask that before the first Blend.
 */
#pragma once
// The reference the canvas benchmarks time against: a half-transparent
// page-size bitmap blended whole, premultiplied, onto another.
#include <windows.h>

#include <cstdint>

#include "GdiUtilities.h"

namespace benchlogo {

// A 32-bit top-down DIB section selected into a memory DC of its own.
class DibCanvas {
public:
    explicit DibCanvas(int side)
    {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDib32(side, side, reinterpret_cast<void**>(&bits_));
        if (dc_ && bitmap_)
            old_ = SelectObject(dc_, bitmap_);
    }
    ~DibCanvas()
    {
        // GDI will not delete a bitmap that is still selected, so the DC's first bitmap goes back
        // in before DeleteObject.
        if (old_)
            SelectObject(dc_, old_);
        if (bitmap_)
            DeleteObject(bitmap_);
        if (dc_)
            DeleteDC(dc_);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    bool IsReady() const { return old_ != nullptr; }
    HDC Dc() const { return dc_; }
    std::uint32_t* Bits() const { return bits_; }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

class PageBlend {
public:
    explicit PageBlend(int side) : side_(side), source_(side), target_(side)
    {
        if (!IsReady())
            return;
        // Premultiplied colours may not exceed their alpha: 0x80402010 has alpha 128 and red 64,
        // which is a straight red of about 128.
        for (int i = 0; i < side * side; ++i)
            source_.Bits()[i] = i % 3 == 0 ? 0x80402010u : 0xFF808080u;
    }

    bool IsReady() const { return source_.IsReady() && target_.IsReady(); }
    bool Blend() const
    {
        // A constant alpha of 255 leaves the pixels' own alpha in sole charge.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        return AlphaBlend(target_.Dc(), 0, 0, side_, side_, source_.Dc(), 0, 0, side_, side_, blend) != 0;
    }

private:
    int side_;
    DibCanvas source_;
    DibCanvas target_;
};

} // namespace benchlogo
