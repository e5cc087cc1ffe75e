/*
 * Builds the alpha mask of a soft shadow and tints it, in 32-bit pixels whose top byte is alpha.
 * Padding gives the margin and checks the resulting size, Silhouette fills the shadow from the
 * object, and BlurAlpha softens the alpha bytes in place. Colour and alpha stay independent, so
 * Recolor can change the tint without a new blur.
 */
#include "ShadowPixels.h"

#include <cmath>
#include <cstring>

#include "BitmapLimits.h"
#include "ExpLineFilter.h"
#include "SmoothstepTable.h"

namespace ShadowPixels {

bool Padding(float radius, int32_t width, int32_t height, int32_t& pad)
{
    pad = 0;
    if (std::isnan(radius))
        return false;
    if (radius <= 0.0f)
        return FitsBitmapLimits(width, height);
    if (radius > static_cast<float>(MaxBitmapSide))
        return false;
    const int64_t padding = static_cast<int64_t>(std::ceil(static_cast<double>(radius)));
    // The 64-bit padding keeps 4 * padding and the sums from overflowing. A radius of 2.3 gives 3,
    // so both sides grow by 12.
    if (!FitsBitmapLimits(width + 4 * padding, height + 4 * padding))
        return false;
    pad = static_cast<int32_t>(padding);
    return true;
}

void Silhouette(const PixelBuffer& source, const PixelBuffer& target, int32_t offset, uint32_t argb)
{
    for (int y = 0; y < target.height; ++y)
        std::memset(target.Row(y), 0, target.RowBytes());
    const uint32_t opacity = argb >> 24;
    const uint32_t colour = argb & 0x00FFFFFFu;
    for (int y = 0; y < source.height; ++y) {
        const uint32_t* from = source.PixelRow(y);
        uint32_t* to = target.PixelRow(y + offset) + offset;
        for (int x = 0; x < source.width; ++x) {
            // Adding 127 rounds to the nearest value: 128 * 128 = 16384 gives 64, and 255 * 255
            // stays 255.
            const uint32_t alpha = ((from[x] >> 24) * opacity + 127u) / 255u;
            to[x] = alpha << 24 | colour;
        }
    }
}

void Recolor(const PixelBuffer& pixels, uint32_t argb)
{
    const uint32_t colour = argb & 0x00FFFFFFu;
    for (int y = 0; y < pixels.height; ++y) {
        uint32_t* row = pixels.PixelRow(y);
        for (int x = 0; x < pixels.width; ++x)
            row[x] = (row[x] & 0xFF000000u) | colour;
    }
}

bool BlurAlpha(const PixelBuffer& pixels, float radius)
{
    // The negated test also treats NaN as no blur.
    if (!(radius > 0.0f))
        return true;
    ExpLineFilter filter(radius);
    if (!filter.Blur(pixels, ExpLineFilter::alphaChannel))
        return false;
    const uint8_t* smooth = SmoothstepTable();
    for (int y = 0; y < pixels.height; ++y) {
        uint8_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x)
            row[4 * x + 3] = smooth[row[4 * x + 3]];
    }
    return true;
}

} // namespace ShadowPixels
