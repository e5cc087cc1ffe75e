#pragma once
#include <windows.h>

#include "GdiObject.h"
#include "MemoryDC.h"
#include "ObjectSelection.h"

#include <memory>

// A 32-bit top-down bitmap selected into a memory DC, whose pixels a test
// reads back after drawing on the DC.
class PixelCanvas
{
public:
    PixelCanvas(int width, int height, COLORREF fill);

    HDC Get() const { return dc_.Get(); }
    void Fill(COLORREF color);
    COLORREF At(int x, int y) const;
    // The bounding box of the pixels that differ from the colour; empty when none.
    RECT BoundsOfAllBut(COLORREF color) const;
    int CountAllBut(COLORREF color) const;

private:
    int width_;
    int height_;
    MemoryDC dc_;
    GdiBitmap bitmap_;
    const DWORD* bits_ = nullptr;
    std::unique_ptr<ObjectSelection> selection_;
};
