/*
 * Tests and restores the defaults of two property groups of a text object: the transform and the
 * outline pen. The transform group adds the character angle, the spacing and the bending slots of
 * Wave and Concave to what GraphicObject covers. The test and the reset share one set of constants
 * and must change together.
 */
#include "TextObject.h"

namespace {

const uint32_t OpaqueRed = 0xFFFF0000u;
const float DefaultOutlineWidth = 2.0f;

// The layout slots that the transform group covers, by kind.
const int32_t WaveCyclesSlot = 2;
const int32_t WavePhaseSlot = 3;
const int32_t WaveAmplitudeSlot = 4;
const int32_t WaveVerticalSlot = 5;
const int32_t ConcaveAmountSlot = 2;
const int32_t ConcaveSideSlot = 3;

const float DefaultWaveCycles = 1.0f;
const float DefaultWavePhase = 0.0f;
const float DefaultWaveAmplitude = 0.5f;
const float DefaultConcaveAmount = -0.5f;

// Exact float comparison works because ResetLayout stores these same constants and the slots keep
// their bits. The size slots are left out, so a resized text can still be at its default.
bool IsLayoutDefault(const TextRecord& record)
{
    switch (record.GetKind()) {
    case TextKind::Wave:
        return record.GetParamByte(WaveVerticalSlot) == 0 &&
               record.GetParam(WaveAmplitudeSlot) == DefaultWaveAmplitude &&
               record.GetParam(WavePhaseSlot) == DefaultWavePhase &&
               record.GetParam(WaveCyclesSlot) == DefaultWaveCycles;
    case TextKind::Concave:
        return record.GetParam(ConcaveAmountSlot) == DefaultConcaveAmount && record.GetParamInt(ConcaveSideSlot) == 0;
    default:
        return true;
    }
}

void ResetLayout(TextRecord& record)
{
    switch (record.GetKind()) {
    case TextKind::Wave:
        record.SetParamByte(WaveVerticalSlot, 0);
        record.SetParam(WaveAmplitudeSlot, DefaultWaveAmplitude);
        record.SetParam(WavePhaseSlot, DefaultWavePhase);
        record.SetParam(WaveCyclesSlot, DefaultWaveCycles);
        break;
    case TextKind::Concave:
        record.SetParam(ConcaveAmountSlot, DefaultConcaveAmount);
        record.SetParamInt(ConcaveSideSlot, 0);
        break;
    // Other kinds keep their slots, matching the test above, which calls them default.
    default:
        break;
    }
}

} // namespace

bool TextObject::IsTransformDefault() const
{
    return GraphicObject::IsTransformDefault() && text_.characterAngle == 0.0f && text_.spacing == 0 &&
           IsLayoutDefault(text_);
}

void TextObject::ResetTransform()
{
    GraphicObject::ResetTransform();
    text_.characterAngle = 0.0f;
    text_.spacing = 0;
    ResetLayout(text_);
}

// Colour and the exact width do not count: an outline that is off with width 5 is at the default.
bool TextObject::IsOutlineDefault() const
{
    // An outline that is off but has no width would come back invisible when
    // switched on: it is not at the default.
    return !text_.outlineOn && text_.outlineWidth != 0.0f;
}

void TextObject::ResetOutline()
{
    text_.outlineOn = 0;
    // Must not be 0, or IsOutlineDefault would be false right after a reset.
    text_.outlineWidth = DefaultOutlineWidth;
    text_.outlineColor = OpaqueRed;
}
