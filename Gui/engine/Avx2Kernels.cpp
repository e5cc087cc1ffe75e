/*
 * Works through rows of 32-bit pixels eight at a time: 3x3 convolution, grey scale, bilinear
 * sampling and the twirl's offsets. The functions that return an int stop at the last full step
 * and report how far they got, in bytes for the convolution and in pixels elsewhere, so the caller
 * must finish the row from there; BilinearSamples finishes its own tail. LocateSamples prepares
 * the pointers and weights that BilinearSamples reads, so the two must agree on the order of the
 * four pixels and of the four weights. Products and sums stay separate operations, in a fixed
 * order, because float results depend on it.
 */
#include "Avx2Kernels.h"

#include <immintrin.h>
#include <cstdint>
#include <utility>

#include "VectorMath.h"

// Only the functions below use AVX2, and only after the run-time check; the
// rest of the program keeps the build's baseline.
#define AVX2_FUNCTION __attribute__((target("avx2")))

namespace {

// VectorMath::SinCos4 eight lanes wide, operation for operation.
AVX2_FUNCTION void SinCos8(__m256 x, __m256* sine, __m256* cosine)
{
    // j is the nearest whole number of quarter turns in x. For x = 2, 2 * 0.6366 = 1.27 gives j =
    // 1, and the rest y is 2 - 1.5708 = 0.4292.
    const __m256i j = _mm256_cvtps_epi32(_mm256_mul_ps(x, _mm256_set1_ps(0.63661977236758134f)));
    const __m256 jf = _mm256_cvtepi32_ps(j);
    // Pi / 2 is taken off in three parts, the largest first. The first part has few significant
    // bits, so its product with a small j is exact and y keeps digits that one subtraction would
    // lose.
    __m256 y = _mm256_sub_ps(x, _mm256_mul_ps(jf, _mm256_set1_ps(1.5703125f)));
    y = _mm256_sub_ps(y, _mm256_mul_ps(jf, _mm256_set1_ps(4.837512969970703125e-4f)));
    y = _mm256_sub_ps(y, _mm256_mul_ps(jf, _mm256_set1_ps(7.549789954891882e-8f)));
    const __m256 y2 = _mm256_mul_ps(y, y);

    // Polynomials for the sine and the cosine of y; they hold for y within about Pi / 4 of zero,
    // which the rounding of j ensures.
    __m256 s = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(-1.9515295891e-4f), y2), _mm256_set1_ps(8.3321608736e-3f));
    s = _mm256_add_ps(_mm256_mul_ps(s, y2), _mm256_set1_ps(-1.6666654611e-1f));
    s = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(s, y2), y), y);

    __m256 c =
        _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(2.443315711809948e-5f), y2), _mm256_set1_ps(-1.388731625493765e-3f));
    c = _mm256_add_ps(_mm256_mul_ps(c, y2), _mm256_set1_ps(4.166664568298827e-2f));
    c = _mm256_mul_ps(_mm256_mul_ps(c, y2), y2);
    c = _mm256_add_ps(_mm256_sub_ps(c, _mm256_mul_ps(y2, _mm256_set1_ps(0.5f))), _mm256_set1_ps(1.0f));

    const __m256i one = _mm256_set1_epi32(1);
    // An odd number of quarter turns exchanges sine and cosine. In the example j = 1, so the sine
    // of 2 is the cosine of 0.4292, about 0.909.
    const __m256 swap = _mm256_castsi256_ps(_mm256_cmpeq_epi32(_mm256_and_si256(j, one), one));
    const __m256 sinBase = _mm256_or_ps(_mm256_and_ps(swap, c), _mm256_andnot_ps(swap, s));
    const __m256 cosBase = _mm256_or_ps(_mm256_and_ps(swap, s), _mm256_andnot_ps(swap, c));
    const __m256 signBit = _mm256_castsi256_ps(_mm256_set1_epi32(static_cast<int>(0x80000000u)));
    // Bit 1 of j, moved up to the sign bit, negates the sine in quadrants 2 and 3. The cosine is
    // negative in quadrants 1 and 2, hence the test on j + 1: for x = 2 it gives -0.416.
    const __m256 sinNegative = _mm256_castsi256_ps(_mm256_slli_epi32(_mm256_and_si256(j, _mm256_set1_epi32(2)), 30));
    const __m256 cosNegative = _mm256_castsi256_ps(
        _mm256_slli_epi32(_mm256_and_si256(_mm256_add_epi32(j, one), _mm256_set1_epi32(2)), 30));
    *sine = _mm256_xor_ps(sinBase, _mm256_and_ps(sinNegative, signBit));
    *cosine = _mm256_xor_ps(cosBase, _mm256_and_ps(cosNegative, signBit));
}

// The 16 bytes at first and at second, in the low and high half.
AVX2_FUNCTION __m256i LoadTwo(const std::uint32_t* first, const std::uint32_t* second)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(first))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(second)), 1);
}

// The byte at shift of each 32-bit lane, as a float.
AVX2_FUNCTION __m256 ChannelOf(__m256i pixels, __m128i shift)
{
    return _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srl_epi32(pixels, shift), _mm256_set1_epi32(0xFF)));
}

// The baseline row's sums 32 bytes a step: unpacking and packing work within
// each 16-byte half, so the bytes come back in their order.
template <ConvolutionShape Shape, ConvolutionDivision Division>
struct ConvolutionRowAvx2 {
    // 16-bit sums for 32 bytes. low holds the first eight bytes of each 16-byte half and high the
    // last eight. Terms of weight two or minus two gather apart, so that one shift in Filter
    // doubles them together.
    struct Sums {
        __m256i low;
        __m256i high;
        __m256i twiceLow;
        __m256i twiceHigh;
    };

    // Adds one of the nine weights, counted row by row. Position 5 is row 1, column 2, so it reads
    // 8 bytes past i. The kind is known at compile time, so a zero weight costs no load.
    template <int Position>
    AVX2_FUNCTION static void Add(const ConvolutionPlan& plan, const std::uint8_t* const* rows, int i, Sums& sums)
    {
        using namespace ConvolutionWeights;
        constexpr Kind kind = KindOf(Shape, Position);
        if constexpr (kind != Zero) {
            const __m256i zero = _mm256_setzero_si256();
            const __m256i v =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[Position / 3] + i + (Position % 3) * 4));
            const __m256i low = _mm256_unpacklo_epi8(v, zero);
            const __m256i high = _mm256_unpackhi_epi8(v, zero);
            if constexpr (kind == PlusOne) {
                sums.low = _mm256_add_epi16(sums.low, low);
                sums.high = _mm256_add_epi16(sums.high, high);
            } else if constexpr (kind == MinusOne) {
                sums.low = _mm256_sub_epi16(sums.low, low);
                sums.high = _mm256_sub_epi16(sums.high, high);
            } else if constexpr (kind == PlusTwo) {
                sums.twiceLow = _mm256_add_epi16(sums.twiceLow, low);
                sums.twiceHigh = _mm256_add_epi16(sums.twiceHigh, high);
            } else if constexpr (kind == MinusTwo) {
                sums.twiceLow = _mm256_sub_epi16(sums.twiceLow, low);
                sums.twiceHigh = _mm256_sub_epi16(sums.twiceHigh, high);
            } else {
                // The product keeps its low 16 bits and the sums wrap. An intermediate overflow
                // therefore cancels out, as long as the final total fits a signed 16-bit number.
                const __m256i weight = _mm256_set1_epi16(plan.weights[Position]);
                sums.low = _mm256_add_epi16(sums.low, _mm256_mullo_epi16(low, weight));
                sums.high = _mm256_add_epi16(sums.high, _mm256_mullo_epi16(high, weight));
            }
        }
    }

    template <std::size_t... Positions>
    AVX2_FUNCTION static Sums SumAll(const ConvolutionPlan& plan, const std::uint8_t* const* rows, int i,
                                     std::index_sequence<Positions...>)
    {
        // All four sums start at zero, since a shape may have no term for some of them.
        Sums sums{_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        (Add<static_cast<int>(Positions)>(plan, rows, i, sums), ...);
        return sums;
    }

    // Both divisions correct negative sums, because an arithmetic shift rounds down and the
    // quotient has to round toward zero.
    AVX2_FUNCTION static __m256i Divide(const ConvolutionPlan& plan, __m256i sums)
    {
        if constexpr (Division == ConvolutionDivision::Shift) {
            // The sign mask lets roundBias through for negative sums alone. With shift 3 and
            // roundBias 7, -9 becomes (-9 + 7) >> 3 = -1, where the bare shift would give -2.
            const __m256i bias = _mm256_and_si256(_mm256_srai_epi16(sums, 15), _mm256_set1_epi16(plan.roundBias));
            return _mm256_sra_epi16(_mm256_add_epi16(sums, bias), _mm_cvtsi32_si128(plan.shift));
        } else if constexpr (Division == ConvolutionDivision::Multiply) {
            // The high half of the product is the sum times multiplier / 65536, rounded down. With
            // multiplier 7282 and shift 0, a division by 9, 100 gives 11 and -100 gives -12.
            const __m256i q =
                _mm256_sra_epi16(_mm256_mulhi_epi16(sums, _mm256_set1_epi16(plan.multiplier)), _mm_cvtsi32_si128(plan.shift));
            // The shifted sign is -1 for a negative sum, so subtracting it adds one: -12 becomes
            // -11.
            return _mm256_sub_epi16(q, _mm256_srai_epi16(sums, 15));
        } else {
            return sums;
        }
    }

    // Filters whole 32-byte steps and returns the bytes done. Each row pointer starts one pixel
    // left of the first output pixel, and a row must be readable for 8 bytes beyond the given
    // count.
    AVX2_FUNCTION static int Filter(const ConvolutionPlan& plan, const std::uint8_t* const* rows, std::uint8_t* out,
                                    int bytes)
    {
        constexpr int stepBytes = 32;
        constexpr int centreBytes = 4;
        const __m256i offset = _mm256_set1_epi16(plan.offset);
        const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        int i = 0;
        for (; i + stepBytes <= bytes; i += stepBytes) {
            const Sums sums = SumAll(plan, rows, i, std::make_index_sequence<9>());
            // Doubling has to come before Divide, which expects the complete sum.
            const __m256i low = _mm256_add_epi16(sums.low, _mm256_slli_epi16(sums.twiceLow, 1));
            const __m256i high = _mm256_add_epi16(sums.high, _mm256_slli_epi16(sums.twiceHigh, 1));
            // The offset is added to the quotient, not to the sum. The pack then clamps to a byte:
            // -20 becomes 0 and 300 becomes 255.
            const __m256i result = _mm256_packus_epi16(_mm256_add_epi16(Divide(plan, low), offset),
                                                       _mm256_add_epi16(Divide(plan, high), offset));
            // The pixel being filtered is the middle column, 4 bytes on. Its alpha replaces the
            // filtered one, so the convolution changes colour alone.
            const __m256i original = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[1] + i + centreBytes));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_blendv_epi8(result, original, alpha));
        }
        return i;
    }
};

} // namespace

namespace Avx2Kernels {

// Shape and division become template arguments here, so the row loop does not have to test them
// for each step.
ConvolutionRowFunction ConvolutionRow(ConvolutionShape shape, ConvolutionDivision division)
{
    return SelectConvolutionRow<ConvolutionRowAvx2>(shape, division);
}


// Greys the row in place and keeps alpha. Pure red at half opacity, 0x80FF0000, gives 0.299 * 255
// + 0.5 = 76.7, cut to 76, and so 0x804C4C4C.
AVX2_FUNCTION int GrayScaleRow(std::uint32_t* row, int count)
{
    const __m256i low = _mm256_set1_epi32(0xFF);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256 wr = _mm256_set1_ps(0.299f);
    const __m256 wg = _mm256_set1_ps(0.587f);
    const __m256 wb = _mm256_set1_ps(0.114f);
    const __m256 half = _mm256_set1_ps(0.5f);
    // Byte 0 of every pixel into bytes 0, 1 and 2, byte 3 cleared.
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, -128, 4, 4, 4, -128, 8, 8, 8, -128, 12, 12, 12, -128, 0, 0, 0, -128,
                                            4, 4, 4, -128, 8, 8, 8, -128, 12, 12, 12, -128);
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        __m256i* at = reinterpret_cast<__m256i*>(row + x);
        const __m256i v = _mm256_loadu_si256(at);
        const __m256 b = _mm256_cvtepi32_ps(_mm256_and_si256(v, low));
        const __m256 g = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(v, 8), low));
        const __m256 r = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(v, 16), low));
        // The weights add up to one, so the sum stays at or below 255.5 and the truncated value
        // fits the single byte that the shuffle copies.
        const __m256 sum = _mm256_add_ps(
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wr, r), _mm256_mul_ps(wg, g)), _mm256_mul_ps(wb, b)), half);
        // The shuffle works within each 16-byte half, which is why the indices in spread repeat; a
        // negative index writes zero, leaving room for the old alpha.
        const __m256i grey = _mm256_shuffle_epi8(_mm256_cvttps_epi32(sum), spread);
        _mm256_storeu_si256(at, _mm256_or_si256(grey, _mm256_and_si256(v, alpha)));
    }
    return x;
}

// Each entry of pairs points at 16 readable bytes: top left, below, right, below right. The
// weights come in another order, top left, right, below, below right, so the second weight belongs
// to the third pixel. Alpha is blended like the colours.
AVX2_FUNCTION void BilinearSamples(const std::uint32_t* const* pairs, const float* const weights[4], std::uint32_t* out,
                                   int count)
{
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256i low = _mm256_set1_epi32(0xFF);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    // Eight pixels a step, a channel at a time: the four pixels of each
    // sample are turned into four vectors (top left, below, right, below
    // right of eight samples), so that the weights load as they are stored.
    for (; i + 8 <= count; i += 8) {
        // Sample i shares a register with sample i + 4 because the unpacking below stays within
        // each half; the results then come out as samples 0 to 3 and 4 to 7, in order.
        const __m256i a0 = LoadTwo(pairs[i], pairs[i + 4]);
        const __m256i a1 = LoadTwo(pairs[i + 1], pairs[i + 5]);
        const __m256i a2 = LoadTwo(pairs[i + 2], pairs[i + 6]);
        const __m256i a3 = LoadTwo(pairs[i + 3], pairs[i + 7]);
        const __m256i t0 = _mm256_unpacklo_epi32(a0, a1);
        const __m256i t1 = _mm256_unpacklo_epi32(a2, a3);
        const __m256i t2 = _mm256_unpackhi_epi32(a0, a1);
        const __m256i t3 = _mm256_unpackhi_epi32(a2, a3);
        const __m256i topLeft = _mm256_unpacklo_epi64(t0, t1);
        const __m256i below = _mm256_unpackhi_epi64(t0, t1);
        const __m256i right = _mm256_unpacklo_epi64(t2, t3);
        const __m256i belowRight = _mm256_unpackhi_epi64(t2, t3);
        const __m256 w0 = _mm256_loadu_ps(weights[0] + i);
        const __m256 w1 = _mm256_loadu_ps(weights[1] + i);
        const __m256 w2 = _mm256_loadu_ps(weights[2] + i);
        const __m256 w3 = _mm256_loadu_ps(weights[3] + i);
        __m256i result = zero;
        for (int channel = 0; channel < 4; ++channel) {
            const __m128i shift = _mm_cvtsi32_si128(8 * channel);
            // The terms are added in the same order as in the one-pixel tail, so a sample gets the
            // same value in either loop. Channel values 10, 20, 30 and 41 at weights of 0.25 make
            // 25.25, and with the half added truncate to 25.
            __m256 sum = _mm256_mul_ps(ChannelOf(topLeft, shift), w0);
            sum = _mm256_add_ps(sum, _mm256_mul_ps(ChannelOf(right, shift), w1));
            sum = _mm256_add_ps(sum, _mm256_mul_ps(ChannelOf(below, shift), w2));
            sum = _mm256_add_ps(sum, _mm256_mul_ps(ChannelOf(belowRight, shift), w3));
            // The saturating packs of the one-pixel form clamp to 0..255.
            const __m256i v = _mm256_min_epi32(_mm256_max_epi32(_mm256_cvttps_epi32(_mm256_add_ps(sum, half)), zero), low);
            // The clamped value occupies one byte, so shifting it back to its channel cannot
            // disturb the others.
            result = _mm256_or_si256(result, _mm256_sll_epi32(v, shift));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), result);
    }
    const __m128 halfLane = _mm_set1_ps(0.5f);
    // Handles the last one to seven samples, or all of them when count is below eight.
    for (; i < count; ++i) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs[i]));
        // Top left and the pixel below it, then the right-hand pair, as floats.
        const __m256 left = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(four));
        const __m256 rightPair = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_srli_si128(four, 8)));
        // The low half weighs the top pixel and the high half the one below it, matching the
        // column order of the loaded pixels.
        const __m256 leftWeights =
            _mm256_set_m128(_mm_broadcast_ss(weights[2] + i), _mm_broadcast_ss(weights[0] + i));
        const __m256 rightWeights =
            _mm256_set_m128(_mm_broadcast_ss(weights[3] + i), _mm_broadcast_ss(weights[1] + i));
        const __m256 leftTerms = _mm256_mul_ps(left, leftWeights);
        const __m256 rightTerms = _mm256_mul_ps(rightPair, rightWeights);
        __m128 sum = _mm_add_ps(_mm256_castps256_ps128(leftTerms), _mm256_castps256_ps128(rightTerms));
        sum = _mm_add_ps(sum, _mm256_extractf128_ps(leftTerms, 1));
        sum = _mm_add_ps(sum, _mm256_extractf128_ps(rightTerms, 1));
        const __m128i values = _mm_cvttps_epi32(_mm_add_ps(sum, halfLane));
        // Narrowing with saturation, first to 16 bits and then to bytes, clamps to 0..255; the
        // four low bytes are the pixel.
        const __m128i words = _mm_packs_epi32(values, values);
        out[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }
}

// VectorMath::Floor4 eight lanes wide.
AVX2_FUNCTION __m256 Floor8(__m256 x)
{
    // Truncation moves negative fractions up: -1.25 becomes -1, which is above x, so one is taken
    // off to give -2. The values must fit a 32-bit integer, which the clamp in LocateSamples has
    // to ensure through its bound.
    const __m256 truncated = _mm256_cvtepi32_ps(_mm256_cvttps_epi32(x));
    const __m256 above = _mm256_cmp_ps(truncated, x, _CMP_GT_OQ);
    return _mm256_sub_ps(truncated, _mm256_and_ps(above, _mm256_set1_ps(1.0f)));
}

// Turns sample positions into a pointer to four pixels and four weights each. The table at origin
// begins with row -1 and column -1, and pitch counts 32-bit pixels. A column takes two of them,
// the pixel and the one below it, so four in sequence cover two neighbouring columns.
AVX2_FUNCTION int LocateSamples(const float* sx, const float* sy, int count, float bound, float lastColumn, float lastRow,
                                const std::uint32_t* origin, std::int32_t pitch, const std::uint32_t** pairs,
                                float* const weights[4])
{
    const __m256 high = _mm256_set1_ps(bound);
    const __m256 low = _mm256_sub_ps(_mm256_setzero_ps(), high);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 minusOne = _mm256_set1_ps(-1.0f);
    const __m256 columnLimit = _mm256_set1_ps(lastColumn);
    const __m256 rowLimit = _mm256_set1_ps(lastRow);
    const __m256i pitches = _mm256_set1_epi32(pitch);
    const __m256i ones = _mm256_set1_epi32(1);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(origin);
    const __m256i base = sizeof(void*) == 8 ? _mm256_set1_epi64x(static_cast<long long>(address))
                                            : _mm256_set1_epi32(static_cast<int>(address));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        // The order of the operands matters: the minimum returns its second operand when the first
        // is not a number, so such a position becomes bound and does not reach the integer
        // conversion.
        const __m256 px = _mm256_max_ps(_mm256_min_ps(_mm256_loadu_ps(sx + i), high), low);
        const __m256 py = _mm256_max_ps(_mm256_min_ps(_mm256_loadu_ps(sy + i), high), low);
        const __m256 floorX = Floor8(px);
        const __m256 floorY = Floor8(py);
        // The fractions come from the floor before it is limited to the table, so the weights
        // still add up to one outside it. For (3.25, 1.5) they are 0.375, 0.125, 0.375 and 0.125.
        const __m256 fx = _mm256_sub_ps(px, floorX);
        const __m256 fy = _mm256_sub_ps(py, floorY);
        const __m256 gx = _mm256_sub_ps(one, fx);
        const __m256 gy = _mm256_sub_ps(one, fy);
        _mm256_storeu_ps(weights[0] + i, _mm256_mul_ps(gx, gy));
        _mm256_storeu_ps(weights[1] + i, _mm256_mul_ps(fx, gy));
        _mm256_storeu_ps(weights[2] + i, _mm256_mul_ps(gx, fy));
        _mm256_storeu_ps(weights[3] + i, _mm256_mul_ps(fx, fy));
        const __m256i columns = _mm256_cvttps_epi32(_mm256_max_ps(_mm256_min_ps(floorX, columnLimit), minusOne));
        const __m256i rows = _mm256_cvttps_epi32(_mm256_max_ps(_mm256_min_ps(floorY, rowLimit), minusOne));
        // Row and column -1 map to offset zero. With a pitch of 20, column 3 of row 1 lies at 2 *
        // 20 + 4 * 2 = 48 pixels, or 192 bytes.
        const __m256i offsets = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_add_epi32(rows, ones), pitches),
                                                 _mm256_slli_epi32(_mm256_add_epi32(columns, ones), 1));
        // Four bytes a pixel, onto pointers of either build's size.
        if constexpr (sizeof(void*) == 8) {
            // Offsets are widened before the multiplication by four, so that a byte offset beyond
            // 32 bits survives on a 64-bit build.
            const __m256i first =
                _mm256_add_epi64(base, _mm256_slli_epi64(_mm256_cvtepi32_epi64(_mm256_castsi256_si128(offsets)), 2));
            const __m256i second =
                _mm256_add_epi64(base, _mm256_slli_epi64(_mm256_cvtepi32_epi64(_mm256_extracti128_si256(offsets, 1)), 2));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pairs + i), first);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pairs + i + 4), second);
        } else {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pairs + i), _mm256_add_epi32(base, _mm256_slli_epi32(offsets, 2)));
        }
        // Asks for the pixels early, since BilinearSamples will read them from scattered
        // addresses.
        for (int k = 0; k < 8; ++k)
            _mm_prefetch(reinterpret_cast<const char*>(pairs[i + k]), _MM_HINT_T0);
    }
    return i;
}

// Turns each pixel's offset from the centre by an angle of k times its distance and stores the
// turned offset, without adding the centre back. With k = 0.1, the offset (3, 4) has distance 5,
// turns by 0.5 radians and becomes about (0.72, 4.95).
AVX2_FUNCTION int TwirlOffsets(float cx, float cy, float k, int y, int x0, int count, float* ox, float* oy)
{
    const __m256 centreX = _mm256_set1_ps(cx);
    const __m256 factor = _mm256_set1_ps(k);
    const __m256 dy = _mm256_set1_ps(static_cast<float>(y) - cy);
    const __m256 steps = _mm256_setr_ps(0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f);
    const __m256 limit = _mm256_set1_ps(VectorMath::sinCosLimit);
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        // Lanes 4..7 start from x + 4 as the four-lane form does, so every
        // offset is the same float.
        const __m128 low = _mm_add_ps(_mm_set1_ps(static_cast<float>(x0 + i)), _mm256_castps256_ps128(steps));
        const __m128 high = _mm_add_ps(_mm_set1_ps(static_cast<float>(x0 + i + 4)), _mm256_castps256_ps128(steps));
        const __m256 dx = _mm256_sub_ps(_mm256_set_m128(high, low), centreX);
        const __m256 r = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)));
        const __m256 angle = _mm256_mul_ps(factor, r);
        // Clearing the sign bit gives the size of the angle. One lane beyond the limit ends the
        // loop before anything is stored for these eight pixels, because SinCos8 loses accuracy
        // for large angles. The count returned may therefore fall short of the last full step,
        // even at zero.
        if (_mm256_movemask_ps(_mm256_cmp_ps(_mm256_andnot_ps(signBit, angle), limit, _CMP_GT_OQ)) != 0)
            break;
        __m256 sine;
        __m256 cosine;
        SinCos8(angle, &sine, &cosine);
        _mm256_storeu_ps(ox + i, _mm256_sub_ps(_mm256_mul_ps(dx, cosine), _mm256_mul_ps(dy, sine)));
        _mm256_storeu_ps(oy + i, _mm256_add_ps(_mm256_mul_ps(dx, sine), _mm256_mul_ps(dy, cosine)));
    }
    return i;
}

} // namespace Avx2Kernels
