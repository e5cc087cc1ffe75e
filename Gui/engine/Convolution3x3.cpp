/*
 * Runs a 3x3 integer kernel in place over 32-bit pixels, taking zeros outside the edges and
 * keeping alpha. The constructor decides once whether 16-bit lanes can hold the sums and how to
 * divide exactly, then picks row functions by kernel shape. Apply slides a window of three padded
 * row copies down the image and filters a row at a time. Kernels that do not fit the lanes go byte
 * by byte with 64-bit sums.
 */
#include "Convolution3x3.h"
#include <cstring>
#include <emmintrin.h>
#include <utility>
#include "Avx2Kernels.h"

namespace {

// A padded row: one zero pixel on the left, the row, one zero pixel on the
// right and slack so that the loads of a last partial step read zeros.
constexpr int padBytes = 4;
constexpr int slackBytes = 48;
constexpr int stepBytes = 16;

std::size_t PaddedRowBytes(int width)
{
    // A one-pixel row takes 4 + 4 + 48 = 56 bytes, while a 16-byte load at its right neighbour
    // ends at byte 24.
    return static_cast<std::size_t>(width) * 4 + padBytes + slackBytes;
}

std::uint8_t ClampToByte(std::int64_t v)
{
    return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

bool FitsShape(ConvolutionShape shape, const std::int32_t (&weights)[9])
{
    using namespace ConvolutionWeights;
    // Indexed by Kind, so the order must match its enumerators; positions of kind Other accept
    // whatever weight the kernel has.
    constexpr std::int32_t values[] = {0, 1, -1, 2, -2};
    for (int position = 0; position < 9; ++position) {
        const Kind kind = KindOf(shape, position);
        if (kind != Other && weights[position] != values[kind])
            return false;
    }
    return true;
}

ConvolutionShape ShapeOf(const std::int32_t (&weights)[9])
{
    for (ConvolutionShape shape : {ConvolutionShape::MeanRemoval, ConvolutionShape::Sharpen, ConvolutionShape::Smooth,
                                   ConvolutionShape::Emboss, ConvolutionShape::Edge}) {
        if (FitsShape(shape, weights))
            return shape;
    }
    return ConvolutionShape::Any;
}

// Sixteen bytes a step: each neighbour's bytes widened to two halves of
// eight 16-bit lanes, summed by kind (wrapping sums are exact, since the
// plan made sure the total fits), divided, offset and packed with clamping.
template <ConvolutionShape Shape, ConvolutionDivision Division>
struct Sse2Row {
    struct Sums {
        __m128i low;
        __m128i high;
        __m128i twiceLow;
        __m128i twiceHigh;
    };

    template <int Position>
    static void Add(const ConvolutionPlan& plan, const std::uint8_t* const* rows, int i, Sums& sums)
    {
        using namespace ConvolutionWeights;
        constexpr Kind kind = KindOf(Shape, Position);
        if constexpr (kind != Zero) {
            const __m128i zero = _mm_setzero_si128();
            // Because of the left pad, offset i is the left neighbour and i + 4 the pixel itself.
            // Position 5 reads row 1 at i + 8, the right neighbour.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[Position / 3] + i + (Position % 3) * 4));
            const __m128i low = _mm_unpacklo_epi8(v, zero);
            const __m128i high = _mm_unpackhi_epi8(v, zero);
            if constexpr (kind == PlusOne) {
                sums.low = _mm_add_epi16(sums.low, low);
                sums.high = _mm_add_epi16(sums.high, high);
            } else if constexpr (kind == MinusOne) {
                sums.low = _mm_sub_epi16(sums.low, low);
                sums.high = _mm_sub_epi16(sums.high, high);
            } else if constexpr (kind == PlusTwo) {
                sums.twiceLow = _mm_add_epi16(sums.twiceLow, low);
                sums.twiceHigh = _mm_add_epi16(sums.twiceHigh, high);
            } else if constexpr (kind == MinusTwo) {
                sums.twiceLow = _mm_sub_epi16(sums.twiceLow, low);
                sums.twiceHigh = _mm_sub_epi16(sums.twiceHigh, high);
            } else {
                const __m128i weight = _mm_set1_epi16(plan.weights[Position]);
                sums.low = _mm_add_epi16(sums.low, _mm_mullo_epi16(low, weight));
                sums.high = _mm_add_epi16(sums.high, _mm_mullo_epi16(high, weight));
            }
        }
    }

    template <std::size_t... Positions>
    static Sums SumAll(const ConvolutionPlan& plan, const std::uint8_t* const* rows, int i, std::index_sequence<Positions...>)
    {
        Sums sums{_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
        (Add<static_cast<int>(Positions)>(plan, rows, i, sums), ...);
        return sums;
    }

    static __m128i Divide(const ConvolutionPlan& plan, __m128i sums)
    {
        if constexpr (Division == ConvolutionDivision::Shift) {
            // An arithmetic shift rounds down but the division truncates toward zero, so negative
            // sums first gain the divisor less one. For -5 / 4: -5 + 3 = -2, shifted by 2 gives
            // -1; without the bias it would be -2.
            const __m128i bias = _mm_and_si128(_mm_srai_epi16(sums, 15), _mm_set1_epi16(plan.roundBias));
            return _mm_sra_epi16(_mm_add_epi16(sums, bias), _mm_cvtsi32_si128(plan.shift));
        } else if constexpr (Division == ConvolutionDivision::Multiply) {
            // The high half rounds down, so subtracting the sign mask (-1 for negative sums) adds
            // the missing one. With divisor 9, multiplier 7282 and shift 0, -10 gives -2, then -1.
            const __m128i q = _mm_sra_epi16(_mm_mulhi_epi16(sums, _mm_set1_epi16(plan.multiplier)), _mm_cvtsi32_si128(plan.shift));
            return _mm_sub_epi16(q, _mm_srai_epi16(sums, 15));
        } else {
            return sums;
        }
    }

    static int Filter(const ConvolutionPlan& plan, const std::uint8_t* const* rows, std::uint8_t* out, int bytes)
    {
        const __m128i offset = _mm_set1_epi16(plan.offset);
        const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        int i = 0;
        for (; i + stepBytes <= bytes; i += stepBytes) {
            const Sums sums = SumAll(plan, rows, i, std::make_index_sequence<9>());
            const __m128i low = _mm_add_epi16(sums.low, _mm_slli_epi16(sums.twiceLow, 1));
            const __m128i high = _mm_add_epi16(sums.high, _mm_slli_epi16(sums.twiceHigh, 1));
            const __m128i result =
                _mm_packus_epi16(_mm_add_epi16(Divide(plan, low), offset), _mm_add_epi16(Divide(plan, high), offset));
            // The filter runs over the alpha bytes as well; their results are masked out and the
            // centre pixel's alpha is put back.
            const __m128i original = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[1] + i + padBytes));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                             _mm_or_si128(_mm_andnot_si128(alpha, result), _mm_and_si128(alpha, original)));
        }
        // The count is a multiple of 16, so fewer than 16 bytes are left for the caller.
        return i;
    }
};

} // namespace

Convolution3x3::Convolution3x3(const ConvolutionKernel& kernel, SimdPath path) : kernel_(kernel)
{
    // Zero is tested first because PlanFastPath divides by the divisor.
    fast_ = kernel_.divisor != 0 && PlanFastPath();
    if (!fast_)
        return;
    // The range check in PlanFastPath limits weights to -128..128, so narrowing loses nothing.
    for (int i = 0; i < 9; ++i)
        plan_.weights[i] = static_cast<std::int16_t>(kernel_.weights[i]);
    plan_.offset = static_cast<std::int16_t>(kernel_.offset);
    const ConvolutionShape shape = ShapeOf(kernel_.weights);
    baseRow_ = SelectConvolutionRow<Sse2Row>(shape, division_);
    if (path == SimdPath::Avx2 && IsSimdPathAvailable(SimdPath::Avx2))
        wideRow_ = Avx2Kernels::ConvolutionRow(shape, division_);
}

bool Convolution3x3::PlanFastPath()
{
    // Zero belongs to both bounds since a pixel byte may be 0. A centre weight of 9 with eight
    // weights of -1 gives -2040..2295.
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    for (std::int32_t weight : kernel_.weights) {
        if (weight < 0)
            lowest += static_cast<std::int64_t>(weight) * 255;
        else
            highest += static_cast<std::int64_t>(weight) * 255;
    }
    // Every sum lies between the sums of the negative and of the positive
    // terms; the quotient plus the offset must fit 16 bits too, or the lanes
    // would wrap before the clamp.
    if (lowest < -32768 || highest > 32767 || kernel_.divisor < 0 || kernel_.offset < -32768 || kernel_.offset > 32767)
        return false;
    const std::int32_t d = kernel_.divisor;
    if (lowest / d + kernel_.offset < -32768 || highest / d + kernel_.offset > 32767)
        return false;
    if (d == 1) {
        division_ = ConvolutionDivision::None;
        return true;
    }
    // A shift truncates as the division does while the rounding bias fits a lane.
    if ((d & (d - 1)) == 0 && d <= 32768) {
        division_ = ConvolutionDivision::Shift;
        plan_.roundBias = static_cast<std::int16_t>(d - 1);
        while ((1 << plan_.shift) < d)
            ++plan_.shift;
        return true;
    }
    // q = (mulhi(x, m) >> s) + (x < 0): searched, then checked for every sum
    // the kernel can produce, so the fast path is exact by construction.
    for (int s = 0; s < 15; ++s) {
        // Nine weights of 1 with divisor 9 give sums 0..2295; s = 0 yields m = 7282, and 2294 *
        // 7282 >> 16 = 254, the same as 2294 / 9. A larger s gives a finer m, until m no longer
        // fits a signed 16-bit lane.
        const std::int64_t m = ((std::int64_t{1} << (16 + s)) / d) + 1;
        if (m > 32767)
            break;
        bool exact = true;
        for (std::int64_t x = lowest; x <= highest && exact; ++x) {
            const std::int64_t q = ((x * m) >> 16 >> s) + (x < 0 ? 1 : 0);
            exact = q == x / d;
        }
        if (exact) {
            division_ = ConvolutionDivision::Multiply;
            plan_.shift = s;
            plan_.multiplier = static_cast<std::int16_t>(m);
            return true;
        }
    }
    return false;
}

// Filters the image in place. False means a zero divisor or no memory for the lines, with the
// pixels untouched; an empty image succeeds.
bool Convolution3x3::Apply(const PixelBuffer& pixels)
{
    if (kernel_.divisor == 0)
        return false;
    if (pixels.IsEmpty())
        return true;
    const std::size_t lineBytes = PaddedRowBytes(pixels.width);
    const int bytes = pixels.width * 4;
    if (!lines_.Reserve(lineBytes * 4))
        return false;
    // Clears the pads and slack, which later copies leave alone, and makes rows[0] the zero row
    // above the image.
    std::memset(lines_.Data(), 0, lineBytes * 4);
    std::uint8_t* rows[3] = {lines_.Data(), lines_.Data() + lineBytes, lines_.Data() + 2 * lineBytes};
    std::uint8_t* spare = lines_.Data() + 3 * lineBytes;

    // The window holds copies because filtering overwrites the image while the next rows still
    // need the old values.
    std::memcpy(rows[1] + padBytes, pixels.Row(0), bytes);
    if (pixels.height > 1)
        std::memcpy(rows[2] + padBytes, pixels.Row(1), bytes);
    for (int y = 0; y < pixels.height; ++y) {
        if (fast_) {
            FilterRowFast(rows, pixels.Row(y), spare, bytes);
        } else {
            FilterRowPlain(rows, spare, bytes);
            std::memcpy(pixels.Row(y), spare, bytes);
        }
        // The row above leaves the window and takes in the row after next.
        std::uint8_t* reused = rows[0];
        rows[0] = rows[1];
        rows[1] = rows[2];
        rows[2] = reused;
        // Row y + 2 is still unfiltered here; past the bottom edge a zero row stands in.
        if (y + 2 < pixels.height)
            std::memcpy(rows[2] + padBytes, pixels.Row(y + 2), bytes);
        else
            std::memset(rows[2] + padBytes, 0, bytes);
    }
    return true;
}

void Convolution3x3::FilterRowFast(const std::uint8_t* const* rows, std::uint8_t* row, std::uint8_t* spare, int bytes) const
{
    // Whole wide steps, whole baseline steps, then the last partial step
    // through the spare line.
    int done = wideRow_ ? wideRow_(plan_, rows, row, bytes) : 0;
    const std::uint8_t* rest[3] = {rows[0] + done, rows[1] + done, rows[2] + done};
    done += baseRow_(plan_, rest, row + done, bytes - done);
    if (done == bytes)
        return;
    const std::uint8_t* tail[3] = {rows[0] + done, rows[1] + done, rows[2] + done};
    // Asking for a full step makes the function run once, and the spare line takes its 16 bytes so
    // nothing past the row's end is written. Without a wide step, six pixels are 24 bytes: 16
    // directly, 8 from the spare.
    baseRow_(plan_, tail, spare, stepBytes);
    std::memcpy(row + done, spare, static_cast<std::size_t>(bytes - done));
}

void Convolution3x3::FilterRowPlain(const std::uint8_t* const* rows, std::uint8_t* out, int bytes) const
{
    for (int i = 0; i < bytes; ++i) {
        if (i % 4 == 3) {
            out[i] = rows[1][i + padBytes];
            continue;
        }
        // 64 bits hold the sum of nine 32-bit weights times bytes, whatever the kernel.
        std::int64_t sum = 0;
        for (int w = 0; w < 9; ++w)
            sum += static_cast<std::int64_t>(kernel_.weights[w]) * rows[w / 3][i + (w % 3) * 4];
        // The division truncates before the offset is added, as on the fast path: sum -5, divisor
        // 4 and offset 128 give 127.
        out[i] = ClampToByte(sum / kernel_.divisor + kernel_.offset);
    }
}
