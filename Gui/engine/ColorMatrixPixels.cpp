#include "ColorMatrixPixels.h"

#include <algorithm>
#include <cmath>
#include <emmintrin.h>

namespace {

constexpr std::int32_t shortMin = -32768;
constexpr std::int32_t shortMax = 32767;

std::int32_t RoundTo256ths(float element)
{
    const float scaled = std::floor(element * 256.0f + 0.5f);
    // Elements from a file can be anything; far beyond any colour they all
    // clamp the same way.
    if (!(scaled > -1.0e6f))
        return -1000000;
    if (scaled > 1.0e6f)
        return 1000000;
    return static_cast<std::int32_t>(scaled);
}

// The vector loop takes the weights as 16-bit pairs; larger ones go the
// pixel-at-a-time way, which cannot overflow.
bool FitsShortWeights(const FixedColorMatrix& matrix)
{
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            if (matrix.weights[j][i] < shortMin || matrix.weights[j][i] > shortMax)
                return false;
    for (int i = 0; i < 4; ++i)
        if (matrix.weights[4][i] < shortMin || matrix.weights[4][i] > shortMax)
            return false;
    return true;
}

std::uint32_t ClampChannel(std::int64_t sum)
{
    // Negative sums clamp to 0 whether divided with truncation or not.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(sum / 256, 0, 255));
}

// Two 16-bit weights side by side in each 32-bit lane: first in the low half.
__m128i WeightPair(std::int32_t first, std::int32_t second)
{
    return _mm_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(second) << 16) |
                                           (static_cast<std::uint32_t>(first) & 0xFFFFu)));
}

// Four pixels: the B and R bytes of each as a 16-bit pair, and the G and A
// bytes; each output channel is two multiply-adds of pairs plus the constant.
class FourPixelMatrix {
public:
    explicit FourPixelMatrix(const FixedColorMatrix& m)
    {
        // Output order B, G, R, A as the bytes lie.
        const int outputs[4] = {2, 1, 0, 3};
        for (int k = 0; k < 4; ++k) {
            const int i = outputs[k];
            blueRed_[k] = WeightPair(m.weights[2][i], m.weights[0][i]);
            greenAlpha_[k] = WeightPair(m.weights[1][i], m.weights[3][i]);
            constant_[k] = _mm_set1_epi32(m.weights[4][i] * 255);
        }
    }

    __m128i operator()(__m128i pixels) const
    {
        const __m128i lowBytes = _mm_set1_epi32(0x00FF00FF);
        const __m128i blueRed = _mm_and_si128(pixels, lowBytes);
        const __m128i greenAlpha = _mm_and_si128(_mm_srli_epi32(pixels, 8), lowBytes);
        __m128i channel[4];
        for (int k = 0; k < 4; ++k) {
            const __m128i sum = _mm_add_epi32(_mm_add_epi32(_mm_madd_epi16(blueRed, blueRed_[k]),
                                                            _mm_madd_epi16(greenAlpha, greenAlpha_[k])),
                                              constant_[k]);
            channel[k] = _mm_srai_epi32(sum, 8);
        }
        // Saturating packs clamp to 0..255; then the four planes become
        // four pixels again.
        const __m128i blueGreen = _mm_packs_epi32(channel[0], channel[1]);
        const __m128i redAlpha = _mm_packs_epi32(channel[2], channel[3]);
        const __m128i bg = _mm_unpacklo_epi16(blueGreen, _mm_unpackhi_epi64(blueGreen, blueGreen));
        const __m128i ra = _mm_unpacklo_epi16(redAlpha, _mm_unpackhi_epi64(redAlpha, redAlpha));
        const __m128i result = _mm_packus_epi16(_mm_unpacklo_epi32(bg, ra), _mm_unpackhi_epi32(bg, ra));
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(result, alphaMask), _mm_setzero_si128());
        return _mm_andnot_si128(clear, result);
    }

private:
    __m128i blueRed_[4];
    __m128i greenAlpha_[4];
    __m128i constant_[4];
};

} // namespace

FixedColorMatrix ToFixedColorMatrix(const ColorMatrix& matrix)
{
    FixedColorMatrix fixed{};
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 4; ++i)
            fixed.weights[j][i] = RoundTo256ths(matrix.m[j][i]);
    return fixed;
}

std::uint32_t TransformPixel(std::uint32_t argb, const FixedColorMatrix& matrix)
{
    const std::int64_t in[5] = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24, 255};
    std::uint32_t out[4];
    for (int i = 0; i < 4; ++i) {
        std::int64_t sum = 0;
        for (int j = 0; j < 5; ++j)
            sum += in[j] * matrix.weights[j][i];
        out[i] = ClampChannel(sum);
    }
    if (out[3] == 0)
        return 0;
    return out[3] << 24 | out[0] << 16 | out[1] << 8 | out[2];
}

void ApplyColorMatrixPixels(const PixelBuffer& source, const PixelBuffer& target, const FixedColorMatrix& matrix)
{
    const bool vector = FitsShortWeights(matrix);
    const FourPixelMatrix four(matrix);
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* from = source.PixelRow(y);
        std::uint32_t* to = target.PixelRow(y);
        int x = 0;
        if (vector) {
            for (; x + 4 <= source.width; x += 4)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                                 four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x))));
        }
        for (; x < source.width; ++x)
            to[x] = TransformPixel(from[x], matrix);
    }
}
