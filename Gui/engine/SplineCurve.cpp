#include "SplineCurve.h"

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

// Squares of coordinates up to this stay far inside the float range, so that
// no length of the curve overflows.
const float MaxCoordinate = 1e18f;

bool IsUsablePoint(const Vector2& p)
{
    return std::fabs(p.x) <= MaxCoordinate && std::fabs(p.y) <= MaxCoordinate;
}

// Coincident points have no direction: they get none instead of NaN, so that
// their control points fall onto the points.
Vector2 Direction(const Vector2& from, const Vector2& to)
{
    const Vector2 d = to.Subtract(from);
    const float length = d.Length();
    if (!(length > 0.0f))
        return Vector2();
    return d.Divide(length);
}

} // namespace

bool SplineCurve::AddPoint(const Vector2& p)
{
    return InsertPoint(points.GetCount(), p);
}

bool SplineCurve::InsertPoint(int32_t index, const Vector2& p)
{
    const int32_t count = points.GetCount();
    if (index < 0 || index > count || !IsUsablePoint(p))
        return false;
    if (!points.InsertAt(index, p))
        return false;
    if (count == 0)
        return true;
    if (!segments.AppendNew()) {
        // Segments and points must keep counting n - 1 and n.
        points.RemoveAt(index);
        return false;
    }
    Rebuild();
    return true;
}

bool SplineCurve::SetPoints(const Vector2* source, int32_t count)
{
    if (count < 0 || (count > 0 && !source))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        if (!IsUsablePoint(source[i]))
            return false;
    }
    GrowArray<Vector2> newPoints;
    GrowArray<SplineSegment> newSegments;
    if (!newPoints.SetSize(count, false, true) || !newSegments.SetSize(count > 1 ? count - 1 : 0, false, true))
        return false;
    for (int32_t i = 0; i < count; ++i)
        newPoints[i] = source[i];
    points.Swap(newPoints);
    segments.Swap(newSegments);
    if (count > 1)
        Rebuild();
    return true;
}

void SplineCurve::Rebuild()
{
    BuildControlPoints();
    BuildLengthTable(LengthTolerance);
}

void SplineCurve::BuildControlPoints()
{
    const int32_t n = points.GetCount();
    if (n < 2)
        return;
    // First the unit tangent directions...
    for (int32_t i = 1; i <= n - 2; ++i) {
        const Vector2 t = Direction(points[i - 1], points[i + 1]);
        segments[i - 1].control2 = t.Negated();
        segments[i].control1 = t;
    }
    segments[0].control1 = Direction(points[0], points[1]);
    segments[n - 2].control2 = Direction(points[n - 1], points[n - 2]);
    // ...then a third of each segment's own chord along them.
    for (int32_t i = 0; i < n - 1; ++i) {
        SplineSegment& s = segments[i];
        const float third = points[i].DistanceTo(points[i + 1]) / 3.0f;
        s.control1 = points[i].Add(s.control1.Scale(third));
        s.control2 = points[i + 1].Add(s.control2.Scale(third));
    }
}

void SplineCurve::BuildLengthTable(float tolerance)
{
    const int32_t count = segments.GetCount();
    float total = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        segments[i].Measure(points[i], points[i + 1], tolerance);
        total += segments[i].length;
    }
    if (!(total > 0.0f)) {
        // A curve of coincident points has no length to divide by: the
        // parameter is spread evenly over its segments.
        for (int32_t i = 0; i < count; ++i)
            segments[i].endParameter = static_cast<float>(i + 1) / static_cast<float>(count);
        return;
    }
    float sum = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        sum += segments[i].length;
        segments[i].endParameter = sum / total;
    }
}

Vector2 SplineCurve::PointAt(float t) const
{
    const int32_t count = segments.GetCount();
    if (count == 0)
        return points.GetCount() == 0 ? Vector2() : points[0];
    int32_t i = 0;
    float start = 0.0f;
    while (i < count - 1 && segments[i].endParameter < t) {
        start = segments[i].endParameter;
        ++i;
    }
    // A segment of zero length spans no parameter: it is its start point.
    const float span = segments[i].endParameter - start;
    const float local = span > 0.0f ? (t - start) / span : 0.0f;
    return segments[i].PointAt(points[i], points[i + 1], local);
}

float SplineCurve::SegmentLength(const SplineSegment& segment, const Vector2& p0, const Vector2& p1, float tolerance)
{
    const Bezier curve = {ToDouble(p0), ToDouble(segment.control1), ToDouble(segment.control2), ToDouble(p1)};
    return static_cast<float>(PieceLength(curve, 0.0, curve.p0, 1.0, curve.p1, tolerance, 0));
}
