#pragma once
#include <cstdint>
#include <windows.h>
#include <gdiplus.h>
#include "GrowGrid.h"
#include "Vector2.h"

// One element of an offset map: the source pixel of (x, y) is (x + dx, y + dy).
struct PixelOffset {
    std::int32_t dx;
    std::int32_t dy;
};

// The displacement filters on GDI+ bitmaps, locked whole as 32-bit ARGB and
// changed in place. The effects compute each pixel's source as they go; the
// two map functions apply a map made elsewhere. False when the lock, a
// scratch buffer or the unlock fails, or when a map's size is not the
// bitmap's.

// Element (x, y) is the source position of pixel (x, y), sampled bilinearly.
bool DisplaceBilinear(Gdiplus::Bitmap* bitmap, const GrowGrid<Vector2>& map);
// Element (x, y) is the offset (dx, dy) of the source pixel of pixel (x, y).
bool DisplaceOffsets(Gdiplus::Bitmap* bitmap, const GrowGrid<PixelOffset>& map);

bool WarpRadialSqrt(Gdiplus::Bitmap* bitmap, float strength);
bool WarpSphere(Gdiplus::Bitmap* bitmap);
bool WarpTwirl(Gdiplus::Bitmap* bitmap, float factor);
bool WarpWave(Gdiplus::Bitmap* bitmap, float amplitude);
// A cell size below 1 is taken as 1.
bool PixelateBitmap(Gdiplus::Bitmap* bitmap, std::int32_t cellSize, bool grid);
// An amount below 1 is taken as 1.
bool JitterBitmap(Gdiplus::Bitmap* bitmap, std::int32_t amount);
