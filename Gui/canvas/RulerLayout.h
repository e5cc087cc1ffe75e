#pragma once

#include <cstddef>
#include <cstdint>

#include "LengthUnits.h"

// The distance between two labelled ticks of a ruler, in the ruler's unit,
// and how many parts the ticks between them cut it into.
struct RulerStep {
    double step = 0.0;
    int32_t subdivisions = 0;
};

// The step of 0.5, 1 or 2 times a power of ten nearest to span, the length
// that 100 screen pixels cover; a later choice wins a tie, in the order 2, 0.5,
// 1. A span that is not a positive finite number gives step 0.
RulerStep ChooseRulerStep(double span);

// What the canvas sees and how it is measured.
struct RulerView {
    LengthUnit unit = LengthUnit::Pixels;
    double resolution = 300.0;  // dots per inch
    float zoom = 1.0f;          // screen pixels per document pixel
    int32_t scrollX = 0;        // document pixel at the client's left edge
    int32_t scrollY = 0;
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
};

// Where the labelled ticks of both rulers lie. Label i of the top ruler reads
// firstX + i * step and stands at RoundToInt(i * stepScreen + offsetX) from
// the client's left edge, for i below countX; the left ruler likewise.
struct RulerLayout {
    RulerStep step;
    double firstX = 0.0;  // in the unit
    double firstY = 0.0;
    double stepScreen = 0.0;  // screen pixels between labels
    double offsetX = 0.0;     // screen pixels from the edge to the first label
    double offsetY = 0.0;
    int32_t countX = 0;
    int32_t countY = 0;
};

// Labels closer than this many screen pixels are not laid out at all.
constexpr double MinRulerStepScreen = 2.0;

// The layout for the view. A view that cannot be measured (a zoom or a
// resolution that is zero, negative or not finite, a step that would put
// labels closer than MinRulerStepScreen) gets counts of 0, so that drawing
// loops never run away; the counts never exceed the client size divided by
// MinRulerStepScreen, plus one.
RulerLayout LayoutRulers(const RulerView& view);

// The label of value: a whole number when the step is 1 or more, two decimals
// otherwise. Always terminated; cut short to fit size.
void FormatRulerLabel(char* buffer, size_t size, double value, double step);
