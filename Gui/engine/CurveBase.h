#pragma once

#include <cstdint>

#include "GrowArray.h"
#include "Vector2.h"

// A curve through a list of points, sampled by a parameter t from 0 (the
// first point) to 1 (the last point).
class CurveBase {
public:
    CurveBase() = default;
    virtual ~CurveBase() = default;
    CurveBase(const CurveBase&) = delete;
    CurveBase& operator=(const CurveBase&) = delete;

    // An empty curve gives (0, 0), a curve of one point that point.
    virtual Vector2 PointAt(float t) const = 0;

    int32_t GetPointCount() const { return points.GetCount(); }
    // No range check: callers keep 0 <= i < GetPointCount().
    const Vector2& GetPoint(int32_t i) const { return points[i]; }

protected:
    GrowArray<Vector2> points;
};
