/*
 * Changes 32-bit pixels in place, in many filters four at a time with SSE2 and then one by one for
 * the rest of the row. Rows are reached through the PixelBuffer's stride, so bottom-up bitmaps
 * work as well. Convolution, blur and sharpening are handed to their own classes, and the vector
 * and single-pixel helpers here must keep to the same arithmetic, or the last columns of a picture
 * would differ from the others.
 */
#include "PixelFilters.h"
#include <cstring>
#include <emmintrin.h>
#include "Avx2Kernels.h"
#include "Convolution3x3.h"
#include "ExpLineFilter.h"
#include "SmoothstepTable.h"

namespace {

// Runs vectorOp on every 16 bytes (four pixels) of each row and pixelOp on
// the pixels left over at the end of a row.
template <typename VectorOp, typename PixelOp>
void ForEachPixel(const PixelBuffer& pixels, const VectorOp& vectorOp, const PixelOp& pixelOp)
{
    for (int y = 0; y < pixels.height; ++y) {
        std::uint32_t* row = pixels.PixelRow(y);
        int x = 0;
        // Loads and stores are unaligned because a row need not start on a 16-byte boundary. A
        // width of 7 takes one vector step and three single pixels.
        for (; x + 4 <= pixels.width; x += 4) {
            __m128i* at = reinterpret_cast<__m128i*>(row + x);
            _mm_storeu_si128(at, vectorOp(_mm_loadu_si128(at)));
        }
        for (; x < pixels.width; ++x)
            row[x] = pixelOp(row[x]);
    }
}

inline __m128i Reversed(__m128i fourPixels)
{
    // _MM_SHUFFLE names the highest lane first, so pixel 0 goes to the top lane and pixel 3 to the
    // lowest.
    return _mm_shuffle_epi32(fourPixels, _MM_SHUFFLE(0, 1, 2, 3));
}

// Exchanges pixel x of row a with pixel x of row b (mirrored: pixel
// width - 1 - x of row b) for x in [0, count); a and b may be the same row
// when count covers only its first half.
void SwapRows(std::uint32_t* a, std::uint32_t* b, int width, int count, bool mirrored)
{
    int x = 0;
    // Both blocks are loaded before either is stored. Within one row and with count = width / 2
    // they never overlap: for width 10 the first step exchanges pixels 0..3 with 6..9, and the
    // loop below exchanges 4 with 5.
    for (; x + 4 <= count; x += 4) {
        __m128i* left = reinterpret_cast<__m128i*>(a + x);
        __m128i* right = reinterpret_cast<__m128i*>(mirrored ? b + width - x - 4 : b + x);
        const __m128i first = _mm_loadu_si128(left);
        const __m128i second = _mm_loadu_si128(right);
        _mm_storeu_si128(left, mirrored ? Reversed(second) : second);
        _mm_storeu_si128(right, mirrored ? Reversed(first) : first);
    }
    for (; x < count; ++x) {
        std::uint32_t& other = mirrored ? b[width - 1 - x] : b[x];
        const std::uint32_t kept = a[x];
        a[x] = other;
        other = kept;
    }
}

std::uint8_t GrayOf(std::uint32_t pixel)
{
    const float b = static_cast<float>(pixel & 0xFF);
    const float g = static_cast<float>((pixel >> 8) & 0xFF);
    const float r = static_cast<float>((pixel >> 16) & 0xFF);
    // Adding 0.5 makes the truncating cast round to the nearest value: pure green gives 149.685 +
    // 0.5, so 150.
    return static_cast<std::uint8_t>(0.299f * r + 0.587f * g + 0.114f * b + 0.5f);
}

// Colorize: the colour is the brush's scaled by the pixel's luminance + 1,
// the alpha the pixel's + 1 times the brush's, each over 256.
void ColorizeOne(std::uint8_t* p, const std::uint8_t* b)
{
    // The weights add up to 256, so the luminance stays within 0..255 and the scale within 1..256.
    // A white pixel takes the brush colour exactly; a grey of 127 has scale 128 and turns a brush
    // byte of 200 into 100. The luminance must be taken before the colour bytes are overwritten.
    const std::uint32_t luminance = (77u * p[2] + 150u * p[1] + 29u * p[0]) >> 8;
    const std::uint32_t scale = luminance + 1;
    p[0] = static_cast<std::uint8_t>((b[0] * scale) >> 8);
    p[1] = static_cast<std::uint8_t>((b[1] * scale) >> 8);
    p[2] = static_cast<std::uint8_t>((b[2] * scale) >> 8);
    p[3] = static_cast<std::uint8_t>(((p[3] + 1u) * b[3]) >> 8);
}

// Modulate: every byte scaled by the brush's + 1, over 256.
void ModulateOne(std::uint8_t* p, const std::uint8_t* b)
{
    // A brush byte of 255 leaves the pixel's byte as it is and 0 clears it; 127 turns 200 into 128
    // * 200 / 256 = 100.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(((b[i] + 1u) * p[i]) >> 8);
}

// Two pixels widened to 16-bit lanes; every product below stays within
// 256 x 255, so 16 unsigned bits hold it.
__m128i ColorizeTwo(__m128i pixels, __m128i brush)
{
    // The weights follow the memory order B, G, R, A; the 0 keeps alpha out of the luminance.
    const __m128i weights = _mm_setr_epi16(29, 150, 77, 0, 29, 150, 77, 0);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    // 29 B + 150 G and 77 R per pixel, added across the pair of lanes.
    const __m128i parts = _mm_madd_epi16(pixels, weights);
    // Swapping the two 32-bit halves of each pixel and adding puts the full luminance sum, at most
    // 65280, into both halves.
    const __m128i sums = _mm_add_epi32(parts, _mm_shuffle_epi32(parts, _MM_SHUFFLE(2, 3, 0, 1)));
    // After the shift and the + 1 a scale is at most 256 and fits the low 16 bits, so copying the
    // lowest lane to the other three is enough.
    const __m128i scale32 = _mm_add_epi32(_mm_srli_epi32(sums, 8), _mm_set1_epi32(1));
    // Each pixel's scale in its four 16-bit lanes.
    const __m128i scale = _mm_shufflehi_epi16(_mm_shufflelo_epi16(scale32, _MM_SHUFFLE(0, 0, 0, 0)),
                                              _MM_SHUFFLE(0, 0, 0, 0));
    // The low half of the product is the whole product here. The shift has to be the logical one,
    // as products above 32767 have the top bit set and a signed shift would make them negative.
    const __m128i colours = _mm_srli_epi16(_mm_mullo_epi16(brush, scale), 8);
    const __m128i alphas = _mm_srli_epi16(_mm_mullo_epi16(_mm_add_epi16(pixels, one), brush), 8);
    // Colours and alpha use different factors, so both results are computed for all lanes and the
    // mask picks the fourth lane of each pixel from alphas.
    return _mm_or_si128(_mm_andnot_si128(alphaLanes, colours), _mm_and_si128(alphaLanes, alphas));
}

__m128i ColorizeFour(__m128i pixels, __m128i brush)
{
    const __m128i zero = _mm_setzero_si128();
    // Interleaving with zero widens the bytes to 16 bits, pixels 0 and 1 in the low half, 2 and 3
    // in the high; packing restores that order. No lane exceeds 255, so the saturation changes
    // nothing.
    return _mm_packus_epi16(ColorizeTwo(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(brush, zero)),
                            ColorizeTwo(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(brush, zero)));
}

__m128i ModulateFour(__m128i pixels, __m128i brush)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    // The + 1 belongs to the brush, as in ModulateOne; on the pixel's side a full brush would no
    // longer keep every byte.
    const __m128i low = _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), _mm_add_epi16(_mm_unpacklo_epi8(brush, zero), one));
    const __m128i high = _mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), _mm_add_epi16(_mm_unpackhi_epi8(brush, zero), one));
    return _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8));
}

} // namespace

bool Convolve3x3Pixels(const PixelBuffer& pixels, const ConvolutionKernel& kernel, SimdPath path)
{
    Convolution3x3 convolution(kernel, path);
    return convolution.Apply(pixels);
}

bool ExpBlurPixels(const PixelBuffer& pixels, float radius, bool smoothAlpha)
{
    ExpLineFilter filter(radius);
    // A filter without effect counts as success, and the alpha is then not remapped either, even
    // with smoothAlpha set.
    if (filter.IsIdentity())
        return true;
    if (!filter.Blur(pixels, ExpLineFilter::allChannels))
        return false;
    if (smoothAlpha) {
        const std::uint8_t* table = SmoothstepTable();
        for (int y = 0; y < pixels.height; ++y) {
            std::uint8_t* row = pixels.Row(y);
            for (int x = 0; x < pixels.width; ++x)
                row[4 * x + 3] = table[row[4 * x + 3]];
        }
    }
    return true;
}

bool UnsharpMaskPixels(const PixelBuffer& pixels, float radius, float amount)
{
    ExpLineFilter filter(radius);
    return filter.Sharpen(pixels, amount);
}

void InvertPixels(const PixelBuffer& pixels)
{
    // Alpha is the top byte of the little-endian word, so this mask flips only B, G and R, each
    // value c becoming 255 - c.
    const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
    ForEachPixel(
        pixels, [&](__m128i v) { return _mm_xor_si128(v, colours); },
        [](std::uint32_t p) { return p ^ 0x00FFFFFFu; });
}

void ClearAlphaPixels(const PixelBuffer& pixels)
{
    // Only alpha drops to 0; the colours stay stored beneath it.
    const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
    ForEachPixel(
        pixels, [&](__m128i v) { return _mm_and_si128(v, colours); },
        [](std::uint32_t p) { return p & 0x00FFFFFFu; });
}

void GrayScalePixels(const PixelBuffer& pixels, SimdPath path)
{
    const __m128i low = _mm_set1_epi32(0xFF);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128 wr = _mm_set1_ps(0.299f);
    const __m128 wg = _mm_set1_ps(0.587f);
    const __m128 wb = _mm_set1_ps(0.114f);
    const __m128 half = _mm_set1_ps(0.5f);
    const auto fourPixels = [&](__m128i v) {
        const __m128 b = _mm_cvtepi32_ps(_mm_and_si128(v, low));
        const __m128 g = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(v, 8), low));
        const __m128 r = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(v, 16), low));
        // The same float32 operations in the same order as GrayOf.
        const __m128 sum = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(wr, r), _mm_mul_ps(wg, g)), _mm_mul_ps(wb, b)), half);
        // Truncates like the cast in GrayOf, since the half is already added. The rounding
        // conversion would turn a sum of 150.7 into 151 instead of 150.
        const __m128i gray = _mm_cvttps_epi32(sum);
        const __m128i grey3 = _mm_or_si128(_mm_or_si128(gray, _mm_slli_epi32(gray, 8)), _mm_slli_epi32(gray, 16));
        return _mm_or_si128(grey3, _mm_and_si128(v, alpha));
    };
    const auto onePixel = [](std::uint32_t p) {
        const std::uint32_t g = GrayOf(p);
        return (p & 0xFF000000u) | g | (g << 8) | (g << 16);
    };
    if (path != SimdPath::Avx2) {
        ForEachPixel(pixels, fourPixels, onePixel);
        return;
    }
    for (int y = 0; y < pixels.height; ++y) {
        std::uint32_t* row = pixels.PixelRow(y);
        // The kernel answers how many pixels it finished from the left. The rest of the row is
        // passed on as a view one row high, starting at the first unfinished pixel; when none is
        // left its width is 0 and nothing happens.
        const int done = Avx2Kernels::GrayScaleRow(row, pixels.width);
        ForEachPixel(PixelBuffer{reinterpret_cast<std::uint8_t*>(row + done), pixels.width - done, 1, pixels.stride},
                     fourPixels, onePixel);
    }
}

bool FlipPixels(const PixelBuffer& pixels, bool vertical, bool horizontal)
{
    if (!vertical && !horizontal)
        return true;
    const int width = pixels.width;
    // Rows are taken in pairs from the outside in, so each is handled once; running on past the
    // middle would undo the flip. Five rows give the pairs 0 and 4, 1 and 3, then row 2 alone.
    for (int top = 0, bottom = pixels.height - 1; top <= bottom; ++top, --bottom) {
        std::uint32_t* upper = pixels.PixelRow(top);
        std::uint32_t* lower = pixels.PixelRow(bottom);
        if (!vertical) {
            // Each row mirrored on its own, from both ends to the middle.
            SwapRows(upper, upper, width, width / 2, true);
            if (top != bottom)
                SwapRows(lower, lower, width, width / 2, true);
        } else if (top != bottom) {
            // Here the whole width is exchanged, mirrored or not, because the two rows are
            // distinct; half of it would leave the other half unflipped.
            SwapRows(upper, lower, width, width, horizontal);
        } else if (horizontal) {
            // The middle row of an odd height stays in place in a vertical flip, but still needs
            // its own mirroring for the turn by 180 degrees.
            SwapRows(upper, upper, width, width / 2, true);
        }
    }
    return true;
}

void ColorizePixels(const PixelBuffer& pixels, const PixelBuffer& brush, bool colorize)
{
    // The loops are bounded by pixels alone, so brush must be at least as large. Each buffer steps
    // by its own stride, so the two may differ in padding or row direction.
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* p = pixels.Row(y);
        const std::uint8_t* b = brush.Row(y);
        int x = 0;
        for (; x + 4 <= pixels.width; x += 4, p += 16, b += 16) {
            __m128i* at = reinterpret_cast<__m128i*>(p);
            const __m128i painted = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
            _mm_storeu_si128(at, colorize ? ColorizeFour(_mm_loadu_si128(at), painted)
                                          : ModulateFour(_mm_loadu_si128(at), painted));
        }
        for (; x < pixels.width; ++x, p += 4, b += 4) {
            if (colorize)
                ColorizeOne(p, b);
            else
                ModulateOne(p, b);
        }
    }
}

void FillTransparentWithMeanPixels(const PixelBuffer& pixels)
{
    std::uint64_t sums[3] = {};
    std::uint64_t count = 0;
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* p = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x, p += 4) {
            // Every pixel that is not fully transparent counts equally, however faint its alpha.
            if (p[3] == 0)
                continue;
            sums[0] += p[0];
            sums[1] += p[1];
            sums[2] += p[2];
            ++count;
        }
    }
    // With no visible pixel there is no mean, and the division below would be by zero; the pixels
    // stay unchanged.
    if (count == 0)
        return;
    // The top byte stays 0, so filled pixels remain fully transparent and gain only a colour. The
    // division truncates: blue values 10 and 21 give 15.
    const std::uint32_t mean = static_cast<std::uint32_t>(sums[0] / count) |
                               static_cast<std::uint32_t>(sums[1] / count) << 8 |
                               static_cast<std::uint32_t>(sums[2] / count) << 16;
    for (int y = 0; y < pixels.height; ++y) {
        std::uint32_t* row = pixels.PixelRow(y);
        for (int x = 0; x < pixels.width; ++x) {
            if ((row[x] >> 24) == 0)
                row[x] = mean;
        }
    }
}

void FillPixels(const PixelBuffer& pixels, std::uint8_t value)
{
    // Row by row, so that the padding between rows is left alone and a negative stride works.
    for (int y = 0; y < pixels.height; ++y)
        std::memset(pixels.Row(y), value, pixels.RowBytes());
}
