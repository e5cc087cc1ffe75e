#include "StatusText.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Geometry.h"
#include "LengthUnits.h"

namespace {

// A coordinate to two decimals, the precision the status line shows.
double RoundToHundredths(double value)
{
    return RoundToInt(static_cast<float>(value * 100.0)) * 0.01;
}

}  // namespace

void FormatPageLength(char* buffer, size_t size, double length)
{
    if (!buffer || size == 0)
        return;
    if (!std::isfinite(length))
        length = 0.0;
    // Halves round away from zero, as the coordinates do; beyond this size a
    // double holds no hundredths to round.
    if (std::fabs(length) < 1e15)
        length = std::round(length * 100.0) / 100.0 + 0.0;  // + 0 turns -0 into 0
    std::snprintf(buffer, size, "%.2f", length);
    char* point = std::strchr(buffer, '.');
    if (!point)
        return;
    char* end = point + std::strlen(point);
    while (end > point + 1 && end[-1] == '0')
        --end;
    if (end == point + 1)
        end = point;
    *end = '\0';
}

void FormatStatusText(char* buffer, size_t size, const CanvasSettings& settings, float zoom,
                      const Vector2& documentPoint)
{
    if (!buffer || size == 0)
        return;
    const LengthUnit unit = SettingsUnit(settings);
    const double resolution = settings.resolution;
    const double x = RoundToHundredths(PixelsToUnit(unit, documentPoint.x, resolution));
    const double y = RoundToHundredths(PixelsToUnit(unit, documentPoint.y, resolution));
    const int zoomPercent = TruncateToInt(static_cast<double>(zoom) * 100.0);

    // Room for the longest double printed with two decimals.
    char width[320];
    char height[320];
    FormatPageLength(width, sizeof(width), settings.width);
    FormatPageLength(height, sizeof(height), settings.height);
    if (unit == LengthUnit::Pixels)
        std::snprintf(buffer, size, "Zoom: %d%c, Canvas: %sx%s (%s), X: %d, Y: %d", zoomPercent, '%', width, height,
                      UnitName(unit), static_cast<int>(RoundToInt(static_cast<float>(x))),
                      static_cast<int>(RoundToInt(static_cast<float>(y))));
    else
        std::snprintf(buffer, size, "Zoom: %d%c, Canvas: %sx%s (%s), X: %0.2f, Y: %0.2f", zoomPercent, '%', width,
                      height, UnitName(unit), x, y);
}
