/*
 * Runs the in-place colour and flip filters over small images and compares the pixels with
 * formulas written out again here or with values worked by hand. Where the input is noise, a copy
 * is kept first, because the filter overwrites its image. Row widths are chosen to leave pixels
 * over after groups of four, so grouped and single-pixel code must agree. ColorizePixels takes a
 * second image of the same size as its brush and a flag that picks one of two formulas.
 */
#include <gtest/gtest.h>
#include "FilterReference.h"
#include "PixelFilters.h"
#include "PixelImage.h"

TEST(InvertPixels, InvertsColourKeepsAlphaAndUndoesItself)
{
    // Widths 1 and 3 stay below a group of four, 4 fills one exactly, and 7 and 9 leave three
    // pixels and one over.
    for (int width : {1, 3, 4, 7, 9}) {
        const PixelImage input = PixelImage::Noise(width, 3, static_cast<std::uint32_t>(width));
        PixelImage image = input;
        InvertPixels(image.Buffer());
        // The XOR turns a colour byte v into 255 - v and leaves the top byte alone: 0x80102030
        // becomes 0x80EFDFCF.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(input.At(x, y) ^ 0x00FFFFFFu, image.At(x, y)) << width << ": " << x << "," << y;
        InvertPixels(image.Buffer());
        EXPECT_EQ(input.Pixels(), image.Pixels());
        EXPECT_TRUE(image.PaddingIntact());
    }
}

TEST(GrayScalePixels, WeighsTheChannels)
{
    struct Case {
        std::uint32_t pixel;
        std::uint32_t grey;
    };
    // Alpha plays no part in the grey: the blue pixel with alpha 0 is converted like the others
    // and keeps its 0.
    const Case cases[] = {
        {0xFFFF0000u, 0xFF4C4C4Cu},  // red: 76.245 + 0.5
        {0x8000FF00u, 0x80969696u},  // green: 149.685 + 0.5 -> 150, alpha kept
        {0x000000FFu, 0x001D1D1Du},  // blue: 29.07 + 0.5 -> 29
        {0x12FFFFFFu, 0x12FFFFFFu},  // white stays white
        {0xFF000000u, 0xFF000000u},
        {0xFF102030u, 0xFF1D1D1Du},  // 4.784 + 18.784 + 5.472 + 0.5 -> 29
    };
    for (const Case& c : cases) {
        // Seven copies: four go through the vector path, three the tail.
        PixelImage image(7, 1, c.pixel);
        GrayScalePixels(image.Buffer());
        const std::uint32_t r = (c.pixel >> 16) & 0xFF, g = (c.pixel >> 8) & 0xFF, b = c.pixel & 0xFF;
        // The 0.5 before the truncating cast rounds to nearest: blue gives 29.07 + 0.5 = 29.57, so
        // 29 or 0x1D.
        const std::uint32_t v = static_cast<std::uint32_t>(0.299f * r + 0.587f * g + 0.114f * b + 0.5f);
        const std::uint32_t expected = (c.pixel & 0xFF000000u) | v | v << 8 | v << 16;
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(expected, image.At(x, 0)) << std::hex << c.pixel << " at " << x;
        // Holds the formula itself to the table, so a mistake shared by the formula and the filter
        // still shows.
        EXPECT_EQ(c.grey, expected) << std::hex << c.pixel;
    }
}

// Every colour with several alphas, through every path the machine has: one
// picture per red value, green down and blue across, each row 261 pixels so
// that the wide loop, the four-pixel loop and the single pixels all run.
TEST(GrayScalePixels, EveryPathGivesTheFormulaForEveryColour)
{
    // 256 columns show each blue value once; the five more repeat blue 0 to 4 and leave a group of
    // four and a single pixel at the row's end.
    constexpr int width = 261;
    const auto grey = [](std::uint32_t p) {
        const std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        const std::uint32_t v = static_cast<std::uint32_t>(0.299f * r + 0.587f * g + 0.114f * b + 0.5f);
        return (p & 0xFF000000u) | v | v << 8 | v << 16;
    };
    for (SimdPath path : FilterReference::AvailablePaths()) {
        // Mismatches are counted and checked once per path, as a path handles about 17 million
        // pixels.
        int wrong = 0;
        for (std::uint32_t red = 0; red < 256; ++red) {
            PixelImage image(width, 256);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t blue = static_cast<std::uint32_t>(x) & 0xFF;
                    // Alpha changes from pixel to pixel, so a group that mixed up its pixels'
                    // alphas would show. Red 2, y 3, x 4 gives 14 + 7 = 21.
                    const std::uint32_t alpha = (red * 7u + static_cast<std::uint32_t>(y + x)) & 0xFF;
                    image.At(x, y) = alpha << 24 | red << 16 | static_cast<std::uint32_t>(y) << 8 | blue;
                }
            const PixelImage input = image;
            GrayScalePixels(image.Buffer(), path);
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < width; ++x)
                    wrong += image.At(x, y) != grey(input.At(x, y));
            EXPECT_TRUE(image.PaddingIntact());
        }
        EXPECT_EQ(0, wrong) << FilterReference::PathName(path);
    }
}

TEST(FlipPixels, MirrorsRowsColumnsOrBoth)
{
    for (int width : {1, 4, 5, 9})
        for (int height : {1, 2, 3, 6}) {
            const PixelImage input = PixelImage::Noise(width, height, static_cast<std::uint32_t>(width * height));
            struct Case {
                bool vertical;
                bool horizontal;
            };
            // The case with neither flip must still return true and leave the picture as it was.
            for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
                PixelImage image = input;
                ASSERT_TRUE(FlipPixels(image.Buffer(), c.vertical, c.horizontal));
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        // In a row of 5, x = 1 takes the pixel from 3 and the middle one at 2
                        // stays put. With both flips the picture is turned by 180 degrees.
                        const int sx = c.horizontal ? width - 1 - x : x;
                        const int sy = c.vertical ? height - 1 - y : y;
                        ASSERT_EQ(input.At(sx, sy), image.At(x, y))
                            << width << "x" << height << " v" << c.vertical << " h" << c.horizontal << " at " << x << "," << y;
                    }
                EXPECT_TRUE(image.PaddingIntact());
            }
        }
}

TEST(ColorizePixels, ColorizeTakesTheBrushColourByLuminance)
{
    const std::uint32_t brushColour = 0xFF3080C0u;
    // White has luminance 255 and scale 256, which returns a brush byte unchanged; black has scale
    // 1, and a byte times 1 shifted by 8 is 0. The grey pixel comes to 0x7F184060.
    PixelImage image = PixelImage::FromPixels(3, 1, {0xFFFFFFFFu, 0xFF000000u, 0x7F808080u});
    PixelImage brush(3, 1, brushColour);
    ColorizePixels(image.Buffer(), brush.Buffer(), true);
    EXPECT_EQ(brushColour, image.At(0, 0)) << "white takes exactly the brush colour";
    EXPECT_EQ(0xFF000000u, image.At(1, 0)) << "black stays black";
    // Grey 128: L = (77 + 150 + 29) * 128 >> 8 = 128, scale 129; alpha (127 + 1) * 255 >> 8 = 127.
    EXPECT_EQ(0x7F000000u | ((0x30u * 129) >> 8) << 16 | ((0x80u * 129) >> 8) << 8 | ((0xC0u * 129) >> 8), image.At(2, 0));
}

TEST(ColorizePixels, ModulateScalesEveryByte)
{
    const PixelImage input = PixelImage::Noise(5, 2, 9);
    PixelImage image = input;
    // A brush byte of 255 counts as 256, so (255 + 1) * v >> 8 is v again, for alpha as for
    // colour.
    PixelImage white(5, 2, 0xFFFFFFFFu);
    ColorizePixels(image.Buffer(), white.Buffer(), false);
    EXPECT_EQ(input.Pixels(), image.Pixels()) << "an opaque white brush changes nothing";

    PixelImage halves = PixelImage::FromPixels(1, 1, {0xFF804020u});
    // 0x7F counts as 128 and halves a byte, rounding down: 0xFF becomes 0x7F and 0x80 becomes
    // 0x40.
    PixelImage brush = PixelImage::FromPixels(1, 1, {0x7F7F7F7Fu});
    ColorizePixels(halves.Buffer(), brush.Buffer(), false);
    EXPECT_EQ(0x7F402010u, halves.At(0, 0));
}

TEST(ColorizePixels, EveryPixelOfEveryWidthFollowsTheFormula)
{
    // Noise through both modes, four pixels at a time and the rest alone:
    // each byte of each pixel as the per-pixel formula gives it.
    const auto byteOf = [](std::uint32_t pixel, int channel) { return (pixel >> (8 * channel)) & 0xFFu; };
    // Here the image supplies the factors, luminance plus one and alpha plus one, and the brush
    // supplies the bytes they scale. Alpha 0 gives the factor 1, which still brings a brush alpha
    // down to 0.
    const auto colorized = [&](std::uint32_t p, std::uint32_t b) {
        const std::uint32_t scale = ((77u * byteOf(p, 2) + 150u * byteOf(p, 1) + 29u * byteOf(p, 0)) >> 8) + 1;
        return (byteOf(b, 0) * scale >> 8) | (byteOf(b, 1) * scale >> 8) << 8 | (byteOf(b, 2) * scale >> 8) << 16 |
               ((byteOf(p, 3) + 1) * byteOf(b, 3) >> 8) << 24;
    };
    // Here the plus one sits on the brush byte instead, so swapping image and brush would change
    // results.
    const auto modulated = [&](std::uint32_t p, std::uint32_t b) {
        std::uint32_t result = 0;
        for (int channel = 0; channel < 4; ++channel)
            result |= ((byteOf(b, channel) + 1) * byteOf(p, channel) >> 8) << (8 * channel);
        return result;
    };
    for (const bool colorize : {true, false})
        for (const int width : {1, 3, 4, 5, 8, 11, 37}) {
            const PixelImage input = PixelImage::Noise(width, 3, static_cast<std::uint32_t>(width));
            const PixelImage brush = PixelImage::Noise(width, 3, static_cast<std::uint32_t>(width + 100));
            PixelImage image = input;
            // The call gets a copy of the brush, so the expected values come from a brush it
            // cannot have touched.
            PixelImage brushCopy = brush;
            ColorizePixels(image.Buffer(), brushCopy.Buffer(), colorize);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width; ++x) {
                    const std::uint32_t p = input.At(x, y);
                    const std::uint32_t b = brush.At(x, y);
                    ASSERT_EQ(colorize ? colorized(p, b) : modulated(p, b), image.At(x, y))
                        << (colorize ? "colorize " : "modulate ") << width << ": " << x << "," << y;
                }
            EXPECT_TRUE(image.PaddingIntact());
        }
}

TEST(FillTransparentWithMeanPixels, GivesTransparentPixelsTheMeanColour)
{
    // Any alpha above 0 counts as visible and with the same weight, so alpha 0x01 pulls the mean
    // as much as 0xFF does. The white of the third pixel stays out of the mean, and filled pixels
    // keep alpha 0.
    PixelImage image = PixelImage::FromPixels(4, 1, {0xFF0A1420u, 0x01141E30u, 0x00FFFFFFu, 0x00000000u});
    FillTransparentWithMeanPixels(image.Buffer());
    // Means of the two visible pixels: B (0x20 + 0x30) / 2, G (0x14 + 0x1E) / 2, R (0x0A + 0x14) / 2.
    EXPECT_EQ((std::vector<std::uint32_t>{0xFF0A1420u, 0x01141E30u, 0x000F1928u, 0x000F1928u}), image.Pixels());

    // With no visible pixel there is no mean to take, so the hidden colours have to survive.
    PixelImage invisible = PixelImage::FromPixels(2, 1, {0x00123456u, 0x00ABCDEFu});
    FillTransparentWithMeanPixels(invisible.Buffer());
    EXPECT_EQ((std::vector<std::uint32_t>{0x00123456u, 0x00ABCDEFu}), invisible.Pixels()) << "nothing visible: unchanged";
}

TEST(ClearAlphaPixels, KeepsTheColour)
{
    PixelImage image = PixelImage::Noise(6, 2, 4);
    const PixelImage input = image;
    ClearAlphaPixels(image.Buffer());
    // Compares the second row, so a wrong step from one row to the next would show.
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(input.At(x, 1) & 0x00FFFFFFu, image.At(x, 1));
    // The value goes into all four bytes, alpha included, which makes the 6 x 2 pixels opaque
    // white.
    FillPixels(image.Buffer(), 255);
    EXPECT_EQ(std::vector<std::uint32_t>(12, 0xFFFFFFFFu), image.Pixels());
    EXPECT_TRUE(image.PaddingIntact());
}
