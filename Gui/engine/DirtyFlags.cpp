/*
 * Maps each flag value to its byte through one switch, which setting and testing share.
 */
#include "DirtyFlags.h"

bool DirtyFlags::AnySet() const
{
    return brush || adjustments || size || effects || imageSource || warp || text || flip;
}

void DirtyFlags::Fill(uint8_t value)
{
    brush = adjustments = size = effects = imageSource = warp = text = flip = value;
}

uint8_t* DirtyFlags::Slot(DirtyFlag flag)
{
    // The cast drops only the const added on this line; the object came in as non-const.
    return const_cast<uint8_t*>(static_cast<const DirtyFlags*>(this)->Slot(flag));
}

const uint8_t* DirtyFlags::Slot(DirtyFlag flag) const
{
    switch (flag) {
    case DirtyFlag::Brush: return &brush;
    case DirtyFlag::Adjustments: return &adjustments;
    case DirtyFlag::Size: return &size;
    case DirtyFlag::Effects: return &effects;
    case DirtyFlag::ImageSource: return &imageSource;
    case DirtyFlag::Warp: return &warp;
    case DirtyFlag::Text: return &text;
    case DirtyFlag::Flip: return &flip;
    }
    // Only a value outside the enum gets here, and it shares flip's byte.
    return &flip;
}
