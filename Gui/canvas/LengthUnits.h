#pragma once

#include <cstdint>

#include "CanvasSettings.h"

// The length unit of the page size, the status line and the rulers; stored
// as CanvasSettings::unit.
enum class LengthUnit : int32_t {
    Pixels = 0,
    Inches = 1,
    Centimeters = 2,
    Millimeters = 3,
};

// Conversions at a resolution in dots per inch. The centimetre and millimetre
// factors are the single-precision values of 2.54 and 25.4, which documents
// were always measured with. A resolution that cannot scale (zero, negative,
// infinite or NaN) converts everything to 0 instead of dividing by it.
double PixelsToInches(double pixels, double dpi);
double InchesToPixels(double inches, double dpi);
double PixelsToCentimeters(double pixels, double dpi);
double CentimetersToPixels(double centimeters, double dpi);
double PixelsToMillimeters(double pixels, double dpi);
double MillimetersToPixels(double millimeters, double dpi);

// The same conversions chosen by unit; an unknown unit counts as pixels.
double PixelsToUnit(LengthUnit unit, double pixels, double dpi);
double UnitToPixels(LengthUnit unit, double value, double dpi);

// The unit of the settings, pixels for a value no unit has.
LengthUnit SettingsUnit(const CanvasSettings& settings);
// "px", "in", "cm" or "mm".
const char* UnitName(LengthUnit unit);

// A value in the settings' unit as whole pixels at their resolution, truncated
// toward zero and held to the int32 range (NaN gives 0).
int32_t UnitsToPixels(const CanvasSettings& settings, double value);
// The reverse, not truncated.
double PixelsToUnits(const CanvasSettings& settings, double pixels);

// trunc(value) held to the int32 range; NaN gives 0.
int32_t TruncateToInt(double value);
