#include "Convolution3x3.h"
#include <algorithm>
#include <cstring>

namespace {

// A padded row: one zero pixel on the left, the row, one zero pixel on the
// right and slack so that 16-byte loads past the end read zeros.
constexpr int padBytes = 4;
// Enough for the column sums of whole 16-byte steps past the row end.
constexpr int slackBytes = 48;
// Bytes of a row filtered at a time.
constexpr int chunkBytes = 1024;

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
        weight_[i] = _mm_set1_epi16(static_cast<std::int16_t>(kernel_.weights[i]));
    }
    symmetric_ = kernel_.weights[0] == kernel_.weights[2] && kernel_.weights[3] == kernel_.weights[5] &&
                 kernel_.weights[6] == kernel_.weights[8];
    // The kind of each weight of a column, two bits a row from the row above:
    // 0 zero, 1 plus one, 2 minus one, 3 any other. The patterns of the
    // built-in kernels are compiled with their zeros left out and their ones
    // added or subtracted; any other kernel multiplies every weight.
    const auto kindsOf = [&](int column) {
        int kinds = 0;
        for (int row = 0; row < 3; ++row) {
            const std::int32_t w = kernel_.weights[row * 3 + column];
            kinds |= (w == 0 ? 0 : w == 1 ? 1 : w == -1 ? 2 : 3) << (2 * row);
        }
        return kinds;
    };
    const int side = symmetric_ ? kindsOf(0) : anyWeights;
    const int middle = symmetric_ ? kindsOf(1) : anyWeights;
    if (side == 42 && middle == 46)
        sumColumns_ = &Convolution3x3::SumColumns<42, 46>;  // mean removal (-1 -1 -1 / -1 c -1 / -1 -1 -1)
    else if (side == 12 && middle == anyWeights)
        sumColumns_ = &Convolution3x3::SumColumns<12, anyWeights>;  // sharpen (0 -2 0 / -2 c -2 / 0 -2 0)
    else if (side == 29 && middle == anyWeights)
        sumColumns_ = &Convolution3x3::SumColumns<29, anyWeights>;  // smooth (1 2 1 / 2 c 2 / 1 2 1)
    else if (side == 34 && middle == 12)
        sumColumns_ = &Convolution3x3::SumColumns<34, 12>;  // emboss (-1 0 -1 / 0 4 0 / -1 0 -1)
    else if (side == 18 && middle == 18)
        sumColumns_ = &Convolution3x3::SumColumns<18, 18>;  // edge (-1 -1 -1 / 0 0 0 / 1 1 1)
    else
        sumColumns_ = &Convolution3x3::SumColumns<anyWeights, anyWeights>;
    fast_ = kernel_.divisor != 0 && PlanFastPath();
    switch (division_) {
    case Division::None:
        filterRow_ = &Convolution3x3::FilterRowFast<Division::None>;
        break;
    case Division::Shift:
        filterRow_ = &Convolution3x3::FilterRowFast<Division::Shift>;
        break;
    case Division::Multiply:
        filterRow_ = &Convolution3x3::FilterRowFast<Division::Multiply>;
        break;
    }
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
    const int bytes = pixels.width * 4;
    const std::size_t sumWords = chunkBytes + 32;
    if (!lines_.Reserve(lineBytes * 4) || !sums_.Reserve(sumWords * 3))
        return false;
    std::memset(lines_.Data(), 0, lineBytes * 4);
    std::uint8_t* rows[3] = {lines_.Data(), lines_.Data() + lineBytes, lines_.Data() + 2 * lineBytes};
    std::uint8_t* out = lines_.Data() + 3 * lineBytes;
    std::int16_t* sums[3] = {sums_.Data(), sums_.Data() + sumWords, sums_.Data() + 2 * sumWords};
    if (symmetric_)
        sums[2] = sums[0];

    std::memcpy(rows[1] + padBytes, pixels.Row(0), bytes);
    if (pixels.height > 1)
        std::memcpy(rows[2] + padBytes, pixels.Row(1), bytes);
    for (int y = 0; y < pixels.height; ++y) {
        if (fast_) {
            // A chunk at a time, so that its column sums stay in the cache;
            // whole 16-byte steps go straight into the row, the rest through out.
            for (int begin = 0; begin < bytes; begin += chunkBytes) {
                const int count = std::min(chunkBytes, bytes - begin);
                const int whole = count & ~15;
                (this->*sumColumns_)(rows, sums, begin, (count + 15) & ~15);
                const std::uint8_t* centre = rows[1] + padBytes + begin;
                (this->*filterRow_)(centre, sums, pixels.Row(y) + begin, whole);
                if (whole < count) {
                    std::int16_t* const tail[3] = {sums[0] + whole, sums[1] + whole, sums[2] + whole};
                    (this->*filterRow_)(centre + whole, tail, out, 16);
                    std::memcpy(pixels.Row(y) + begin + whole, out, count - whole);
                }
            }
        } else {
            FilterRowPlain(rows, out, bytes);
            std::memcpy(pixels.Row(y), out, bytes);
        }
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

template <Convolution3x3::Division Kind>
__m128i Convolution3x3::Divide(__m128i sums) const
{
    if (Kind == Division::Shift) {
        const __m128i bias = _mm_and_si128(_mm_srai_epi16(sums, 15), _mm_set1_epi16(static_cast<std::int16_t>(kernel_.divisor - 1)));
        return _mm_sra_epi16(_mm_add_epi16(sums, bias), _mm_cvtsi32_si128(shift_));
    }
    if (Kind == Division::Multiply) {
        const __m128i q = _mm_sra_epi16(_mm_mulhi_epi16(sums, _mm_set1_epi16(multiplier_)), _mm_cvtsi32_si128(shift_));
        return _mm_sub_epi16(q, _mm_srai_epi16(sums, 15));
    }
    return sums;
}

// Column sum c at padded byte begin + j, kept at sums[c][j]: the three rows'
// bytes there weighted by the kernel's column c, so that output byte
// begin + i is sums[0][i] + sums[1][i + 4] + sums[2][i + 8]. Covers the count
// bytes of a chunk and the 16 after them.
template <int SideKinds, int MiddleKinds>
void Convolution3x3::SumColumns(const std::uint8_t* const* rows, std::int16_t* const* sums, int begin, int count) const
{
    const __m128i zero = _mm_setzero_si128();
    for (int j = 0; j < count + 16; j += 16) {
        const int p = begin + j;
        const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[0] + p));
        const __m128i middle = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[1] + p));
        const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[2] + p));
        const __m128i topLow = _mm_unpacklo_epi8(top, zero), topHigh = _mm_unpackhi_epi8(top, zero);
        const __m128i middleLow = _mm_unpacklo_epi8(middle, zero), middleHigh = _mm_unpackhi_epi8(middle, zero);
        const __m128i bottomLow = _mm_unpacklo_epi8(bottom, zero), bottomHigh = _mm_unpackhi_epi8(bottom, zero);
        const auto store = [&](int column, __m128i low, __m128i high) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sums[column] + j), low);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sums[column] + j + 8), high);
        };
        store(0, SumColumn<SideKinds>(0, topLow, middleLow, bottomLow),
              SumColumn<SideKinds>(0, topHigh, middleHigh, bottomHigh));
        store(1, SumColumn<MiddleKinds>(1, topLow, middleLow, bottomLow),
              SumColumn<MiddleKinds>(1, topHigh, middleHigh, bottomHigh));
        if (!symmetric_)
            store(2, SumColumn<anyWeights>(2, topLow, middleLow, bottomLow),
                  SumColumn<anyWeights>(2, topHigh, middleHigh, bottomHigh));
    }
}

template <int Kinds>
__m128i Convolution3x3::SumColumn(int column, __m128i top, __m128i middle, __m128i bottom) const
{
    // No branches at run time: each row's kind is known when compiling.
    const __m128i values[3] = {top, middle, bottom};
    __m128i sum = _mm_setzero_si128();
    for (int row = 0; row < 3; ++row) {
        const int kind = (Kinds >> (2 * row)) & 3;
        if (kind == 1)
            sum = _mm_add_epi16(sum, values[row]);
        else if (kind == 2)
            sum = _mm_sub_epi16(sum, values[row]);
        else if (kind == 3)
            sum = _mm_add_epi16(sum, _mm_mullo_epi16(values[row], weight_[row * 3 + column]));
    }
    return sum;
}

template <Convolution3x3::Division Kind>
void Convolution3x3::FilterRowFast(const std::uint8_t* centre, std::int16_t* const* sums, std::uint8_t* out, int bytes) const
{
    const __m128i offset = _mm_set1_epi16(static_cast<std::int16_t>(kernel_.offset));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const auto load = [](const std::int16_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
    for (int i = 0; i < bytes; i += 16) {
        __m128i low = _mm_add_epi16(_mm_add_epi16(load(sums[0] + i), load(sums[1] + i + 4)), load(sums[2] + i + 8));
        __m128i high = _mm_add_epi16(_mm_add_epi16(load(sums[0] + i + 8), load(sums[1] + i + 12)), load(sums[2] + i + 16));
        low = _mm_add_epi16(Divide<Kind>(low), offset);
        high = _mm_add_epi16(Divide<Kind>(high), offset);
        const __m128i result = _mm_packus_epi16(low, high);
        const __m128i original = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm_andnot_si128(alpha, result), _mm_and_si128(alpha, original)));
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
