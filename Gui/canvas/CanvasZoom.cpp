/*
 * Computes zoom factors, scroll-bar sizes and point conversions, and keeps no state. A step
 * multiplies the zoom by the square root of two or its inverse, snaps the product to the ladder
 * and clamps it last. The fits divide client by page size. A bar layout comes first, and its range
 * and page then bound the scroll position.
 */
#include "CanvasZoom.h"

#include <algorithm>
#include <cmath>

#include "Geometry.h"

namespace CanvasZoom {

namespace {

constexpr float StepUp = 1.4142135f;
constexpr float StepDown = 0.70710677f;

bool IsUsable(float zoom)
{
    return std::isfinite(zoom) && zoom > 0.0f;
}

} // namespace

float Clamp(float zoom)
{
    return std::min(MaxZoom, std::max(MinZoom, zoom));
}

float SnapToLadder(float zoom)
{
    // Needs a zoom above 0. Halfway between two powers the exponent may round either way, and 0.75
    // * d covers the upward case: stepping in from 1 gives 1.414, and both 1.5 * 1 and 0.75 * 2
    // lead to 1.5.
    const int32_t n = RoundToInt(std::log(zoom) / std::log(2.0f));
    const float d = std::ldexp(1.0f, n);
    const float full = std::fabs(zoom - d);
    const float half = std::fabs(zoom - 1.5f * d);
    const float quarter = std::fabs(zoom - 0.75f * d);
    if (full < half)
        return full < quarter ? d : 0.75f * d;
    return half < quarter ? 1.5f * d : 0.75f * d;
}

float StepIn(float zoom)
{
    return Clamp(SnapToLadder(zoom * StepUp));
}

float StepOut(float zoom)
{
    return Clamp(SnapToLadder(zoom * StepDown));
}

float FitPage(float previous, int32_t clientWidth, int32_t clientHeight, int32_t pageWidth, int32_t pageHeight)
{
    if (clientWidth <= 0 || clientHeight <= 0 || pageWidth <= 0 || pageHeight <= 0)
        return previous;
    const float across = static_cast<float>(clientWidth) / static_cast<float>(pageWidth) * FitMargin;
    const float down = static_cast<float>(clientHeight) / static_cast<float>(pageHeight) * FitMargin;
    const float fitted = std::min(across, down);
    return IsUsable(fitted) ? fitted : previous;
}

float FitSide(float previous, int32_t clientSide, int32_t pageSide)
{
    if (clientSide <= 0 || pageSide <= 0)
        return previous;
    return Clamp(static_cast<float>(clientSide) / static_cast<float>(pageSide) * FitMargin);
}

BarLayout LayoutBar(int32_t pageSide, int32_t clientSide, float zoom)
{
    if (!IsUsable(zoom))
        zoom = 1.0f;
    // The range runs two screen pixels past the page, so that its frame shows.
    const float range = static_cast<float>(pageSide) + 2.0f / zoom;
    const float page = static_cast<float>(std::max(clientSide, 0)) / zoom;
    // Both values are capped below the int32_t limit, since converting a larger float is
    // undefined. A page side of 1000 in a client of 500 at zoom 2 gives range 1001 and page 250,
    // so the last scroll position is 751.
    return BarLayout{static_cast<int32_t>(std::min(range, 2.0e9f)), static_cast<int32_t>(std::min(page, 2.0e9f))};
}

int32_t ClampPosition(int32_t position, const BarLayout& bar)
{
    const int32_t last = std::max(0, bar.range - bar.page);
    return std::min(last, std::max(0, position));
}

Vector2 ScreenToDocument(float x, float y, int32_t scrollX, int32_t scrollY, float zoom)
{
    return Vector2(static_cast<float>(scrollX) + x / zoom, static_cast<float>(scrollY) + y / zoom);
}

Vector2 DocumentToScreen(float x, float y, int32_t scrollX, int32_t scrollY, float zoom)
{
    return Vector2((x - static_cast<float>(scrollX)) * zoom, (y - static_cast<float>(scrollY)) * zoom);
}

} // namespace CanvasZoom
