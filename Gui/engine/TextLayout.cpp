/*
 * Turns a record's kind and parameter slots into the mesh its outline is bent through. BuildMesh
 * checks the outline's bounds, then passes the slots to the mesh builder of the kind. Simple and
 * Concave go through FitSize first and Circular through CircleSweep, and the values these compute
 * are written back, so laying out a record can change it. What a slot means depends on the kind:
 * slot 2 is the start angle of a Circular text but the bow of a Concave one.
 */
#include "TextLayout.h"

#include <cmath>

namespace {

const float TurnRadians = 6.2831855f;

// Which bowed edges a concave text has, by its side slot.
enum class ConcaveSide : int32_t { Both = 0, Top = 1, Bottom = 2 };

bool IsSize(float value)
{
    return std::isfinite(value) && value >= 0.0f;
}

bool ConcaveAmounts(int32_t side, float amount, float& top, float& bottom)
{
    switch (static_cast<ConcaveSide>(side)) {
    case ConcaveSide::Both:
        top = amount / 2.0f;
        bottom = amount / 2.0f;
        return true;
    case ConcaveSide::Top:
        top = amount;
        bottom = 0.0f;
        return true;
    case ConcaveSide::Bottom:
        top = 0.0f;
        bottom = amount;
        return true;
    }
    // The side is a raw int32 from the record, so it may match no case; the layout is then
    // refused.
    return false;
}

// Fits slots 0 and 1 of the record as FitSize does.
bool FitRecordSize(TextRecord& record, float w0, float h0, float& width, float& height)
{
    width = record.GetParam(0);
    height = record.GetParam(1);
    if (!TextLayout::FitSize(width, height, w0, h0))
        return false;
    // Both sizes are stored, so a height derived once rules from then on: with width 100, height 0
    // and an outline of 200 x 50 the height becomes 25, and a longer text later keeps 25 and gets
    // a new width.
    record.SetParam(0, width);
    record.SetParam(1, height);
    return true;
}

} // namespace

namespace TextLayout {

bool FitSize(float& width, float& height, float w0, float h0)
{
    // Written as negated comparisons so that NaN bounds are refused too.
    if (!IsSize(width) || !IsSize(height) || !(w0 > 0.0f) || !(h0 > 0.0f))
        return false;
    if (height > 0.0f)
        width = w0 * height / h0;
    else
        height = h0 * width / w0;
    // The division can overflow to infinity, hence the second check. Zero for both sizes passes
    // and stays zero.
    return IsSize(width) && IsSize(height);
}

bool CircleSweep(float radius, float outlineLength, float& startDegrees, float& sweepDegrees)
{
    if (!IsSize(radius) || !IsSize(outlineLength))
        return false;
    // A circle of no radius has no circumference to share out: the text
    // goes all the way round.
    float sweep = 360.0f;
    if (radius > 0.0f) {
        // Radius 100 and length 157.08 give a quarter turn: sweep 90, start 270 - 45 = 225.
        sweep = outlineLength / radius / TurnRadians * 360.0f;
        // Also catches an infinite sweep from a tiny radius.
        if (!(sweep <= 360.0f))
            sweep = 360.0f;
    }
    sweepDegrees = sweep;
    startDegrees = 270.0f - sweep / 2.0f;
    return true;
}

bool BuildMesh(TextRecord& record, const BoundsF& base, WarpMesh& mesh)
{
    const float w0 = base.Width();
    const float h0 = base.Height();
    mesh.Free();
    if (!(w0 > 0.0f) || !(h0 > 0.0f) || !std::isfinite(w0) || !std::isfinite(h0))
        return false;
    switch (record.GetKind()) {
    case TextKind::Simple: {
        float width = 0.0f;
        float height = 0.0f;
        return FitRecordSize(record, w0, h0, width, height) && mesh.BuildIdentity(width, height);
    }
    case TextKind::Projective:
        // Slots 0 to 3 hold the x of the four corners, slots 4 to 7 their y.
        return mesh.BuildFromCorners(Vector2(record.GetParam(0), record.GetParam(4)),
                                     Vector2(record.GetParam(1), record.GetParam(5)),
                                     Vector2(record.GetParam(2), record.GetParam(6)),
                                     Vector2(record.GetParam(3), record.GetParam(7)));
    case TextKind::Circular: {
        const float radius = record.GetParam(0);
        const float letterHeight = record.GetParam(1);
        if (!IsSize(letterHeight))
            return false;
        float start = 0.0f;
        float sweep = 0.0f;
        // The outline's length is taken at the letter height: 300 x 20 with letters 40 high is 600
        // long.
        if (!CircleSweep(radius, w0 * letterHeight / h0, start, sweep))
            return false;
        record.SetParam(2, start);
        record.SetParam(3, sweep);
        return mesh.BuildCircle(radius, letterHeight, start, sweep);
    }
    case TextKind::EllipticalArc:
        return mesh.BuildCircularArc(record.GetParam(0), record.GetParam(1), record.GetParam(2),
                                     record.GetParam(3), record.GetParam(4), record.GetParam(5));
    case TextKind::Wave: {
        const float height = record.GetParam(1);
        if (!IsSize(height))
            return false;
        const float s = height / h0;
        // The height alone sets the scale, slot 0 is not read, and slot 4 is passed ahead of slot
        // 3.
        return mesh.BuildWave(w0 * s, h0 * s, record.GetParam(2), record.GetParam(4), record.GetParam(3),
                              record.GetParamByte(5) != 0);
    }
    case TextKind::Concave: {
        float width = 0.0f;
        float height = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
        return FitRecordSize(record, w0, h0, width, height) &&
               ConcaveAmounts(record.GetParamInt(3), record.GetParam(2), top, bottom) &&
               mesh.BuildConcave(width, height, top, bottom, 0.0f, 0.0f);
    }
    case TextKind::None:
        break;
    }
    return false;
}

} // namespace TextLayout
