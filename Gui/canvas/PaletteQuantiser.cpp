/*
 * Converts 32-bit pixels to one-byte indices and a palette. QuantiseToPalette sizes the index
 * array and then tries ExactPalette; if that meets a 257th colour, FixedPalette discards the
 * partial palette and overwrites the indices from the start. Both write through a raw pointer, so
 * the array must already hold width * height bytes.
 */
#include "PaletteQuantiser.h"

#include <new>
#include <unordered_map>

namespace {

constexpr uint32_t Opaque = 0xFF000000u;
constexpr size_t MaxColours = 256;

// The level nearest to value among levels evenly spread over 0 to 255.
int32_t NearestLevel(uint32_t value, int32_t levels)
{
    // Adding 127 rounds to the nearest level: with 6 levels, value 100 gives (500 + 127) / 255 =
    // 2, which LevelValue turns back into 102.
    return static_cast<int32_t>((value * static_cast<uint32_t>(levels - 1) + 127) / 255);
}

uint32_t LevelValue(int32_t level, int32_t levels)
{
    // Rounded to nearest as well: level 1 of 7 gives (255 + 3) / 6 = 43. The first and last levels
    // are exactly 0 and 255.
    return static_cast<uint32_t>((level * 255 + (levels - 1) / 2) / (levels - 1));
}

// The exact colours in order of first use; false past MaxColours.
bool ExactPalette(const PixelBuffer& pixels, IndexedPicture& out)
{
    std::unordered_map<uint32_t, uint8_t> index;
    uint32_t last = 0;
    uint8_t lastIndex = 0;
    bool haveLast = false;
    uint8_t* target = out.indices.data();
    for (int32_t y = 0; y < pixels.height; ++y) {
        const uint32_t* row = pixels.PixelRow(y);
        for (int32_t x = 0; x < pixels.width; ++x) {
            // Forcing the alpha makes pixels that differ only in alpha share one entry.
            const uint32_t colour = row[x] | Opaque;
            // A run of equal pixels reuses the last index without a map lookup.
            if (!haveLast || colour != last) {
                auto found = index.find(colour);
                if (found == index.end()) {
                    // Tested before the insertion, so the largest index handed out is 255 and fits
                    // in a byte.
                    if (out.palette.size() == MaxColours)
                        return false;
                    found = index.emplace(colour, static_cast<uint8_t>(out.palette.size())).first;
                    out.palette.push_back(colour);
                }
                last = colour;
                lastIndex = found->second;
                haveLast = true;
            }
            *target++ = lastIndex;
        }
    }
    return true;
}

void FixedPalette(const PixelBuffer& pixels, IndexedPicture& out)
{
    out.palette.clear();
    // Blue varies fastest, and the index formula below must keep to this order: levels r 2, g 3, b
    // 1 give (2 * 7 + 3) * 6 + 1 = 103. The 6 * 7 * 6 = 252 entries fit a byte index.
    for (int32_t r = 0; r < FixedRedLevels; ++r)
        for (int32_t g = 0; g < FixedGreenLevels; ++g)
            for (int32_t b = 0; b < FixedBlueLevels; ++b)
                out.palette.push_back(Opaque | LevelValue(r, FixedRedLevels) << 16 |
                                      LevelValue(g, FixedGreenLevels) << 8 | LevelValue(b, FixedBlueLevels));
    uint8_t* target = out.indices.data();
    for (int32_t y = 0; y < pixels.height; ++y) {
        const uint8_t* source = pixels.Row(y);
        for (int32_t x = 0; x < pixels.width; ++x, source += 4) {
            // The bytes of a pixel lie in memory as blue, green, red, alpha.
            const int32_t r = NearestLevel(source[2], FixedRedLevels);
            const int32_t g = NearestLevel(source[1], FixedGreenLevels);
            const int32_t b = NearestLevel(source[0], FixedBlueLevels);
            *target++ = static_cast<uint8_t>((r * FixedGreenLevels + g) * FixedBlueLevels + b);
        }
    }
}

} // namespace

bool QuantiseToPalette(const PixelBuffer& pixels, IndexedPicture& out)
{
    // ExactPalette numbers colours by the palette's size, so it has to start empty.
    out = IndexedPicture();
    if (pixels.IsEmpty() || !pixels.bits)
        return false;
    try {
        out.indices.resize(static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height));
        out.width = pixels.width;
        out.height = pixels.height;
        if (!ExactPalette(pixels, out))
            FixedPalette(pixels, out);
    } catch (const std::bad_alloc&) {
        // Drops whatever was allocated before the failure, so no half-filled picture is returned.
        out = IndexedPicture();
        return false;
    }
    return true;
}
