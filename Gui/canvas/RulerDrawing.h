#pragma once

#include <windows.h>

#include <cstdint>

#include "Geometry.h"
#include "RulerLayout.h"

class DrawContext;

// One tick of a ruler: where it stands along the ruler (pixels from the
// ruler's start), how far it reaches in from the ruler's outer edge, and for
// a labelled tick the value it reads.
struct RulerTick {
    int32_t position = 0;
    int32_t length = 0;
    bool labelled = false;
    double value = 0.0;
};

// Visits the ticks of one ruler of the given depth (height of the top ruler,
// width of the left one): count labelled ticks, each followed by the
// subdivision ticks before it, plus the subdivisions before a last,
// unlabelled step. The middle tick of ten reaches further.
template <typename Visit>
void ForEachRulerTick(const RulerStep& step, double stepScreen, double offset, double first, int32_t count,
                      int32_t depth, Visit visit)
{
    for (int32_t i = 0; i <= count; ++i) {
        const double base = i * stepScreen + offset;
        if (i < count)
            visit(RulerTick{RoundToInt(static_cast<float>(base)), depth - 1, true, first + i * step.step});
        for (int32_t j = 1; j < step.subdivisions; ++j) {
            const double at = base - static_cast<double>(j) / step.subdivisions * stepScreen;
            const int32_t length = j == 5 ? depth / 2 + 2 : depth / 2 - 1;
            visit(RulerTick{RoundToInt(static_cast<float>(at)), length, false, 0.0});
        }
    }
}

// Colour of every tick.
constexpr COLORREF RulerTickColor = 0x646464;

// Draws the top and left rulers of the view: labels in black with the font
// (turned to read upward on the left ruler), ticks in RulerTickColor. The
// DC's text colour, background mode and font are as before afterwards.
void DrawRulers(DrawContext& dc, const RulerView& view, const RECT& leftRuler, const RECT& topRuler,
                int32_t leftWidth, int32_t topHeight, const LOGFONTA& font);
