/*
 * Works out which values the rulers label and where those labels stand on the screen. LayoutRulers
 * measures the length that 100 screen pixels cover, has ChooseRulerStep round it to a readable
 * step, and derives the first values, offsets and counts from that step. FormatRulerLabel takes
 * the same step to decide on decimals.
 */
#include "RulerLayout.h"

#include <cmath>
#include <cstdio>

#include "Geometry.h"

namespace {

// Labels that start within length; stepScreen is at least MinRulerStepScreen.
int32_t LabelCount(int32_t length, double stepScreen)
{
    if (length <= 0)
        return 0;
    // With a length of 250 and a step of 100 this gives 3, for labels at 0, 100 and 200.
    return static_cast<int32_t>(std::ceil(static_cast<double>(length) / stepScreen));
}

}  // namespace

RulerStep ChooseRulerStep(double span)
{
    RulerStep result;
    if (!(std::isfinite(span) && span > 0.0))
        return result;
    // The nearest power of ten on a logarithmic scale. A span of 30 gives 10, and of 20, 5 and 10
    // the nearest is 20; a span of 40 gives 100, and of 200, 50 and 100 the nearest is 50.
    const double power = std::pow(10.0, RoundToInt(static_cast<float>(std::log10(span))));
    const double a = std::fabs(2.0 * power - span);
    const double b = std::fabs(0.5 * power - span);
    const double c = std::fabs(power - span);
    if (a <= b && a <= c)
        result = {2.0 * power, 10};
    if (b <= a && b <= c)
        result = {0.5 * power, 5};
    if (c <= a && c <= b)
        result = {power, 10};
    if (!(std::isfinite(result.step) && result.step > 0.0))
        return RulerStep();
    return result;
}

RulerLayout LayoutRulers(const RulerView& view)
{
    RulerLayout layout;
    const double zoom = view.zoom;
    if (!(std::isfinite(zoom) && zoom > 0.0))
        return layout;
    const double span = PixelsToUnit(view.unit, 100.0, view.resolution) / zoom;
    layout.step = ChooseRulerStep(span);
    if (layout.step.step <= 0.0)
        return layout;

    const double step = layout.step.step;
    // Rounds the scroll position up to a multiple of the step, so the first label is not before
    // the client's edge: in pixels, scroll 120 and step 50 give 150, which at zoom 2 stands 60
    // screen pixels in.
    layout.firstX = std::ceil(PixelsToUnit(view.unit, view.scrollX, view.resolution) / step) * step;
    layout.firstY = std::ceil(PixelsToUnit(view.unit, view.scrollY, view.resolution) / step) * step;
    layout.stepScreen = UnitToPixels(view.unit, step, view.resolution) * zoom;
    layout.offsetX = (UnitToPixels(view.unit, layout.firstX, view.resolution) - view.scrollX) * zoom;
    layout.offsetY = (UnitToPixels(view.unit, layout.firstY, view.resolution) - view.scrollY) * zoom;
    // Must come before the counts, since LabelCount divides by stepScreen and casts the result to
    // an integer.
    if (!(std::isfinite(layout.stepScreen) && layout.stepScreen >= MinRulerStepScreen &&
          std::isfinite(layout.offsetX) && std::isfinite(layout.offsetY)))
        return RulerLayout();
    layout.countX = LabelCount(view.clientWidth, layout.stepScreen);
    layout.countY = LabelCount(view.clientHeight, layout.stepScreen);
    return layout;
}

void FormatRulerLabel(char* buffer, size_t size, double value, double step)
{
    if (!buffer || size == 0)
        return;
    // The step decides, not the value, so the labels of one ruler look alike: with step 0.5 the
    // value 2 reads 2.00.
    if (step >= 1.0)
        std::snprintf(buffer, size, "%d", static_cast<int>(RoundToInt(static_cast<float>(value))));
    else
        std::snprintf(buffer, size, "%0.2f", value);
}
