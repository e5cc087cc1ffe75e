/*
 * Computes, moves and hit-tests a turned selection rectangle and its drag handles. The corners
 * must be set first: PlaceCornerHandles derives the centre, midpoints and squares from them, and
 * SetRotatePoint adds the rotate handle. Points are kept as floats beside integer squares, so a
 * move has to change both. AngleTo and ScaleFactor leave the frame as it is and measure a drag as
 * a delta from the stored handle position.
 */
#include "SelectionFrame.h"

#include <cmath>

#include "Geometry.h"

namespace {

constexpr int32_t HandleHalf = 3;
constexpr int32_t HandleSize = 2 * HandleHalf + 1;
// Straight up on the screen, where an unturned rotate handle points.
constexpr float HalfPi = 1.5707964f;

bool IsFinite(const Vector2& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A vector that points somewhere: finite and not zero.
bool HasDirection(const Vector2& v)
{
    return IsFinite(v) && (v.x != 0.0f || v.y != 0.0f);
}

}  // namespace

bool IntRect::Contains(int32_t px, int32_t py) const
{
    // In 64 bits: a rectangle near the int32 limit must not wrap.
    return px >= x && py >= y && static_cast<int64_t>(px) < static_cast<int64_t>(x) + width &&
           static_cast<int64_t>(py) < static_cast<int64_t>(y) + height;
}

void IntRect::Move(int32_t dx, int32_t dy)
{
    x += dx;
    y += dy;
}

IntRect IntRect::Handle(const Vector2& point)
{
    IntRect rect;
    // A point at 100.4 gives x 97, so the square covers pixels 97 to 103 with 100 in the middle.
    rect.x = RoundToInt(point.x) - HandleHalf;
    rect.y = RoundToInt(point.y) - HandleHalf;
    rect.width = HandleSize;
    rect.height = HandleSize;
    return rect;
}

void SelectionFrame::PlaceCornerHandles()
{
    Vector2 sum;
    for (int i = 0; i < 4; ++i) {
        const Vector2& corner = corners[i];
        const Vector2& next = corners[(i + 1) % 4];
        sum.AddInPlace(corner);
        cornerRects[i] = IntRect::Handle(corner);
        edgeMidpoints[i] = corner.Add(next).Scale(0.5f);
        edgeRects[i] = IntRect::Handle(edgeMidpoints[i]);
    }
    // The mean of the four corners is the rectangle's centre however it is turned.
    center = sum.Scale(0.25f);
}

void SelectionFrame::SetRotatePoint(const Vector2& point)
{
    rotatePoint = point;
    rotateRect = IntRect::Handle(point);
}

bool SelectionFrame::ContainsPoint(const Vector2& p) const
{
    for (int i = 0; i < 4; ++i) {
        // The cross product tells on which side of edge i the point lies. With the corners
        // clockwise on the screen it is negative inside and zero on the edge: for an edge from
        // (0,0) to (10,0) and the point (5,5) it is -50. Corners in the opposite order would turn
        // the test round.
        const Vector2 a = corners[(i + 1) % 4].Subtract(p);
        const Vector2 b = corners[i].Subtract(p);
        // Negated so that NaN counts as outside.
        if (!(a.x * b.y - a.y * b.x <= 0.0f))
            return false;
    }
    return true;
}

float SelectionFrame::AngleTo(int32_t dx, int32_t dy) const
{
    Vector2 v = rotatePoint.Add(Vector2(static_cast<float>(dx), static_cast<float>(dy))).Subtract(center);
    if (!HasDirection(v))
        v = rotatePoint.Subtract(center);
    // Reached when the rotate handle itself lies on the centre or is not finite, so there is no
    // earlier direction to keep.
    if (!HasDirection(v))
        return -HalfPi;
    // atan2 keeps its precision near 0 and pi, where acos of a normalised x
    // loses it, and needs no normalising that a zero length would spoil.
    return std::atan2(v.y, v.x);
}

Vector2 SelectionFrame::ScaleFactor(int32_t dx, int32_t dy) const
{
    const int32_t k = activeHandle;
    if (!SelectionHandle::IsResize(k))
        return Vector2(0.0f, 0.0f);
    const int32_t i = k >> 1;
    const Vector2 handle = HandlePoint(k);
    const Vector2 r = handle.Subtract(center);
    const float length = r.Length();
    // Written so that a NaN length is refused along with zero, before the division below.
    if (!(length > 0.0f) || !std::isfinite(length))
        return Vector2(0.0f, 0.0f);
    const Vector2 n = r.Divide(length);
    const Vector2 moved = handle.Add(Vector2(static_cast<float>(dx), static_cast<float>(dy))).Subtract(center);
    // Compares distances along the line from the centre to the handle, so movement across that
    // line has no effect. With the handle 50 to the right of the centre and dx 20, the ratio is 70
    // / 50 = 1.4 and f is 1.2: a width of 100 becomes 120, 10 more on each side.
    const float ratio = moved.Dot(n) / r.Dot(n);
    const float f = (ratio - 1.0f) * 0.5f + 1.0f;
    if (!std::isfinite(f))
        return Vector2(0.0f, 0.0f);
    // Corner handles scale both axes alike and so keep the proportions.
    if (k % 2 == 0)
        return Vector2(f, f);
    // Edges 0 and 2 are the top and bottom and change the height; edges 1 and 3 are the sides and
    // change the width. The axes are those of the frame before turning.
    return i % 2 == 0 ? Vector2(1.0f, f) : Vector2(f, 1.0f);
}

void SelectionFrame::Offset(int32_t dx, int32_t dy)
{
    Move(Vector2(static_cast<float>(dx), static_cast<float>(dy)), dx, dy);
}

void SelectionFrame::OffsetF(float dx, float dy)
{
    Move(Vector2(dx, dy), RoundToInt(dx), RoundToInt(dy));
}

// The squares are shifted, not rebuilt from the points, so the caller passes a whole-pixel delta
// for them: for 2.6, OffsetF moves the points by 2.6 and the squares by 3.
void SelectionFrame::Move(const Vector2& delta, int32_t rectDx, int32_t rectDy)
{
    rotatePoint.AddInPlace(delta);
    center.AddInPlace(delta);
    rotateRect.Move(rectDx, rectDy);
    for (int i = 0; i < 4; ++i) {
        corners[i].AddInPlace(delta);
        edgeMidpoints[i].AddInPlace(delta);
        cornerRects[i].Move(rectDx, rectDy);
        edgeRects[i].Move(rectDx, rectDy);
    }
}

Vector2 SelectionFrame::HandlePoint(int32_t handle) const
{
    if (!SelectionHandle::IsResize(handle))
        return center;
    const int32_t i = handle >> 1;
    // Handle 5, for example, is odd with i 2, the midpoint of the bottom edge.
    return handle % 2 == 0 ? corners[i] : edgeMidpoints[i];
}

int32_t SelectionFrame::HandleAt(int32_t x, int32_t y, bool cornersOnly) const
{
    // The order settles overlaps: on a very small frame the squares cover each other and the
    // lowest handle number wins.
    for (int32_t k = 0; k < SelectionHandle::ResizeCount; ++k) {
        const bool corner = k % 2 == 0;
        if (!corner && cornersOnly)
            continue;
        const IntRect& rect = corner ? cornerRects[k >> 1] : edgeRects[k >> 1];
        if (rect.Contains(x, y))
            return k;
    }
    if (rotateRect.Contains(x, y))
        return SelectionHandle::Rotate;
    if (hasPerspective && !cornersOnly) {
        // Square 3 returns 32 + 3 = 35, the last value that IsPerspective accepts.
        for (int32_t i = 0; i < 4; ++i) {
            if (perspectiveRects[i].Contains(x, y))
                return SelectionHandle::Perspective + i;
        }
    }
    return SelectionHandle::None;
}
