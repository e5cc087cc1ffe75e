/*
 * Checks and derives bitmap sizes against the engine's limits.
 */
#include "BitmapLimits.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cmath>

bool FitsBitmapLimits(int64_t width, int64_t height)
{
    return width >= 1 && height >= 1 && width <= MaxBitmapSide && height <= MaxBitmapSide &&
           width * height <= MaxBitmapPixels;
}

int32_t BitmapSideFor(float extent)
{
    // Written as a negated range so that NaN, which fails both comparisons, gives 0 too.
    if (!(extent >= 0.0f && extent < static_cast<float>(MaxBitmapSide)))
        return 0;
    // 19999.5 gives 20000, the largest side.
    return static_cast<int32_t>(std::floor(extent)) + 1;
}

int64_t PixelsOf(Gdiplus::Bitmap* bitmap)
{
    return bitmap ? int64_t{bitmap->GetWidth()} * int64_t{bitmap->GetHeight()} : 0;
}
