#pragma once

#include "Vector2.h"

// The cubic Bezier point (1-t)^3 p0 + 3t(1-t)^2 control1 + 3t^2(1-t) control2
// + t^3 p1.
Vector2 BezierPoint(const Vector2& p0, const Vector2& control1, const Vector2& control2, const Vector2& p1,
                    float t);

// One piece of a spline between two consecutive points, which the spline
// keeps: the inner control points are absolute positions.
struct SplineSegment {
    Vector2 control1;
    Vector2 control2;
    // The normalised arc length at the end of the piece, 0..1.
    float endParameter = 0.0f;
    float length = 0.0f;

    Vector2 PointAt(const Vector2& p0, const Vector2& p1, float t) const;
    void Measure(const Vector2& p0, const Vector2& p1, float tolerance);
};
