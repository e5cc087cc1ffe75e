/*
 * Turns an outline into an 8-bit coverage mask by adding up signed areas row by row. Fill checks
 * the points, then runs Flatten twice, once to count the lines and once to store them, with
 * AddLine cutting each to the mask. SortByRow groups the stored lines by their first row; the
 * sweep then keeps a list of active lines, lets AccumulateRow add their area changes to cells_ and
 * has ResolveRow sum those into bytes. The steps share cells_, which must be all zero when a row
 * starts, and segmentCount_, which has to be reset between the two passes.
 */
#include "CoverageRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Largest distance, in pixels, between a curve and the lines it becomes:
// small enough that the area the chords cut off stays far below 1/64 of a
// pixel along the edge.
const float FlatnessTolerance = 1.0f / 128.0f;
// Caps the chords of one curve. The cap is reached at a bend of about 10,900 pixels; beyond that
// the chords may stray further than the tolerance.
const int32_t MostBezierSteps = 1024;

bool IsFinite(const Vector2& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

Vector2 BezierPointAt(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Vector2& p3, float t)
{
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * u * u * t;
    const float c = 3.0f * u * t * t;
    const float d = t * t * t;
    return Vector2(a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y);
}

// The coverage of a summed winding under the rule, as a byte.
uint8_t CoverageByte(float winding, CoverageFillRule rule)
{
    float cover = std::fabs(winding);
    if (rule == CoverageFillRule::EvenOdd) {
        // Folds the winding into a wave of period 2: 1.5 becomes 0.5, 2 becomes 0 and 3 becomes 1.
        cover -= 2.0f * std::floor(cover * 0.5f);
        if (cover > 1.0f)
            cover = 2.0f - cover;
    } else if (cover > 1.0f) {
        cover = 1.0f;
    }
    // Adding 0.5 rounds to the nearest byte: cover 0.5 gives 128 and 1 gives 255.
    return static_cast<uint8_t>(cover * 255.0f + 0.5f);
}

} // namespace

bool CoverageRaster::Fill(const Vector2* points, const uint8_t* types, int32_t count, CoverageFillRule rule,
                          int32_t width, int32_t height)
{
    Release();
    if (width < 0 || height < 0 || count < 0 || (count > 0 && (!points || !types)) || !IsValid(points, types, count))
        return false;
    const int64_t bytes = int64_t{width} * height;
    // The margin of 2 keeps width + 2 and height + 1 from overflowing below.
    if (bytes > INT32_MAX - 2 || width > INT32_MAX - 2)
        return false;
    width_ = width;
    height_ = height;
    if (bytes == 0)
        return true;
    // The lines are counted first, so that their storage is taken once.
    counting_ = true;
    segmentCount_ = 0;
    Flatten(points, types, count);
    counting_ = false;
    if (segmentCount_ > INT32_MAX) {
        Release();
        return false;
    }
    const int32_t lines = static_cast<int32_t>(segmentCount_);
    // The storing pass uses the count as its write index, so it starts again from zero.
    segmentCount_ = 0;
    if (!mask_.SetSize(static_cast<int32_t>(bytes), false, true) || !cells_.SetSize(width + 2, false, true) ||
        !segments_.SetSize(lines, false, true) || !order_.SetSize(lines, false, true) ||
        !active_.SetSize(lines, false, true) || !rowStarts_.SetSize(height + 1, false, true)) {
        Release();
        return false;
    }
    Flatten(points, types, count);
    SortByRow();
    std::fill(cells_.GetData(), cells_.GetData() + width + 2, 0.0f);
    const Segment* segments = segments_.GetData();
    const int32_t* order = order_.GetData();
    const int32_t* rowStarts = rowStarts_.GetData();
    int32_t* active = active_.GetData();
    int32_t activeCount = 0;
    for (int32_t row = 0; row < height; ++row) {
        // Lines starting in this row join the active ones. Each line joins once, so active_ never
        // needs more than one slot per line.
        for (int32_t i = rowStarts[row]; i < rowStarts[row + 1]; ++i)
            active[activeCount++] = order[i];
        if (activeCount == 0) {
            std::memset(mask_.GetData() + static_cast<int64_t>(row) * width, 0, static_cast<size_t>(width));
            continue;
        }
        const float bottom = static_cast<float>(row + 1);
        int32_t kept = 0;
        for (int32_t i = 0; i < activeCount; ++i) {
            const Segment& segment = segments[active[i]];
            AccumulateRow(segment, row);
            // A line ending on the row's lower edge adds nothing below it, so only one reaching
            // past it is kept. The list is compacted in place, as kept never passes i.
            if (segment.y1 > bottom)
                active[kept++] = active[i];
        }
        activeCount = kept;
        ResolveRow(row, rule);
    }
    segments_.Clear();
    order_.Clear();
    active_.Clear();
    rowStarts_.Clear();
    return true;
}

void CoverageRaster::Release()
{
    width_ = 0;
    height_ = 0;
    mask_.Clear();
    segments_.Clear();
    order_.Clear();
    active_.Clear();
    rowStarts_.Clear();
}

bool CoverageRaster::IsValid(const Vector2* points, const uint8_t* types, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        if (!IsFinite(points[i]))
            return false;
        const uint8_t kind = types[i] & TypeMask;
        if (kind != StartPoint && kind != LinePoint && kind != BezierPoint)
            return false;
    }
    // Walks the points as Flatten does: a Bezier inside a figure takes three.
    bool inFigure = false;
    int32_t i = 0;
    while (i < count) {
        const uint8_t kind = types[i] & TypeMask;
        if (kind == BezierPoint && inFigure) {
            // Flatten reads points i + 1 and i + 2 of a Bezier unchecked, so their presence is
            // settled here.
            if (i + 2 >= count || (types[i + 1] & TypeMask) != BezierPoint || (types[i + 2] & TypeMask) != BezierPoint)
                return false;
            i += 3;
        } else {
            inFigure = true;
            ++i;
        }
        // i has moved past the points just taken, so i - 1 is the last of them: on a Bezier only
        // the third point's close flag counts.
        if (types[i - 1] & CloseFlag)
            inFigure = false;
    }
    return true;
}

void CoverageRaster::SortByRow()
{
    // A counting sort by the row each line starts in.
    int32_t* rowStarts = rowStarts_.GetData();
    std::fill(rowStarts, rowStarts + height_ + 1, 0);
    const Segment* segments = segments_.GetData();
    // Counts go one place up, so the running sum turns rowStarts[row] into the row's first slot.
    // With 2, 0 and 1 lines in three rows the counts 0, 2, 0, 1 become 0, 2, 2, 3; placing the
    // lines advances them to 2, 2, 3, 3.
    for (int32_t i = 0; i < segmentCount_; ++i)
        ++rowStarts[StartRow(segments[i]) + 1];
    for (int32_t row = 0; row < height_; ++row)
        rowStarts[row + 1] += rowStarts[row];
    int32_t* order = order_.GetData();
    for (int32_t i = 0; i < segmentCount_; ++i)
        order[rowStarts[StartRow(segments[i])]++] = i;
    // Each start has moved on to the next row's: move them back.
    for (int32_t row = height_; row > 0; --row)
        rowStarts[row] = rowStarts[row - 1];
    rowStarts[0] = 0;
}

int32_t CoverageRaster::StartRow(const Segment& segment) const
{
    // Truncation equals floor here because AddLine has cut y0 to 0 or more. The clamp below keeps
    // the result a valid row whatever y0 rounds to.
    const int32_t row = static_cast<int32_t>(segment.y0);
    return row < height_ ? row : height_ - 1;
}

void CoverageRaster::Flatten(const Vector2* points, const uint8_t* types, int32_t count)
{
    Vector2 figureStart;
    Vector2 current;
    bool inFigure = false;
    int32_t i = 0;
    while (i < count) {
        const uint8_t kind = types[i] & TypeMask;
        // A figure begins at a start point, at the first point and after a
        // closed figure, whatever type that point has.
        if (kind == StartPoint || !inFigure) {
            // A start point inside an open figure closes that figure first; the winding only adds
            // up when each figure returns to its start.
            if (inFigure)
                AddLine(current, figureStart);
            figureStart = points[i];
            current = points[i];
            inFigure = true;
            ++i;
        } else if (kind == LinePoint) {
            AddLine(current, points[i]);
            current = points[i];
            ++i;
        } else {
            AddBezier(current, points[i], points[i + 1], points[i + 2]);
            current = points[i + 2];
            i += 3;
        }
        if (types[i - 1] & CloseFlag) {
            AddLine(current, figureStart);
            inFigure = false;
        }
    }
    if (inFigure)
        AddLine(current, figureStart);
}

void CoverageRaster::AddBezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3)
{
    // Uniform steps keep a cubic within tolerance when
    // steps^2 >= 3/4 * (largest second difference of its control points) / tolerance.
    const float ddx = std::max(std::fabs(p0.x - 2.0f * p1.x + p2.x), std::fabs(p1.x - 2.0f * p2.x + p3.x));
    const float ddy = std::max(std::fabs(p0.y - 2.0f * p1.y + p2.y), std::fabs(p1.y - 2.0f * p2.y + p3.y));
    // Combining the largest x and y bends errs towards more steps. A bend of 1 pixel gives
    // sqrt(0.75 * 128) = 9.8, so 10 steps; a bend of 0 takes one.
    const float bend = std::sqrt(ddx * ddx + ddy * ddy);
    const float wanted = std::ceil(std::sqrt(0.75f * bend / FlatnessTolerance));
    const int32_t steps = wanted < 1.0f ? 1 : wanted > MostBezierSteps ? MostBezierSteps : static_cast<int32_t>(wanted);
    Vector2 previous = p0;
    for (int32_t step = 1; step < steps; ++step) {
        const Vector2 point = BezierPointAt(p0, p1, p2, p3, static_cast<float>(step) / static_cast<float>(steps));
        AddLine(previous, point);
        previous = point;
    }
    // The last chord ends on p3 itself and not on a computed point, so it meets the next line
    // exactly and the figure stays closed.
    AddLine(previous, p3);
}

void CoverageRaster::AddLine(Vector2 from, Vector2 to)
{
    const float h = static_cast<float>(height_);
    // Level lines change no winding and would divide by zero in the slope; lines wholly above or
    // below touch no row.
    if (from.y == to.y || (from.y <= 0.0f && to.y <= 0.0f) || (from.y >= h && to.y >= h))
        return;
    // A line affects only the pixels it crosses and those to its right, so one beyond the right
    // side can go, while one on the left must stay.
    if (from.x >= static_cast<float>(width_) && to.x >= static_cast<float>(width_))
        return;
    // Only the rows of the mask are swept: the line is cut to them.
    double x0 = from.x;
    double y0 = from.y;
    double x1 = to.x;
    double y1 = to.y;
    const double slope = (x1 - x0) / (y1 - y0);
    const double bottom = h;
    // Moves an end outside the rows along the line to the nearest edge: (0, -10) with a slope of 1
    // becomes (10, 0). An end already inside is unchanged.
    const auto cutToRows = [slope, bottom](double& x, double& y) {
        const double limit = y < 0.0 ? 0.0 : y > bottom ? bottom : y;
        x += (limit - y) * slope;
        y = limit;
    };
    cutToRows(x0, y0);
    cutToRows(x1, y1);
    // Left of the mask a line still sets the winding of every pixel to its
    // right: it is cut where it crosses the left or right side, and the
    // pieces outside run along that side.
    double cuts[2];
    int32_t cutCount = 0;
    const double sides[2] = {0.0, static_cast<double>(width_)};
    for (double side : sides) {
        if ((x0 < side && x1 > side) || (x0 > side && x1 < side))
            cuts[cutCount++] = (side - x0) / (x1 - x0);
    }
    // A line running leftwards meets the right side first, so the cuts are put in order along the
    // line.
    if (cutCount == 2 && cuts[0] > cuts[1])
        std::swap(cuts[0], cuts[1]);
    double startX = x0;
    double startY = y0;
    // In a mask 10 wide and 20 high, the line (-5, 0) to (15, 20) is cut at 0.25 and 0.75. The
    // pieces span y 0 to 5, 5 to 15 and 15 to 20; the first is stored as a vertical at x 0 and the
    // last is dropped.
    for (int32_t c = 0; c <= cutCount; ++c) {
        const double t = c < cutCount ? cuts[c] : 1.0;
        const double endX = c < cutCount ? x0 + t * (x1 - x0) : x1;
        const double endY = c < cutCount ? y0 + t * (y1 - y0) : y1;
        AddClippedLine(static_cast<float>(startX), static_cast<float>(startY), static_cast<float>(endX),
                       static_cast<float>(endY));
        startX = endX;
        startY = endY;
    }
}

void CoverageRaster::AddClippedLine(float x0, float y0, float x1, float y1)
{
    const float right = static_cast<float>(width_);
    if (y0 == y1 || (x0 >= right && x1 >= right))
        return;
    // Counting comes after the tests that drop a line, so both passes agree on the number and the
    // arrays fit.
    if (counting_) {
        ++segmentCount_;
        return;
    }
    // Presses a piece left of the mask onto x 0, where it still carries its winding, and takes up
    // rounding at the sides.
    x0 = std::min(std::max(x0, 0.0f), right);
    x1 = std::min(std::max(x1, 0.0f), right);
    Segment& segment = segments_.GetData()[segmentCount_++];
    segment = y0 < y1 ? Segment{x0, y0, x1, y1, 1.0f} : Segment{x1, y1, x0, y0, -1.0f};
}

void CoverageRaster::AccumulateRow(const Segment& segment, int32_t row)
{
    const float rowTop = static_cast<float>(row);
    const float top = std::max(segment.y0, rowTop);
    const float bottom = std::min(segment.y1, rowTop + 1.0f);
    if (!(bottom > top))
        return;
    const float dxdy = (segment.x1 - segment.x0) / (segment.y1 - segment.y0);
    const float right = static_cast<float>(width_);
    float xa = segment.x0 + (top - segment.y0) * dxdy;
    float xb = segment.x0 + (bottom - segment.y0) * dxdy;
    xa = std::min(std::max(xa, 0.0f), right);
    xb = std::min(std::max(xb, 0.0f), right);
    // The signed height within the row is the winding this piece gives every pixel wholly to its
    // right, so the cell changes below add up to d.
    const float d = (bottom - top) * segment.direction;
    const float x0 = std::min(xa, xb);
    const float x1 = std::max(xa, xb);
    float* cells = cells_.GetData();
    // Each cell gets the change, from the cell before, of the area that the
    // piece leaves to its right within the cell; summed along the row these
    // give every pixel's signed cover.
    const float x0Floor = std::floor(x0);
    const int32_t x0i = static_cast<int32_t>(x0Floor);
    const float x1Ceil = std::ceil(x1);
    const int32_t x1i = static_cast<int32_t>(x1Ceil);
    // The piece stays in one pixel column, so its mean x decides the split. A full-height vertical
    // at 2.25 going down adds 0.75 to cell 2 and 0.25 to cell 3, giving covers 0.75 and then 1.
    if (x1i <= x0i + 1) {
        const float middle = 0.5f * (x0 + x1) - x0Floor;
        cells[x0i] += d - d * middle;
        cells[x0i + 1] += d * middle;
        return;
    }
    // s is the share of d gained per pixel of x, a0 the share covered in the first pixel, am what
    // the last one still lacks. From 0.5 to 2.5 with d 1, s is 0.5, a0 and am are 0.0625, and the
    // cells get 0.0625, 0.4375, 0.4375 and 0.0625: covers 0.0625, 0.5, 0.9375 and 1.
    const float s = 1.0f / (x1 - x0);
    const float x0f = x0 - x0Floor;
    const float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
    const float x1f = x1 - x1Ceil + 1.0f;
    const float am = 0.5f * s * x1f * x1f;
    cells[x0i] += d * a0;
    if (x1i == x0i + 2) {
        cells[x0i + 1] += d * (1.0f - a0 - am);
    } else {
        // a1 is the running cover at the second pixel and each full pixel after it adds s, so a2
        // is the cover just before the last pixel crossed.
        const float a1 = s * (1.5f - x0f);
        cells[x0i + 1] += d * (a1 - a0);
        for (int32_t x = x0i + 2; x < x1i - 1; ++x)
            cells[x] += d * s;
        const float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
        cells[x1i - 1] += d * (1.0f - a2 - am);
    }
    cells[x1i] += d * am;
}

void CoverageRaster::ResolveRow(int32_t row, CoverageFillRule rule)
{
    float* cells = cells_.GetData();
    uint8_t* out = mask_.GetData() + static_cast<int64_t>(row) * width_;
    float winding = 0.0f;
    for (int32_t x = 0; x < width_; ++x) {
        winding += cells[x];
        // Cleared as it is read, so the next row starts from zeros.
        cells[x] = 0.0f;
        out[x] = CoverageByte(winding, rule);
    }
    // Changes at the right side land in these two cells; they lie beyond the last pixel, so the
    // loop does not reach them.
    cells[width_] = 0.0f;
    cells[width_ + 1] = 0.0f;
}
