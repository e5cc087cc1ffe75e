/*
 * Checks the reduction of a 32-bit picture to a palette and one index byte per pixel. Up to 256
 * different colours are kept exactly, while richer pictures are mapped to a fixed grid of red,
 * green and blue levels.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "PaletteQuantiser.h"

namespace {

// The buffer only points into the vector, which must outlive it and not be resized meanwhile. The
// pixel count should be a multiple of width, as the division drops a partial row.
PixelBuffer View(std::vector<uint32_t>& pixels, int width)
{
    PixelBuffer buffer;
    buffer.bits = reinterpret_cast<uint8_t*>(pixels.data());
    buffer.width = width;
    buffer.height = static_cast<int>(pixels.size()) / width;
    buffer.stride = width * 4;
    return buffer;
}

} // namespace

TEST(PaletteQuantiser, KeepsUpTo256ColoursExactlyAndOpaque)
{
    // Palette entries follow the order of first appearance, and repeated colours reuse their
    // index, giving 0, 1, 0, 2, 3, 1.
    std::vector<uint32_t> pixels = {0xFFFF0000u, 0x00000000u, 0xFFFF0000u, 0x8012345u, 0xFF123456u, 0xFF000000u};
    IndexedPicture picture;
    ASSERT_TRUE(QuantiseToPalette(View(pixels, 3), picture));
    EXPECT_EQ(3, picture.width);
    EXPECT_EQ(2, picture.height);
    // Alpha is dropped: the transparent black and the opaque black are one colour.
    const std::vector<uint32_t> palette = {0xFFFF0000u, 0xFF000000u, 0xFF012345u, 0xFF123456u};
    EXPECT_EQ(palette, picture.palette);
    EXPECT_EQ((std::vector<uint8_t>{0, 1, 0, 2, 3, 1}), picture.indices);

    // Exactly 256 greys are the largest set that must still survive unchanged.
    std::vector<uint32_t> many(256);
    for (uint32_t i = 0; i < many.size(); ++i)
        many[i] = 0xFF000000u | i * 0x010101u;
    ASSERT_TRUE(QuantiseToPalette(View(many, 16), picture));
    ASSERT_EQ(256u, picture.palette.size());
    for (uint32_t i = 0; i < many.size(); ++i)
        EXPECT_EQ(many[i], picture.palette[picture.indices[i]]);
}

TEST(PaletteQuantiser, MapsRicherPicturesToTheNearestFixedLevels)
{
    // The cases below overwrite the first seven pixels; the other 293 colours still exceed 256 and
    // force the fixed levels.
    std::vector<uint32_t> pixels(300);
    for (uint32_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | i;  // 300 blues
    // For 0x19, which is 25, red falls to 0 because 25 is below 25.5, half a step, but green rises
    // to 0x2B because its half step is 21.25.
    const struct {
        uint32_t colour;
        uint32_t nearest;
    } cases[] = {
        {0xFFFFFFFFu, 0xFFFFFFFFu}, {0xFF000000u, 0xFF000000u}, {0xFFFF0000u, 0xFFFF0000u},
        // Green has 7 levels (every 42.5), red and blue 6 (every 51).
        {0xFF2B2B2Bu, 0xFF332B33u}, {0xFF191919u, 0xFF002B00u}, {0xFF1A1A1Au, 0xFF332B33u},
        {0xFF80C040u, 0xFF99D533u},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        pixels[i] = cases[i].colour;
    IndexedPicture picture;
    ASSERT_TRUE(QuantiseToPalette(View(pixels, 30), picture));
    ASSERT_EQ(static_cast<size_t>(FixedRedLevels * FixedGreenLevels * FixedBlueLevels), picture.palette.size());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].nearest, picture.palette[picture.indices[i]]) << std::hex << cases[i].colour;

    // A default buffer has no pixels to read and must be refused.
    PixelBuffer none;
    EXPECT_FALSE(QuantiseToPalette(none, picture));
}
