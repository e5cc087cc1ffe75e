/*
 * Tests groups of an object's properties against fixed defaults and writes those defaults back.
 * Transform and adjustments share record.modulateColor, so masks split it: the top byte belongs to
 * the first, the lower three to the second. Fill colours depend on the object type and come from
 * one helper, used by query and reset alike so that the two agree. Blur, filters and plugin
 * effects are entries of the effect list, and their resets remove entries instead of writing
 * values.
 */
#include "GraphicObject.h"

namespace {

const uint32_t OpaqueBlack = 0xFF000000u;
const uint32_t OpaqueWhite = 0xFFFFFFFFu;
const uint32_t AlphaMask = 0xFF000000u;
const uint32_t ColourMask = 0x00FFFFFFu;
const uint32_t DefaultShadowColor = 0x80000000u;  // black at half opacity
const float DefaultShadowOffset = 10.0f;
const float DefaultShadowRadius = 5.5f;
// Where a blur record keeps its radius.
const int32_t BlurRadiusOffset = EffectRecord::HeaderSize;

// The 3x3 filters, grey scale and invert, in the order the filter reset
// removes them.
const EffectId FilterIds[] = {EffectId::Edge3x3, EffectId::Mean3x3,  EffectId::Sharp3x3,
                              EffectId::Emboss3x3, EffectId::GrayScale, EffectId::Invert};

bool IsPicture(ObjectType type)
{
    return type == ObjectType::Image || type == ObjectType::Group;
}

// The fill colour a kind of object starts with: texts are black, pictures
// and groups are tinted by white (no change). Other types have none.
bool DefaultFillColor(ObjectType type, uint32_t& colour)
{
    if (type == ObjectType::Text)
        colour = OpaqueBlack;
    else if (IsPicture(type))
        colour = OpaqueWhite;
    else
        return false;
    return true;
}

} // namespace

bool GraphicObject::IsTransformDefault() const
{
    return record.angle == 0.0f && (record.modulateColor & AlphaMask) == AlphaMask && !record.flipHorizontal &&
           !record.flipVertical;
}

void GraphicObject::ResetTransform()
{
    record.angle = 0.0f;
    // Only the top byte is raised, so a tint survives: 0x80FF8040 becomes 0xFFFF8040.
    record.modulateColor |= AlphaMask;
    record.flipHorizontal = 0;
    record.flipVertical = 0;
}

bool GraphicObject::AreAdjustmentsDefault() const
{
    return (record.modulateColor & ColourMask) == ColourMask && record.contrast == 1.0f &&
           record.brightness == 0.0f && record.saturation == 1.0f && record.hue == 0.0f;
}

void GraphicObject::ResetAdjustments()
{
    // Here the opacity survives instead: 0x80FF8040 becomes 0x80FFFFFF.
    record.modulateColor |= ColourMask;
    record.contrast = 1.0f;
    record.brightness = 0.0f;
    record.saturation = 1.0f;
    record.hue = 0.0f;
}

bool GraphicObject::IsBrushDefault() const
{
    const BrushRecord& brush = record.brush;
    const BrushKind kind = brush.GetKind();
    // Image fills have a query of their own, and without a fill there is no colour to compare.
    if (kind == BrushKind::Image || kind == BrushKind::None)
        return true;
    const bool solid = kind == BrushKind::Solid;
    const bool plainLinear = kind == BrushKind::LinearGradient && brush.cycles == 1.0f && !brush.gammaCorrection &&
                             brush.angle == 0.0f;
    if (!solid && !plainLinear)
        return false;
    const ObjectType type = GetType();
    uint32_t colour = 0;
    if (!DefaultFillColor(type, colour))
        return true;
    if (IsPicture(type) && brush.mode != 0)
        return false;
    // ResetBrush writes a gradient with equal ends, which must pass here just as a solid fill
    // does. For a text, black to black passes, while black to white fails on color2.
    return brush.color1 == colour && (solid || brush.color2 == colour);
}

void GraphicObject::ResetBrush()
{
    BrushRecord& brush = record.brush;
    brush.kind = static_cast<int32_t>(BrushKind::LinearGradient);
    brush.cycles = 1.0f;
    brush.gammaCorrection = 0;
    brush.angle = 0.0f;
    const ObjectType type = GetType();
    uint32_t colour = 0;
    // A type without a default colour keeps its colours and mode; the gradient settings above are
    // reset all the same.
    if (!DefaultFillColor(type, colour))
        return;
    if (IsPicture(type))
        brush.mode = 0;
    brush.color1 = colour;
    brush.color2 = colour;
}

bool GraphicObject::IsImageBrushDefault() const
{
    return record.brush.GetKind() != BrushKind::Image;
}

void GraphicObject::ResetImageBrush()
{
    // This must come first: ResetBrush sets the kind to a linear gradient, which would overwrite
    // the None written below.
    ResetBrush();
    record.brush.tiled = 0;
    // A picture or group without a fill shows itself untinted; a text needs
    // a fill to be seen at all.
    if (IsPicture(GetType()))
        record.brush.kind = static_cast<int32_t>(BrushKind::None);
}

bool GraphicObject::IsShadowDefault() const
{
    // Only the switch counts; changed offsets, colour or radius do not matter while it is off.
    return !record.shadowOn;
}

void GraphicObject::ResetShadow()
{
    record.shadowOffsetX = DefaultShadowOffset;
    record.shadowOffsetY = DefaultShadowOffset;
    record.shadowColor = DefaultShadowColor;
    record.shadowRadius = DefaultShadowRadius;
    record.shadowOn = 0;
}

bool GraphicObject::IsBlurDefault() const
{
    const EffectRecord* blur = effects.Find(EffectId::Blur);
    return !blur || blur->GetFloat(BlurRadiusOffset) == 0.0f;
}

void GraphicObject::ResetBlur()
{
    effects.RemoveLast(EffectId::Blur);
}

bool GraphicObject::IsOutlineDefault() const
{
    return true;
}

void GraphicObject::ResetOutline()
{
}

bool GraphicObject::AreFiltersDefault() const
{
    for (const EffectId id : FilterIds) {
        if (effects.Find(id))
            return false;
    }
    return true;
}

void GraphicObject::ResetFilters()
{
    for (const EffectId id : FilterIds)
        effects.RemoveLast(id);
}

bool GraphicObject::ArePluginEffectsDefault() const
{
    return !effects.Find(EffectId::Plugin);
}

void GraphicObject::RemovePluginEffects()
{
    // Walking from the end keeps the indices still to be visited valid after a removal. Going
    // forward with plugins at 1 and 2, removing the first would move the other into its place and
    // skip it.
    for (int32_t i = effects.GetCount() - 1; i >= 0; --i) {
        EffectRecord* effect = effects.GetAt(i);
        if (effect->GetId() == EffectId::Plugin)
            effects.Remove(effect);
    }
}
