/*
 * Works out, in device pixels, where the grid lines of a zoomed page run, and finds the corner at
 * which a picture sits centred on the page.
 */
#include "PageLayout.h"

#include "BitmapLimits.h"
#include "Geometry.h"
#include "PageRecord.h"

namespace {

int32_t HalfDifference(int32_t page, uint32_t picture)
{
    // Widening first keeps the subtraction signed: a page of 10 and a picture of 13 give -3, which
    // shifts to -2 where a division by 2 would give -1.
    const int64_t difference = int64_t{page} - int64_t{picture};
    // Right shift of a negative value is arithmetic on every target we build.
    return static_cast<int32_t>(difference >> 1);
}

} // namespace

bool LayoutGridLines(int32_t width, int32_t height, int32_t spacing, const RECT& rect, float zoom,
                     GrowArray<GridLine>& lines)
{
    lines.Clear();
    // Written as conditions that must hold, so a NaN zoom is turned down too.
    const bool valid = spacing >= 1 && width >= 1 && width <= MaxBitmapSide && height >= 1 &&
                       height <= MaxBitmapSide && zoom > 0.0f && zoom <= MaxPageZoom;
    if (!valid)
        return false;
    // The added line is the one at 0: width 610 with spacing 40 gives 15 + 1 lines, the last at
    // page pixel 600.
    const int32_t columns = width / spacing + 1;
    const int32_t rows = height / spacing + 1;
    if (!lines.SetSize(columns + rows, false, true))
        return false;
    const float left = static_cast<float>(rect.left);
    const float top = static_cast<float>(rect.top);
    const int32_t right = TruncToInt(left + zoom * static_cast<float>(width));
    const int32_t bottom = TruncToInt(top + zoom * static_cast<float>(height));
    for (int32_t i = 0; i < columns; ++i) {
        // Computed from the index rather than by adding steps, so truncation does not build up
        // across the page.
        const int32_t x = TruncToInt(left + zoom * static_cast<float>(i) * static_cast<float>(spacing));
        lines[i] = GridLine{x, static_cast<int32_t>(rect.top), x, bottom};
    }
    for (int32_t j = 0; j < rows; ++j) {
        const int32_t y = TruncToInt(top + zoom * static_cast<float>(j) * static_cast<float>(spacing));
        lines[columns + j] = GridLine{static_cast<int32_t>(rect.left), y, right, y};
    }
    return true;
}

POINT CenteredOrigin(int32_t pageWidth, int32_t pageHeight, uint32_t pictureWidth, uint32_t pictureHeight)
{
    return POINT{HalfDifference(pageWidth, pictureWidth), HalfDifference(pageHeight, pictureHeight)};
}
