#pragma once

#include <cstddef>

#include "CanvasSettings.h"
#include "Vector2.h"

// The status line of the canvas: zoom, page size and the document point under
// the mouse (in document pixels), all in the settings' unit, for example
// "Zoom: 100%, Canvas: 1200x1200 (px), X: 10, Y: 21" or
// "Zoom: 50%, Canvas: 8.5x11 (in), X: 0.50, Y: 1.00". Always terminated; cut
// short to fit size.
void FormatStatusText(char* buffer, size_t size, const CanvasSettings& settings, float zoom,
                      const Vector2& documentPoint);

// A page length with at most two decimals and no trailing zeros ("8.5",
// "11", "210", "29.7"); a number that is not finite reads "0".
void FormatPageLength(char* buffer, size_t size, double length);
