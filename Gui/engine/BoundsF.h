#pragma once

#include "Vector2.h"

// An axis-aligned rectangle in page or outline coordinates, y growing
// downwards. Nothing normalises it: callers keep min <= max.
struct BoundsF {
    Vector2 min;
    Vector2 max;

    BoundsF() = default;
    BoundsF(float x0, float y0, float x1, float y1) : min(x0, y0), max(x1, y1) {}

    void Extend(const Vector2& p);
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vector2 Center() const;
    Vector2 TopLeft() const { return min; }
    Vector2 TopRight() const { return Vector2(max.x, min.y); }
    Vector2 BottomRight() const { return max; }
    Vector2 BottomLeft() const { return Vector2(min.x, max.y); }
    float Left() const { return min.x; }
    float Right() const { return max.x; }
    float Top() const { return min.y; }
    float Bottom() const { return max.y; }
    // Edges included.
    bool Contains(const Vector2& p) const;
    void Inflate(float dx, float dy);
    // True when the segment p1-p2 touches the rectangle.
    bool IntersectsSegment(const Vector2& p1, const Vector2& p2) const;

private:
    int Outcode(const Vector2& p) const;
};
