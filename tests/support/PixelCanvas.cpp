/*
 * Gives tests a drawing surface whose pixels they can read directly from memory. Drawing goes
 * through the DC, and reading goes through the pointer to the bitmap's own bits.
 */
#include "PixelCanvas.h"

#include <algorithm>

#include "GdiUtilities.h"

PixelCanvas::PixelCanvas(int width, int height, COLORREF fill) : width_(width), height_(height), dc_(nullptr)
{
    void* bits = nullptr;
    bitmap_.Reset(CreateDib32(width, height, &bits));
    bits_ = static_cast<const DWORD*>(bits);
    // The selection is the last member, so it is destroyed before the bitmap and the DC.
    selection_.reset(new ObjectSelection(dc_.Get(), bitmap_.Get()));
    Fill(fill);
}

void PixelCanvas::Fill(COLORREF color)
{
    GdiBrush brush(CreateSolidBrush(color));
    const RECT all{0, 0, width_, height_};
    FillRect(dc_.Get(), &all, brush.Get());
}

COLORREF PixelCanvas::At(int x, int y) const
{
    // GDI may batch drawing calls, so they are flushed before the memory is read.
    GdiFlush();
    const DWORD pixel = bits_[y * width_ + x];
    // The bitmap keeps red in the high byte and COLORREF in the low one: 0x00FF8000 becomes
    // RGB(255, 128, 0).
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

RECT PixelCanvas::BoundsOfAllBut(COLORREF color) const
{
    // Starts inside out, so the first differing pixel sets all four edges. Right and bottom are
    // exclusive, hence the + 1.
    RECT box{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y) != color) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
    }
    return box.right > box.left ? box : RECT{0, 0, 0, 0};
}

int PixelCanvas::CountAllBut(COLORREF color) const
{
    int count = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            count += At(x, y) != color;
    return count;
}
