#pragma once

#include <cstdint>
#include <vector>

#include "PixelBuffer.h"

// A BMP file of the pixels at the depth asked for: 16 bits as RGB 5-6-5 with
// its bit masks, 24 bits as B, G, R, 32 bits as B, G, R, A; rows bottom-up,
// each padded to four bytes, and the resolution in dots per inch. False for
// another depth, no pixels, a resolution out of range or a file past 4 GB.
bool EncodeBmp(const PixelBuffer& pixels, int32_t bitDepth, float dpiX, float dpiY, std::vector<uint8_t>& out);
