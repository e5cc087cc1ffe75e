/*
 * Makes and owns a 32-bit bitmap that GDI can draw into while other code writes its pixels
 * directly. Create builds the bitmap, selects it into a new memory DC and only then fills the
 * members; Clear writes through the same pixel pointer, and Release undoes it all. The members are
 * therefore either all set or all empty between calls.
 */
#include "PageDib.h"

#include <algorithm>
#include <cstring>

HBITMAP CreatePageDib(int32_t width, int32_t height, HDC dc, void** bits)
{
    void* pixels = nullptr;
    // Cleared ahead of the size check, so that a failure leaves the caller with null.
    if (bits)
        *bits = nullptr;
    if (width <= 0 || height <= 0)
        return nullptr;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // The positive height makes the rows bottom-up, which the row arithmetic in Clear depends on.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap || !pixels) {
        if (bitmap)
            DeleteObject(bitmap);
        return nullptr;
    }
    // Rows of 4-byte pixels need no padding. The product is taken in 64 bits because 40000 x 20000
    // x 4 is 3,200,000,000, beyond int32.
    std::memset(pixels, 0, static_cast<size_t>(static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4u));
    if (bits)
        *bits = pixels;
    return bitmap;
}

bool PageDib::Create(int32_t width, int32_t height, HDC compatibleWith)
{
    Release();
    void* bits = nullptr;
    HBITMAP bitmap = CreatePageDib(width, height, compatibleWith, &bits);
    if (!bitmap)
        return false;
    HDC dc = CreateCompatibleDC(compatibleWith);
    HGDIOBJ old = dc ? SelectObject(dc, bitmap) : nullptr;
    // The memory DC is deleted before the bitmap, and no member has been set yet.
    if (!old || old == HGDI_ERROR) {
        if (dc)
            DeleteDC(dc);
        DeleteObject(bitmap);
        return false;
    }
    bitmap_ = bitmap;
    dc_ = dc;
    oldBitmap_ = old;
    bits_ = bits;
    width_ = width;
    height_ = height;
    return true;
}

void PageDib::Clear(int32_t left, int32_t top, int32_t width, int32_t height)
{
    const int32_t x0 = std::max(left, 0);
    const int32_t y0 = std::max(top, 0);
    // Summed in 64 bits so that a large left plus width cannot overflow. With left -5 and width
    // 20, x0 is 0 and x1 is 15, so 15 columns are cleared.
    const int32_t x1 = std::min(static_cast<int64_t>(left) + width, static_cast<int64_t>(width_));
    const int32_t y1 = std::min(static_cast<int64_t>(top) + height, static_cast<int64_t>(height_));
    if (!bits_ || x0 >= x1 || y0 >= y1)
        return;
    const size_t stride = static_cast<size_t>(width_) * 4u;
    for (int32_t y = y0; y < y1; ++y) {
        // Row y from the top is row height - 1 - y of the bottom-up bitmap.
        BYTE* row = static_cast<BYTE*>(bits_) + static_cast<size_t>(height_ - 1 - y) * stride;
        std::memset(row + static_cast<size_t>(x0) * 4u, 0, static_cast<size_t>(x1 - x0) * 4u);
    }
}

void PageDib::Release()
{
    if (dc_) {
        // GDI does not delete a bitmap that is still selected into a DC, so the earlier one goes
        // back first.
        SelectObject(dc_, oldBitmap_);
        DeleteDC(dc_);
    }
    if (bitmap_)
        DeleteObject(bitmap_);
    // With the members empty, a second Release, such as the destructor's, does nothing.
    bitmap_ = nullptr;
    dc_ = nullptr;
    oldBitmap_ = nullptr;
    bits_ = nullptr;
    width_ = 0;
    height_ = 0;
}
