/*
 * Tests the displacement filters, which overwrite a picture in place with pixels taken from other
 * positions, and the random generator and vector maths beside them. Most tests fill a picture with
 * seeded noise, filter a copy, and compare it with a plain per-pixel definition computed from the
 * untouched input. Where a filter offers several SIMD paths or fill orders, each is run on its own
 * copy and must give the same bytes. Small hand-worked pictures cover the cell filter, and
 * separate cases pin down limits such as NaN, infinity and INT_MAX.
 */
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <gtest/gtest.h>
#include "DisplacementPixels.h"
#include "FilterReference.h"
#include "JitterRandom.h"
#include "PixelImage.h"
#include "VectorMath.h"

using FilterReference::Position;

namespace {

const float notANumber = std::numeric_limits<float>::quiet_NaN();

// A 10-pixel row whose pixel x holds x, for reading which column was copied.
PixelImage Columns(int width, int height)
{
    PixelImage image(width, height);
    // Column goes into the lowest byte and row into the next, so channel 0 of a result names the
    // source column and channel 1 the source row. Pixel (3, 2) holds 0x0203. This works while both
    // sides are at most 256.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.At(x, y) = static_cast<std::uint32_t>(x | y << 8);
    return image;
}

std::vector<int> CopiedColumns(const PixelImage& image, int y)
{
    std::vector<int> columns;
    for (int x = 0; x < image.Width(); ++x)
        columns.push_back(image.Channel(x, y, 0));
    return columns;
}

} // namespace

TEST(JitterRandom, DrawsTheFixedSequence)
{
    // The default state is 0, which the sum below starts from.
    JitterRandom random;
    // 0 * 214013 + 2531011 = 2531011, and 2531011 >> 16 = 38.
    EXPECT_EQ(38, random.Next());
    // The comma operator draws once more and then reads the state; the extra parentheses keep the
    // macro from seeing two arguments. The unsigned product wraps modulo 2^32, as the generator's
    // state does.
    EXPECT_EQ(2531011u * 214013u + 2531011u, (random.Next(), random.GetState()));
    // Skip(n) must leave the state that n calls of Next would, including n = 0, where nothing may
    // change.
    for (std::uint64_t skip : {0ull, 1ull, 2ull, 7ull, 1000ull, 65537ull}) {
        JitterRandom stepped(12345);
        for (std::uint64_t i = 0; i < skip; ++i)
            stepped.Next();
        JitterRandom jumped(12345);
        jumped.Skip(skip);
        EXPECT_EQ(stepped.GetState(), jumped.GetState()) << skip;
    }
}

TEST(VectorMath, SinCosIsAccurateOverTheWarpRange)
{
    double worst = 0;
    for (int i = -40000; i <= 40000; ++i) {
        // 40000 steps of 0.005 cover -200 to 200 radians.
        const float a = static_cast<float>(i) * 0.005f;
        __m128 sine;
        __m128 cosine;
        VectorMath::SinCos4(_mm_set1_ps(a), &sine, &cosine);
        // The exact value is taken of the float a, widened to double, so the rounding of the step
        // itself does not count as an error. All four lanes hold the same angle, and reading the
        // lowest is enough.
        worst = std::max(worst, std::fabs(_mm_cvtss_f32(sine) - std::sin(static_cast<double>(a))));
        worst = std::max(worst, std::fabs(_mm_cvtss_f32(cosine) - std::cos(static_cast<double>(a))));
    }
    EXPECT_LT(worst, 3e-7);
}

TEST(VectorMath, FloorRoundsDown)
{
    alignas(16) float out[4];
    // -2.5 tells rounding down from cutting off, which would give -2, and -2.0 checks that whole
    // negative numbers are not lowered further. The aligned store needs the alignas on the array.
    _mm_store_ps(out, VectorMath::Floor4(_mm_setr_ps(-2.5f, -2.0f, 0.75f, 3.0f)));
    EXPECT_EQ((std::vector<float>{-3.0f, -2.0f, 0.0f, 3.0f}), std::vector<float>(out, out + 4));
}

// With cells of one pixel, the next cell's first pixel is simply the neighbour at (x + 1, y + 1).
// The last column and row have no neighbour and repeat themselves, hence the limits 4 and 3.
TEST(PixelatePixels, CellOneMovesThePictureOneUpAndLeft)
{
    PixelImage image = Columns(5, 4);
    ASSERT_TRUE(PixelatePixels(image.Buffer(), 1, false));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(static_cast<std::uint32_t>(std::min(x + 1, 4) | std::min(y + 1, 3) << 8), image.At(x, y)) << x << "," << y;
}

TEST(PixelatePixels, CellsCopyTheFirstPixelOfTheNextCell)
{
    PixelImage image = Columns(10, 1);
    ASSERT_TRUE(PixelatePixels(image.Buffer(), 4, false));
    // Columns 0 to 3 copy column 4, and 4 to 7 copy column 8. Columns 8 and 9 would copy column
    // 12, which is limited to the last one, 9.
    EXPECT_EQ((std::vector<int>{4, 4, 4, 4, 8, 8, 8, 8, 9, 9}), CopiedColumns(image, 0));

    PixelImage grid = Columns(10, 9);
    ASSERT_TRUE(PixelatePixels(grid.Buffer(), 4, true));
    // With the grid on, the first column of each cell (0, 4 and 8) shows column 0 instead. Row 1
    // is read because row 0 is itself a grid line.
    EXPECT_EQ((std::vector<int>{0, 4, 4, 4, 0, 8, 8, 8, 0, 9}), CopiedColumns(grid, 1));
    for (int y : {0, 4, 8})
        EXPECT_EQ(0, grid.Channel(3, y, 1)) << "grid row " << y << " shows row 0";
    // The same rule holds down the picture: row 1 lies in the first cell and copies row 4, row 5
    // copies row 8.
    EXPECT_EQ(4, grid.Channel(3, 1, 1));
    EXPECT_EQ(8, grid.Channel(3, 5, 1));
}

TEST(PixelatePixels, CellSizesBelowOneAreOne)
{
    // INT_MIN is included because it has no positive counterpart: code that negated it would
    // overflow.
    for (std::int32_t cell : {0, -1, INT_MIN}) {
        PixelImage image = Columns(5, 4);
        PixelImage one = Columns(5, 4);
        ASSERT_TRUE(PixelatePixels(image.Buffer(), cell, false)) << cell;
        ASSERT_TRUE(PixelatePixels(one.Buffer(), 1, false));
        EXPECT_EQ(one.Pixels(), image.Pixels()) << cell;
    }
}

TEST(PixelatePixels, AgreesWithTheOffsetMapDefinition)
{
    // 40 and INT_MAX are larger than the 17 x 14 picture, so a single cell covers it all; with
    // INT_MAX, a sum such as x + cell no longer fits in 32 bits.
    for (std::int32_t cell : {1, 2, 3, 5, 8, 13, 40, INT_MAX})
        for (bool grid : {false, true}) {
            const PixelImage input = PixelImage::Noise(17, 14, static_cast<std::uint32_t>(cell));
            PixelImage image = input;
            ASSERT_TRUE(PixelatePixels(image.Buffer(), cell, grid));
            EXPECT_EQ(FilterReference::Pixelate(input, cell, grid).Pixels(), image.Pixels()) << cell << " grid " << grid;
            // Comparing pixels cannot reveal a write into the row padding, so that is checked
            // separately.
            EXPECT_TRUE(image.PaddingIntact());
        }
}

// The generator's draws go column by column; the filter works row by row
// from the saved rows it still needs. Amounts from 1 to past the height and
// past the 32-bit products all give the column-order result.
TEST(JitterPixels, AgreesWithTheColumnOrderDefinition)
{
    // 33 already exceeds both the 13 columns and the 11 rows, so from there on displaced positions
    // can fall outside the picture on either axis.
    for (std::int32_t amount : {1, 2, 5, 8, 33, 70000, INT_MAX}) {
        const PixelImage input = PixelImage::Noise(13, 11, static_cast<std::uint32_t>(amount));
        PixelImage image = input;
        ASSERT_TRUE(JitterPixels(image.Buffer(), amount));
        EXPECT_EQ(FilterReference::Jitter(input, amount).Pixels(), image.Pixels()) << amount;
        EXPECT_TRUE(image.PaddingIntact());
    }
}

TEST(JitterPixels, IsRepeatableAndTakesAmountsBelowOneAsOne)
{
    const PixelImage input = PixelImage::Noise(20, 9, 5);
    PixelImage first = input;
    PixelImage second = input;
    ASSERT_TRUE(JitterPixels(first.Buffer(), 6));
    ASSERT_TRUE(JitterPixels(second.Buffer(), 6));
    EXPECT_EQ(first.Pixels(), second.Pixels());
    // Guards the check above: a filter that did nothing would also be repeatable.
    EXPECT_NE(input.Pixels(), first.Pixels());

    PixelImage zero = input;
    PixelImage one = input;
    ASSERT_TRUE(JitterPixels(zero.Buffer(), 0));
    ASSERT_TRUE(JitterPixels(one.Buffer(), 1));
    EXPECT_EQ(one.Pixels(), zero.Pixels());
}

namespace {

// Source positions from a function of the destination pixel.
class FunctionPositions : public SourcePositions {
public:
    explicit FunctionPositions(std::function<Position(int, int)> source) : source_(std::move(source)) {}

    // Entry i of both arrays belongs to destination pixel (x + i, y). A row may be asked for in
    // pieces, so x need not be 0.
    void Row(int y, int x, int count, float* sx, float* sy) const override
    {
        for (int i = 0; i < count; ++i) {
            const Position p = source_(x + i, y);
            sx[i] = p.x;
            sy[i] = p.y;
        }
    }

private:
    std::function<Position(int, int)> source_;
};

} // namespace

// Positions before, on and past every edge and corner, whole and between
// pixels, through every path the machine has, against the definition.
TEST(WarpBilinearPixels, EveryPathSamplesEdgesAndFractionsExactly)
{
    // Whole offsets land on pixels and fractions between them; -1.0e9 lies far outside but is
    // still within the range of a 32-bit integer.
    const float offsets[] = {-1.0e9f, -3.0f, -1.0f, -0.75f, -0.5f, 0.0f, 0.25f, 0.5f, 1.0f, 2.999f};
    for (int width : {1, 2, 5, 131})
        for (int height : {1, 2, 7}) {
            const float lastX = static_cast<float>(width - 1), lastY = static_cast<float>(height - 1);
            // Each column and row picks a position near the start or near the end.
            const auto along = [&](int i, float last) {
                const float offset = offsets[i % 10];
                // The tens digit of i picks the edge. For i = 2 the offset -1 gives position -1,
                // just before the start; for i = 12 it gives last + 1, just past the end.
                return i / 10 % 2 == 0 ? offset : last - offset;
            };
            // Mixing in the other coordinate lets a picture one pixel wide still go through
            // several x offsets, one per row: row 1 uses index 3, which is -0.75.
            const auto source = [&](int x, int y) {
                return Position{along(x + 3 * y, lastX), along(y + 7 * x, lastY)};
            };
            // The reference is computed once from the untouched input; each path then gets a fresh
            // copy, as the filter overwrites its buffer.
            const PixelImage input = PixelImage::Noise(width, height, static_cast<std::uint32_t>(width * 31 + height));
            const PixelImage expected = FilterReference::Warp(input, source);
            for (SimdPath path : FilterReference::AvailablePaths()) {
                PixelImage image = input;
                ASSERT_TRUE(WarpBilinearPixels(image.Buffer(), FunctionPositions(source), path));
                EXPECT_EQ(expected.Pixels(), image.Pixels())
                    << width << "x" << height << " " << FilterReference::PathName(path);
                EXPECT_TRUE(image.PaddingIntact());
            }
        }
}

TEST(WarpSpherePixels, AgreesWithItsDefinitionAndKeepsCentreAndRim)
{
    // 300 x 70 crosses the 128 x 32 tiles in which the warps work.
    for (int width : {8, 9, 16, 300})
        for (int height : {8, 5, 11, 70}) {
            const PixelImage input = PixelImage::Noise(width, height, static_cast<std::uint32_t>(width + height));
            PixelImage image = input;
            ASSERT_TRUE(WarpSpherePixels(image.Buffer()));
            // m is the longer half side. The factor r / m is 0 at the centre and 1 at distance m,
            // where a pixel samples itself. In an 8 x 8 picture, pixel (2, 4) has dx = -2 and r =
            // 2 and samples x = 4 - 2 * 2 / 4 = 3, nearer the centre, so the middle is enlarged.
            const float cx = width * 0.5f, cy = height * 0.5f, m = std::max(cx, cy);
            const PixelImage expected = FilterReference::Warp(input, [&](int x, int y) {
                const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
                const float r = std::sqrt(dx * dx + dy * dy);
                // The comparison is exact, so the order of the operations matters: dx * r is
                // rounded first and then divided by m.
                return Position{cx + dx * r / m, cy + dy * r / m};
            });
            EXPECT_EQ(expected.Pixels(), image.Pixels()) << width << "x" << height;
        }
    PixelImage square = PixelImage::Noise(8, 8, 1);
    const PixelImage before = square;
    ASSERT_TRUE(WarpSpherePixels(square.Buffer()));
    // These three need no reference: at the centre dx and dy are 0, and at (0, 4) and (4, 0) r
    // equals m = 4.
    EXPECT_EQ(before.At(4, 4), square.At(4, 4)) << "centre";
    EXPECT_EQ(before.At(0, 4), square.At(0, 4)) << "at distance m";
    EXPECT_EQ(before.At(4, 0), square.At(4, 0)) << "at distance m";
}

TEST(WarpRadialSqrtPixels, AgreesWithItsDefinitionAndKeepsTheCentre)
{
    for (float k : {0.5f, 2.0f, -1.5f}) {
        const PixelImage input = PixelImage::Noise(12, 10, 3);
        PixelImage image = input;
        ASSERT_TRUE(WarpRadialSqrtPixels(image.Buffer(), k));
        const PixelImage expected = FilterReference::Warp(input, [&](int x, int y) {
            const float dx = static_cast<float>(x) - 6.0f, dy = static_cast<float>(y) - 5.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // At the centre the formula would divide 0 by 0, so the position is given directly.
            if (r == 0.0f)
                return Position{6.0f, 5.0f};
            // The sampled distance is k * sqrt(r). With k = 2, pixel (7, 5) samples x = 8, while
            // (10, 5) at r = 4 samples itself. A negative k takes the pixel from the opposite side
            // of the centre.
            return Position{6.0f + dx * k / std::sqrt(r), 5.0f + dy * k / std::sqrt(r)};
        });
        EXPECT_EQ(expected.Pixels(), image.Pixels()) << k;
        EXPECT_EQ(input.At(6, 5), image.At(6, 5)) << k;
    }
}

// A strength that is not a number counts as 0: every pixel samples the centre.
TEST(WarpRadialSqrtPixels, TakesANaNStrengthAsZero)
{
    PixelImage image = PixelImage::Noise(6, 4, 8);
    const std::uint32_t centre = image.At(3, 2);
    ASSERT_TRUE(WarpRadialSqrtPixels(image.Buffer(), notANumber));
    // 24 is the 6 x 4 pixels, each equal to the centre pixel read before the filter ran.
    EXPECT_EQ(std::vector<std::uint32_t>(24, centre), image.Pixels());
}

TEST(WarpTwirlPixels, StaysWithinOneOfTheAngleFormula)
{
    for (float k : {0.1f, 0.7f}) {
        const PixelImage input = PixelImage::Noise(31, 24, 12);
        PixelImage image = input;
        ASSERT_TRUE(WarpTwirlPixels(image.Buffer(), k));
        const PixelImage expected = FilterReference::Warp(input, [&](int x, int y) {
            // The width of 31 puts the centre at 15.5, between two columns, so no pixel has r = 0
            // here; the even picture below covers that case.
            const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 12.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::atan2(dy, dx);
            // The distance r is kept and the angle grows by k * r: with k = 0.1, a pixel 10 away
            // is turned by 1 radian.
            return Position{15.5f + r * std::cos(k * r + a), 12.0f + r * std::sin(k * r + a)};
        });
        // The reference goes through atan2 and the library's sine and cosine, whose rounding can
        // differ from the filter's, so one level per channel is allowed.
        EXPECT_LE(FilterReference::MaxDifference(expected, image), 1) << k;
    }
    PixelImage even = PixelImage::Noise(10, 8, 2);
    const std::uint32_t centre = even.At(5, 4);
    ASSERT_TRUE(WarpTwirlPixels(even.Buffer(), 0.1f));
    EXPECT_EQ(centre, even.At(5, 4));

    PixelImage unchanged = PixelImage::Noise(10, 8, 2);
    const std::vector<std::uint32_t> before = unchanged.Pixels();
    // A factor of 0 turns nothing, so the picture stays as it is, unlike the radial warp above,
    // where 0 gathers all samples at the centre.
    ASSERT_TRUE(WarpTwirlPixels(unchanged.Buffer(), notANumber));
    EXPECT_EQ(before, unchanged.Pixels()) << "a factor that is not a number counts as 0";
}

// The wide positions and samples give the bytes of the four-lane ones, also
// for factors whose angles leave the polynomial's range part way along a row.
TEST(WarpTwirlPixels, EveryPathGivesTheSameBytes)
{
    for (float k : {0.1f, 0.7f, 200.0f, 1000.0f})
        for (int width : {3, 13, 150}) {
            const PixelImage input = PixelImage::Noise(width, 37, static_cast<std::uint32_t>(width));
            PixelImage first = input;
            ASSERT_TRUE(WarpTwirlPixels(first.Buffer(), k, SimdPath::Sse2));
            for (SimdPath path : FilterReference::AvailablePaths()) {
                PixelImage image = input;
                ASSERT_TRUE(WarpTwirlPixels(image.Buffer(), k, path));
                EXPECT_EQ(first.Pixels(), image.Pixels()) << k << " " << width << " " << FilterReference::PathName(path);
            }
        }
}

// Filling ring by ring, the mirrored half from the offsets of the other,
// gives the bytes of filling row by row: every pixel is filled, once, from
// the unchanged picture, at odd and even sizes, where the tiles at the edges
// and in the middle are cut short, and for factors whose angles leave the
// polynomial sine's range (no mirroring).
TEST(WarpTwirlPixels, RingOrderGivesTheBytesOfRowOrder)
{
    struct Size {
        int width;
        int height;
    };
    for (float k : {0.1f, -0.7f, 1000.0f})
        for (const Size size : {Size{1, 1}, Size{2, 2}, Size{3, 40}, Size{157, 93}, Size{300, 17}, Size{64, 64},
                                Size{258, 129}, Size{385, 200}})
            for (SimdPath path : FilterReference::AvailablePaths()) {
                const PixelImage input = PixelImage::Noise(size.width, size.height, static_cast<std::uint32_t>(size.width));
                PixelImage rows = input;
                PixelImage rings = input;
                // Both orders run on the same path, so a difference here can only come from the
                // order of filling.
                ASSERT_TRUE(WarpTwirlPixels(rows.Buffer(), k, path, WarpOrder::Rows));
                ASSERT_TRUE(WarpTwirlPixels(rings.Buffer(), k, path, WarpOrder::Rings));
                EXPECT_EQ(rows.Pixels(), rings.Pixels())
                    << k << " " << size.width << "x" << size.height << " " << FilterReference::PathName(path);
                EXPECT_TRUE(rings.PaddingIntact());
            }
}

TEST(WarpWavePixels, AgreesWithItsDefinition)
{
    // Across 21 columns the angle stays below 1 radian (20 * 0.0491 = 0.98), so the picture shows
    // less than a quarter of a wave.
    const float w = 0.049085937f;
    for (float amplitude : {0.0f, 3.0f, -12.5f, 1.0e6f}) {
        const PixelImage input = PixelImage::Noise(21, 17, 4);
        PixelImage image = input;
        ASSERT_TRUE(WarpWavePixels(image.Buffer(), amplitude));
        const PixelImage expected = FilterReference::Warp(input, [&](int x, int y) {
            // The shift in x depends on the row and the shift in y on the column. At pixel (0, 0)
            // the sine is 0 and the cosine 1, so amplitude 3 samples (0, 3).
            return Position{static_cast<float>(x) + amplitude * std::sin(static_cast<float>(y) * w),
                            static_cast<float>(y) + amplitude * std::cos(static_cast<float>(x) * w)};
        });
        EXPECT_EQ(expected.Pixels(), image.Pixels()) << amplitude;
        // Without amplitude each pixel samples its own whole position, and interpolation must
        // return it unchanged.
        if (amplitude == 0.0f) {
            EXPECT_EQ(input.Pixels(), image.Pixels());
        }
    }
}

// Amplitudes from a file are limited before positions are converted: an
// infinite or enormous one samples the picture's edges like 1e6 does.
TEST(WarpWavePixels, LimitsHugeAmplitudes)
{
    const PixelImage input = PixelImage::Noise(9, 7, 6);
    PixelImage limited = input;
    ASSERT_TRUE(WarpWavePixels(limited.Buffer(), 1.0e6f));
    // Unlimited, infinity would give NaN in row 0, where it is multiplied by sin(0) = 0, and
    // 1.0e30 would give positions far outside the range of an integer.
    for (float amplitude : {1.0e30f, std::numeric_limits<float>::infinity()}) {
        PixelImage image = input;
        ASSERT_TRUE(WarpWavePixels(image.Buffer(), amplitude));
        EXPECT_EQ(limited.Pixels(), image.Pixels()) << amplitude;
    }
}
