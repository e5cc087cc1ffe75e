#pragma once

#include "CanvasSettings.h"
#include "PageRecord.h"

// The page of the New logo and Canvas dialogs' settings. Settings come from
// dialogs, documents and callers of the command channel, so they are checked
// as a read page record is before they replace a page.

// True when the settings make a page: a size within the bitmap limits at a
// finite, positive resolution, a known unit and background, and a grid
// spacing of 1 .. MaxBitmapSide wherever the grid is shown or snapped to.
bool AreCanvasSettingsUsable(const CanvasSettings& settings);

// The page record the settings describe, built from zero; the settings are
// copied in with their picture path terminated. False, with out untouched,
// for settings that make no page.
bool BuildPageRecord(const CanvasSettings& settings, PageRecord& out);
