/*
 * Number conversions that stay defined for any float, and a mapping from points to the coordinates
 * of a frame.
 */
#include "Geometry.h"

#include <cmath>

float PointDistance(const Vector2& a, const Vector2& b)
{
    return a.DistanceTo(b);
}

int64_t SquareInt(int32_t value)
{
    return int64_t{value} * value;
}

int32_t RoundToInt(float value)
{
    // In float, 0.49999997 + 0.5 would round up to 1; in double the sum stays below 1 and floors
    // to 0.
    const double rounded = std::floor(static_cast<double>(value) + 0.5);
    if (std::isnan(rounded))
        return 0;
    if (rounded <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    if (rounded >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(rounded);
}

int32_t TruncToInt(float value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(static_cast<double>(value));
    if (whole >= 2147483647.0)
        return INT32_MAX;
    if (whole <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(whole);
}

int32_t ClampInt(int32_t value, int32_t lo, int32_t hi)
{
    return value < lo ? lo : value > hi ? hi : value;
}

float ClampFloat(float value, float lo, float hi)
{
    // Negated so that NaN, for which the comparison is false, takes this branch.
    if (!(value >= lo))
        return lo;
    return value > hi ? hi : value;
}

Vector2 MapToParallelogram(const Vector2 corners[4], int32_t x, int32_t y)
{
    const Vector2 e1 = corners[1].Subtract(corners[0]);
    const Vector2 e2 = corners[3].Subtract(corners[0]);
    const Vector2 d = Vector2(static_cast<float>(x), static_cast<float>(y)).Subtract(corners[0]);
    // Each coordinate is d projected on an edge, as a fraction of that edge: e1 = (10, 0) and d =
    // (5, 3) give u = 50 / 100 = 0.5. A zero-length edge gives 0 / 0, a NaN that callers must
    // expect.
    return Vector2(d.Dot(e1) / e1.LengthSquared(), d.Dot(e2) / e2.LengthSquared());
}
