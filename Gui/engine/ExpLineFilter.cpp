/*
 * Blurs or sharpens pixels in place with two recursions per line, one running forward and one
 * back. The constructor derives the coefficients from the radius, and Blur and Sharpen differ only
 * in the emit object that turns a weighted sum into a sample. FilterBothPasses reserves the line
 * buffer, then sends the rows and after them the columns through FilterLines, so the columns work
 * on the filtered rows. The buffer is borrowed from FilterScratch and carries sums only within one
 * FilterLines call.
 */
#include "ExpLineFilter.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include "FilterLimits.h"
#include "FilterScratch.h"

namespace {

// Lines filtered side by side: enough independent recursions to hide the
// multiply-add latency, few enough that the forward sums stay in the cache.
constexpr int rowLines = 4;
constexpr int columnLines = 16;

inline std::uint32_t LoadBytes(const std::uint8_t* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline __m128 ToFloats(std::uint32_t pixel)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i v = _mm_cvtsi32_si128(static_cast<int>(pixel));
    v = _mm_unpacklo_epi8(v, zero);
    v = _mm_unpacklo_epi16(v, zero);
    return _mm_cvtepi32_ps(v);
}

// Both packs saturate, so lanes outside 0..255 end at 0 or 255 instead of wrapping: -1 becomes 0
// and 256 becomes 255.
inline std::uint32_t ToBytes(__m128i lanes)
{
    const __m128i words = _mm_packs_epi32(lanes, lanes);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

// trunc(s * gain + 0.5): s is a weighted sum of samples 0..255, so the value
// is never negative and never above 255.5.
struct BlurEmit {
    __m128 gain;
    __m128 half;
    __m128i operator()(__m128, __m128 sum) const
    {
        return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(sum, gain), half));
    }
};

// floor(o + (o - s * gain) * amount + 0.5); the value is first limited to
// [-1, 256], which the final clamp to 0..255 makes invisible, so that the
// conversion never leaves the integer range.
struct SharpenEmit {
    __m128 gain;
    __m128 amount;
    __m128 half;
    __m128 low;
    __m128 high;
    __m128i operator()(__m128 original, __m128 sum) const
    {
        const __m128 blurred = _mm_mul_ps(sum, gain);
        __m128 v = _mm_add_ps(original, _mm_mul_ps(_mm_sub_ps(original, blurred), amount));
        v = _mm_min_ps(_mm_max_ps(_mm_add_ps(v, half), low), high);
        const __m128i truncated = _mm_cvttps_epi32(v);
        // Truncation rounds negative values up, so -0.5 becomes 0. The comparison gives all ones,
        // which is -1 as an integer, where that happened, and adding it yields the floor. For an
        // original of 100, a blur of 80 and an amount of 0.5, the value is 110.5 and the result
        // 110.
        const __m128 above = _mm_cmpgt_ps(_mm_cvtepi32_ps(truncated), v);
        return _mm_add_epi32(truncated, _mm_castps_si128(above));
    }
};

} // namespace

ExpLineFilter::ExpLineFilter(float radius) : forward_(FilterScratch::BlurSums())
{
    radius = FilterLimits::BlurRadius(radius);
    // Written as a negation so that NaN also counts as identity.
    identity_ = !(radius > 0.0f);
    if (identity_)
        return;
    c_ = std::exp(-1.0f / radius);
    // The weights c^|d| over both directions add up to (1 + c) / (1 - c), and the gain is the
    // inverse, so flat areas keep their value. Radius 1 gives c = 0.368, gain = 0.462 and k =
    // 1.582.
    gain_ = (1.0f - c_) / (1.0f + c_);
    k_ = 1.0f / (1.0f - c_);
}

bool ExpLineFilter::Blur(const PixelBuffer& pixels, std::uint32_t channelMask)
{
    if (identity_ || pixels.IsEmpty())
        return true;
    const BlurEmit emit{_mm_set1_ps(gain_), _mm_set1_ps(0.5f)};
    return FilterBothPasses(pixels, channelMask, emit);
}

bool ExpLineFilter::Sharpen(const PixelBuffer& pixels, float amount)
{
    if (identity_ || pixels.IsEmpty())
        return true;
    amount = FilterLimits::Clamp(amount, -FilterLimits::maxSharpenAmount, FilterLimits::maxSharpenAmount, 0.0f);
    const SharpenEmit emit{_mm_set1_ps(gain_), _mm_set1_ps(amount), _mm_set1_ps(0.5f), _mm_set1_ps(-1.0f),
                           _mm_set1_ps(256.0f)};
    return FilterBothPasses(pixels, colourChannels, emit);
}

template <typename Emit>
bool ExpLineFilter::FilterBothPasses(const PixelBuffer& pixels, std::uint32_t channelMask, const Emit& emit)
{
    const std::size_t rowNeed = static_cast<std::size_t>(pixels.width) * rowLines;
    const std::size_t columnNeed = static_cast<std::size_t>(pixels.height) * columnLines;
    // Sized for the widest strip of either pass, four floats per pixel: 100 x 50 pixels need 4 *
    // max(400, 800) = 3200. Reserving before the first write is what leaves the image unchanged on
    // failure.
    if (!forward_.Reserve(4 * std::max(rowNeed, columnNeed)))
        return false;
    keepMask_ = _mm_cvtsi32_si128(static_cast<int>(~channelMask));

    std::uint8_t* starts[columnLines];
    int y = 0;
    for (; y + rowLines <= pixels.height; y += rowLines) {
        for (int j = 0; j < rowLines; ++j)
            starts[j] = pixels.Row(y + j);
        FilterLines<rowLines>(starts, 4, pixels.width, emit);
    }
    for (; y < pixels.height; ++y) {
        starts[0] = pixels.Row(y);
        FilterLines<1>(starts, 4, pixels.width, emit);
    }

    // Columns go in strips of 16, then 4, then singly: a width of 23 takes one strip of 16, one of
    // 4 and three single columns.
    int x = 0;
    for (; x + columnLines <= pixels.width; x += columnLines) {
        for (int j = 0; j < columnLines; ++j)
            starts[j] = pixels.Row(0) + 4 * (x + j);
        FilterLines<columnLines>(starts, pixels.stride, pixels.height, emit);
    }
    for (; x + rowLines <= pixels.width; x += rowLines) {
        for (int j = 0; j < rowLines; ++j)
            starts[j] = pixels.Row(0) + 4 * (x + j);
        FilterLines<rowLines>(starts, pixels.stride, pixels.height, emit);
    }
    for (; x < pixels.width; ++x) {
        starts[0] = pixels.Row(0) + 4 * x;
        FilterLines<1>(starts, pixels.stride, pixels.height, emit);
    }
    return true;
}

// Filters Lines lines of length samples each, sample i of line j at
// starts[j] + i * step, in place.
template <int Lines, typename Emit>
void ExpLineFilter::FilterLines(std::uint8_t* const* starts, std::ptrdiff_t step, int length, const Emit& emit)
{
    const __m128 c = _mm_set1_ps(c_);
    const __m128 k = _mm_set1_ps(k_);
    const std::uint32_t keep = static_cast<std::uint32_t>(_mm_cvtsi128_si32(keepMask_));
    // Fetched after Reserve, which may have replaced the block. Its 16-byte alignment is required
    // by the aligned loads and stores below.
    float* forward = forward_.Data();
    __m128 sums[Lines];

    // Starts as if the first sample had gone on forever before the line: x * (1 + c + c^2 + ...) =
    // x * k. The length must be at least 1, which the IsEmpty tests of the callers ensure.
    for (int j = 0; j < Lines; ++j)
        sums[j] = _mm_mul_ps(ToFloats(LoadBytes(starts[j])), k);
    for (int i = 0; i < length; ++i) {
        const std::ptrdiff_t at = i * step;
        for (int j = 0; j < Lines; ++j) {
            sums[j] = _mm_add_ps(_mm_mul_ps(sums[j], c), ToFloats(LoadBytes(starts[j] + at)));
            _mm_store_ps(forward + 4 * (i * Lines + j), sums[j]);
        }
    }

    const std::ptrdiff_t last = (length - 1) * step;
    for (int j = 0; j < Lines; ++j)
        sums[j] = _mm_mul_ps(ToFloats(LoadBytes(starts[j] + last)), k);
    for (int i = length - 1; i >= 0; --i) {
        const std::ptrdiff_t at = i * step;
        for (int j = 0; j < Lines; ++j) {
            std::uint8_t* p = starts[j] + at;
            const std::uint32_t original = LoadBytes(p);
            const __m128 x = ToFloats(original);
            // Decaying before the sample is added keeps the centre out of the backward sum, as the
            // forward sum already holds it. For a flat 100 at radius 1 the two parts are 158.2 and
            // 58.2, and 216.4 * 0.462 gives 100 again.
            sums[j] = _mm_mul_ps(sums[j], c);
            const std::uint32_t filtered = ToBytes(emit(x, _mm_add_ps(sums[j], _mm_load_ps(forward + 4 * (i * Lines + j)))));
            const std::uint32_t result = (filtered & ~keep) | (original & keep);
            std::memcpy(p, &result, 4);
            // Uses the sample loaded before the write, so the recursion never sees filtered output
            // of its own pass.
            sums[j] = _mm_add_ps(x, sums[j]);
        }
    }
}
