#pragma once
#include <cstdint>

#include "SelectionProperties.h"

// The rows of the Color page's mode list, in list order; each shows one
// group of controls.
enum class ColorPageRow : int32_t
{
    Adjustment = 0,
    Solid = 1,
    Gradient = 2,
    ImageBrush = 3,
};
constexpr int32_t ColorPageRowCount = 4;

// Whether colorPageMode names a row for the next refresh (Gradient, Solid,
// ImageBrush, Adjustment), and which; any other value keeps the row the
// user last chose.
bool RowNamedByColorPageMode(int32_t colorPageMode, ColorPageRow* row);

// What the page lets the user change for the selection kind.
struct ColorPageAccess
{
    // Every control but the mode list, which always stays enabled.
    bool controls;
    // The Mode labels and buttons of the three brush groups: only an image's
    // or a group's brush mode can be chosen.
    bool modeRows;
    // Whether the Reset buttons may ask the canvas at all.
    bool resets;
};
ColorPageAccess ColorPageAccessFor(SelectionKind kind);

// The brush modes of the three Mode buttons.
enum class BrushModeChoice : int32_t
{
    Colorize = 0,
    Modulate = 1,
};

// A Mode button's caption text id for a mode value: Colorize for 0,
// Modulate otherwise.
int BrushModeTextId(int32_t mode);
