#include "SplineSegment.h"

#include <cmath>

namespace {

// 2^12 pieces measure a glyph-sized curve far below a tolerance of 0.0001.
const int MaxHalvings = 12;

// Lengths are summed in double: in single precision the chord differences of
// fine pieces vanish next to large coordinates and the halving never settles.
struct PointD {
    double x;
    double y;
};

double Distance(const PointD& a, const PointD& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Bezier {
    PointD p0;
    PointD control1;
    PointD control2;
    PointD p1;

    PointD At(double t) const
    {
        const double s = 1.0 - t;
        const double w0 = s * s * s;
        const double w1 = 3.0 * t * s * s;
        const double w2 = 3.0 * t * t * s;
        const double w3 = t * t * t;
        return PointD{w0 * p0.x + w1 * control1.x + w2 * control2.x + w3 * p1.x,
                      w0 * p0.y + w1 * control1.y + w2 * control2.y + w3 * p1.y};
    }
};

PointD ToDouble(const Vector2& v)
{
    return PointD{v.x, v.y};
}

double PieceLength(const Bezier& curve, double t0, const PointD& q0, double t1, const PointD& q1,
                   double tolerance, int depth)
{
    const double chord = Distance(q0, q1);
    if (depth >= MaxHalvings)
        return chord;
    const double tm = (t0 + t1) / 2.0;
    const PointD qm = curve.At(tm);
    if (Distance(q0, qm) + Distance(qm, q1) - chord > tolerance)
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
    const Bezier curve = {ToDouble(p0), ToDouble(control1), ToDouble(control2), ToDouble(p1)};
    return static_cast<float>(PieceLength(curve, 0.0, curve.p0, 1.0, curve.p1, tolerance, 0));
}

Vector2 SplineSegment::PointAt(const Vector2& p0, const Vector2& p1, float t) const
{
    return BezierPoint(p0, control1, control2, p1, t);
}

void SplineSegment::Measure(const Vector2& p0, const Vector2& p1, float tolerance)
{
    length = BezierLength(p0, control1, control2, p1, tolerance);
}
