/*
 * Turns a mode value and a selection kind into the row, permissions and captions the Color page
 * uses; the functions keep no state of their own.
 */
#include "ColorPageRules.h"

#include "StringIds.h"

// Writes row only when it returns true, so a caller can preset it with the current row.
bool RowNamedByColorPageMode(int32_t colorPageMode, ColorPageRow* row)
{
    switch (colorPageMode) {
    case ColorPageMode::Gradient: *row = ColorPageRow::Gradient; return true;
    case ColorPageMode::Solid: *row = ColorPageRow::Solid; return true;
    case ColorPageMode::ImageBrush: *row = ColorPageRow::ImageBrush; return true;
    case ColorPageMode::Adjustment: *row = ColorPageRow::Adjustment; return true;
    default: return false;
    }
}

ColorPageAccess ColorPageAccessFor(SelectionKind kind)
{
    const bool canvas = kind == SelectionKind::Canvas;
    const bool ownsBrushMode = kind == SelectionKind::Image || kind == SelectionKind::Group;
    // A group's or several objects' resets would touch only the bottom-most
    // object, so they are not offered.
    const bool resets = kind != SelectionKind::Group && kind != SelectionKind::Canvas &&
                        kind != SelectionKind::MultiSelection;
    // An Image gives true, true, true; a Group true, true, false; the Canvas false for all three.
    return {!canvas, ownsBrushMode, resets};
}

int BrushModeTextId(int32_t mode)
{
    return mode == static_cast<int32_t>(BrushModeChoice::Colorize) ? IDS_COLORIZE : IDS_MODULATE;
}
