#pragma once

#include <windows.h>

#include <cstdint>

#include "GrowArray.h"

// Where the page's grid lines and its centred picture fall: plain arithmetic,
// kept apart from the drawing.

struct GridLine {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
};

// The largest zoom the page is drawn at; beyond it device coordinates could
// leave the int range.
constexpr float MaxPageZoom = 64.0f;

// The grid of a width x height page lying at rect (only its top-left corner
// counts) at zoom device pixels per page pixel: a vertical line for every
// multiple of spacing up to the width, then a horizontal one for every
// multiple up to the height, each across the whole page. False, with no
// lines, for a spacing below 1, a side outside 1 .. 20000 or a zoom outside
// (0, MaxPageZoom].
bool LayoutGridLines(int32_t width, int32_t height, int32_t spacing, const RECT& rect, float zoom,
                     GrowArray<GridLine>& lines);

// The top-left corner of a picture centred on the page, halved by an
// arithmetic shift (towards minus infinity); negative for a larger picture.
POINT CenteredOrigin(int32_t pageWidth, int32_t pageHeight, uint32_t pictureWidth, uint32_t pictureHeight);
