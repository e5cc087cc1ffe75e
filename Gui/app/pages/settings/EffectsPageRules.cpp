#include "EffectsPageRules.h"

EffectsPageAccess EffectsPageAccessFor(SelectionKind kind)
{
    const bool canvas = kind == SelectionKind::Canvas;
    const bool several = kind == SelectionKind::Group || kind == SelectionKind::MultiSelection;
    const bool image = kind == SelectionKind::Image;
    // A group's or several objects' resets would touch only the bottom-most
    // object, so they are not offered.
    const bool resets = !canvas && !several;
    return {!canvas, !canvas && !several && !image, resets, resets && !image};
}
