#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>

// Who smooths the edges of the paths that texts and shapes are drawn from.
// Where GDI+ antialiases path fills it draws them itself, as asked; where it
// does not (Wine's ignores the smoothing mode for path fills and wide pens),
// the engine covers the edges with its own CoverageRaster. Pixels that a
// path covers fully or not at all come out the same either way.
class PathSmoothing {
public:
    enum class Method { Platform, Coverage };

    // The method of this process, found out on first use.
    static Method Current();
    // Fills a small slanted shape with smoothing into a bitmap and answers
    // whether any pixel came out partly covered; false when drawing fails.
    static bool PlatformSmoothsFills();
    // Lets tests and benchmarks draw both ways; Reset returns to the probed
    // method.
    static void Override(Method method);
    static void Reset();

    // base holds the fill brush's pixels over its whole area. Every pixel
    // keeps its colour and takes as alpha the brush's alpha times the share
    // of the pixel inside path (by the path's fill mode). With a pen width
    // given (outline >= 0), the outline that a pen of that colour and width
    // (at least one pixel) with the default joins draws along path is then
    // blended over, by the share of each pixel it covers.
    static bool PaintWithCoverage(Gdiplus::Bitmap* base, Gdiplus::GraphicsPath* path, uint32_t outlineColor,
                                  float outlineWidth);
    static constexpr float NoOutline = -1.0f;
};
