#include "BoundsF.h"

namespace {
enum OutcodeBits { OutLeft = 1, OutRight = 2, OutTop = 4, OutBottom = 8 };
}

void BoundsF::Extend(const Vector2& p)
{
    min.MinWith(p);
    max.MaxWith(p);
}

Vector2 BoundsF::Center() const
{
    return Vector2((min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f);
}

bool BoundsF::Contains(const Vector2& p) const
{
    return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
}

void BoundsF::Inflate(float dx, float dy)
{
    min.Offset(-dx, -dy);
    max.Offset(dx, dy);
}

int BoundsF::Outcode(const Vector2& p) const
{
    int code = 0;
    if (p.x < min.x)
        code |= OutLeft;
    if (p.x > max.x)
        code |= OutRight;
    if (p.y < min.y)
        code |= OutTop;
    if (p.y > max.y)
        code |= OutBottom;
    return code;
}

// Cohen-Sutherland with only the second end point clipped: p1 stays put and
// r walks towards it over the boundaries its outcode names.
bool BoundsF::IntersectsSegment(const Vector2& p1, const Vector2& p2) const
{
    const int code1 = Outcode(p1);
    if (code1 == 0 || Outcode(p2) == 0)
        return true;
    Vector2 r = p2;
    int codeR = Outcode(r);
    // Each clip settles one boundary; rounding could otherwise make r hop
    // between two of them for ever.
    for (int step = 0; step < 8; ++step) {
        if ((code1 & codeR) != 0)
            return false;
        if (codeR & (OutLeft | OutRight)) {
            const float edge = (codeR & OutLeft) ? min.x : max.x;
            r.y = p1.y + (r.y - p1.y) * (edge - p1.x) / (r.x - p1.x);
            r.x = edge;
        } else {
            const float edge = (codeR & OutTop) ? min.y : max.y;
            r.x = p1.x + (r.x - p1.x) * (edge - p1.y) / (r.y - p1.y);
            r.y = edge;
        }
        codeR = Outcode(r);
        if (codeR == 0)
            return true;
    }
    return false;
}
