#pragma once
#include <windows.h>

#include <cstdint>

// A bottom-up 32-bpp DIB section of width x height, every byte zeroed, its
// pixels in *bits when bits is given; null when a side is not positive or the
// system refuses it.
HBITMAP CreatePageDib(int32_t width, int32_t height, HDC dc, void** bits = nullptr);

// The page-size bitmap the objects are rendered into, selected into a memory
// DC of its own for the life of the object. The bitmap is deselected before
// it is deleted.
class PageDib
{
public:
    PageDib() = default;
    ~PageDib() { Release(); }
    PageDib(const PageDib&) = delete;
    PageDib& operator=(const PageDib&) = delete;

    // Replaces any previous bitmap; false, holding none, on failure.
    bool Create(int32_t width, int32_t height, HDC compatibleWith);
    void Release();
    // Zeroes the pixels of the rectangle, in top-down coordinates, clipped to the bitmap.
    void Clear(int32_t left, int32_t top, int32_t width, int32_t height);

    HDC Dc() const { return dc_; }
    HBITMAP Bitmap() const { return bitmap_; }
    // The first byte of the bottom row (the DIB is bottom-up).
    void* Bits() const { return bits_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

private:
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    void* bits_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
};
