/*
 * Fills a settings record with its starting values.
 */
#include "CanvasSettings.h"

#include <cstring>

CanvasSettings CanvasSettings::Defaults()
{
    CanvasSettings settings;
    // The record is saved raw, so unset fields and all path bytes must be defined.
    std::memset(&settings, 0, sizeof(settings));
    settings.preset = static_cast<int32_t>(PaperPreset::Custom);
    settings.resolution = 300.0;
    settings.width = 1200.0;
    settings.height = 1200.0;
    settings.background = static_cast<int32_t>(BackgroundMode::White);
    settings.color = 0xFFFFFF;
    settings.gridSize = 50;
    return settings;
}
