/*
 * Checks Convolve3x3Pixels and the preset kernels in three ways: values worked by hand on a small
 * ramp, flat areas whose result follows from the sum of the weights, and noise compared with
 * FilterReference on the available SIMD paths. A colour byte becomes its weighted sum divided by
 * the divisor, plus the offset, clamped to a byte, while alpha stays as it was. Kernel and Fixed
 * build presets in one expression so that they fit into tables.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "ConvolutionKernel.h"
#include "FilterReference.h"
#include "PixelFilters.h"
#include "PixelImage.h"

namespace {

// Blue channel values of a 3 x 3 picture, green and red 0, alpha 200.
PixelImage Ramp3x3()
{
    std::vector<std::uint32_t> values;
    // Row by row, so the blue value at (x, y) is 10 * (3 * y + x + 1) and the centre holds 50.
    for (std::uint32_t v : {10u, 20u, 30u, 40u, 50u, 60u, 70u, 80u, 90u})
        values.push_back(0xC8000000u | v);
    return PixelImage::FromPixels(3, 3, values);
}

// Takes the setter as a member pointer and hands it the centre weight; presets without a parameter
// go through Fixed.
ConvolutionKernel Kernel(void (ConvolutionKernel::*set)(std::int32_t), std::int32_t centre)
{
    ConvolutionKernel kernel;
    (kernel.*set)(centre);
    return kernel;
}

ConvolutionKernel Fixed(void (ConvolutionKernel::*set)())
{
    ConvolutionKernel kernel;
    (kernel.*set)();
    return kernel;
}

} // namespace

TEST(ConvolutionKernel, BuildsTheFiveKernels)
{
    // A new kernel is the identity: the pixel times 1, divided by 1, plus 0.
    const ConvolutionKernel identity;
    EXPECT_EQ(std::vector<std::int32_t>(identity.weights, identity.weights + 9),
              (std::vector<std::int32_t>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(1, identity.divisor);
    EXPECT_EQ(0, identity.offset);

    const ConvolutionKernel sharpen = Kernel(&ConvolutionKernel::SetSharpen, 11);
    EXPECT_EQ(std::vector<std::int32_t>(sharpen.weights, sharpen.weights + 9),
              (std::vector<std::int32_t>{0, -2, 0, -2, 11, -2, 0, -2, 0}));
    // The divisor is the sum of the weights, 11 - 4 * 2 = 3, which keeps flat areas at their
    // brightness.
    EXPECT_EQ(3, sharpen.divisor);
    // Corners weigh 1, sides 2 and the centre 4: 4 + 8 + 4 = 16.
    EXPECT_EQ(16, Kernel(&ConvolutionKernel::SetSmooth, 4).divisor);
    EXPECT_EQ(1, Kernel(&ConvolutionKernel::SetMeanRemoval, 9).divisor);
    // The weights of these two sum to 0, so the offset alone sets the level of a flat area.
    EXPECT_EQ(127, Fixed(&ConvolutionKernel::SetEmboss).offset);
    EXPECT_EQ(127, Fixed(&ConvolutionKernel::SetEdge).offset);
}

// Hand-computed blue values of the 3 x 3 ramp, neighbours outside counting
// 0; green is 0 everywhere, so it shows the offset alone.
TEST(Convolve3x3Pixels, MatchesHandComputedValues)
{
    // The quotient is taken before the offset is added: -10 / 3 + 100 = 97, whereas (-10 + 300) /
    // 3 would give 96.
    ConvolutionKernel negativeThird;
    negativeThird.Fill(0);
    negativeThird.weights[4] = -1;
    negativeThird.divisor = 3;
    negativeThird.offset = 100;
    struct Case {
        const char* name;
        ConvolutionKernel kernel;
        std::vector<int> blue;
        int green;
    };
    const Case cases[] = {
        // (0,0): 90 - (20 + 40 + 50) < 0; (2,0): 270 - (20 + 50 + 60) = 140; centre: 450 - 400.
        {"mean", Kernel(&ConvolutionKernel::SetMeanRemoval, 9), {0, 0, 140, 130, 50, 255, 255, 255, 255}, 0},
        // (0,0): (40 + 40 + 80 + 50) / 16 = 13; (1,0): 360 / 16 = 22; centre: 800 / 16.
        {"smooth", Kernel(&ConvolutionKernel::SetSmooth, 4), {13, 22, 20, 32, 50, 42, 35, 52, 43}, 0},
        // (1,0): (220 - 180) / 3 = 13; centre: (550 - 400) / 3 = 50.
        {"sharpen", Kernel(&ConvolutionKernel::SetSharpen, 11), {0, 13, 56, 60, 50, 106, 176, 153, 236}, 0},
        // (0,0): 40 - 50 + 127; centre: 200 - 200 + 127.
        {"emboss", Fixed(&ConvolutionKernel::SetEmboss), {117, 107, 197, 187, 127, 255, 255, 255, 255}, 127},
        // (0,0): (40 + 50) - 0 + 127; (1,2): 0 - (40 + 50 + 60) + 127 < 0.
        {"edge", Fixed(&ConvolutionKernel::SetEdge), {217, 255, 237, 247, 255, 247, 37, 0, 17}, 127},
        // -10 / 3 truncates towards zero to -3, not down to -4.
        {"truncation", negativeThird, {97, 94, 90, 87, 84, 80, 77, 74, 70}, 100},
    };
    for (const Case& c : cases) {
        // The filter writes into the picture it reads, yet the tabled values need the original
        // neighbours: the mean kernel's centre, 450 - 400, still counts the 10 at (0,0), which
        // itself becomes 0.
        PixelImage image = Ramp3x3();
        ASSERT_TRUE(Convolve3x3Pixels(image.Buffer(), c.kernel)) << c.name;
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(c.blue[i], image.Channel(i % 3, i / 3, 0)) << c.name << " pixel " << i;
            EXPECT_EQ(c.green, image.Channel(i % 3, i / 3, 1)) << c.name << " pixel " << i;
            EXPECT_EQ(200, image.Channel(i % 3, i / 3, 3)) << c.name << " pixel " << i;
        }
        EXPECT_TRUE(image.PaddingIntact()) << c.name;
    }
}

TEST(Convolve3x3Pixels, UniformAreasFollowTheKernelsSum)
{
    PixelImage mean(6, 5, 0xFF646464u);
    ASSERT_TRUE(Convolve3x3Pixels(mean.Buffer(), Kernel(&ConvolutionKernel::SetMeanRemoval, 9)));
    EXPECT_EQ(0xFF646464u, mean.At(2, 2)) << "unchanged inside";
    EXPECT_EQ(0xFFFFFFFFu, mean.At(0, 2)) << "border brightened: 900 - 500";
    EXPECT_EQ(0xFFFFFFFFu, mean.At(5, 4)) << "corner brightened: 900 - 300";

    for (auto set : {&ConvolutionKernel::SetEmboss, &ConvolutionKernel::SetEdge}) {
        PixelImage flat(7, 6, 0x80375A21u);
        ASSERT_TRUE(Convolve3x3Pixels(flat.Buffer(), Fixed(set)));
        // Leaves out the border, where neighbours outside count 0 and the weights no longer
        // cancel.
        for (int y = 1; y < 5; ++y)
            for (int x = 1; x < 6; ++x)
                EXPECT_EQ(0x807F7F7Fu, flat.At(x, y)) << x << "," << y;
    }
}

// The widths cross the wide and baseline steps and the partial step at a
// row's end; every kernel goes through every path. The unusual kernels take
// the plain path (sums beyond 16 bits, odd divisors) or a shape's general
// form (a centre of 1 or 2 in a built-in pattern).
TEST(Convolve3x3Pixels, AgreesWithThePlainDefinition)
{
    std::vector<ConvolutionKernel> kernels = {
        Kernel(&ConvolutionKernel::SetMeanRemoval, 9), Kernel(&ConvolutionKernel::SetSharpen, 11),
        Kernel(&ConvolutionKernel::SetSmooth, 4), Fixed(&ConvolutionKernel::SetEmboss), Fixed(&ConvolutionKernel::SetEdge),
        Kernel(&ConvolutionKernel::SetSmooth, 3), Kernel(&ConvolutionKernel::SetMeanRemoval, 15),
        Kernel(&ConvolutionKernel::SetSharpen, 1), Kernel(&ConvolutionKernel::SetSmooth, 2)};
    // The weights add up to 2700, the divisor, but a white area sums to 2700 * 255 = 688500 on the
    // way.
    ConvolutionKernel large;
    large.Fill(300);
    large.divisor = 2700;
    large.offset = -20;
    kernels.push_back(large);
    ConvolutionKernel negativeDivisor;
    negativeDivisor.SetSharpen(11);
    // Set after SetSharpen, which writes a divisor of its own. A flat value v gives 3v / -3 + 255
    // = 255 - v, an inverted picture.
    negativeDivisor.divisor = -3;
    negativeDivisor.offset = 255;
    kernels.push_back(negativeDivisor);
    ConvolutionKernel seventh;
    seventh.Fill(-2);
    // Eight times -2 plus 23 is 7, equal to the divisor, so a flat area moves by the offset 9
    // alone.
    seventh.weights[4] = 23;
    seventh.divisor = 7;
    seventh.offset = 9;
    kernels.push_back(seventh);
    // Left and right columns differ.
    ConvolutionKernel lopsided;
    const std::int32_t weights[9] = {1, 0, -1, 2, 3, -2, 1, 0, -1};
    std::copy(weights, weights + 9, lopsided.weights);
    lopsided.divisor = 5;
    lopsided.offset = 64;
    kernels.push_back(lopsided);
    // The sum fits 16 bits, the sum plus the offset does not.
    ConvolutionKernel beyondLanes;
    // White gives 9 * 14 * 255 = 32130, just within 32767; with 16000 added it is 48130.
    beyondLanes.Fill(14);
    beyondLanes.offset = 16000;
    kernels.push_back(beyondLanes);
    // A power of two whose rounding bias does not fit a lane; negative sums
    // truncate to 0.
    ConvolutionKernel hugeDivisor;
    // Sums lie between -2040 and 2805, so the quotient is 0 and colour bytes become 100. Rounding
    // down instead would make negative sums 99.
    hugeDivisor.SetSharpen(11);
    hugeDivisor.divisor = 65536;
    hugeDivisor.offset = 100;
    kernels.push_back(hugeDivisor);

    for (SimdPath path : FilterReference::AvailablePaths())
        for (std::size_t k = 0; k < kernels.size(); ++k)
            for (int width : {1, 3, 5, 8, 9, 12, 13, 17, 21, 256, 259, 300})
                for (int height : {1, 2, 7}) {
                    // The seed leaves the path out, so the paths are compared on the same noise.
                    const PixelImage input =
                        PixelImage::Noise(width, height, static_cast<std::uint32_t>(k * 100 + width + height));
                    PixelImage image = input;
                    ASSERT_TRUE(Convolve3x3Pixels(image.Buffer(), kernels[k], path));
                    EXPECT_EQ(FilterReference::Convolve(input, kernels[k]).Pixels(), image.Pixels())
                        << FilterReference::PathName(path) << " kernel " << k << " size " << width << "x" << height;
                    EXPECT_TRUE(image.PaddingIntact());
                }
}

TEST(Convolve3x3Pixels, RefusesADivisorOfZero)
{
    PixelImage image = PixelImage::Noise(4, 4, 1);
    const std::vector<std::uint32_t> before = image.Pixels();
    // A centre of 8 against eight neighbours of -1 makes the divisor 0. The refusal has to come
    // before a pixel is written.
    EXPECT_FALSE(Convolve3x3Pixels(image.Buffer(), Kernel(&ConvolutionKernel::SetMeanRemoval, 8)));
    EXPECT_EQ(before, image.Pixels());
}
