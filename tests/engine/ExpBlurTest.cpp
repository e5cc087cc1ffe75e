/*
 * Compares the exponential blur and the unsharp mask, which work in place on a pixel buffer, with
 * plain reference forms of the same filters. Noise pictures of many sizes must agree with the
 * reference exactly, while simple pictures such as a single bright pixel, a flat colour or a step
 * show properties that can be worked out by hand. Odd radii and amounts, including infinite ones
 * and NaN, are passed in as well. The lookup table that reshapes the blurred alpha is checked
 * first, on its own.
 */
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include "FilterReference.h"
#include "PixelFilters.h"
#include "PixelImage.h"
#include "SmoothstepTable.h"

namespace {

const float infinity = std::numeric_limits<float>::infinity();
const float notANumber = std::numeric_limits<float>::quiet_NaN();

PixelImage Impulse()
{
    // The bright pixel has 10 black pixels on every side, so the spread can be compared in all
    // directions.
    PixelImage image(21, 21, 0);
    image.At(10, 10) = 0xFFFFFFFFu;
    return image;
}

} // namespace

TEST(SmoothstepTable, HoldsTheRoundedCurve)
{
    const std::uint8_t* table = SmoothstepTable();
    // The curve starts flat: entry 6 is 0.42 and rounds to 0, entry 7 is 0.57 and rounds to 1, and
    // entry 12 is 1.64 and rounds to 2.
    const std::vector<int> start(table, table + 13);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2}), start);
    const std::vector<int> end(table + 248, table + 256);
    EXPECT_EQ((std::vector<int>{254, 255, 255, 255, 255, 255, 255, 255}), end);
    // The curve is symmetric about its middle, and rounding must not break that.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(255, table[i] + table[255 - i]) << i;
    EXPECT_EQ(128, table[128]) << "255 (3x^2 - 2x^3) at x = 128/255 is 128.4";
}

TEST(ExpBlurPixels, NoRadiusChangesNothing)
{
    for (float radius : {0.0f, -3.0f, -infinity, notANumber}) {
        PixelImage image = PixelImage::Noise(9, 7, 3);
        const std::vector<std::uint32_t> before = image.Pixels();
        // Success is reported although nothing is done. Smooth alpha is on here, so the alpha
        // remap has to be skipped along with the blur.
        EXPECT_TRUE(ExpBlurPixels(image.Buffer(), radius, true)) << radius;
        EXPECT_EQ(before, image.Pixels()) << radius;
        EXPECT_TRUE(UnsharpMaskPixels(image.Buffer(), radius, 2.0f)) << radius;
        EXPECT_EQ(before, image.Pixels()) << radius;
    }
}

TEST(ExpBlurPixels, LeavesAUniformPictureUnchanged)
{
    // Huge and infinite radii are limited, and the limited filter is still
    // normalised: no channel drifts.
    for (float radius : {0.3f, 1.0f, 10.0f, 250.0f, 1.0e30f, infinity}) {
        PixelImage image(37, 23, 0xC0FF3A07u);
        ASSERT_TRUE(ExpBlurPixels(image.Buffer(), radius, false)) << radius;
        EXPECT_EQ(std::vector<std::uint32_t>(37 * 23, 0xC0FF3A07u), image.Pixels()) << radius;
        // Runs on the output of the blur, which the line above has shown to be the flat colour
        // still. In a flat picture the blur equals the original, so there is no difference to
        // amplify.
        ASSERT_TRUE(UnsharpMaskPixels(image.Buffer(), radius, 1.5f)) << radius;
        EXPECT_EQ(std::vector<std::uint32_t>(37 * 23, 0xC0FF3A07u), image.Pixels()) << radius;
    }
}

// A single bright pixel spreads as c^|dx| c^|dy|, normalised, the same way in
// every direction.
TEST(ExpBlurPixels, SpreadsAnImpulseSymmetrically)
{
    PixelImage image = Impulse();
    ASSERT_TRUE(ExpBlurPixels(image.Buffer(), 1.0f, false));
    const float c = std::exp(-1.0f);
    const float gain = (1 - c) / (1 + c);
    // The row pass rounds to a byte before the column pass.
    const int afterRows = static_cast<int>(255 * gain + 0.5f);
    EXPECT_EQ(static_cast<int>(afterRows * gain + 0.5f), image.Channel(10, 10, 0));
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(image.At(10 - d, 10), image.At(10 + d, 10)) << d;
        // Compares a step up with a step to the right, so the row pass and the column pass must
        // spread alike.
        EXPECT_EQ(image.At(10, 10 - d), image.At(10 + d, 10)) << d;
        EXPECT_EQ(image.At(10 - d, 10 - d), image.At(10 + d, 10 + d)) << d;
    }
    EXPECT_EQ(FilterReference::ExpBlur(Impulse(), 1.0f).Pixels(), image.Pixels());
}

// The lines are filtered several at a time; every width and height around
// those group sizes must give the one-line-at-a-time result.
TEST(ExpBlurPixels, AgreesWithTheLineByLineDefinition)
{
    for (float radius : {0.5f, 2.0f, 7.5f})
        for (int width : {1, 3, 4, 5, 16, 17, 21, 35})
            for (int height : {1, 2, 4, 6, 19}) {
                // The seed depends on both sides, so each size gets its own noise and a failure
                // can be repeated.
                const PixelImage input = PixelImage::Noise(width, height, static_cast<std::uint32_t>(width * 31 + height));
                PixelImage image = input;
                ASSERT_TRUE(ExpBlurPixels(image.Buffer(), radius, false));
                EXPECT_EQ(FilterReference::ExpBlur(input, radius).Pixels(), image.Pixels())
                    << "radius " << radius << " size " << width << "x" << height;
                // The bytes between the end of a row and the next must not be written, which
                // filtering in groups could do at the last columns.
                EXPECT_TRUE(image.PaddingIntact());
            }
}

TEST(ExpBlurPixels, SmoothAlphaRemapsTheBlurredAlpha)
{
    const PixelImage input = PixelImage::Noise(12, 9, 77);
    PixelImage image = input;
    ASSERT_TRUE(ExpBlurPixels(image.Buffer(), 3.0f, true));
    const PixelImage blurred = FilterReference::ExpBlur(input, 3.0f);
    const std::uint8_t* table = SmoothstepTable();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(blurred.At(x, y) & 0x00FFFFFFu, image.At(x, y) & 0x00FFFFFFu);
            // The table is applied once, to the alpha after both passes; the colours are those of
            // the plain blur.
            EXPECT_EQ(table[blurred.Channel(x, y, 3)], image.Channel(x, y, 3));
        }
}

TEST(UnsharpMaskPixels, AgreesWithTheLineByLineDefinition)
{
    // A negative amount is valid and moves each pixel towards its blur instead of away from it.
    for (float amount : {0.5f, 1.5f, 4.0f, -0.75f})
        for (int width : {1, 5, 16, 23})
            for (int height : {1, 3, 18}) {
                const PixelImage input = PixelImage::Noise(width, height, static_cast<std::uint32_t>(width + 7 * height));
                PixelImage image = input;
                ASSERT_TRUE(UnsharpMaskPixels(image.Buffer(), 2.5f, amount));
                EXPECT_EQ(FilterReference::UnsharpMask(input, 2.5f, amount).Pixels(), image.Pixels())
                    << "amount " << amount << " size " << width << "x" << height;
            }
}

TEST(UnsharpMaskPixels, SharpensAStepAndKeepsAlpha)
{
    // With a height of 1 the column pass changes nothing, so the effect seen here is that of the
    // row pass. The step lies between columns 3 and 4.
    PixelImage image(8, 1, 0x40505050u);
    for (int x = 4; x < 8; ++x)
        image.At(x, 0) = 0x40A0A0A0u;
    ASSERT_TRUE(UnsharpMaskPixels(image.Buffer(), 1.0f, 1.0f));
    EXPECT_LT(image.Channel(3, 0, 0), 0x50) << "dark side of the edge darker";
    EXPECT_GT(image.Channel(4, 0, 0), 0xA0) << "bright side brighter";
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(0x40, image.Channel(x, 0, 3)) << x;
}

// Amounts from a file are limited before any conversion: an enormous one
// saturates the step, a NaN one changes nothing.
TEST(UnsharpMaskPixels, LimitsAmountsFromFiles)
{
    PixelImage image(8, 1, 0xFF505050u);
    for (int x = 4; x < 8; ++x)
        image.At(x, 0) = 0xFFA0A0A0u;
    const std::vector<std::uint32_t> step = image.Pixels();
    // This call must leave the step intact, because the next one starts from the same buffer.
    ASSERT_TRUE(UnsharpMaskPixels(image.Buffer(), 1.0f, notANumber));
    EXPECT_EQ(step, image.Pixels());
    ASSERT_TRUE(UnsharpMaskPixels(image.Buffer(), 1.0f, 1.0e30f));
    EXPECT_EQ(0xFF000000u, image.At(3, 0));
    EXPECT_EQ(0xFFFFFFFFu, image.At(4, 0));
}
