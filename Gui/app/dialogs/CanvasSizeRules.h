#pragma once
#include "CanvasSettings.h"
#include "LengthUnits.h"

// The rules of the page size that the New logo and Canvas dialogs keep: the
// limits of each unit, the paper presets and the conversion between units.

// The smallest and largest page side in a unit, and the decimals it shows.
struct LengthLimits
{
    double minimum;
    double maximum;
    int decimals;
};

// An unknown unit has the limits of pixels.
LengthLimits LimitsOf(LengthUnit unit);
// The value held to the unit's limits; a value that is not a number gives
// the minimum.
double ClampLength(double value, LengthUnit unit);
// The length in another unit at the resolution in dots per inch.
double ConvertLength(double value, LengthUnit from, LengthUnit to, double dpi);

constexpr double MinimumResolution = 72.0;
constexpr int32_t MinimumGridSize = 1;
// At least MinimumResolution.
double ClampResolution(double dpi);

// The paper's width and height in millimetres; false for Custom and for a
// number that is no preset.
bool PaperSizeMm(int32_t preset, double* width, double* height);

// What leaving each field applies, applied to the whole record at once: the
// size within its unit's limits, the resolution at least 72, the grid at
// least 1 pixel.
void ApplyCanvasLimits(CanvasSettings& settings);
