/*
 * Checks ApplyColorMatrixPixels byte for byte against two independent answers: a plain
 * recomputation in Reference and a GDI+ draw through ImageAttributes. SampleMatrices supplies the
 * matrices and Picture the pixels for both tests, and a matrix goes through ToFixedColorMatrix
 * before it reaches the call under test. The second test drops the last sample matrix, so the
 * order in SampleMatrices matters.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "AdjustmentMatrix.h"
#include "ColorMatrixPixels.h"
#include "PixelImage.h"

namespace {

// The matrices of adjustments a user sets, and a few far outside them.
std::vector<ColorMatrix> SampleMatrices()
{
    std::vector<ColorMatrix> matrices;
    // A sample starts from white modulation and unit contrast and saturation, so it departs from
    // that base in just the fields its lambda sets.
    const auto adjusted = [&](auto change) {
        ObjectRecord record{};
        record.modulateColor = 0xFFFFFFFFu;
        record.contrast = 1.0f;
        record.saturation = 1.0f;
        change(record);
        matrices.push_back(BuildAdjustmentMatrix(record));
    };
    adjusted([](ObjectRecord&) {});
    adjusted([](ObjectRecord& r) { r.contrast = 1.2f; r.hue = 30.0f; });
    adjusted([](ObjectRecord& r) { r.saturation = 0.0f; });
    adjusted([](ObjectRecord& r) { r.brightness = 0.4f; r.contrast = 0.5f; });
    adjusted([](ObjectRecord& r) { r.brightness = -0.7f; r.hue = 200.0f; r.saturation = 2.5f; });
    adjusted([](ObjectRecord& r) { r.modulateColor = 0x8040FF20u; r.tintAngle = 40.0f; r.tintAmount = 0.6f; });
    ColorMatrix spread{};
    // A cycle of seven values over rows of five makes the five rows differ. The weights run from
    // -1.1 to 1.12, so sums can leave the byte range at either end.
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            spread.m[j][i] = static_cast<float>((j * 5 + i) % 7) * 0.37f - 1.1f;
    matrices.push_back(spread);
    ColorMatrix huge = spread;
    // 300 * 256 = 76800 no longer fits 16 bits, and the 1.0e9 below goes past the limit that
    // Reference puts on a weight.
    huge.m[0][0] = 300.0f;
    huge.m[4][3] = -500.0f;
    huge.m[3][1] = 1.0e9f;
    // Has to stay last, because the drawing test removes it with pop_back.
    matrices.push_back(huge);
    return matrices;
}

// Straight from the definition, one channel at a time in wide integers.
std::uint32_t Reference(std::uint32_t argb, const ColorMatrix& matrix)
{
    // In the order of the matrix rows: red, green, blue, alpha, then a constant 255 for the offset
    // row. An offset of 0.5 is weight 128 and adds 128 * 255 / 256 = 127.
    const std::int64_t in[5] = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24, 255};
    std::int64_t out[4];
    for (int i = 0; i < 4; ++i) {
        std::int64_t sum = 0;
        for (int j = 0; j < 5; ++j) {
            // Rounds to the nearest 1/256: 0.37 becomes 95 and -1.1 becomes -282. The clamp has to
            // come before the cast, as a double beyond the integer's range has no defined
            // conversion.
            const double scaled = std::floor(static_cast<double>(matrix.m[j][i]) * 256.0 + 0.5);
            sum += in[j] * static_cast<std::int64_t>(std::clamp(scaled, -1.0e6, 1.0e6));
        }
        out[i] = std::clamp<std::int64_t>(sum / 256, 0, 255);
    }
    // A pixel whose alpha comes out as 0 loses its colour too, whatever the other three sums gave.
    if (out[3] == 0)
        return 0;
    return static_cast<std::uint32_t>(out[3] << 24 | out[0] << 16 | out[1] << 8 | out[2]);
}

// Noise with every alpha, fully transparent and opaque pixels among it.
PixelImage Picture(int width, int height, std::uint32_t seed)
{
    PixelImage image = PixelImage::Noise(width, height, seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; x += 3)
            image.At(x, y) &= (x + y) % 2 ? 0x00FFFFFFu : 0xFFFFFFFFu;
    // Comes after the loop above, which clears the alpha of column 0 in odd rows.
    for (int y = 0; y < height; ++y)
        image.At(0, y) |= 0xFF000000u;
    return image;
}

} // namespace

// Rows of 1 to 9 pixels run both the four-pixel loop and the single pixels;
// the huge matrix takes the way for weights beyond 16 bits.
TEST(ColorMatrixPixels, EveryPixelGetsTheDefinedResult)
{
    for (const ColorMatrix& matrix : SampleMatrices()) {
        const FixedColorMatrix fixed = ToFixedColorMatrix(matrix);
        for (int width = 1; width <= 9; ++width) {
            const PixelImage source = Picture(width, 40, static_cast<std::uint32_t>(width));
            PixelImage target(width, 40);
            // Buffer() needs a non-const image. The comparison reads source again, so it relies on
            // the call leaving the source pixels as they were.
            ApplyColorMatrixPixels(const_cast<PixelImage&>(source).Buffer(), target.Buffer(), fixed);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(Reference(source.At(x, y), matrix), target.At(x, y))
                        << std::hex << source.At(x, y) << std::dec << " at " << x << "," << y << " of " << width;
            EXPECT_TRUE(target.PaddingIntact());
        }
    }
}

// The platform's own drawing of a bitmap through image attributes over a
// cleared bitmap gives the same bytes, which is what lets the composition
// work the matrix on locked pixels.
TEST(ColorMatrixPixels, MatchesDrawingThroughImageAttributes)
{
    const PixelImage picture = Picture(67, 31, 9);
    const std::unique_ptr<Gdiplus::Bitmap> source = picture.ToBitmap();
    ASSERT_NE(source, nullptr);
    std::vector<ColorMatrix> matrices = SampleMatrices();
    // Leaves the weights beyond 16 bits to the comparison with Reference.
    matrices.pop_back();
    for (ColorMatrix& matrix : matrices) {
        Gdiplus::ImageAttributes attributes;
        ASSERT_EQ(Gdiplus::Ok, attributes.SetColorMatrix(&matrix, Gdiplus::ColorMatrixFlagsDefault,
                                                         Gdiplus::ColorAdjustTypeBitmap));
        Gdiplus::Bitmap drawn(picture.Width(), picture.Height(), PixelFormat32bppARGB);
        {
            // The inner scope ends the Graphics before the bitmap is read, so drawing still queued
            // has reached the pixels.
            Gdiplus::Graphics graphics(&drawn);
            // Drawing blends over what is there, so the background must be transparent zero to add
            // nothing of its own.
            ASSERT_EQ(Gdiplus::Ok, graphics.Clear(Gdiplus::Color(0, 0, 0, 0)));
            graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQuality);
            const Gdiplus::Rect whole(0, 0, picture.Width(), picture.Height());
            ASSERT_EQ(Gdiplus::Ok, graphics.DrawImage(source.get(), whole, 0, 0, whole.Width, whole.Height,
                                                      Gdiplus::UnitPixel, &attributes));
        }
        PixelImage worked(picture.Width(), picture.Height());
        ApplyColorMatrixPixels(const_cast<PixelImage&>(picture).Buffer(), worked.Buffer(), ToFixedColorMatrix(matrix));
        const PixelImage platform = PixelImage::FromBitmap(drawn);
        int differing = 0;
        // The count goes up for a mismatch alone, since && skips the increment otherwise; the
        // first five are printed and the rest just counted.
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (platform.At(x, y) != worked.At(x, y) && differing++ < 5)
                    ADD_FAILURE() << std::hex << picture.At(x, y) << " drawn " << platform.At(x, y) << " worked "
                                  << worked.At(x, y) << std::dec << " at " << x << "," << y;
        EXPECT_EQ(0, differing);
    }
}
