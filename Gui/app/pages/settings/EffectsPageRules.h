#pragma once
#include <cstdint>

#include "SelectionProperties.h"

// The rows of the Effects page's mode list, in list order; each shows one
// group of controls.
enum class EffectsPageRow : int32_t
{
    Shadow = 0,
    Blur = 1,
    Outline = 2,
    Filters = 3,
};
constexpr int32_t EffectsPageRowCount = 4;

// What the Effects page lets the user change for a selection kind.
struct EffectsPageAccess
{
    // Every control but the mode list (which always stays enabled) and the
    // Reset buttons.
    bool controls;
    // The outline's Color, Opacity and Size: an image, a group and several
    // objects have no outline of their own.
    bool outline;
    // Whether the Reset buttons may ask the canvas at all.
    bool resets;
    // Whether the outline's Reset may: an image has no outline to reset.
    bool outlineReset;
};
EffectsPageAccess EffectsPageAccessFor(SelectionKind kind);
