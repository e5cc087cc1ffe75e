/*
 * Works out where an edited object's centre goes, either aligned to a target or pulled back
 * towards the page. Nothing is moved here; the new centre is returned.
 */
#include "EditGeometry.h"

Vector2 AlignedCenter(AlignKind kind, const Vector2& center, const BoundsF& extent, const BoundsF& target)
{
    Vector2 result = center;
    switch (kind) {
    // Edges shift the centre by the gap between the two edges: a target top of 10 and an extent
    // top of 25 move it by -15.
    case AlignKind::Top: result.y += target.Top() - extent.Top(); break;
    case AlignKind::Bottom: result.y += target.Bottom() - extent.Bottom(); break;
    case AlignKind::Left: result.x += target.Left() - extent.Left(); break;
    case AlignKind::Right: result.x += target.Right() - extent.Right(); break;
    case AlignKind::CenterVertically: result.y = target.Center().y; break;
    case AlignKind::CenterHorizontally: result.x = target.Center().x; break;
    }
    return result;
}

bool IsLostOffPage(const Vector2 corners[4])
{
    for (int i = 0; i < 4; ++i) {
        if (corners[i].x > 0.0f && corners[i].y > 0.0f)
            return false;
    }
    return true;
}

Vector2 BroughtBackOntoPage(const Vector2& center)
{
    return Vector2(center.x < 0.0f ? 0.0f : center.x, center.y < 0.0f ? 0.0f : center.y);
}

