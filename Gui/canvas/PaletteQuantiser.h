#pragma once

#include <cstdint>
#include <vector>

#include "PixelBuffer.h"

// Opaque pixels as 8-bit indices into a palette of at most 256 colours, for
// encoders that take only indexed pictures. A picture of at most 256 colours
// keeps them exactly (in order of first use); a richer one maps each pixel to
// the nearest colour of a fixed palette of 6 red x 7 green x 6 blue levels.
// Alpha is not kept: the palette is opaque.
struct IndexedPicture
{
    std::vector<uint32_t> palette;  // ARGB, alpha 255
    std::vector<uint8_t> indices;   // width x height, top-down, no padding
    int32_t width = 0;
    int32_t height = 0;
};

constexpr int32_t FixedRedLevels = 6;
constexpr int32_t FixedGreenLevels = 7;
constexpr int32_t FixedBlueLevels = 6;

// False when there are no pixels or memory runs out.
bool QuantiseToPalette(const PixelBuffer& pixels, IndexedPicture& out);
