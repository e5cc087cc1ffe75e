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
// The most pixels the bitmaps and decoded pictures of all the objects of a
// document may hold when it has been read (1 GB at 32 bits a pixel): one
// large bitmap fits, and so do many, but a document of dozens of them is
// refused before it fills a 32-bit process or keeps one busy for minutes.
constexpr int64_t MaxDocumentPixels = int64_t{1} << 28;

// Both sides within 1 .. MaxBitmapSide and the area within MaxBitmapPixels.
bool FitsBitmapLimits(int64_t width, int64_t height);

// A bitmap side from a float extent: floor(extent) + 1, or 0 when the extent
// is not a number or would make a side beyond MaxBitmapSide. Extents come
// from scales and positions read from files and may be anything.
int32_t BitmapSideFor(float extent);

namespace Gdiplus {
class Bitmap;
}

// Width times height; 0 for none.
int64_t PixelsOf(Gdiplus::Bitmap* bitmap);
