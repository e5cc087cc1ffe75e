#include "DisplacementPixels.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <emmintrin.h>
#include "FilterBuffer.h"
#include "FilterLimits.h"
#include "FilterScratch.h"
#include "JitterRandom.h"
#include "VectorMath.h"

namespace {

constexpr float waveFrequency = 0.049085937f;

int RoundUpToFour(int n)
{
    return (n + 3) & ~3;
}

// A tightly packed copy of the picture, the source of a displacement.
bool CopyPixels(const PixelBuffer& pixels, PixelBuffer& source)
{
    FilterBuffer<std::uint8_t>& copy = FilterScratch::PictureCopy();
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

// The pixels at columns x0 and x1 of a row as four floats each; x1 is x0 or
// x0 + 1, and the neighbours are fetched with one load.
inline void PixelPairToFloats(const std::uint32_t* row, int x0, int x1, __m128* first, __m128* second)
{
    const __m128i zero = _mm_setzero_si128();
    if (x1 != x0) {
        const __m128i words = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x0)), zero);
        *first = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
        *second = _mm_cvtepi32_ps(_mm_unpackhi_epi16(words, zero));
    } else {
        const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row[x0])), zero);
        *first = _mm_cvtepi32_ps(_mm_unpacklo_epi16(words, zero));
        *second = *first;
    }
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

// Positions that follow from each pixel's offset d from the centre: Map
// turns four offsets into four source positions.
template <typename Map>
class CentredPositions : public SourcePositions {
public:
    CentredPositions(const PixelBuffer& pixels, const Map& map) : centre_(pixels), map_(map) {}

    void Row(int y, int x0, int count, float* sx, float* sy) const override
    {
        const __m128 dy = centre_.Dy(y);
        const __m128 cx = _mm_set1_ps(centre_.cx);
        const __m128 cy = _mm_set1_ps(centre_.cy);
        for (int i = 0; i < count; i += 4) {
            __m128 px;
            __m128 py;
            map_(centre_.Dx(x0 + i), dy, cx, cy, &px, &py);
            _mm_storeu_ps(sx + i, px);
            _mm_storeu_ps(sy + i, py);
        }
    }

private:
    CentredRow centre_;
    Map map_;
};

// c + d * r / m.
struct SphereMap {
    __m128 m;
    void operator()(__m128 dx, __m128 dy, __m128 cx, __m128 cy, __m128* px, __m128* py) const
    {
        const __m128 r = Radius(dx, dy);
        *px = _mm_add_ps(cx, _mm_div_ps(_mm_mul_ps(dx, r), m));
        *py = _mm_add_ps(cy, _mm_div_ps(_mm_mul_ps(dy, r), m));
    }
};

// c + d * k / sqrt(r); at the centre the formula divides by zero, and that
// pixel keeps its place.
struct RadialSqrtMap {
    __m128 k;
    void operator()(__m128 dx, __m128 dy, __m128 cx, __m128 cy, __m128* px, __m128* py) const
    {
        const __m128 r = Radius(dx, dy);
        const __m128 root = _mm_sqrt_ps(r);
        const __m128 atCentre = _mm_cmpeq_ps(r, _mm_setzero_ps());
        const __m128 x = _mm_add_ps(cx, _mm_div_ps(_mm_mul_ps(dx, k), root));
        const __m128 y = _mm_add_ps(cy, _mm_div_ps(_mm_mul_ps(dy, k), root));
        *px = _mm_or_ps(_mm_and_ps(atCentre, cx), _mm_andnot_ps(atCentre, x));
        *py = _mm_or_ps(_mm_and_ps(atCentre, cy), _mm_andnot_ps(atCentre, y));
    }
};

// c + r (cos(k r + a), sin(k r + a)) with a the angle of d is d turned by
// k r: the rotation needs one sine and cosine per pixel and no arc tangent.
struct TwirlMap {
    __m128 k;
    void operator()(__m128 dx, __m128 dy, __m128 cx, __m128 cy, __m128* px, __m128* py) const
    {
        __m128 sine;
        __m128 cosine;
        SinCos(_mm_mul_ps(k, Radius(dx, dy)), &sine, &cosine);
        *px = _mm_add_ps(cx, _mm_sub_ps(_mm_mul_ps(dx, cosine), _mm_mul_ps(dy, sine)));
        *py = _mm_add_ps(cy, _mm_add_ps(_mm_mul_ps(dx, sine), _mm_mul_ps(dy, cosine)));
    }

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
};

class WavePositions : public SourcePositions {
public:
    WavePositions(const PixelBuffer& pixels, float amplitude, float* columnTerms)
        : amplitude_(FilterLimits::Clamp(amplitude, -FilterLimits::maxWaveAmplitude, FilterLimits::maxWaveAmplitude, 0.0f)),
          columnTerms_(columnTerms)
    {
        for (int x = 0; x < RoundUpToFour(pixels.width); ++x)
            columnTerms_[x] = amplitude_ * std::cos(static_cast<float>(x) * waveFrequency);
    }

    void Row(int y, int x0, int count, float* sx, float* sy) const override
    {
        const float fy = static_cast<float>(y);
        const __m128 rowTerm = _mm_set1_ps(amplitude_ * std::sin(fy * waveFrequency));
        for (int i = 0; i < count; i += 4) {
            const int x = x0 + i;
            const __m128 xs = _mm_add_ps(_mm_set1_ps(static_cast<float>(x)), _mm_setr_ps(0.0f, 1.0f, 2.0f, 3.0f));
            _mm_storeu_ps(sx + i, _mm_add_ps(xs, rowTerm));
            _mm_storeu_ps(sy + i, _mm_add_ps(_mm_set1_ps(fy), _mm_loadu_ps(columnTerms_ + x)));
        }
    }

private:
    float amplitude_;
    float* columnTerms_;
};

// Bilinear sampling of one row: source columns x0, x1 and rows y0, y1 clamped
// to the picture, weights from the fractions of the unclamped floors.
class BilinearRow {
public:
    // Pixels sampled at a time: their source addresses are all worked out
    // and fetched ahead before any is read, so that the cache misses of a
    // warp that scatters its reads overlap.
    static constexpr int maxCount = 128;

    BilinearRow(const PixelBuffer& source, const float* sx, const float* sy) : source_(source), sx_(sx), sy_(sy) {}

    // Samples the count (at most maxCount) pixels whose positions are in sx
    // and sy into out.
    void Sample(std::uint32_t* out, int count)
    {
        Locate(count);
        for (int i = 0; i < count; ++i) {
            __m128 v00, v10, v01, v11;
            PixelPairToFloats(top_[i], x0_[i], x1_[i], &v00, &v10);
            PixelPairToFloats(bottom_[i], x0_[i], x1_[i], &v01, &v11);
            __m128 sum = _mm_mul_ps(v00, _mm_set1_ps(weights_[0][i]));
            sum = _mm_add_ps(sum, _mm_mul_ps(v10, _mm_set1_ps(weights_[1][i])));
            sum = _mm_add_ps(sum, _mm_mul_ps(v01, _mm_set1_ps(weights_[2][i])));
            sum = _mm_add_ps(sum, _mm_mul_ps(v11, _mm_set1_ps(weights_[3][i])));
            const __m128i values = _mm_cvttps_epi32(_mm_add_ps(sum, _mm_set1_ps(0.5f)));
            const __m128i words = _mm_packs_epi32(values, values);
            out[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
        }
    }

private:
    // The source rows, columns and weights of every pixel, four at a time.
    void Locate(int count)
    {
        const __m128 bound = _mm_set1_ps(FilterLimits::maxSourceCoordinate);
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 zero = _mm_setzero_ps();
        const __m128 lastColumn = _mm_set1_ps(static_cast<float>(source_.width - 1));
        const __m128 lastRow = _mm_set1_ps(static_cast<float>(source_.height - 1));
        alignas(16) std::int32_t rows[8];
        for (int x = 0; x < count; x += 4) {
            const __m128 px = _mm_max_ps(_mm_min_ps(_mm_loadu_ps(sx_ + x), bound), _mm_sub_ps(zero, bound));
            const __m128 py = _mm_max_ps(_mm_min_ps(_mm_loadu_ps(sy_ + x), bound), _mm_sub_ps(zero, bound));
            const __m128 floorX = VectorMath::Floor4(px);
            const __m128 floorY = VectorMath::Floor4(py);
            const __m128 fx = _mm_sub_ps(px, floorX);
            const __m128 fy = _mm_sub_ps(py, floorY);
            const __m128 gx = _mm_sub_ps(one, fx);
            const __m128 gy = _mm_sub_ps(one, fy);
            _mm_store_ps(weights_[0] + x, _mm_mul_ps(gx, gy));
            _mm_store_ps(weights_[1] + x, _mm_mul_ps(fx, gy));
            _mm_store_ps(weights_[2] + x, _mm_mul_ps(gx, fy));
            _mm_store_ps(weights_[3] + x, _mm_mul_ps(fx, fy));
            // Clamping x0 and x0 + 1 each to the picture is the rule "x0 < 0:
            // both 0; x0 > last: both last; else x1 = min(x0 + 1, last)".
            const auto clampTo = [&](__m128 v, __m128 last) { return _mm_cvttps_epi32(_mm_max_ps(_mm_min_ps(v, last), zero)); };
            _mm_store_si128(reinterpret_cast<__m128i*>(x0_ + x), clampTo(floorX, lastColumn));
            _mm_store_si128(reinterpret_cast<__m128i*>(x1_ + x), clampTo(_mm_add_ps(floorX, one), lastColumn));
            _mm_store_si128(reinterpret_cast<__m128i*>(rows), clampTo(floorY, lastRow));
            _mm_store_si128(reinterpret_cast<__m128i*>(rows + 4), clampTo(_mm_add_ps(floorY, one), lastRow));
            for (int i = 0; i < 4 && x + i < count; ++i) {
                top_[x + i] = source_.PixelRow(rows[i]);
                bottom_[x + i] = source_.PixelRow(rows[i + 4]);
                _mm_prefetch(reinterpret_cast<const char*>(top_[x + i] + x0_[x + i]), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(bottom_[x + i] + x0_[x + i]), _MM_HINT_T0);
            }
        }
    }

    const PixelBuffer& source_;
    const float* sx_;
    const float* sy_;
    alignas(16) float weights_[4][maxCount];
    alignas(16) std::int32_t x0_[maxCount];
    alignas(16) std::int32_t x1_[maxCount];
    const std::uint32_t* top_[maxCount];
    const std::uint32_t* bottom_[maxCount];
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

// sources[s] is where the unchanged row s is read from: the picture itself
// for rows not yet written, the ring of saved rows for the last ringRows rows
// written; the filter never reaches further back than that.
template <typename Int>
void JitterRows(const PixelBuffer& pixels, Int amount, std::uint32_t* states, const std::uint8_t** sources,
                std::uint8_t* ring, int ringRows)
{
    const Int half = amount * JitterRandom::maxDraw / 2;
    const std::size_t rowBytes = pixels.RowBytes();
    for (int y = 0; y < pixels.height; ++y)
        sources[y] = pixels.Row(y);
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* saved = ring + static_cast<std::size_t>(y % ringRows) * rowBytes;
        std::memcpy(saved, pixels.Row(y), rowBytes);
        sources[y] = saved;
        std::uint32_t* out = pixels.PixelRow(y);
        for (int x = 0; x < pixels.width; ++x) {
            JitterRandom random(states[x]);
            const Int dx = (amount * random.Next() - half) / JitterRandom::maxDraw;
            const Int dy = (amount * random.Next() - half) / JitterRandom::maxDraw;
            states[x] = random.GetState();
            const Int sx = std::min<Int>(std::max<Int>(x + dx, 0), pixels.width - 1);
            const Int sy = std::min<Int>(std::max<Int>(y + dy, 0), pixels.height - 1);
            std::memcpy(out + x, sources[sy] + 4 * sx, 4);
        }
    }
}

} // namespace

bool WarpBilinearPixels(const PixelBuffer& pixels, const SourcePositions& positions)
{
    if (pixels.IsEmpty())
        return true;
    // Tiles keep the source pixels that neighbouring destination pixels
    // read in the cache even where the warp turns rows into curves.
    constexpr int tileWidth = BilinearRow::maxCount;
    constexpr int tileHeight = 32;
    FilterBuffer<float> line;
    PixelBuffer source;
    if (!line.Reserve(2 * tileWidth) || !CopyPixels(pixels, source))
        return false;
    float* sx = line.Data();
    float* sy = line.Data() + tileWidth;
    BilinearRow sampler(source, sx, sy);
    for (int top = 0; top < pixels.height; top += tileHeight) {
        const int bottom = std::min(top + tileHeight, pixels.height);
        for (int left = 0; left < pixels.width; left += tileWidth) {
            const int count = std::min(tileWidth, pixels.width - left);
            for (int y = top; y < bottom; ++y) {
                positions.Row(y, left, count, sx, sy);
                sampler.Sample(pixels.PixelRow(y) + left, count);
            }
        }
    }
    return true;
}

bool DisplaceOffsetsPixels(const PixelBuffer& pixels, const SourceOffsets& offsets)
{
    if (pixels.IsEmpty())
        return true;
    FilterBuffer<std::int32_t> line;
    PixelBuffer source;
    const std::size_t width = static_cast<std::size_t>(pixels.width);
    if (!line.Reserve(2 * width) || !CopyPixels(pixels, source))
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
    FilterBuffer<const std::uint8_t*> sources;
    FilterBuffer<std::uint8_t> ring;
    if (!states.Reserve(static_cast<std::size_t>(pixels.width)) || !sources.Reserve(static_cast<std::size_t>(pixels.height)) ||
        !ring.Reserve(pixels.RowBytes() * static_cast<std::size_t>(ringRows)))
        return false;
    JitterRandom random;
    for (int x = 0; x < pixels.width; ++x) {
        states.Data()[x] = random.GetState();
        random.Skip(2 * static_cast<std::uint64_t>(pixels.height));
    }
    // Below 65536 the products a * draw fit 32 bits.
    if (a < 65536)
        JitterRows<std::int32_t>(pixels, static_cast<std::int32_t>(a), states.Data(), sources.Data(), ring.Data(), ringRows);
    else
        JitterRows<std::int64_t>(pixels, a, states.Data(), sources.Data(), ring.Data(), ringRows);
    return true;
}

bool WarpRadialSqrtPixels(const PixelBuffer& pixels, float strength)
{
    const float k = FilterLimits::Clamp(strength, -FilterLimits::maxWarpStrength, FilterLimits::maxWarpStrength, 0.0f);
    return WarpBilinearPixels(pixels, CentredPositions<RadialSqrtMap>(pixels, RadialSqrtMap{_mm_set1_ps(k)}));
}

bool WarpSpherePixels(const PixelBuffer& pixels)
{
    const float m = std::max(pixels.width * 0.5f, pixels.height * 0.5f);
    return WarpBilinearPixels(pixels, CentredPositions<SphereMap>(pixels, SphereMap{_mm_set1_ps(m)}));
}

bool WarpTwirlPixels(const PixelBuffer& pixels, float factor)
{
    const float k = FilterLimits::Clamp(factor, -FilterLimits::maxTwirlFactor, FilterLimits::maxTwirlFactor, 0.0f);
    return WarpBilinearPixels(pixels, CentredPositions<TwirlMap>(pixels, TwirlMap{_mm_set1_ps(k)}));
}

bool WarpWavePixels(const PixelBuffer& pixels, float amplitude)
{
    FilterBuffer<float> columnTerms;
    if (!columnTerms.Reserve(static_cast<std::size_t>(RoundUpToFour(pixels.width))))
        return false;
    return WarpBilinearPixels(pixels, WavePositions(pixels, amplitude, columnTerms.Data()));
}
