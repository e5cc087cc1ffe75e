/*
 * Evaluates a cubic Bezier piece and stores its measured length. The end points come from the
 * caller, and Measure sets only length: endParameter depends on the lengths of all segments, so
 * SplineCurve fills it in afterwards.
 */
#include "SplineSegment.h"

#include "SplineCurve.h"

Vector2 BezierPoint(const Vector2& p0, const Vector2& control1, const Vector2& control2, const Vector2& p1,
                    float t)
{
    // The four weights sum to 1; t = 0.5 gives 1/8, 3/8, 3/8 and 1/8.
    const float s = 1.0f - t;
    const float w0 = s * s * s;
    const float w1 = 3.0f * t * s * s;
    const float w2 = 3.0f * t * t * s;
    const float w3 = t * t * t;
    return Vector2(w0 * p0.x + w1 * control1.x + w2 * control2.x + w3 * p1.x,
                   w0 * p0.y + w1 * control1.y + w2 * control2.y + w3 * p1.y);
}

Vector2 SplineSegment::PointAt(const Vector2& p0, const Vector2& p1, float t) const
{
    return BezierPoint(p0, control1, control2, p1, t);
}

void SplineSegment::Measure(const Vector2& p0, const Vector2& p1, float tolerance)
{
    length = SplineCurve::SegmentLength(*this, p0, p1, tolerance);
}
