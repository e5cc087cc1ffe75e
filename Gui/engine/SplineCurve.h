#pragma once

#include <cstdint>

#include "CurveBase.h"
#include "GrowArray.h"
#include "SplineSegment.h"

// A smooth curve through its points, parameterised by normalised arc length:
// a chain of cubic Beziers whose inner control points follow the direction
// from each point's predecessor to its successor.
//
// After every change with two or more points, the control points and the
// length table are up to date and the last segment ends at parameter 1.
class SplineCurve : public CurveBase {
public:
    // Used for every insertion.
    static constexpr float LengthTolerance = 0.0001f;

    bool AddPoint(const Vector2& p);
    // Fails, changing nothing, for an index outside 0..count, a point that is
    // not finite or lies beyond 1e18 on either axis, or storage that cannot
    // be had.
    bool InsertPoint(int32_t index, const Vector2& p);
    // Replaces all points and builds the curve once, as the same points added
    // one by one would leave it.
    bool SetPoints(const Vector2* source, int32_t count);

    // t outside 0..1 extrapolates the first or the last segment.
    Vector2 PointAt(float t) const override;

    // The arc length of the segment from p0 to p1, measured by halving until
    // each piece is within tolerance of its chord. The halving stops at a
    // fixed depth, which bounds the work for any input.
    static float SegmentLength(const SplineSegment& segment, const Vector2& p0, const Vector2& p1, float tolerance);

    int32_t GetSegmentCount() const { return segments.GetCount(); }
    const SplineSegment& GetSegment(int32_t i) const { return segments[i]; }

private:
    void BuildControlPoints();
    void BuildLengthTable(float tolerance);
    void Rebuild();

    GrowArray<SplineSegment> segments;
};
