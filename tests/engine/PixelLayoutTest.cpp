/*
 * Checks that the pixel filters give the same picture whichever way the rows lie in memory, and
 * that the line blur can be limited to one channel. The first test runs each filter on a top-down
 * image and on a flipped copy seen through a negative stride, then flips the copy back to compare.
 * The second holds the alpha blur against a reference blur of the same radius.
 */
#include <functional>
#include <gtest/gtest.h>
#include "DisplacementPixels.h"
#include "ExpLineFilter.h"
#include "FilterReference.h"
#include "PixelFilters.h"
#include "PixelImage.h"

namespace {

// The same picture stored bottom-up: row y of the view is row height-1-y of
// the storage, reached through a negative stride.
PixelBuffer BottomUp(PixelImage& storage)
{
    PixelBuffer buffer = storage.Buffer();
    // The start must move before the stride is negated. With 9 rows of 56 bytes it goes forward
    // 448 bytes to the last row, and each step then goes back 56.
    buffer.bits += (buffer.height - 1) * buffer.stride;
    buffer.stride = -buffer.stride;
    return buffer;
}

PixelImage UpsideDown(const PixelImage& image)
{
    PixelImage flipped = image;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            flipped.At(x, y) = image.At(x, image.Height() - 1 - y);
    return flipped;
}

} // namespace

// GDI+ may hand out bottom-up rows; every core walks rows by the stride.
TEST(PixelLayout, CoresWorkOnBottomUpRows)
{
    ConvolutionKernel emboss;
    emboss.SetEmboss();
    const std::function<bool(const PixelBuffer&)> cores[] = {
        [&](const PixelBuffer& p) { return Convolve3x3Pixels(p, emboss); },
        [](const PixelBuffer& p) { return ExpBlurPixels(p, 2.0f, true); },
        [](const PixelBuffer& p) { return UnsharpMaskPixels(p, 1.5f, 1.0f); },
        [](const PixelBuffer& p) { return FlipPixels(p, true, true); },
        [](const PixelBuffer& p) { return PixelatePixels(p, 3, true); },
        [](const PixelBuffer& p) { return JitterPixels(p, 5); },
        [](const PixelBuffer& p) { return WarpTwirlPixels(p, 0.2f); },
    };
    // Noise makes a misplaced row or pixel show up, which an even picture would hide.
    const PixelImage input = PixelImage::Noise(11, 9, 13);
    for (std::size_t i = 0; i < sizeof cores / sizeof cores[0]; ++i) {
        // The filters work in place, so each one gets fresh copies of the input.
        PixelImage direct = input;
        ASSERT_TRUE(cores[i](direct.Buffer())) << i;
        // Flipping the storage and viewing it bottom-up cancel out, so the filter sees the same
        // picture as in the direct run. Filters that use random numbers must therefore repeat them
        // from run to run.
        PixelImage storage = UpsideDown(input);
        ASSERT_TRUE(cores[i](BottomUp(storage))) << i;
        EXPECT_EQ(direct.Pixels(), UpsideDown(storage).Pixels()) << "core " << i;
        EXPECT_TRUE(storage.PaddingIntact()) << i;
    }
}

// The shadow blurs alpha alone with the same recursion.
TEST(ExpLineFilter, BlursOnlyTheChannelsAsked)
{
    const PixelImage input = PixelImage::Noise(14, 10, 2);
    PixelImage image = input;
    ExpLineFilter filter(3.0f);
    ASSERT_TRUE(filter.Blur(image.Buffer(), ExpLineFilter::alphaChannel));
    const PixelImage blurred = FilterReference::ExpBlur(input, 3.0f);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 14; ++x) {
            // Colour bytes must stay exactly as they were. The reference blurs more than alpha, so
            // only its channel 3 is compared.
            EXPECT_EQ(input.At(x, y) & 0x00FFFFFFu, image.At(x, y) & 0x00FFFFFFu);
            EXPECT_EQ(blurred.Channel(x, y, 3), image.Channel(x, y, 3));
        }
    EXPECT_TRUE(ExpLineFilter(0.0f).IsIdentity());
}
