#include "PageDib.h"

#include <cstring>

HBITMAP CreatePageDib(int32_t width, int32_t height, HDC dc, void** bits)
{
    void* pixels = nullptr;
    if (bits)
        *bits = nullptr;
    if (width <= 0 || height <= 0)
        return nullptr;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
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

void PageDib::Clear()
{
    if (bits_)
        std::memset(bits_, 0, static_cast<size_t>(static_cast<uint64_t>(width_) * static_cast<uint64_t>(height_) * 4u));
}

void PageDib::Release()
{
    if (dc_) {
        SelectObject(dc_, oldBitmap_);
        DeleteDC(dc_);
    }
    if (bitmap_)
        DeleteObject(bitmap_);
    bitmap_ = nullptr;
    dc_ = nullptr;
    oldBitmap_ = nullptr;
    bits_ = nullptr;
    width_ = 0;
    height_ = 0;
}
