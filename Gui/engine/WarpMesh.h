#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

#include "BoundsF.h"
#include "CurveBase.h"
#include "GrowGrid.h"
#include "Vector2.h"

// The grid of points that bends an outline into its layout. Point (i, j) is
// column i, row j: i runs with the outline's x from left to right, j with its
// y from top to bottom; c columns and r rows make (c - 1) x (r - 1) cells.
// An outline point is mapped from its source rectangle into the cell it falls
// into by bilinear interpolation.
//
// The builders check every value they are given before it sizes the grid or
// a loop: they fail, leaving the mesh empty, for values that are not finite
// or out of range and for points that would leave the float range, and they
// bound the number of intervals they make.
class WarpMesh {
public:
    // The most intervals a builder makes along the arc or wave.
    static constexpr int32_t MaxIntervals = 65536;
    // The most intervals of a Coons patch in each direction.
    static constexpr int32_t MaxPatchIntervals = 1024;

    WarpMesh() = default;
    WarpMesh(const WarpMesh&) = delete;
    WarpMesh& operator=(const WarpMesh&) = delete;

    // Every point (0, 0); fails for negative counts or when storage cannot
    // be had, leaving the mesh empty.
    bool Allocate(int32_t columns, int32_t rows);
    void Free();

    int32_t GetColumnCount() const { return grid_.GetWidth(); }
    int32_t GetRowCount() const { return grid_.GetHeight(); }
    // No range check: callers keep the indices inside the grid.
    const Vector2& At(int32_t column, int32_t row) const { return *grid_.At(column, row); }

    // 2 x 2 over (0, 0)-(w, h).
    bool BuildIdentity(float w, float h);
    // 2 x 2 onto the quadrilateral: the outline is mapped bilinearly.
    bool BuildFromCorners(const Vector2& topLeft, const Vector2& topRight, const Vector2& bottomRight,
                          const Vector2& bottomLeft);
    // A ring segment centred on (0, 0) between the radii (rx, ry) and
    // (rx + drx, ry + dry); angles grow clockwise on the screen, 270 is up.
    // The top of the outline lies on the outer arc for a positive sweep, on
    // the inner one for a negative sweep. The sweep must not be 0.
    bool BuildCircularArc(float rx, float ry, float drx, float dry, float startDegrees, float sweepDegrees);
    bool BuildCircle(float r, float dr, float startDegrees, float sweepDegrees);
    // The rectangle w x h shifted across by a sine of the given cycles (0 or
    // more) and amplitude, a fraction of h (halved when vertical).
    bool BuildWave(float w, float h, float cycles, float amplitude, float phaseDegrees, bool vertical);
    // The rectangle w x h with its edges bowed out by the amounts, fractions
    // of h: positive bows the top up, the bottom down, the left edge left and
    // the right edge right.
    bool BuildConcave(float w, float h, float top, float bottom, float left, float right);
    // (nu + 1) x (nv + 1) points of the patch between the four curves; each
    // curve needs a point.
    bool BuildCoonsPatch(const CurveBase& top, const CurveBase& bottom, const CurveBase& left,
                         const CurveBase& right, int32_t nu, int32_t nv);

    // The point p, given in the source rectangle, in the mesh. Points outside
    // the rectangle extrapolate the border cell. Needs a mesh of at least
    // 2 x 2 and a source of finite, non-zero width and height.
    Vector2 MapPoint(const Vector2& p, const BoundsF& source) const;
    bool CanMap(const BoundsF& source) const;
    // Maps count points into out (which may be the same array) and sets
    // result to their bounds (inverted when there are none).
    bool WarpPoints(const Vector2* in, Vector2* out, int32_t count, const BoundsF& source, BoundsF& result) const;
    // A new path of the mapped points with the source path's point types and
    // fill mode; the source path is not changed. None on failure.
    std::unique_ptr<Gdiplus::GraphicsPath> WarpPath(const Gdiplus::GraphicsPath& path, const BoundsF& source,
                                                    BoundsF& result) const;

private:
    // Sums of large finite values can leave the float range: such a mesh
    // is dropped.
    bool KeepIfFinite();
    Vector2* PointRef(int32_t column, int32_t row) { return grid_.At(column, row); }

    GrowGrid<Vector2> grid_;
};
