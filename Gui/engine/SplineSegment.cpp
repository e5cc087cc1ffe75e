#include "SplineSegment.h"

namespace {

// 2^12 pieces measure a glyph-sized curve far below a tolerance of 0.0001.
const int MaxHalvings = 12;

struct Bezier {
    Vector2 p0;
    Vector2 control1;
    Vector2 control2;
    Vector2 p1;

    Vector2 At(float t) const { return BezierPoint(p0, control1, control2, p1, t); }
};

float PieceLength(const Bezier& curve, float t0, const Vector2& q0, float t1, const Vector2& q1,
                  float tolerance, int depth)
{
    const float chord = q0.DistanceTo(q1);
    if (depth >= MaxHalvings)
        return chord;
    const float tm = (t0 + t1) / 2.0f;
    const Vector2 qm = curve.At(tm);
    if (qm.DistanceTo(q0) + q1.DistanceTo(qm) - chord > tolerance)
        return PieceLength(curve, t0, q0, tm, qm, tolerance, depth + 1) +
               PieceLength(curve, tm, qm, t1, q1, tolerance, depth + 1);
    return chord;
}

} // namespace

Vector2 BezierPoint(const Vector2& p0, const Vector2& control1, const Vector2& control2, const Vector2& p1,
                    float t)
{
    const float s = 1.0f - t;
    const float w0 = s * s * s;
    const float w1 = 3.0f * t * s * s;
    const float w2 = 3.0f * t * t * s;
    const float w3 = t * t * t;
    return Vector2(w0 * p0.x + w1 * control1.x + w2 * control2.x + w3 * p1.x,
                   w0 * p0.y + w1 * control1.y + w2 * control2.y + w3 * p1.y);
}

float BezierLength(const Vector2& p0, const Vector2& control1, const Vector2& control2, const Vector2& p1,
                   float tolerance)
{
    const Bezier curve = {p0, control1, control2, p1};
    return PieceLength(curve, 0.0f, p0, 1.0f, p1, tolerance, 0);
}

Vector2 SplineSegment::PointAt(const Vector2& p0, const Vector2& p1, float t) const
{
    return BezierPoint(p0, control1, control2, p1, t);
}

void SplineSegment::Measure(const Vector2& p0, const Vector2& p1, float tolerance)
{
    length = BezierLength(p0, control1, control2, p1, tolerance);
}
