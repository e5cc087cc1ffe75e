#pragma once

#include <cstdint>

#include "GrowArray.h"
#include "Vector2.h"

// How overlapping figures of an outline combine, numbered as GDI+ fill modes.
enum class CoverageFillRule : int32_t { EvenOdd = 0, NonZero = 1 };

// An exact area-coverage scanline rasteriser: each byte of its 8-bit mask is
// the share of its pixel square that the outline covers, 0 to 255. Curves
// are flattened to within 1/128 of a pixel; every figure is closed.
// The outline is given as GDI+ path data (point types start 0, line 1,
// Bezier 3, with the close flag 0x80) in pixel units, y downwards; parts
// outside the mask are clipped.
//
// Where figures overlap inside a pixel, NonZero counts the pixel's share of
// the summed winding, up to full cover (as font rasterisers do); otherwise
// the coverage is the exact area.
class CoverageRaster {
public:
    static constexpr uint8_t StartPoint = 0;
    static constexpr uint8_t LinePoint = 1;
    static constexpr uint8_t BezierPoint = 3;
    static constexpr uint8_t TypeMask = 0x07;
    static constexpr uint8_t CloseFlag = 0x80;

    // Fills the mask of width x height from the outline. False, leaving no
    // mask, for a negative or too large size, a point that is not finite, a
    // point type it does not know, a Bezier without its three points, more
    // lines than an array holds, or no memory.
    bool Fill(const Vector2* points, const uint8_t* types, int32_t count, CoverageFillRule rule, int32_t width,
              int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    const uint8_t* Row(int32_t y) const { return mask_.GetData() + static_cast<int64_t>(y) * width_; }
    uint8_t At(int32_t x, int32_t y) const { return Row(y)[x]; }

private:
    struct Segment {
        float x0;
        float y0;
        float x1;
        float y1;
        // +1 for a segment going down, -1 going up; (x0, y0) is its top.
        float direction;
    };

    static bool IsValid(const Vector2* points, const uint8_t* types, int32_t count);
    void Release();
    // Counts or stores (counting_) the lines of the outline, cut to the mask.
    void Flatten(const Vector2* points, const uint8_t* types, int32_t count);
    void AddLine(Vector2 from, Vector2 to);
    void AddClippedLine(float x0, float y0, float x1, float y1);
    void AddBezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3);
    void SortByRow();
    int32_t StartRow(const Segment& segment) const;
    void AccumulateRow(const Segment& segment, int32_t row);
    void ResolveRow(int32_t row, CoverageFillRule rule);

    int32_t width_ = 0;
    int32_t height_ = 0;
    GrowArray<uint8_t> mask_;
    bool counting_ = false;
    int64_t segmentCount_ = 0;
    GrowArray<Segment> segments_;
    // The lines by the row they start in: order_ from rowStarts_[row] on.
    GrowArray<int32_t> order_;
    GrowArray<int32_t> rowStarts_;
    GrowArray<int32_t> active_;
    // One row's signed area increments, width + 2 cells.
    GrowArray<float> cells_;
};
