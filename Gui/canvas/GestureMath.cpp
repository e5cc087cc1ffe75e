/*
 * Turns mouse drags into snapped deltas, angles, scales, resized frames and rubber band answers.
 * The functions share no state: each works from its arguments, and the gesture functions start
 * from the frame as it was at the press, so errors do not pile up from one mouse move to the next.
 * Resizing rests on the handle across from the dragged one, which is found by index and held in
 * place. For the rubber band, two points become a rectangle, then bounds, and TestBand tries cheap
 * geometry before it asks about single pixels.
 */
#include "GestureMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "Angles.h"
#include "Geometry.h"

namespace {

constexpr int32_t ResizeHandleCount = SelectionHandle::ResizeCount;

// With a step of 12.5, a d of 37 is 2.96 steps, rounds to 3, gives 37.5 and is cut to 37. The
// clamp limit is the largest float below 2^31, so the cast stays defined.
int32_t SnapComponent(int32_t d, float step)
{
    const float snapped = static_cast<float>(RoundToInt(static_cast<float>(d) / step)) * step;
    // The product of a saturated step count can leave the int32 range.
    return static_cast<int32_t>(std::trunc(ClampFloat(snapped, -2147483520.0f, 2147483520.0f)));
}

bool IsFinite(const Vector2& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool AllCornersFinite(const SelectionFrame& frame)
{
    for (const Vector2& corner : frame.corners) {
        if (!IsFinite(corner))
            return false;
    }
    return true;
}

// The whole points from lo to hi of the band (band edges are whole already)
// that also lie within the frame's extent from frameLo to frameHi.
bool WholeSpan(float lo, float hi, float frameLo, float frameHi, int32_t& first, int32_t& last)
{
    // The frame's extent is widened outwards to whole points, so a frame from 10.4 to 12.2 offers
    // 10 to 13. Doubles hold every int32 exactly.
    const double from = std::max(static_cast<double>(lo), std::floor(static_cast<double>(frameLo)));
    const double to = std::min(static_cast<double>(hi), std::ceil(static_cast<double>(frameHi)));
    if (!(from <= to))
        return false;
    first = static_cast<int32_t>(std::ceil(from));
    last = static_cast<int32_t>(std::floor(to));
    return first <= last;
}

} // namespace

POINT SnapDelta(POINT delta, bool snapToGrid, int32_t gridSpacing, float zoom)
{
    const float step = static_cast<float>(gridSpacing) * zoom;
    // The negated comparison also turns away a NaN step, which step <= 0 would let through to the
    // division.
    if (!snapToGrid || !(step > 0.0f) || !std::isfinite(step))
        return delta;
    return POINT{SnapComponent(delta.x, step), SnapComponent(delta.y, step)};
}

float NormalizeDegrees(float degrees)
{
    if (!std::isfinite(degrees))
        return 0.0f;
    // fmod keeps the sign of its input: -450 gives -90 here and 270 after the correction below.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f)
        angle += 360.0f;
    // A small negative angle plus 360 can round up to 360 itself.
    if (angle >= 360.0f)
        angle -= 360.0f;
    // Negative zero would be saved as a different angle.
    return angle == 0.0f ? 0.0f : angle;
}

float RotateHandleDegrees(const SelectionFrame& atPress, int32_t dx, int32_t dy)
{
    // Adding 90 moves the zero direction from the right to straight up. The sum is not wrapped
    // here; NormalizeDegrees does that.
    return atPress.AngleTo(dx, dy) * RadiansToDegreesFloat + 90.0f;
}

Vector2 TurnAbout(const Vector2& point, const Vector2& center, float degrees)
{
    Vector2 offset = point.Subtract(center);
    offset.RotateDegrees(degrees);
    return center.Add(offset);
}

ResizedScale ResizeScale(float scale, float factor)
{
    float resized = scale * factor;
    if (!std::isfinite(resized))
        return ResizedScale{scale, 1.0f};
    resized = std::max(resized, MinResizeScale);
    const float applied = resized / scale;
    return ResizedScale{resized, scale > 0.0f && std::isfinite(applied) ? applied : 1.0f};
}

int32_t OppositeHandle(int32_t handle)
{
    // Half the handle count leads across the frame: of eight handles, 1 gives 5 and 6 gives 2. The
    // second remainder brings negative input into range, so -6 gives -2 and then 6.
    return (((handle + ResizeHandleCount / 2) % ResizeHandleCount) + ResizeHandleCount) % ResizeHandleCount;
}

Vector2 OppositeHandleShift(const SelectionFrame& atPress, const SelectionFrame& frame)
{
    const int32_t opposite = OppositeHandle(atPress.activeHandle);
    return frame.HandlePoint(opposite).Subtract(atPress.HandlePoint(opposite));
}

void PinOppositeHandle(const SelectionFrame& atPress, SelectionFrame& frame)
{
    // Without a resize handle at the press there is no opposite side to hold, so the frame stays
    // unmoved.
    if (!SelectionHandle::IsResize(atPress.activeHandle))
        return;
    const Vector2 shift = OppositeHandleShift(atPress, frame);
    frame.OffsetF(-shift.x, -shift.y);
    // Rounding the shifted points could move the fixed squares by a pixel.
    const int32_t opposite = OppositeHandle(atPress.activeHandle);
    // Even handles are corners and odd ones edges, both numbered by half the handle. Edge i joins
    // corners i and i + 1, so handle 7 restores edge 3 with corners 3 and 0.
    const int32_t i = opposite >> 1;
    if (opposite % 2 == 0) {
        frame.cornerRects[i] = atPress.cornerRects[i];
        return;
    }
    frame.edgeRects[i] = atPress.edgeRects[i];
    frame.cornerRects[i] = atPress.cornerRects[i];
    frame.cornerRects[(i + 1) % 4] = atPress.cornerRects[(i + 1) % 4];
    // The rotate handle stands off edge 0, so it is fixed whenever that edge is.
    if (i == 0)
        frame.rotateRect = atPress.rotateRect;
}

SelectionFrame ScaleMultiFrame(const SelectionFrame& atPress, float factor, float angle)
{
    SelectionFrame frame = atPress;
    // A corner handle is twice its corner's index: dragging handle 4 moves corner 2 and fixes
    // corner 0. The mask keeps the index within the four corners.
    const int32_t k = (atPress.activeHandle >> 1) & 3;
    const Vector2 fixed = atPress.corners[(k + 2) % 4];
    // With the fixed corner at (10, 10) and factor 1.5, a corner at (110, 60) moves to (160, 85).
    for (const int32_t i : {k, (k + 1) % 4, (k + 3) % 4})
        frame.corners[i] = fixed.Add(atPress.corners[i].Subtract(fixed).Scale(factor));
    // The copied edge midpoints still date from the press, so this has to come before midpoint 0
    // is read for the rotate handle.
    frame.PlaceCornerHandles();
    // The handle's distance is not multiplied by factor; only its direction follows the frame,
    // pointing right at 90 degrees.
    Vector2 outward(0.0f, -SelectionFrame::RotateHandleDistance);
    outward.RotateDegrees(angle);
    frame.SetRotatePoint(frame.edgeMidpoints[0].Add(outward));
    return frame;
}

// The drag may run in any direction: (50, 20) to (10, 60) gives a 40 by 40 band at (10, 20).
IntRect BandBetween(POINT from, POINT to)
{
    IntRect band;
    band.x = std::min(from.x, to.x);
    band.y = std::min(from.y, to.y);
    band.width = static_cast<int32_t>(std::abs(static_cast<int64_t>(to.x) - from.x));
    band.height = static_cast<int32_t>(std::abs(static_cast<int64_t>(to.y) - from.y));
    return band;
}

BoundsF BandBounds(const IntRect& band)
{
    const float x = static_cast<float>(band.x);
    const float y = static_cast<float>(band.y);
    return BoundsF(x, y, x + static_cast<float>(std::max(band.width, 1)),
                   y + static_cast<float>(std::max(band.height, 1)));
}

BandTest TestBand(const BoundsF& band, const SelectionFrame& frame, const IntRect& page, const VisibleArea& area,
                  const VisibleAt& visibleAt)
{
    if (!AllCornersFinite(frame))
        return BandTest::Apart;
    bool enclosed = true;
    // This start value catches a band lying wholly inside the frame, which crosses none of its
    // edges.
    bool crosses = frame.ContainsPoint(band.TopLeft());
    Vector2 low = frame.corners[0];
    Vector2 high = frame.corners[0];
    for (int i = 0; i < 4; ++i) {
        const Vector2& corner = frame.corners[i];
        enclosed = enclosed && band.Contains(corner);
        crosses = crosses || band.IntersectsSegment(corner, frame.corners[(i + 1) % 4]);
        low.MinWith(corner);
        high.MaxWith(corner);
    }
    // Enclosure is decided by corners alone, so even a fully transparent object counts.
    if (enclosed)
        return BandTest::Enclosed;
    if (!crosses)
        return BandTest::Apart;
    int32_t x0 = 0;
    int32_t x1 = 0;
    int32_t y0 = 0;
    int32_t y1 = 0;
    if (!WholeSpan(band.Left(), band.Right(), low.x, high.x, x0, x1) ||
        !WholeSpan(band.Top(), band.Bottom(), low.y, high.y, y0, y1))
        return BandTest::Missed;
    // Within the page only the visible area can answer: a band over the page
    // alone is cut to it first, so that a large band over a large, mostly
    // transparent object asks few points.
    const bool allInPage = page.Contains(x0, y0) && page.Contains(x1, y1);
    // The spans are narrowed in place, which works because the old ends are passed as float
    // copies. A band reaching off the page is not cut, since points out there are answered by the
    // frame and not by the visible area.
    if (allInPage && (!area.any || !WholeSpan(static_cast<float>(x0), static_cast<float>(x1), area.bounds.Left(),
                                              area.bounds.Right(), x0, x1) ||
                      !WholeSpan(static_cast<float>(y0), static_cast<float>(y1), area.bounds.Top(),
                                 area.bounds.Bottom(), y0, y1)))
        return BandTest::Missed;
    for (int32_t x = x0; x <= x1; ++x) {
        for (int32_t y = y0; y <= y1; ++y) {
            const Vector2 point(static_cast<float>(x), static_cast<float>(y));
            // The page is checked again for each point because the spans may straddle its edge.
            const bool hit = page.Contains(x, y) ? area.any && area.bounds.Contains(point) && visibleAt(x, y)
                                                 : frame.ContainsPoint(point);
            if (hit)
                return BandTest::Hit;
        }
    }
    return BandTest::Missed;
}
