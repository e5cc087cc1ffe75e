#include "DisplacementPixels.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <emmintrin.h>
#include "FilterBuffer.h"
#include "FilterLimits.h"
#include "JitterRandom.h"
#include "VectorMath.h"

namespace {

constexpr float waveFrequency = 0.049085937f;

int RoundUpToFour(int n)
{
    return (n + 3) & ~3;
}

// A tightly packed copy of the picture, the source of a displacement.
bool CopyPixels(const PixelBuffer& pixels, FilterBuffer<std::uint8_t>& copy, PixelBuffer& source)
{
    const std::size_t rowBytes = pixels.RowBytes();
    if (!copy.Reserve(rowBytes * static_cast<std::size_t>(pixels.height)))
        return false;
    source.bits = copy.Data();
    source.width = pixels.width;
    source.height = pixels.height;
    source.stride = static_cast<std::ptrdiff_t>(rowBytes);
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(source.Row(y), pixels.Row(y), rowBytes);
    return true;
}

inline __m128 PixelToFloats(const std::uint32_t* p)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i v = _mm_cvtsi32_si128(static_cast<int>(*p));
    v = _mm_unpacklo_epi8(v, zero);
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(v, zero));
}

// The centre of the picture and, for four columns from x on, the offsets d
// of row y from it.
struct CentredRow {
    float cx;
    float cy;

    explicit CentredRow(const PixelBuffer& pixels) : cx(pixels.width * 0.5f), cy(pixels.height * 0.5f) {}

    __m128 Dx(int x) const
    {
        const __m128 xs = _mm_add_ps(_mm_set1_ps(static_cast<float>(x)), _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f));
        return _mm_sub_ps(xs, _mm_set1_ps(cx));
    }
    __m128 Dy(int y) const { return _mm_set1_ps(static_cast<float>(y) - cy); }
};

inline __m128 Radius(__m128 dx, __m128 dy)
{
    return _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)));
}

class SpherePositions : public SourcePositions {
public:
    explicit SpherePositions(const PixelBuffer& pixels) : centre_(pixels), width_(pixels.width)
    {
        radius_ = std::max(centre_.cx, centre_.cy);
    }

    void Row(int y, float* sx, float* sy) const override
    {
        const __m128 dy = centre_.Dy(y);
        const __m128 m = _mm_set1_ps(radius_);
        for (int x = 0; x < width_; x += 4) {
            const __m128 dx = centre_.Dx(x);
            const __m128 r = Radius(dx, dy);
            _mm_storeu_ps(sx + x, _mm_add_ps(_mm_set1_ps(centre_.cx), _mm_div_ps(_mm_mul_ps(dx, r), m)));
            _mm_storeu_ps(sy + x, _mm_add_ps(_mm_set1_ps(centre_.cy), _mm_div_ps(_mm_mul_ps(dy, r), m)));
        }
    }

private:
    CentredRow centre_;
    int width_;
    float radius_;
};

class RadialSqrtPositions : public SourcePositions {
public:
    RadialSqrtPositions(const PixelBuffer& pixels, float strength)
        : centre_(pixels), width_(pixels.width),
          strength_(FilterLimits::Clamp(strength, -FilterLimits::maxWarpStrength, FilterLimits::maxWarpStrength, 0.0f))
    {
    }

    void Row(int y, float* sx, float* sy) const override
    {
        const __m128 dy = centre_.Dy(y);
        const __m128 k = _mm_set1_ps(strength_);
        const __m128 cx = _mm_set1_ps(centre_.cx);
        const __m128 cy = _mm_set1_ps(centre_.cy);
        for (int x = 0; x < width_; x += 4) {
            const __m128 dx = centre_.Dx(x);
            const __m128 r = Radius(dx, dy);
            const __m128 root = _mm_sqrt_ps(r);
            // At the centre the formula divides by zero: that pixel keeps its
            // place.
            const __m128 atCentre = _mm_cmpeq_ps(r, _mm_setzero_ps());
            const __m128 px = _mm_add_ps(cx, _mm_div_ps(_mm_mul_ps(dx, k), root));
            const __m128 py = _mm_add_ps(cy, _mm_div_ps(_mm_mul_ps(dy, k), root));
            _mm_storeu_ps(sx + x, _mm_or_ps(_mm_and_ps(atCentre, cx), _mm_andnot_ps(atCentre, px)));
            _mm_storeu_ps(sy + x, _mm_or_ps(_mm_and_ps(atCentre, cy), _mm_andnot_ps(atCentre, py)));
        }
    }

private:
    CentredRow centre_;
    int width_;
    float strength_;
};

// c + r (cos(k r + a), sin(k r + a)) with a the angle of d is d turned by
// k r: the rotation needs one sine and cosine per pixel and no arc tangent.
class TwirlPositions : public SourcePositions {
public:
    TwirlPositions(const PixelBuffer& pixels, float factor)
        : centre_(pixels), width_(pixels.width),
          factor_(FilterLimits::Clamp(factor, -FilterLimits::maxTwirlFactor, FilterLimits::maxTwirlFactor, 0.0f))
    {
    }

    void Row(int y, float* sx, float* sy) const override
    {
        const __m128 dy = centre_.Dy(y);
        const __m128 k = _mm_set1_ps(factor_);
        const __m128 cx = _mm_set1_ps(centre_.cx);
        const __m128 cy = _mm_set1_ps(centre_.cy);
        for (int x = 0; x < width_; x += 4) {
            const __m128 dx = centre_.Dx(x);
            const __m128 angle = _mm_mul_ps(k, Radius(dx, dy));
            __m128 sine;
            __m128 cosine;
            SinCos(angle, &sine, &cosine);
            _mm_storeu_ps(sx + x, _mm_add_ps(cx, _mm_sub_ps(_mm_mul_ps(dx, cosine), _mm_mul_ps(dy, sine))));
            _mm_storeu_ps(sy + x, _mm_add_ps(cy, _mm_add_ps(_mm_mul_ps(dx, sine), _mm_mul_ps(dy, cosine))));
        }
    }

private:
    static void SinCos(__m128 angle, __m128* sine, __m128* cosine)
    {
        const __m128 limit = _mm_set1_ps(VectorMath::sinCosLimit);
        const __m128 magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), angle);
        if (_mm_movemask_ps(_mm_cmpgt_ps(magnitude, limit)) == 0) {
            VectorMath::SinCos4(angle, sine, cosine);
            return;
        }
        alignas(16) float a[4];
        alignas(16) float s[4];
        alignas(16) float c[4];
        _mm_store_ps(a, angle);
        for (int i = 0; i < 4; ++i) {
            s[i] = std::sin(a[i]);
            c[i] = std::cos(a[i]);
        }
        *sine = _mm_load_ps(s);
        *cosine = _mm_load_ps(c);
    }

    CentredRow centre_;
    int width_;
    float factor_;
};

class WavePositions : public SourcePositions {
public:
    WavePositions(const PixelBuffer& pixels, float amplitude, float* columnTerms)
        : width_(pixels.width),
          amplitude_(FilterLimits::Clamp(amplitude, -FilterLimits::maxWaveAmplitude, FilterLimits::maxWaveAmplitude, 0.0f)),
          columnTerms_(columnTerms)
    {
        for (int x = 0; x < RoundUpToFour(width_); ++x)
            columnTerms_[x] = amplitude_ * std::cos(static_cast<float>(x) * waveFrequency);
    }

    void Row(int y, float* sx, float* sy) const override
    {
        const float fy = static_cast<float>(y);
        const __m128 rowTerm = _mm_set1_ps(amplitude_ * std::sin(fy * waveFrequency));
        for (int x = 0; x < width_; x += 4) {
            const __m128 xs = _mm_add_ps(_mm_set1_ps(static_cast<float>(x)), _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f));
            _mm_storeu_ps(sx + x, _mm_add_ps(xs, rowTerm));
            _mm_storeu_ps(sy + x, _mm_add_ps(_mm_set1_ps(fy), _mm_loadu_ps(columnTerms_ + x)));
        }
    }

private:
    int width_;
    float amplitude_;
    float* columnTerms_;
};

// Bilinear sampling of one row: source columns x0, x1 and rows y0, y1 clamped
// to the picture, weights from the fractions of the unclamped floors.
class BilinearRow {
public:
    BilinearRow(const PixelBuffer& source, float* sx, float* sy) : source_(source), sx_(sx), sy_(sy) {}

    void Sample(std::uint32_t* out) const
    {
        const __m128 bound = _mm_set1_ps(FilterLimits::maxSourceCoordinate);
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 zero = _mm_setzero_ps();
        const __m128 lastColumn = _mm_set1_ps(static_cast<float>(source_.width - 1));
        const __m128 lastRow = _mm_set1_ps(static_cast<float>(source_.height - 1));
        alignas(16) std::int32_t columns[8];
        alignas(16) std::int32_t rows[8];
        alignas(16) float weights[16];
        for (int x = 0; x < source_.width; x += 4) {
            const __m128 px = _mm_max_ps(_mm_min_ps(_mm_loadu_ps(sx_ + x), bound), _mm_sub_ps(zero, bound));
            const __m128 py = _mm_max_ps(_mm_min_ps(_mm_loadu_ps(sy_ + x), bound), _mm_sub_ps(zero, bound));
            const __m128 floorX = VectorMath::Floor4(px);
            const __m128 floorY = VectorMath::Floor4(py);
            const __m128 fx = _mm_sub_ps(px, floorX);
            const __m128 fy = _mm_sub_ps(py, floorY);
            const __m128 gx = _mm_sub_ps(one, fx);
            const __m128 gy = _mm_sub_ps(one, fy);
            _mm_store_ps(weights, _mm_mul_ps(gx, gy));
            _mm_store_ps(weights + 4, _mm_mul_ps(fx, gy));
            _mm_store_ps(weights + 8, _mm_mul_ps(gx, fy));
            _mm_store_ps(weights + 12, _mm_mul_ps(fx, fy));
            // Clamping x0 and x0 + 1 each to the picture is the rule "x0 < 0:
            // both 0; x0 > last: both last; else x1 = min(x0 + 1, last)".
            const auto clampTo = [&](__m128 v, __m128 last) { return _mm_cvttps_epi32(_mm_max_ps(_mm_min_ps(v, last), zero)); };
            _mm_store_si128(reinterpret_cast<__m128i*>(columns), clampTo(floorX, lastColumn));
            _mm_store_si128(reinterpret_cast<__m128i*>(columns + 4), clampTo(_mm_add_ps(floorX, one), lastColumn));
            _mm_store_si128(reinterpret_cast<__m128i*>(rows), clampTo(floorY, lastRow));
            _mm_store_si128(reinterpret_cast<__m128i*>(rows + 4), clampTo(_mm_add_ps(floorY, one), lastRow));
            const int count = std::min(4, source_.width - x);
            for (int i = 0; i < count; ++i) {
                const std::uint32_t* top = source_.PixelRow(rows[i]);
                const std::uint32_t* bottom = source_.PixelRow(rows[i + 4]);
                __m128 sum = _mm_mul_ps(PixelToFloats(top + columns[i]), _mm_set1_ps(weights[i]));
                sum = _mm_add_ps(sum, _mm_mul_ps(PixelToFloats(top + columns[i + 4]), _mm_set1_ps(weights[i + 4])));
                sum = _mm_add_ps(sum, _mm_mul_ps(PixelToFloats(bottom + columns[i]), _mm_set1_ps(weights[i + 8])));
                sum = _mm_add_ps(sum, _mm_mul_ps(PixelToFloats(bottom + columns[i + 4]), _mm_set1_ps(weights[i + 12])));
                const __m128i lanes = _mm_cvttps_epi32(_mm_add_ps(sum, _mm_set1_ps(0.5f)));
                const __m128i words = _mm_packs_epi32(lanes, lanes);
                out[x + i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
            }
        }
    }

private:
    const PixelBuffer& source_;
    float* sx_;
    float* sy_;
};

// The source row and column of every destination row or column of a
// pixelated line: the first pixel of the next cell, or 0 on a grid line.
std::int32_t CellSource(std::int32_t i, std::int32_t cell, std::int32_t count, bool grid)
{
    const std::int32_t phase = i % cell;
    if (grid && phase == 0)
        return 0;
    return std::min(i + cell - phase, count - 1);
}

template <typename Int>
void JitterRows(const PixelBuffer& pixels, Int amount, std::uint32_t* states, std::uint8_t* ring, int ringRows)
{
    const Int half = amount * JitterRandom::maxDraw / 2;
    const std::size_t rowBytes = pixels.RowBytes();
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* saved = ring + static_cast<std::size_t>(y % ringRows) * rowBytes;
        std::memcpy(saved, pixels.Row(y), rowBytes);
        std::uint32_t* out = pixels.PixelRow(y);
        for (int x = 0; x < pixels.width; ++x) {
            JitterRandom random(states[x]);
            const Int dx = (amount * random.Next() - half) / JitterRandom::maxDraw;
            const Int dy = (amount * random.Next() - half) / JitterRandom::maxDraw;
            states[x] = random.GetState();
            const Int sx = std::min<Int>(std::max<Int>(x + dx, 0), pixels.width - 1);
            const Int sy = std::min<Int>(std::max<Int>(y + dy, 0), pixels.height - 1);
            // Rows up to this one are already written: read their saved copies.
            const std::uint8_t* source = sy <= y ? ring + static_cast<std::size_t>(sy % ringRows) * rowBytes
                                                 : pixels.Row(static_cast<int>(sy));
            std::memcpy(out + x, source + 4 * sx, 4);
        }
    }
}

} // namespace

bool WarpBilinearPixels(const PixelBuffer& pixels, const SourcePositions& positions)
{
    if (pixels.IsEmpty())
        return true;
    FilterBuffer<std::uint8_t> copy;
    FilterBuffer<float> line;
    const std::size_t lineFloats = static_cast<std::size_t>(RoundUpToFour(pixels.width));
    PixelBuffer source;
    if (!line.Reserve(2 * lineFloats) || !CopyPixels(pixels, copy, source))
        return false;
    float* sx = line.Data();
    float* sy = line.Data() + lineFloats;
    const BilinearRow sampler(source, sx, sy);
    for (int y = 0; y < pixels.height; ++y) {
        positions.Row(y, sx, sy);
        sampler.Sample(pixels.PixelRow(y));
    }
    return true;
}

bool DisplaceOffsetsPixels(const PixelBuffer& pixels, const SourceOffsets& offsets)
{
    if (pixels.IsEmpty())
        return true;
    FilterBuffer<std::uint8_t> copy;
    FilterBuffer<std::int32_t> line;
    PixelBuffer source;
    const std::size_t width = static_cast<std::size_t>(pixels.width);
    if (!line.Reserve(2 * width) || !CopyPixels(pixels, copy, source))
        return false;
    std::int32_t* dx = line.Data();
    std::int32_t* dy = line.Data() + width;
    for (int y = 0; y < pixels.height; ++y) {
        offsets.Row(y, dx, dy);
        std::uint32_t* out = pixels.PixelRow(y);
        for (int x = 0; x < pixels.width; ++x) {
            const std::int64_t sx = std::min<std::int64_t>(std::max<std::int64_t>(std::int64_t{x} + dx[x], 0), pixels.width - 1);
            const std::int64_t sy = std::min<std::int64_t>(std::max<std::int64_t>(std::int64_t{y} + dy[x], 0), pixels.height - 1);
            out[x] = source.PixelRow(static_cast<int>(sy))[sx];
        }
    }
    return true;
}

bool PixelatePixels(const PixelBuffer& pixels, std::int32_t cellSize, bool grid)
{
    if (pixels.IsEmpty())
        return true;
    // A cell at least as long as a side maps that side as a cell of its
    // length does; capping keeps the index sums far from overflow.
    const std::int32_t cell = FilterLimits::AtLeastOne(cellSize);
    const std::int32_t columnCell = std::min(cell, pixels.width);
    const std::int32_t rowCell = std::min(cell, pixels.height);
    const std::size_t rowBytes = pixels.RowBytes();
    FilterBuffer<std::int32_t> columns;
    FilterBuffer<std::uint32_t> lines;
    if (!columns.Reserve(static_cast<std::size_t>(pixels.width)) || !lines.Reserve(2 * static_cast<std::size_t>(pixels.width)))
        return false;
    for (int x = 0; x < pixels.width; ++x)
        columns.Data()[x] = CellSource(x, columnCell, pixels.width, grid);
    std::uint32_t* built = lines.Data();
    // Grid rows copy row 0, which is written first: keep its original.
    std::uint32_t* firstRow = lines.Data() + pixels.width;
    std::memcpy(firstRow, pixels.Row(0), rowBytes);

    int builtFrom = -1;
    for (int y = 0; y < pixels.height; ++y) {
        const int sourceRow = CellSource(y, rowCell, pixels.height, grid);
        if (sourceRow != builtFrom) {
            // Every other source row lies below the rows written so far.
            const std::uint32_t* source = sourceRow == 0 ? firstRow : pixels.PixelRow(sourceRow);
            for (int x = 0; x < pixels.width; ++x)
                built[x] = source[columns.Data()[x]];
            builtFrom = sourceRow;
        }
        std::memcpy(pixels.Row(y), built, rowBytes);
    }
    return true;
}

bool JitterPixels(const PixelBuffer& pixels, std::int32_t amount)
{
    if (pixels.IsEmpty())
        return true;
    const std::int64_t a = FilterLimits::AtLeastOne(amount);
    const std::int64_t half = a * JitterRandom::maxDraw / 2;
    const std::int64_t reach = std::max(half, a * JitterRandom::maxDraw - half) / JitterRandom::maxDraw;
    const int ringRows = static_cast<int>(std::min<std::int64_t>(reach + 1, pixels.height));

    // Draws go column by column, dx then dy for each pixel; the generator of
    // column x starts 2 x height draws in and moves two draws per row.
    FilterBuffer<std::uint32_t> states;
    FilterBuffer<std::uint8_t> ring;
    if (!states.Reserve(static_cast<std::size_t>(pixels.width)) ||
        !ring.Reserve(pixels.RowBytes() * static_cast<std::size_t>(ringRows)))
        return false;
    JitterRandom random;
    for (int x = 0; x < pixels.width; ++x) {
        states.Data()[x] = random.GetState();
        random.Skip(2 * static_cast<std::uint64_t>(pixels.height));
    }
    // Below 65536 the products a * draw fit 32 bits.
    if (a < 65536)
        JitterRows<std::int32_t>(pixels, static_cast<std::int32_t>(a), states.Data(), ring.Data(), ringRows);
    else
        JitterRows<std::int64_t>(pixels, a, states.Data(), ring.Data(), ringRows);
    return true;
}

bool WarpRadialSqrtPixels(const PixelBuffer& pixels, float strength)
{
    return WarpBilinearPixels(pixels, RadialSqrtPositions(pixels, strength));
}

bool WarpSpherePixels(const PixelBuffer& pixels)
{
    return WarpBilinearPixels(pixels, SpherePositions(pixels));
}

bool WarpTwirlPixels(const PixelBuffer& pixels, float factor)
{
    return WarpBilinearPixels(pixels, TwirlPositions(pixels, factor));
}

bool WarpWavePixels(const PixelBuffer& pixels, float amplitude)
{
    FilterBuffer<float> columnTerms;
    if (!columnTerms.Reserve(static_cast<std::size_t>(RoundUpToFour(pixels.width))))
        return false;
    return WarpBilinearPixels(pixels, WavePositions(pixels, amplitude, columnTerms.Data()));
}
