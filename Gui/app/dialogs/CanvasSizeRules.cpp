/*
 * Keeps page sizes within bounds and converts them, in functions that hold no state. ConvertLength
 * goes from one unit to another by way of pixels, and ApplyCanvasLimits runs the single-value
 * clamps over a whole settings record, with the size limits taken from the record's own unit.
 */
#include "CanvasSizeRules.h"

namespace {

// The millimetre sizes of the presets, by PaperPreset.
struct PaperSize
{
    double width;
    double height;
};
constexpr PaperSize PaperSizes[] = {
    {297.0, 420.0}, {210.0, 297.0}, {148.0, 210.0}, {215.9, 279.4}, {279.4, 431.7}, {215.9, 355.6}, {184.1, 266.7},
};
// Custom has no row in the table, so its number, 7, equals this count and PaperSizeMm refuses it.
constexpr int32_t PresetCount = sizeof(PaperSizes) / sizeof(PaperSizes[0]);

} // namespace

LengthLimits LimitsOf(LengthUnit unit)
{
    // The smallest sides are the single-precision values pages were always
    // limited to.
    switch (unit) {
    case LengthUnit::Inches: return {0.014, 84.0, 2};
    case LengthUnit::Centimeters: return {static_cast<double>(0.01f), 212.0, 2};
    case LengthUnit::Millimeters: return {static_cast<double>(0.36f), 2117.0, 2};
    case LengthUnit::Pixels: break;
    }
    return {1.0, 30000.0, 0};
}

double ClampLength(double value, LengthUnit unit)
{
    const LengthLimits limits = LimitsOf(unit);
    // Not-a-number fails every ordered comparison, so the negated test catches it where value <
    // minimum would let it through.
    if (!(value >= limits.minimum))
        return limits.minimum;
    return value > limits.maximum ? limits.maximum : value;
}

double ConvertLength(double value, LengthUnit from, LengthUnit to, double dpi)
{
    // Skipping the trip through pixels keeps the number exact, free of rounding.
    if (from == to)
        return value;
    return PixelsToUnit(to, UnitToPixels(from, value, dpi), dpi);
}

double ClampResolution(double dpi)
{
    return dpi >= MinimumResolution ? dpi : MinimumResolution;
}

bool PaperSizeMm(int32_t preset, double* width, double* height)
{
    if (preset < 0 || preset >= PresetCount)
        return false;
    *width = PaperSizes[preset].width;
    *height = PaperSizes[preset].height;
    return true;
}

void ApplyCanvasLimits(CanvasSettings& settings)
{
    const LengthUnit unit = SettingsUnit(settings);
    settings.width = ClampLength(settings.width, unit);
    settings.height = ClampLength(settings.height, unit);
    settings.resolution = ClampResolution(settings.resolution);
    if (settings.gridSize < MinimumGridSize)
        settings.gridSize = MinimumGridSize;
}
