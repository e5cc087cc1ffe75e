/*
 * Works out gradient pixels from a table of 256 colours and a position that grows linearly with x
 * and y. Build first checks, once per process, that this gives the platform's own pixels for two
 * probe brushes; BuildUnchecked then takes the brush's line through PlaceLine and lets the
 * platform paint the colour table. FillRow turns each pixel into a position, a wrapped cycle and a
 * table index. It needs a Build that succeeded, as a failed one can leave the line or table half
 * set.
 */
#include "LinearGradientFill.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>
#include <emmintrin.h>

#include "BitmapFilters.h"
#include "BitmapLock.h"

namespace {

// Beyond this a position's wrap is left to the scalar form, where the vector
// form's integer truncation could overflow.
constexpr float vectorPositionLimit = 4194304.0f;

// The fill's rows are the platform's own fill of width x height pixels.
bool FillsAsPlatform(const LinearGradientFill& fill, const Gdiplus::Brush& brush, int width, int height)
{
    Gdiplus::Bitmap painted(width, height, PixelFormat32bppARGB);
    if (painted.GetLastStatus() != Gdiplus::Ok || !PaintWithBrush(&painted, &brush))
        return false;
    BitmapLock lock(&painted, BitmapLock::Access::Read);
    if (!lock.IsLocked())
        return false;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        fill.FillRow(y, row.data(), width);
        // The comparison is exact: one differing bit in one pixel rejects the whole method.
        if (!std::equal(row.begin(), row.end(), lock.Pixels().PixelRow(y)))
            return false;
    }
    return true;
}

} // namespace

bool LinearGradientFill::Build(const Gdiplus::LinearGradientBrush& brush)
{
    // Tested on the first call and remembered for the life of the process, failures included. The
    // probes go through BuildUnchecked, since calling Build from there would enter this
    // initialization again.
    static const bool fillsAsPlatform = MatchesPlatform();
    return fillsAsPlatform && BuildUnchecked(brush);
}

bool LinearGradientFill::MatchesPlatform()
{
    // An odd angle, several cycles over an odd size and translucent colours,
    // through both ways of wrapping.
    for (const Gdiplus::WrapMode wrap : {Gdiplus::WrapModeTile, Gdiplus::WrapModeTileFlipXY}) {
        Gdiplus::LinearGradientBrush probe(Gdiplus::RectF(0.0f, 0.0f, 13.7f, 13.7f), Gdiplus::Color(0x80FF8000u),
                                           Gdiplus::Color(0xF00040FFu), 33.3f, FALSE);
        LinearGradientFill fill;
        // A width of 61 gives fifteen blocks of four and one pixel over, so FillRow's vector loop
        // and its scalar tail are both compared.
        if (probe.GetLastStatus() != Gdiplus::Ok || probe.SetWrapMode(wrap) != Gdiplus::Ok ||
            !fill.BuildUnchecked(probe) || !FillsAsPlatform(fill, probe, 61, 47))
            return false;
    }
    return true;
}

bool LinearGradientFill::PlaceLine(const Gdiplus::LinearGradientBrush& brush)
{
    const Gdiplus::WrapMode wrap = brush.GetWrapMode();
    if (wrap == Gdiplus::WrapModeClamp)
        return false;
    tiled_ = wrap == Gdiplus::WrapModeTile;
    Gdiplus::RectF rect;
    Gdiplus::Matrix toGradient;
    // The brush's matrix leads from the gradient to the bitmap, so pixels need its inverse.
    if (brush.GetRectangle(&rect) != Gdiplus::Ok || brush.GetTransform(&toGradient) != Gdiplus::Ok ||
        toGradient.Invert() != Gdiplus::Ok)
        return false;
    // The first pixel and its neighbours to the right and below on the
    // gradient line: the platform steps from these.
    Gdiplus::PointF corner[3] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
    if (toGradient.TransformPoints(corner, 3) != Gdiplus::Ok)
        return false;
    // Only X matters, as the colour changes along the rectangle's width alone. With a matrix that
    // just doubles sizes, the three points land at X = 0, 0.5 and 0, giving stepX_ = 0.5 and
    // stepY_ = 0.
    start_ = corner[0].X;
    stepX_ = corner[1].X - corner[0].X;
    stepY_ = corner[2].X - corner[0].X;
    rectX_ = rect.X;
    rectWidth_ = rect.Width;
    // Step divides by the width and takes remainders, so an empty width or a value that is not
    // finite must stop here.
    return std::isfinite(start_) && std::isfinite(stepX_) && std::isfinite(stepY_) && std::isfinite(rectX_) &&
           std::isfinite(rectWidth_) && rectWidth_ > 0.0f;
}

bool LinearGradientFill::BuildUnchecked(const Gdiplus::LinearGradientBrush& brush)
{
    // The colour table is painted from the two end colours alone, so a blend curve or preset
    // colours would be lost in it.
    if (brush.GetBlendCount() != 1 || brush.GetInterpolationColorCount() != 0)
        return false;
    Gdiplus::REAL factor = 0.0f;
    Gdiplus::REAL factorPosition = 0.0f;
    Gdiplus::Color ends[2];
    if (brush.GetBlend(&factor, &factorPosition, 1) != Gdiplus::Ok || factor != 1.0f || factorPosition != 1.0f ||
        brush.GetLinearColors(ends) != Gdiplus::Ok || !PlaceLine(brush))
        return false;

    // The platform paints the colour of every step along a strip where pixel
    // x lies on step x.
    Gdiplus::LinearGradientBrush strip(Gdiplus::RectF(0.0f, 0.0f, static_cast<float>(steps - 1), 1.0f), ends[0],
                                       ends[1], Gdiplus::LinearGradientModeHorizontal);
    LinearGradientFill stripLine;
    // The mirrored wrap keeps the last pixel in place: at x = 255 the cycle is exactly 1 and gives
    // step 255, where plain tiling would wrap it to 0. Gamma correction is passed on because it
    // changes the colours between the ends.
    if (strip.GetLastStatus() != Gdiplus::Ok || strip.SetWrapMode(Gdiplus::WrapModeTileFlipXY) != Gdiplus::Ok ||
        strip.SetGammaCorrection(brush.GetGammaCorrection()) != Gdiplus::Ok || !stripLine.PlaceLine(strip))
        return false;
    Gdiplus::Bitmap painted(steps, 1, PixelFormat32bppARGB);
    if (painted.GetLastStatus() != Gdiplus::Ok || !PaintWithBrush(&painted, &strip))
        return false;
    BitmapLock lock(&painted, BitmapLock::Access::Read);
    if (!lock.IsLocked())
        return false;
    const std::uint32_t* stripPixels = lock.Pixels().PixelRow(0);
    // There are as many pixels as steps, so two pixels falling on one step would leave another
    // without a colour; the final check catches that.
    bool covered[steps] = {};
    for (int x = 0; x < steps; ++x) {
        const int step = Step(stripLine.Position(x, 0), stripLine.rectX_, stripLine.rectWidth_, false);
        colours_[step] = stripPixels[x];
        covered[step] = true;
    }
    return std::all_of(std::begin(covered), std::end(covered), [](bool done) { return done; });
}

float LinearGradientFill::Position(int x, int y) const
{
    // The order of the additions matters, since float rounding depends on it: FillRow repeats the
    // same grouping to get the same bits.
    return start_ + static_cast<float>(x) * stepX_ + static_cast<float>(y) * stepY_;
}

int LinearGradientFill::Step(float position, float rectX, float rectWidth, bool tiled)
{
    float cycle = (position - rectX) / rectWidth;
    if (tiled) {
        cycle = std::fmod(cycle, 1.0f);
        // fmod keeps the sign of its first argument, so a negative remainder is lifted by one
        // cycle: -0.25 becomes 0.75, and 0.75 * 255 + 0.5 = 191.75 gives step 191.
        if (cycle < 0.0f)
            cycle += 1.0f;
    } else {
        cycle = std::fmod(cycle, 2.0f);
        if (cycle < 0.0f)
            cycle += 2.0f;
        // The second half of the double cycle runs backwards: 1.25 becomes 0.75, the same step as
        // on the way up.
        if (cycle > 1.0f)
            cycle = 2.0f - cycle;
    }
    // Adding a half before the floor rounds to the nearest step. The range test that follows is
    // written as a negation so that a NaN, which fails both comparisons, ends at 0 too.
    const float step = std::floor(cycle * static_cast<float>(steps - 1) + 0.5f);
    // Not reached by a finite position; keeps the table's bounds regardless.
    if (!(step >= 0.0f && step < static_cast<float>(steps)))
        return 0;
    return static_cast<int>(step);
}

void LinearGradientFill::FillRow(int y, std::uint32_t* row, int width) const
{
    // Four pixels at a time with the scalar form's operations in its order:
    // fmod by the cycle length is exact, so it equals the position less the
    // truncated multiple of the cycle.
    const float rowOffset = static_cast<float>(y) * stepY_;
    const __m128 lanes = _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f);
    const __m128 start = _mm_set1_ps(start_);
    const __m128 stepX = _mm_set1_ps(stepX_);
    const __m128 offset = _mm_set1_ps(rowOffset);
    const __m128 rectX = _mm_set1_ps(rectX_);
    const __m128 rectWidth = _mm_set1_ps(rectWidth_);
    const __m128 limit = _mm_set1_ps(vectorPositionLimit);
    // Clears the sign bit, which gives the absolute value, so one comparison covers positions far
    // out on either side.
    const __m128 signless = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 two = _mm_set1_ps(2.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 lastStep = _mm_set1_ps(static_cast<float>(steps - 1));
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128 column = _mm_add_ps(_mm_set1_ps(static_cast<float>(x)), lanes);
        const __m128 position = _mm_add_ps(_mm_add_ps(start, _mm_mul_ps(column, stepX)), offset);
        const __m128 cycle = _mm_div_ps(_mm_sub_ps(position, rectX), rectWidth);
        // One lane at the limit ends the vector loop for the rest of the row. Nothing of this
        // block has been written yet, so the scalar loop resumes at the same x.
        if (_mm_movemask_ps(_mm_cmpge_ps(_mm_and_ps(cycle, signless), limit)) != 0)
            break;
        __m128 wrapped;
        if (tiled_) {
            wrapped = _mm_sub_ps(cycle, _mm_cvtepi32_ps(_mm_cvttps_epi32(cycle)));
            wrapped = _mm_add_ps(wrapped, _mm_and_ps(_mm_cmplt_ps(wrapped, zero), one));
        } else {
            // Removes whole double cycles: for -3.25 the half is -1.625, truncated to -1, which
            // leaves -3.25 + 2 = -1.25, and the next line lifts it to 0.75.
            const __m128 pairs = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_mul_ps(cycle, half)));
            wrapped = _mm_sub_ps(cycle, _mm_mul_ps(pairs, two));
            wrapped = _mm_add_ps(wrapped, _mm_and_ps(_mm_cmplt_ps(wrapped, zero), two));
            const __m128 mirrored = _mm_cmpgt_ps(wrapped, one);
            // Chooses per lane without a branch: 2 - wrapped where the mask is set, wrapped
            // elsewhere.
            wrapped = _mm_or_ps(_mm_and_ps(mirrored, _mm_sub_ps(two, wrapped)), _mm_andnot_ps(mirrored, wrapped));
        }
        // Non-negative, so truncation is the floor.
        alignas(16) std::int32_t step[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(step),
                        _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(wrapped, lastStep), half)));
        // The mask leaves 0..255 unchanged, as steps is a power of two, and keeps the index inside
        // the table for any other conversion result.
        for (int i = 0; i < 4; ++i)
            row[x + i] = colours_[step[i] & (steps - 1)];
    }
    for (; x < width; ++x)
        row[x] = colours_[Step(Position(x, y), rectX_, rectWidth_, tiled_)];
}
