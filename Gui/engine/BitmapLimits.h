#pragma once

#include <cstdint>

// The largest bitmap the engine makes: an object's cached bitmaps (base,
// effects, final, shadow), a group's picture of its children, the page's
// background picture, the page the canvas renders into and the rendered
// export. The area is what bounds the memory: at 128 MB a bitmap, a page, its
// background, its render and the objects on it still fit together in a
// 32-bit process's 2 GB, so that any document that opens in one build opens
// in the other.
constexpr int32_t MaxBitmapSide = 20000;
constexpr int64_t MaxBitmapPixels = int64_t{1} << 25;

// Both sides within 1 .. MaxBitmapSide and the area within MaxBitmapPixels.
bool FitsBitmapLimits(int64_t width, int64_t height);

// A bitmap side from a float extent: floor(extent) + 1, or 0 when the extent
// is not a number or would make a side beyond MaxBitmapSide. Extents come
// from scales and positions read from files and may be anything.
int32_t BitmapSideFor(float extent);
