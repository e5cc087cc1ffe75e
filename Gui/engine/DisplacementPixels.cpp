#include "DisplacementPixels.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include "Avx2Kernels.h"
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

// The twirl's positions, eight at a time where AVX2 runs. Turning -d by the
// angle of d gives exactly minus d turned, so the twirl is point symmetric.
class TwirlPositions : public PointSymmetricPositions {
public:
    TwirlPositions(const PixelBuffer& pixels, float k, SimdPath path)
        : centre_(pixels), map_{_mm_set1_ps(k)}, k_(k), path_(path),
          // Beyond the polynomial's range a pixel's sine depends on the
          // angles of the pixels computed with it, and its twin's on others.
          polynomialOnly_(std::fabs(k) * (centre_.cx + centre_.cy) < VectorMath::sinCosLimit / 2)
    {
    }

    const PointSymmetricPositions* PointSymmetric() const override { return polynomialOnly_ ? this : nullptr; }

    void Row(int y, int x0, int count, float* sx, float* sy) const override
    {
        Offsets(y, x0, count, sx, sy);
        const __m128 cx = _mm_set1_ps(centre_.cx);
        const __m128 cy = _mm_set1_ps(centre_.cy);
        for (int i = 0; i < count; i += 4) {
            _mm_storeu_ps(sx + i, _mm_add_ps(cx, _mm_loadu_ps(sx + i)));
            _mm_storeu_ps(sy + i, _mm_add_ps(cy, _mm_loadu_ps(sy + i)));
        }
    }

    void Offsets(int y, int x0, int count, float* ox, float* oy) const override
    {
        int i = 0;
        if (path_ == SimdPath::Avx2)
            i = Avx2Kernels::TwirlOffsets(centre_.cx, centre_.cy, k_, y, x0, RoundUpToFour(count), ox, oy);
        const __m128 dy = centre_.Dy(y);
        // Plus a centre of 0: the same offsets, but for the sign of a zero,
        // which adding the real centre drops.
        const __m128 zero = _mm_setzero_ps();
        for (; i < count; i += 4) {
            __m128 px;
            __m128 py;
            map_(centre_.Dx(x0 + i), dy, zero, zero, &px, &py);
            _mm_storeu_ps(ox + i, px);
            _mm_storeu_ps(oy + i, py);
        }
    }

private:
    CentredRow centre_;
    TwirlMap map_;
    float k_;
    SimdPath path_;
    bool polynomialOnly_;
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

// out[i] = the bilinear sample of the four pixels at pairs[i] (top left,
// below it, right of it, below right) weighted by weights[0..3][i], each
// channel summed in that order, plus 0.5, truncated.
void BilinearSamples(const std::uint32_t* const* pairs, const float* const weights[4], std::uint32_t* out, int count)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128 half = _mm_set1_ps(0.5f);
    for (int i = 0; i < count; ++i) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs[i]));
        const __m128i left = _mm_unpacklo_epi8(four, zero);
        const __m128i right = _mm_unpackhi_epi8(four, zero);
        const __m128 v00 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(left, zero));
        const __m128 v01 = _mm_cvtepi32_ps(_mm_unpackhi_epi16(left, zero));
        const __m128 v10 = _mm_cvtepi32_ps(_mm_unpacklo_epi16(right, zero));
        const __m128 v11 = _mm_cvtepi32_ps(_mm_unpackhi_epi16(right, zero));
        __m128 sum = _mm_mul_ps(v00, _mm_set1_ps(weights[0][i]));
        sum = _mm_add_ps(sum, _mm_mul_ps(v10, _mm_set1_ps(weights[1][i])));
        sum = _mm_add_ps(sum, _mm_mul_ps(v01, _mm_set1_ps(weights[2][i])));
        sum = _mm_add_ps(sum, _mm_mul_ps(v11, _mm_set1_ps(weights[3][i])));
        const __m128i values = _mm_cvttps_epi32(_mm_add_ps(sum, half));
        const __m128i words = _mm_packs_epi32(values, values);
        out[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }
}

// The picture rearranged for bilinear sampling: pair row r holds, column by
// column, the pixel of row r followed by the pixel below it, so that the four
// pixels of a sample are 16 neighbouring bytes, mostly in one cache line,
// where the picture's own rows put them in two. Pair row -1 and columns -1 and
// width repeat the edge, so that clamped positions need no branch: the pair
// at (column c, pair row r) holds rows clamp(r) and clamp(r + 1), columns
// clamp(c) and clamp(c + 1).
class PairedRows {
public:
    // False when the scratch memory cannot be had.
    bool Build(const PixelBuffer& pixels)
    {
        width_ = pixels.width;
        height_ = pixels.height;
        pitch_ = 2 * (static_cast<std::size_t>(width_) + 2);
        // Twice the picture can pass what a 32-bit process can address.
        const std::uint64_t bytes = 4 * static_cast<std::uint64_t>(pitch_) * (static_cast<std::uint64_t>(height_) + 1);
        FilterBuffer<std::uint8_t>& copy = FilterScratch::PictureCopy();
        if (bytes > SIZE_MAX || !copy.Reserve(static_cast<std::size_t>(bytes)))
            return false;
        bits_ = reinterpret_cast<std::uint32_t*>(copy.Data());
        for (int r = -1; r < height_; ++r)
            Interleave(pixels.PixelRow(std::max(r, 0)), pixels.PixelRow(std::min(r + 1, height_ - 1)), Pair(r, -1));
        return true;
    }

    // The pixels of columns c and c + 1 in pair row r, r in -1..height - 1
    // and c in -1..width - 1: (c, r), (c, r + 1), (c + 1, r), (c + 1, r + 1).
    const std::uint32_t* Pair(int r, int c) const { return bits_ + Offset(r, c); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Pixels from pair (-1, -1) to pair (r + 1, -1).
    std::size_t Pitch() const { return pitch_; }
    // Whether every pair's offset from pair (-1, -1) fits 32 bits.
    bool HasSmallOffsets() const { return pitch_ * (static_cast<std::size_t>(height_) + 1) <= INT32_MAX; }

private:
    std::uint32_t* Pair(int r, int c) { return bits_ + Offset(r, c); }
    std::ptrdiff_t Offset(int r, int c) const
    {
        return static_cast<std::ptrdiff_t>(r + 1) * static_cast<std::ptrdiff_t>(pitch_) + 2 * (c + 1);
    }

    void Interleave(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* out) const
    {
        out[0] = upper[0];
        out[1] = lower[0];
        out += 2;
        int x = 0;
        for (; x + 4 <= width_; x += 4) {
            const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x));
            const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x), _mm_unpacklo_epi32(u, l));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * x + 4), _mm_unpackhi_epi32(u, l));
        }
        for (; x < width_; ++x) {
            out[2 * x] = upper[x];
            out[2 * x + 1] = lower[x];
        }
        out[2 * width_] = upper[width_ - 1];
        out[2 * width_ + 1] = lower[width_ - 1];
    }

    std::uint32_t* bits_ = nullptr;
    std::size_t pitch_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Bilinear sampling of one row: source columns x0, x1 and rows y0, y1 clamped
// to the picture, weights from the fractions of the unclamped floors.
class BilinearRow {
public:
    // Pixels located at a time: their source addresses are all worked out
    // and fetched ahead, and read only after the next run is located, so
    // that the cache misses of a warp that scatters its reads overlap.
    static constexpr int maxCount = 128;

    BilinearRow(const PairedRows& source, const float* sx, const float* sy, SimdPath path)
        : source_(source), sx_(sx), sy_(sy), path_(path), wideLocate_(path == SimdPath::Avx2 && source.HasSmallOffsets())
    {
    }

    // Samples the run located before into its destination, if there is
    // one, after locating the count (at most maxCount) pixels whose
    // positions are in sx and sy, which are sampled into out by the next
    // call or by Finish.
    void Sample(std::uint32_t* out, int count)
    {
        const int next = 1 - pending_;
        Locate(runs_[next], count);
        runs_[next].out = out;
        runs_[next].count = count;
        Finish();
        pending_ = next;
    }

    // Samples the run still pending.
    void Finish()
    {
        Run& run = runs_[pending_];
        if (run.count == 0)
            return;
        const float* const weights[4] = {run.weights[0], run.weights[1], run.weights[2], run.weights[3]};
        if (path_ == SimdPath::Avx2)
            Avx2Kernels::BilinearSamples(run.pairs, weights, run.out, run.count);
        else
            BilinearSamples(run.pairs, weights, run.out, run.count);
        run.count = 0;
    }

private:
    struct Run {
        alignas(16) float weights[4][maxCount];
        const std::uint32_t* pairs[maxCount];
        std::uint32_t* out = nullptr;
        int count = 0;
    };

    // The source pairs and weights of every pixel, eight or four at a time.
    void Locate(Run& run, int count)
    {
        int x = 0;
        if (wideLocate_) {
            float* const weights[4] = {run.weights[0], run.weights[1], run.weights[2], run.weights[3]};
            x = Avx2Kernels::LocateSamples(sx_, sy_, count, FilterLimits::maxSourceCoordinate,
                                           static_cast<float>(source_.Width() - 1), static_cast<float>(source_.Height() - 1),
                                           source_.Pair(-1, -1), static_cast<std::int32_t>(source_.Pitch()), run.pairs, weights);
        }
        const __m128 bound = _mm_set1_ps(FilterLimits::maxSourceCoordinate);
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 minusOne = _mm_set1_ps(-1.0f);
        const __m128 lastColumn = _mm_set1_ps(static_cast<float>(source_.Width() - 1));
        const __m128 lastRow = _mm_set1_ps(static_cast<float>(source_.Height() - 1));
        alignas(16) std::int32_t columns[4];
        alignas(16) std::int32_t rows[4];
        for (; x < count; x += 4) {
            const __m128 px = _mm_max_ps(_mm_min_ps(_mm_loadu_ps(sx_ + x), bound), _mm_sub_ps(_mm_setzero_ps(), bound));
            const __m128 py = _mm_max_ps(_mm_min_ps(_mm_loadu_ps(sy_ + x), bound), _mm_sub_ps(_mm_setzero_ps(), bound));
            const __m128 floorX = VectorMath::Floor4(px);
            const __m128 floorY = VectorMath::Floor4(py);
            const __m128 fx = _mm_sub_ps(px, floorX);
            const __m128 fy = _mm_sub_ps(py, floorY);
            const __m128 gx = _mm_sub_ps(one, fx);
            const __m128 gy = _mm_sub_ps(one, fy);
            _mm_store_ps(run.weights[0] + x, _mm_mul_ps(gx, gy));
            _mm_store_ps(run.weights[1] + x, _mm_mul_ps(fx, gy));
            _mm_store_ps(run.weights[2] + x, _mm_mul_ps(gx, fy));
            _mm_store_ps(run.weights[3] + x, _mm_mul_ps(fx, fy));
            // Floors below -1 or above the last row or column read the
            // repeated edge, as clamping x0 and x0 + 1 each would.
            const auto clampTo = [&](__m128 v, __m128 last) { return _mm_cvttps_epi32(_mm_max_ps(_mm_min_ps(v, last), minusOne)); };
            _mm_store_si128(reinterpret_cast<__m128i*>(columns), clampTo(floorX, lastColumn));
            _mm_store_si128(reinterpret_cast<__m128i*>(rows), clampTo(floorY, lastRow));
            for (int i = 0; i < 4 && x + i < count; ++i) {
                run.pairs[x + i] = source_.Pair(rows[i], columns[i]);
                _mm_prefetch(reinterpret_cast<const char*>(run.pairs[x + i]), _MM_HINT_T0);
            }
        }
    }

    const PairedRows& source_;
    const float* sx_;
    const float* sy_;
    SimdPath path_;
    bool wideLocate_;
    Run runs_[2];
    int pending_ = 0;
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

// A rectangle of the destination, with the ring and angle of its centre
// around the picture's centre when it is filled ring by ring; a tile with a
// twin fills the tile mirrored through the centre as well.
struct WarpTile {
    int left;
    int top;
    int right;
    int bottom;
    std::uint32_t ring;
    float angle;
    bool twin;
};

// Square tiles for WarpOrder::Rings. A turn that grows with the distance
// from the centre sends neighbouring rows of a tile far apart along their
// circle, so a tile's source pixels come back only once the fill has gone
// round to them: filling a ring of tiles by angle keeps its sources and
// destinations in the cache meanwhile.
constexpr int ringTileSide = 64;

// The cuts between the pieces of a side of n pixels, into cuts; answers
// their count. Mirrored, 0 is a piece of its own (its mirror n - 0 lies
// outside) and [1, n) is cut from both ends so that piece i mirrors piece
// count - 1 - i, x -> n - x, the middle one, if any, its own mirror.
int SideCuts(int n, bool mirrored, int* cuts)
{
    int count = 0;
    cuts[count++] = 0;
    if (!mirrored) {
        for (int at = ringTileSide; at < n; at += ringTileSide)
            cuts[count++] = at;
    } else {
        const int pairs = (n - 1) / (2 * ringTileSide);
        for (int k = 0; k <= pairs; ++k)
            cuts[count++] = 1 + k * ringTileSide;
        for (int k = pairs; k > 0; --k) {
            const int at = n - k * ringTileSide;
            if (at != cuts[count - 1])
                cuts[count++] = at;
        }
    }
    if (cuts[count - 1] != n)
        cuts[count++] = n;
    return count;
}

class RingTiles {
public:
    // False when the memory cannot be had.
    bool Build(const PixelBuffer& pixels, bool mirrored)
    {
        const std::size_t most = static_cast<std::size_t>(pixels.width / ringTileSide + 4);
        const std::size_t mostDown = static_cast<std::size_t>(pixels.height / ringTileSide + 4);
        if (!columns_.Reserve(most) || !rows_.Reserve(mostDown) || !tiles_.Reserve(most * mostDown))
            return false;
        const int across = SideCuts(pixels.width, mirrored, columns_.Data()) - 1;
        const int down = SideCuts(pixels.height, mirrored, rows_.Data()) - 1;
        const double cx = pixels.width * 0.5;
        const double cy = pixels.height * 0.5;
        count_ = 0;
        for (int j = 0; j < down; ++j)
            for (int i = 0; i < across; ++i) {
                bool twin = false;
                if (mirrored && i > 0 && j > 0) {
                    // Pieces 1.. mirror each other from both ends.
                    const int mirrorI = across - i;
                    const int mirrorJ = down - j;
                    if (j > mirrorJ || (j == mirrorJ && i > mirrorI))
                        continue;
                    twin = i != mirrorI || j != mirrorJ;
                }
                const WarpTile tile{columns_.Data()[i], rows_.Data()[j], columns_.Data()[i + 1], rows_.Data()[j + 1], 0, 0.0f, twin};
                const double dx = (tile.left + tile.right) * 0.5 - cx;
                const double dy = (tile.top + tile.bottom) * 0.5 - cy;
                tiles_.Data()[count_] = tile;
                tiles_.Data()[count_].ring = static_cast<std::uint32_t>(std::sqrt(dx * dx + dy * dy) / ringTileSide);
                tiles_.Data()[count_].angle = static_cast<float>(std::atan2(dy, dx));
                ++count_;
            }
        std::sort(tiles_.Data(), tiles_.Data() + count_, [](const WarpTile& a, const WarpTile& b) {
            return a.ring != b.ring ? a.ring < b.ring : a.angle < b.angle;
        });
        return true;
    }

    const WarpTile* begin() const { return tiles_.Data(); }
    const WarpTile* end() const { return tiles_.Data() + count_; }

private:
    FilterBuffer<int> columns_;
    FilterBuffer<int> rows_;
    FilterBuffer<WarpTile> tiles_;
    std::size_t count_ = 0;
};

} // namespace

bool WarpBilinearPixels(const PixelBuffer& pixels, const SourcePositions& positions, SimdPath path, WarpOrder order)
{
    if (pixels.IsEmpty())
        return true;
    const PointSymmetricPositions* symmetric = order == WarpOrder::Rings ? positions.PointSymmetric() : nullptr;
    FilterBuffer<float> line;
    RingTiles rings;
    PairedRows source;
    if (!line.Reserve(4 * BilinearRow::maxCount) || !source.Build(pixels))
        return false;
    if (order == WarpOrder::Rings && !rings.Build(pixels, symmetric != nullptr))
        return false;
    float* sx = line.Data();
    float* sy = line.Data() + BilinearRow::maxCount;
    float* ox = line.Data() + 2 * BilinearRow::maxCount;
    float* oy = line.Data() + 3 * BilinearRow::maxCount;
    BilinearRow sampler(source, sx, sy, path);
    const float cx = pixels.width * 0.5f;
    const float cy = pixels.height * 0.5f;
    const auto fill = [&](const WarpTile& tile) {
        const int count = tile.right - tile.left;
        for (int y = tile.top; y < tile.bottom; ++y) {
            if (!tile.twin) {
                positions.Row(y, tile.left, count, sx, sy);
                sampler.Sample(pixels.PixelRow(y) + tile.left, count);
                continue;
            }
            symmetric->Offsets(y, tile.left, count, ox, oy);
            for (int i = 0; i < count; ++i) {
                sx[i] = cx + ox[i];
                sy[i] = cy + oy[i];
            }
            sampler.Sample(pixels.PixelRow(y) + tile.left, count);
            // Pixel (x, y) mirrors to (width - x, height - y), and so the
            // run to one that starts at width - right + 1, reversed.
            for (int i = 0; i < count; ++i) {
                sx[i] = cx - ox[count - 1 - i];
                sy[i] = cy - oy[count - 1 - i];
            }
            sampler.Sample(pixels.PixelRow(pixels.height - y) + (pixels.width - tile.right + 1), count);
        }
    };
    if (order == WarpOrder::Rings) {
        for (const WarpTile& tile : rings)
            fill(tile);
    } else {
        // Tiles keep the source pixels that neighbouring destination pixels
        // read in the cache even where the warp turns rows into curves.
        constexpr int tileHeight = 32;
        for (int top = 0; top < pixels.height; top += tileHeight)
            for (int left = 0; left < pixels.width; left += BilinearRow::maxCount)
                fill(WarpTile{left, top, std::min(left + BilinearRow::maxCount, pixels.width),
                              std::min(top + tileHeight, pixels.height), 0, 0.0f, false});
    }
    sampler.Finish();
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

bool WarpTwirlPixels(const PixelBuffer& pixels, float factor, SimdPath path, WarpOrder order)
{
    const float k = FilterLimits::Clamp(factor, -FilterLimits::maxTwirlFactor, FilterLimits::maxTwirlFactor, 0.0f);
    return WarpBilinearPixels(pixels, TwirlPositions(pixels, k, path), path, order);
}

bool WarpWavePixels(const PixelBuffer& pixels, float amplitude)
{
    FilterBuffer<float> columnTerms;
    if (!columnTerms.Reserve(static_cast<std::size_t>(RoundUpToFour(pixels.width))))
        return false;
    return WarpBilinearPixels(pixels, WavePositions(pixels, amplitude, columnTerms.Data()));
}
