/*
 * Builds grids of points that describe a distorted rectangle and maps points or GDI+ paths through
 * them. A builder fills the grid from corners, arcs, a wave or four boundary curves, and succeeds
 * only if the points are finite, which is checked on the inputs, on the finished grid or on both.
 * Mapping finds the cell of the source rectangle that belongs to a point and blends the four grid
 * points around it. It therefore needs a built grid of at least two columns and two rows, and a
 * source with nonzero width and height.
 */
#include "WarpMesh.h"

#include <cmath>
#include <initializer_list>

#include "Angles.h"
#include "Geometry.h"
#include "GrowArray.h"
#include "SplineCurve.h"

namespace {

// Points on each bowed edge of the concave layout, and its patch intervals.
const int32_t ConcaveEdgeIntervals = 32;
// Used in both directions, which makes a grid of 49 by 49 points.
const int32_t ConcavePatchIntervals = 48;

bool AllFinite(std::initializer_list<float> values)
{
    for (const float value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// floor(scaled) + 1 intervals, at most max: the float is checked before it
// becomes a count.
int32_t IntervalCount(float scaled, int32_t max)
{
    // Written as a negated comparison so that NaN, like infinity and large values, ends at max and
    // never reaches the integer conversion. With max 100, 98.5 gives 99 and 99 gives 100.
    if (!(scaled < static_cast<float>(max - 1)))
        return max;
    return static_cast<int32_t>(std::floor(scaled)) + 1;
}

// The cell of the coordinate along one axis of n intervals, and the fraction
// across it, from the source edges lo and hi.
void LocateInCell(float value, float lo, float hi, int32_t n, int32_t& index, float& fraction)
{
    const float nf = static_cast<float>(n);
    // For 30 between 0 and 100 with 4 intervals, cell is 1.2, the index 1, the cell's edges 25 and
    // 50, and the fraction 0.2.
    const float cell = (value - lo) * nf / (hi - lo);
    // The clamp to n - 1 keeps index + 1 inside the grid: the value 100 in that example belongs to
    // cell 3 with fraction 1. The fraction itself is not clamped, so 110 gives 1.4 and the last
    // cell is extended beyond its edge.
    index = static_cast<int32_t>(std::floor(ClampFloat(cell, 0.0f, static_cast<float>(n - 1))));
    const float s0 = static_cast<float>(index) / nf;
    const float s1 = static_cast<float>(index + 1) / nf;
    const float a = (1.0f - s0) * lo + s0 * hi;
    const float b = (1.0f - s1) * lo + s1 * hi;
    // A cell narrower than float resolution at these coordinates has no
    // inside: its start stands for it.
    fraction = b != a ? (value - a) / (b - a) : 0.0f;
}

Vector2 Blend(const Vector2& p00, const Vector2& p10, const Vector2& p11, const Vector2& p01, float fx, float fy)
{
    // The weights add up to 1, apart from rounding. With fx 0.25 and fy 0.5 they are 0.375, 0.125,
    // 0.125 and 0.375 for p00, p10, p11 and p01; the corners run around the cell, not row by row.
    const float w00 = (1.0f - fx) * (1.0f - fy);
    const float w10 = fx * (1.0f - fy);
    const float w11 = fx * fy;
    const float w01 = (1.0f - fx) * fy;
    return Vector2(p00.x * w00 + p10.x * w10 + p11.x * w11 + p01.x * w01,
                   p00.y * w00 + p10.y * w10 + p11.y * w11 + p01.y * w01);
}

} // namespace

bool WarpMesh::Allocate(int32_t columns, int32_t rows)
{
    // Freed first: a grid of the same size would otherwise keep its points.
    Free();
    return grid_.SetDimensions(columns, rows);
}

void WarpMesh::Free()
{
    grid_.Clear();
}

bool WarpMesh::KeepIfFinite()
{
    // Finite inputs can still overflow to infinity while the points are computed, so the finished
    // grid is scanned, and dropped as a whole at the first bad point.
    const Vector2* cells = grid_.GetData();
    for (int32_t i = 0; i < grid_.GetCount(); ++i) {
        if (!std::isfinite(cells[i].x) || !std::isfinite(cells[i].y)) {
            Free();
            return false;
        }
    }
    return true;
}

bool WarpMesh::BuildIdentity(float w, float h)
{
    return BuildFromCorners(Vector2(0.0f, 0.0f), Vector2(w, 0.0f), Vector2(w, h), Vector2(0.0f, h));
}

bool WarpMesh::BuildFromCorners(const Vector2& topLeft, const Vector2& topRight, const Vector2& bottomRight,
                                const Vector2& bottomLeft)
{
    if (!AllFinite({topLeft.x, topLeft.y, topRight.x, topRight.y, bottomRight.x, bottomRight.y, bottomLeft.x,
                    bottomLeft.y}) ||
        !Allocate(2, 2)) {
        Free();
        return false;
    }
    *PointRef(0, 0) = topLeft;
    *PointRef(1, 0) = topRight;
    *PointRef(1, 1) = bottomRight;
    *PointRef(0, 1) = bottomLeft;
    return true;
}

bool WarpMesh::BuildCircularArc(float rx, float ry, float drx, float dry, float startDegrees, float sweepDegrees)
{
    // A zero sweep is refused because the interval count divides by it.
    if (!AllFinite({rx, ry, drx, dry, startDegrees, sweepDegrees}) || sweepDegrees == 0.0f) {
        Free();
        return false;
    }
    // The smaller the sweep, the more intervals: a full circle has 129.
    const int32_t n = IntervalCount(128.0f * std::fabs(360.0f / sweepDegrees), MaxIntervals);
    // Columns follow the angle and the two rows are the two arcs. A sweep of 180 degrees asks for
    // 257 intervals before the cap applies.
    if (!Allocate(n + 1, 2))
        return false;
    // Reversing the sweep reverses the direction in which the columns run; exchanging the rows as
    // well keeps the mapping from becoming a mirror image. With positive drx and dry, the larger
    // arc is row 0 for a positive sweep and row 1 for a negative one.
    const int32_t outerRow = sweepDegrees > 0.0f ? 0 : 1;
    for (int32_t i = 0; i <= n; ++i) {
        const float degrees = static_cast<float>(i) * sweepDegrees / static_cast<float>(n) + startDegrees;
        const double a = degrees * DegreesToRadians;
        const float c = static_cast<float>(std::cos(a));
        const float s = static_cast<float>(std::sin(a));
        *PointRef(i, outerRow) = Vector2(c * (rx + drx), s * (ry + dry));
        *PointRef(i, 1 - outerRow) = Vector2(c * rx, s * ry);
    }
    return KeepIfFinite();
}

bool WarpMesh::BuildCircle(float r, float dr, float startDegrees, float sweepDegrees)
{
    return BuildCircularArc(r, r, dr, dr, startDegrees, sweepDegrees);
}

bool WarpMesh::BuildWave(float w, float h, float cycles, float amplitude, float phaseDegrees, bool vertical)
{
    if (!AllFinite({w, h, cycles, amplitude, phaseDegrees}) || cycles < 0.0f) {
        Free();
        return false;
    }
    // Without amplitude the cycles and phase have no effect, so the plain rectangle with four
    // points is enough.
    if (amplitude == 0.0f)
        return BuildIdentity(w, h);
    // Two cycles give 65 intervals, a little over 32 for each; zero cycles still give one, so the
    // divisions by n below hold.
    const int32_t n = IntervalCount(32.0f * cycles, MaxIntervals);
    if (!(vertical ? Allocate(2, n + 1) : Allocate(n + 1, 2)))
        return false;
    // The vertical form moves points sideways by half the amplitude. The offset is a share of h in
    // both forms: h 100 and amplitude 0.2 peak at 20 horizontally and at 10 vertically.
    const float a = vertical ? amplitude / 2.0f : amplitude;
    const float nf = static_cast<float>(n);
    for (int32_t i = 0; i <= n; ++i) {
        const float fi = static_cast<float>(i);
        // Both edges get the same offset at each step, so the shape is sheared along the wave and
        // its width or height at that step stays the same.
        const float o = h * a * std::sin((fi / nf) * (2.0f * PiFloat * cycles) + phaseDegrees * DegreesToRadiansFloat);
        if (vertical) {
            const float y = fi * h / nf;
            *PointRef(0, i) = Vector2(o, y);
            *PointRef(1, i) = Vector2(w + o, y);
        } else {
            const float x = fi * w / nf;
            *PointRef(i, 0) = Vector2(x, o);
            *PointRef(i, 1) = Vector2(x, h + o);
        }
    }
    return KeepIfFinite();
}

// The four amounts are fractions of h, for the sides too, and positive ones push their edge
// outwards. With h 200 and top 0.1, the middle of the top edge lies at y = -20.
bool WarpMesh::BuildConcave(float w, float h, float top, float bottom, float left, float right)
{
    if (!AllFinite({w, h, top, bottom, left, right})) {
        Free();
        return false;
    }
    const int32_t n = ConcaveEdgeIntervals;
    Vector2 topPoints[ConcaveEdgeIntervals + 1];
    Vector2 bottomPoints[ConcaveEdgeIntervals + 1];
    topPoints[0] = Vector2(0.0f, 0.0f);
    bottomPoints[0] = Vector2(0.0f, h);
    for (int32_t i = 1; i < n; ++i) {
        const float fi = static_cast<float>(i);
        const float x = w * fi / static_cast<float>(n);
        const float bow = std::sin(fi / static_cast<float>(n) * PiFloat);
        topPoints[i] = Vector2(x, bow * (-h * top));
        bottomPoints[i] = Vector2(x, h + bow * (h * bottom));
    }
    // The end points are set outright instead of through the sine, whose value at a rounded pi is
    // not exactly zero; the corners then coincide with those of the side curves.
    topPoints[n] = Vector2(w, 0.0f);
    bottomPoints[n] = Vector2(w, h);
    // The sides need just three points, their greatest bow at half height, as the spline supplies
    // the curve between them.
    const Vector2 leftPoints[] = {Vector2(0.0f, 0.0f), Vector2(-h * left, h / 2.0f), Vector2(0.0f, h)};
    const Vector2 rightPoints[] = {Vector2(w, 0.0f), Vector2(w + h * right, h / 2.0f), Vector2(w, h)};

    SplineCurve topCurve;
    SplineCurve bottomCurve;
    SplineCurve leftCurve;
    SplineCurve rightCurve;
    if (!topCurve.SetPoints(topPoints, n + 1) || !bottomCurve.SetPoints(bottomPoints, n + 1) ||
        !leftCurve.SetPoints(leftPoints, 3) || !rightCurve.SetPoints(rightPoints, 3)) {
        Free();
        return false;
    }
    return BuildCoonsPatch(topCurve, bottomCurve, leftCurve, rightCurve, ConcavePatchIntervals,
                           ConcavePatchIntervals);
}

// Fills the grid between four boundary curves. Top and bottom must run from left to right, left
// and right from top to bottom, and neighbouring curves should meet at the corners, since each
// corner is read from only one of them.
bool WarpMesh::BuildCoonsPatch(const CurveBase& top, const CurveBase& bottom, const CurveBase& left,
                               const CurveBase& right, int32_t nu, int32_t nv)
{
    // The lower bound of 1 also keeps the divisions that give u and v from dividing by zero.
    if (nu < 1 || nu > MaxPatchIntervals || nv < 1 || nv > MaxPatchIntervals || top.GetPointCount() == 0 ||
        bottom.GetPointCount() == 0 || left.GetPointCount() == 0 || right.GetPointCount() == 0) {
        Free();
        return false;
    }
    if (!Allocate(nu + 1, nv + 1))
        return false;
    const Vector2 p00 = top.GetPoint(0);
    const Vector2 p10 = top.GetPoint(top.GetPointCount() - 1);
    const Vector2 p01 = left.GetPoint(left.GetPointCount() - 1);
    const Vector2 p11 = bottom.GetPoint(bottom.GetPointCount() - 1);
    for (int32_t i = 0; i <= nu; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(nu);
        // These depend on u alone, so they are evaluated once per column, outside the inner loop.
        const Vector2 a = top.PointAt(u);
        const Vector2 b = bottom.PointAt(u);
        for (int32_t j = 0; j <= nv; ++j) {
            const float v = static_cast<float>(j) / static_cast<float>(nv);
            const Vector2 c = left.PointAt(v);
            const Vector2 d = right.PointAt(v);
            // The point is the blend of top and bottom plus the blend of left and right, minus the
            // bilinear blend of the corners, which the two sums count twice. At u = 0 and v = 0
            // that is a + c - p00, which is p00 itself when both curves start there.
            const float w00 = (1.0f - u) * (1.0f - v);
            const float w10 = u * (1.0f - v);
            const float w01 = (1.0f - u) * v;
            const float w11 = u * v;
            *PointRef(i, j) = Vector2(
                (1.0f - v) * a.x + v * b.x + (1.0f - u) * c.x + u * d.x - w00 * p00.x - w10 * p10.x -
                    w01 * p01.x - w11 * p11.x,
                (1.0f - v) * a.y + v * b.y + (1.0f - u) * c.y + u * d.y - w00 * p00.y - w10 * p10.y -
                    w01 * p01.y - w11 * p11.y);
        }
    }
    return KeepIfFinite();
}

bool WarpMesh::CanMap(const BoundsF& source) const
{
    const float width = source.Width();
    const float height = source.Height();
    // Negative sizes pass, because LocateInCell also works with reversed edges; only a zero size
    // would divide by zero.
    return GetColumnCount() >= 2 && GetRowCount() >= 2 && std::isfinite(width) && std::isfinite(height) &&
           width != 0.0f && height != 0.0f;
}

// Does no checks of its own: CanMap must hold for the source, or the cell lookup could divide by
// zero or index outside the grid.
Vector2 WarpMesh::MapPoint(const Vector2& p, const BoundsF& source) const
{
    int32_t ix = 0;
    int32_t iy = 0;
    float fx = 0.0f;
    float fy = 0.0f;
    LocateInCell(p.x, source.Left(), source.Right(), GetColumnCount() - 1, ix, fx);
    LocateInCell(p.y, source.Top(), source.Bottom(), GetRowCount() - 1, iy, fy);
    return Blend(At(ix, iy), At(ix + 1, iy), At(ix + 1, iy + 1), At(ix, iy + 1), fx, fy);
}

bool WarpMesh::WarpPoints(const Vector2* in, Vector2* out, int32_t count, const BoundsF& source,
                          BoundsF& result) const
{
    if (!CanMap(source) || count < 0 || (count > 0 && (!in || !out)))
        return false;
    // Inverted, so that extending it by the points gives their bounds.
    result = BoundsF(1e12f, 1e12f, -1e12f, -1e12f);
    for (int32_t i = 0; i < count; ++i) {
        // The input point is fully used before the output is written, so both pointers may name
        // the same array, as they do in WarpPath.
        out[i] = MapPoint(in[i], source);
        result.Extend(out[i]);
    }
    return true;
}

// Only the path's points are moved, Bezier control points included, while their types are kept. A
// straight segment thus stays straight between its mapped ends, and the bounds cover control
// points, which may lie outside the drawn outline.
std::unique_ptr<Gdiplus::GraphicsPath> WarpMesh::WarpPath(const Gdiplus::GraphicsPath& path, const BoundsF& source,
                                                          BoundsF& result) const
{
    if (!CanMap(source))
        return nullptr;
    const INT count = path.GetPointCount();
    const Gdiplus::FillMode fillMode = path.GetFillMode();
    if (path.GetLastStatus() != Gdiplus::Ok || count < 0)
        return nullptr;
    std::unique_ptr<Gdiplus::GraphicsPath> warped;
    if (count == 0) {
        // GDI+ makes no path from zero points; an empty one is their warp.
        result = BoundsF(1e12f, 1e12f, -1e12f, -1e12f);
        warped.reset(new Gdiplus::GraphicsPath(fillMode));
    } else {
        GrowArray<Vector2> points;
        GrowArray<BYTE> types;
        if (!points.SetSize(count, false, true) || !types.SetSize(count, false, true))
            return nullptr;
        // A Vector2 array is a PointF array.
        auto* pointData = reinterpret_cast<Gdiplus::PointF*>(points.GetData());
        // Points and types are both read before the warp, which works in place, so pointData then
        // refers to the warped points.
        if (path.GetPathPoints(pointData, count) != Gdiplus::Ok ||
            path.GetPathTypes(types.GetData(), count) != Gdiplus::Ok ||
            !WarpPoints(points.GetData(), points.GetData(), count, source, result))
            return nullptr;
        warped.reset(new Gdiplus::GraphicsPath(pointData, types.GetData(), count, fillMode));
    }
    // GDI+ reports a failed construction through the status, so a path in that state is turned
    // into null for the caller.
    if (warped && warped->GetLastStatus() != Gdiplus::Ok)
        warped.reset();
    return warped;
}
