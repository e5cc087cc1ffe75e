/*
 * Converts lengths between pixels and physical units, with inches as the middle step for the
 * metric ones. The settings functions read unit and resolution from CanvasSettings, check the
 * unit, and pass both to the conversion chosen by unit. Unusable resolutions are caught in the two
 * inch functions, on which the other physical conversions build.
 */
#include "LengthUnits.h"

#include <cmath>
#include <limits>

namespace {

constexpr double CentimetersPerInch = static_cast<double>(2.54f);
constexpr double MillimetersPerInch = static_cast<double>(25.4f);

bool UsableResolution(double dpi)
{
    return std::isfinite(dpi) && dpi > 0.0;
}

}  // namespace

double PixelsToInches(double pixels, double dpi)
{
    // Multiplying by the reciprocal can differ from pixels / dpi in the last bit, so rewriting it
    // may change results slightly.
    return UsableResolution(dpi) ? (1.0 / dpi) * pixels : 0.0;
}

double InchesToPixels(double inches, double dpi)
{
    return UsableResolution(dpi) ? inches * dpi : 0.0;
}

double PixelsToCentimeters(double pixels, double dpi)
{
    // At 96 dpi, 192 pixels are 2 inches and so about 5.08 cm.
    return PixelsToInches(pixels, dpi) * CentimetersPerInch;
}

double CentimetersToPixels(double centimeters, double dpi)
{
    return InchesToPixels(centimeters / CentimetersPerInch, dpi);
}

double PixelsToMillimeters(double pixels, double dpi)
{
    return PixelsToInches(pixels, dpi) * MillimetersPerInch;
}

double MillimetersToPixels(double millimeters, double dpi)
{
    return InchesToPixels(millimeters / MillimetersPerInch, dpi);
}

// Pixels and unknown units leave the switch and return the value untouched. The resolution is not
// consulted for them, so a bad one does not turn them into 0.
double PixelsToUnit(LengthUnit unit, double pixels, double dpi)
{
    switch (unit) {
    case LengthUnit::Inches:
        return PixelsToInches(pixels, dpi);
    case LengthUnit::Centimeters:
        return PixelsToCentimeters(pixels, dpi);
    case LengthUnit::Millimeters:
        return PixelsToMillimeters(pixels, dpi);
    case LengthUnit::Pixels:
        break;
    }
    return pixels;
}

double UnitToPixels(LengthUnit unit, double value, double dpi)
{
    switch (unit) {
    case LengthUnit::Inches:
        return InchesToPixels(value, dpi);
    case LengthUnit::Centimeters:
        return CentimetersToPixels(value, dpi);
    case LengthUnit::Millimeters:
        return MillimetersToPixels(value, dpi);
    case LengthUnit::Pixels:
        break;
    }
    return value;
}

LengthUnit SettingsUnit(const CanvasSettings& settings)
{
    // Documents may hold any number here.
    const int32_t unit = settings.unit;
    // The range check relies on the units being numbered without gaps from Pixels to Millimeters;
    // a unit added after the last needs the upper bound moved.
    if (unit < static_cast<int32_t>(LengthUnit::Pixels) || unit > static_cast<int32_t>(LengthUnit::Millimeters))
        return LengthUnit::Pixels;
    return static_cast<LengthUnit>(unit);
}

const char* UnitName(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Inches:
        return "in";
    case LengthUnit::Centimeters:
        return "cm";
    case LengthUnit::Millimeters:
        return "mm";
    case LengthUnit::Pixels:
        break;
    }
    return "px";
}

int32_t UnitsToPixels(const CanvasSettings& settings, double value)
{
    const double resolution = settings.resolution;
    // Truncation comes last, after the full conversion: 1.99 pixels give 1 and -1.99 give -1.
    return TruncateToInt(UnitToPixels(SettingsUnit(settings), value, resolution));
}

double PixelsToUnits(const CanvasSettings& settings, double pixels)
{
    const double resolution = settings.resolution;
    return PixelsToUnit(SettingsUnit(settings), pixels, resolution);
}

int32_t TruncateToInt(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it as for
    // values outside int32.
    if (std::isnan(value))
        return 0;
    constexpr double lowest = static_cast<double>(std::numeric_limits<int32_t>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<int32_t>::max());
    if (value <= lowest)
        return std::numeric_limits<int32_t>::min();
    if (value >= highest)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}
