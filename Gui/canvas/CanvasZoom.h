#pragma once

#include <cstdint>

#include "Vector2.h"

// The pure arithmetic of the canvas view's zoom and scrolling: the zoom
// ladder, the fit choices, the scroll-bar layout and the one pair of
// conversions between client and document points.
namespace CanvasZoom {

constexpr float MinZoom = 0.125f;
constexpr float MaxZoom = 8.0f;
// The share of the client a fitted page fills, leaving a margin around it.
constexpr float FitMargin = 0.97f;

float Clamp(float zoom);
// The nearest of 2^n, 1.5 * 2^n and 0.75 * 2^n to zoom; from a zoom on the
// ladder, zoom * sqrt 2 and zoom / sqrt 2 land on the next step.
float SnapToLadder(float zoom);
float StepIn(float zoom);
float StepOut(float zoom);

// The zoom that shows the whole page (not clamped); previous when the client
// or the page has no area, so that the zoom is never 0, infinite or NaN.
float FitPage(float previous, int32_t clientWidth, int32_t clientHeight, int32_t pageWidth, int32_t pageHeight);
// The zoom that fits one side, clamped; previous when either side is empty.
float FitSide(float previous, int32_t clientSide, int32_t pageSide);

// A scroll bar in document pixels: its whole range and the part one client shows.
struct BarLayout {
    int32_t range;
    int32_t page;
};
BarLayout LayoutBar(int32_t pageSide, int32_t clientSide, float zoom);
// The position kept within the bar: 0 .. range - page, and 0 when all is shown.
int32_t ClampPosition(int32_t position, const BarLayout& bar);

// document = scroll + client / zoom, and back.
Vector2 ScreenToDocument(float x, float y, int32_t scrollX, int32_t scrollY, float zoom);
Vector2 DocumentToScreen(float x, float y, int32_t scrollX, int32_t scrollY, float zoom);

} // namespace CanvasZoom
