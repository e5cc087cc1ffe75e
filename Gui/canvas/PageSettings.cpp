/*
 * Turns canvas settings into a page record and rejects those that cannot make a page.
 * BuildPageRecord works on a private copy with a terminated path, has AreCanvasSettingsUsable
 * check that copy, fills a local record and assigns it to the caller's only after the last step
 * that can fail. The check and the record convert width and height with the same UnitsToPixels
 * calls, so the size tested is the size stored.
 */
#include "PageSettings.h"

#include <windows.h>

#include <cmath>
#include <cstring>

#include "BitmapLimits.h"
#include "LengthUnits.h"
#include "PropertyValues.h"

namespace {

constexpr uint32_t OpaqueWhite = 0xFFFFFFFFu;
constexpr uint32_t TransparentWhite = 0x00FFFFFFu;
constexpr uint32_t GridGrey = 0xFFAAAAAAu;

bool InRange(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

// The settings with their picture path ending within its array.
CanvasSettings Terminated(const CanvasSettings& settings)
{
    CanvasSettings copy;
    std::memcpy(&copy, &settings, sizeof(copy));
    // Costs at most the last character of a path that fills the whole array, and bounds the later
    // string conversion.
    copy.imagePath[CanvasSettings::PathLength - 1] = '\0';
    return copy;
}

uint32_t BackgroundColor(const CanvasSettings& settings)
{
    switch (static_cast<BackgroundMode>(settings.background)) {
    case BackgroundMode::White: return OpaqueWhite;
    case BackgroundMode::Transparent: return TransparentWhite;
    case BackgroundMode::Color:
    // A picture background also gets the settings' colour, at full opacity.
    case BackgroundMode::Image: break;
    }
    return ArgbFromColorRef(255, settings.color);
}

} // namespace

bool AreCanvasSettingsUsable(const CanvasSettings& settings)
{
    const double resolution = settings.resolution;
    // Tested before the conversions to pixels, so that they never run with a NaN, infinite, zero
    // or negative resolution.
    if (!std::isfinite(resolution) || !(resolution > 0.0))
        return false;
    if (!InRange(settings.unit, static_cast<int32_t>(LengthUnit::Pixels),
                 static_cast<int32_t>(LengthUnit::Millimeters)) ||
        !InRange(settings.background, static_cast<int32_t>(BackgroundMode::White),
                 static_cast<int32_t>(BackgroundMode::Image)))
        return false;
    // With both flags off any grid size passes, and BuildPageRecord stores it as it is, so
    // gridSpacing is only known to be in range when one of the flags is set.
    if ((settings.showGrid || settings.snapToGrid) && !InRange(settings.gridSize, 1, MaxBitmapSide))
        return false;
    // Serves only to apply the record's own size limits to the converted width and height.
    PageRecord size;
    size.width = UnitsToPixels(settings, settings.width);
    size.height = UnitsToPixels(settings, settings.height);
    return size.HasValidSize();
}

bool BuildPageRecord(const CanvasSettings& settings, PageRecord& out)
{
    const CanvasSettings copy = Terminated(settings);
    if (!AreCanvasSettingsUsable(copy))
        return false;
    PageRecord record;
    std::memset(&record, 0, sizeof(record));
    record.canvasSettings = copy;
    record.useBackgroundImage = copy.background == static_cast<int32_t>(BackgroundMode::Image);
    record.tileImage = copy.tiledImage != 0;
    // Exactly one of tile and stretch is set, even when the page has no picture.
    record.stretchImage = !record.tileImage;
    record.backgroundColor = BackgroundColor(copy);
    record.showGrid = copy.showGrid != 0;
    record.gridColor = GridGrey;
    record.gridSpacing = copy.gridSize;
    record.width = UnitsToPixels(copy, copy.width);
    record.height = UnitsToPixels(copy, copy.height);
    record.snapToGrid = copy.snapToGrid != 0;
    wchar_t path[PageRecord::PathLength] = {};
    // An empty path skips the conversion and leaves the wide path empty. The length of -1 converts
    // the terminator too, and a result of 0 means failure, for example a path too long for the
    // array.
    if (copy.imagePath[0] &&
        MultiByteToWideChar(CP_ACP, 0, copy.imagePath, -1, path, PageRecord::PathLength) <= 0)
        return false;
    record.SetBackgroundImagePath(path);
    out = record;
    return true;
}
