#include "Convolution3x3.h"
#include <cstring>

namespace {

// A padded row: one zero pixel on the left, the row, one zero pixel on the
// right and slack so that 16-byte loads past the end read zeros.
constexpr int padBytes = 4;
constexpr int slackBytes = 32;

std::size_t PaddedRowBytes(int width)
{
    return static_cast<std::size_t>(width) * 4 + padBytes + slackBytes;
}

std::uint8_t ClampToByte(std::int64_t v)
{
    return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

} // namespace

Convolution3x3::Convolution3x3(const ConvolutionKernel& kernel) : kernel_(kernel)
{
    for (int i = 0; i < 9; ++i) {
        if (kernel_.weights[i] == 0)
            continue;
        tapRow_[tapCount_] = i / 3;
        tapOffset_[tapCount_] = (i % 3) * 4;
        tapWeight_[tapCount_] = _mm_set1_epi16(static_cast<std::int16_t>(kernel_.weights[i]));
        ++tapCount_;
    }
    fast_ = kernel_.divisor != 0 && PlanFastPath();
}

bool Convolution3x3::PlanFastPath()
{
    std::int64_t lowest = 0;
    std::int64_t highest = 0;
    for (std::int32_t weight : kernel_.weights) {
        if (weight < 0)
            lowest += static_cast<std::int64_t>(weight) * 255;
        else
            highest += static_cast<std::int64_t>(weight) * 255;
    }
    // Every partial sum lies between the sums of the negative and of the
    // positive terms; the quotient plus the offset must fit 16 bits too.
    if (lowest < -32768 || highest > 32767 || kernel_.divisor < 0 || kernel_.offset < -16384 ||
        kernel_.offset > 16384)
        return false;
    const std::int32_t d = kernel_.divisor;
    if (d == 1) {
        division_ = Division::None;
        return true;
    }
    if ((d & (d - 1)) == 0) {
        division_ = Division::Shift;
        while ((1 << shift_) < d)
            ++shift_;
        return true;
    }
    // q = (mulhi(x, m) >> s) + (x < 0): searched, then checked for every sum
    // the kernel can produce, so the fast path is exact by construction.
    for (int s = 0; s < 15; ++s) {
        const std::int64_t m = ((std::int64_t{1} << (16 + s)) / d) + 1;
        if (m > 32767)
            break;
        bool exact = true;
        for (std::int64_t x = lowest; x <= highest && exact; ++x) {
            const std::int64_t q = ((x * m) >> 16 >> s) + (x < 0 ? 1 : 0);
            exact = q == x / d;
        }
        if (exact) {
            division_ = Division::Multiply;
            shift_ = s;
            multiplier_ = static_cast<std::int16_t>(m);
            return true;
        }
    }
    return false;
}

bool Convolution3x3::Apply(const PixelBuffer& pixels)
{
    if (kernel_.divisor == 0)
        return false;
    if (pixels.IsEmpty())
        return true;
    const std::size_t lineBytes = PaddedRowBytes(pixels.width);
    if (!lines_.Reserve(lineBytes * 4))
        return false;
    std::memset(lines_.Data(), 0, lineBytes * 4);
    std::uint8_t* rows[3] = {lines_.Data(), lines_.Data() + lineBytes, lines_.Data() + 2 * lineBytes};
    std::uint8_t* out = lines_.Data() + 3 * lineBytes;
    const int bytes = pixels.width * 4;

    std::memcpy(rows[1] + padBytes, pixels.Row(0), bytes);
    if (pixels.height > 1)
        std::memcpy(rows[2] + padBytes, pixels.Row(1), bytes);
    for (int y = 0; y < pixels.height; ++y) {
        if (fast_)
            FilterRowFast(rows, out, bytes);
        else
            FilterRowPlain(rows, out, bytes);
        std::memcpy(pixels.Row(y), out, bytes);
        // The row above leaves the window and takes in the row after next.
        std::uint8_t* reused = rows[0];
        rows[0] = rows[1];
        rows[1] = rows[2];
        rows[2] = reused;
        if (y + 2 < pixels.height)
            std::memcpy(rows[2] + padBytes, pixels.Row(y + 2), bytes);
        else
            std::memset(rows[2] + padBytes, 0, bytes);
    }
    return true;
}

__m128i Convolution3x3::Divide(__m128i sums) const
{
    switch (division_) {
    case Division::None:
        return sums;
    case Division::Shift: {
        const __m128i bias = _mm_and_si128(_mm_srai_epi16(sums, 15), _mm_set1_epi16(static_cast<std::int16_t>(kernel_.divisor - 1)));
        return _mm_srai_epi16(_mm_add_epi16(sums, bias), shift_);
    }
    case Division::Multiply: {
        const __m128i q = _mm_sra_epi16(_mm_mulhi_epi16(sums, _mm_set1_epi16(multiplier_)), _mm_cvtsi32_si128(shift_));
        return _mm_sub_epi16(q, _mm_srai_epi16(sums, 15));
    }
    }
    return sums;
}

void Convolution3x3::FilterRowFast(const std::uint8_t* const* rows, std::uint8_t* out, int bytes) const
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i offset = _mm_set1_epi16(static_cast<std::int16_t>(kernel_.offset));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (int i = 0; i < bytes; i += 16) {
        __m128i low = zero;
        __m128i high = zero;
        for (int t = 0; t < tapCount_; ++t) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[tapRow_[t]] + i + tapOffset_[t]));
            low = _mm_add_epi16(low, _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), tapWeight_[t]));
            high = _mm_add_epi16(high, _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), tapWeight_[t]));
        }
        low = _mm_add_epi16(Divide(low), offset);
        high = _mm_add_epi16(Divide(high), offset);
        const __m128i result = _mm_packus_epi16(low, high);
        const __m128i centre = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[1] + i + padBytes));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_andnot_si128(alpha, result), _mm_and_si128(alpha, centre)));
    }
}

void Convolution3x3::FilterRowPlain(const std::uint8_t* const* rows, std::uint8_t* out, int bytes) const
{
    for (int i = 0; i < bytes; ++i) {
        if (i % 4 == 3) {
            out[i] = rows[1][i + padBytes];
            continue;
        }
        std::int64_t sum = 0;
        for (int w = 0; w < 9; ++w)
            sum += static_cast<std::int64_t>(kernel_.weights[w]) * rows[w / 3][i + (w % 3) * 4];
        out[i] = ClampToByte(sum / kernel_.divisor + kernel_.offset);
    }
}
