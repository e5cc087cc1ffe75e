/*
 * Compares the pixels that LinearGradientFill computes with those GDI+ paints for the same brush,
 * and accepts no difference at all. A brush is painted onto a bitmap by the platform, the fill is
 * built from that brush, and the two are then compared row by row. Build has to succeed before
 * rows are asked for, and it must refuse brushes with blends or preset colours. The last test
 * checks the equality one level higher, where ColorizeByBrush applies a gradient to a picture.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "BitmapFilters.h"
#include "FillBrushes.h"
#include "LinearGradientFill.h"
#include "PixelFilters.h"
#include "PixelImage.h"

namespace {

PixelImage PlatformFill(const Gdiplus::Brush& brush, int width, int height)
{
    Gdiplus::Bitmap painted(width, height, PixelFormat32bppARGB);
    // A failed paint is reported but does not end the test, so a difference reported after it may
    // only be its consequence.
    EXPECT_TRUE(PaintWithBrush(&painted, &brush));
    return PixelImage::FromBitmap(painted);
}

// Pixels where our rows and the platform's fill differ, the first few reported.
int DifferingPixels(const LinearGradientFill& fill, const PixelImage& platform)
{
    std::vector<std::uint32_t> row(static_cast<std::size_t>(platform.Width()));
    int differing = 0;
    for (int y = 0; y < platform.Height(); ++y) {
        fill.FillRow(y, row.data(), platform.Width());
        // The counter is increased only where the pixels differ, because && skips its right side
        // otherwise. All differences are counted, but from the fourth on the counter is already 3
        // and no message is added.
        for (int x = 0; x < platform.Width(); ++x)
            if (row[x] != platform.At(x, y) && differing++ < 3)
                ADD_FAILURE() << std::hex << "ours " << row[x] << " platform " << platform.At(x, y) << std::dec
                              << " at " << x << "," << y;
    }
    return differing;
}

std::unique_ptr<Gdiplus::Brush> EngineBrush(float angle, float cycles, std::uint32_t color1, std::uint32_t color2,
                                            bool gamma, int width, int height)
{
    // Value initialisation zeroes the record, so fields that are not set below are zero.
    BrushRecord record{};
    record.kind = static_cast<std::int32_t>(BrushKind::LinearGradient);
    record.angle = angle;
    record.cycles = cycles;
    record.color1 = color1;
    record.color2 = color2;
    record.gammaCorrection = gamma ? 1 : 0;
    return FillBrushes::Linear(record, width, height);
}

} // namespace

// The engine's gradient brushes: the axis angles and odd ones (negative,
// past a turn), whole and part cycles, translucent and fully transparent
// ends, gamma, odd sizes and the large picture size.
TEST(LinearGradientFill, EngineBrushesFillAsThePlatform)
{
    // The sizes 97 x 1 and 1 x 89 leave a single row or column. 719.3 degrees is just short of two
    // turns. 1000 cycles over at most 211 pixels put more than four into each pixel, so
    // neighbouring pixels are whole cycles apart and a small error in position shows at once.
    const struct {
        float angle;
        float cycles;
        std::uint32_t color1;
        std::uint32_t color2;
        bool gamma;
        int width;
        int height;
    } cases[] = {
        {30.0f, 2.0f, 0xFFFF8000u, 0xFF0040FFu, false, 1000, 1000},
        {0.0f, 1.0f, 0xFFFF8000u, 0xFF0040FFu, false, 301, 203},
        {90.0f, 1.0f, 0xFF000000u, 0xFFFFFFFFu, false, 203, 301},
        {180.0f, 2.0f, 0xFFFF8000u, 0xFF0040FFu, false, 301, 203},
        {270.0f, 2.0f, 0xFF123456u, 0xFFFEDCBAu, false, 301, 203},
        {-45.0f, 3.0f, 0x80FF8000u, 0x000040FFu, false, 301, 203},
        {123.4f, 1.5f, 0x10FF8000u, 0xF00040FFu, false, 777, 333},
        {719.3f, 7.0f, 0x00000000u, 0xFFFFFFFFu, false, 97, 1},
        {-200.0f, 0.3f, 0xFFFF8000u, 0x7F0040FFu, false, 1, 89},
        {45.0f, 1000.0f, 0xFFFF0000u, 0xFF00FF00u, false, 211, 157},
        {30.0f, 2.0f, 0xFFFF8000u, 0xFF0040FFu, true, 517, 499},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << ", " << c.cycles << " cycles, " << c.width << "x"
                                        << c.height << (c.gamma ? ", gamma" : ""));
        const std::unique_ptr<Gdiplus::Brush> brush =
            EngineBrush(c.angle, c.cycles, c.color1, c.color2, c.gamma, c.width, c.height);
        ASSERT_NE(brush, nullptr);
        LinearGradientFill fill;
        // The cast holds because EngineBrush asks for the linear kind, and the null check above
        // must come first.
        ASSERT_TRUE(fill.Build(*static_cast<Gdiplus::LinearGradientBrush*>(brush.get())));
        EXPECT_EQ(0, DifferingPixels(fill, PlatformFill(*brush, c.width, c.height)));
    }
}

// Plain tiling, a rectangle away from the origin, a brush turned by its own
// matrix and one so short that positions run to millions of cycles are
// placed as the platform places them.
TEST(LinearGradientFill, TiledAndTransformedBrushesFillAsThePlatform)
{
    // The rectangle starts at a negative, fractional x and the angle is scalable, so GDI+ adapts
    // the 61 degrees to the 41 x 17 shape.
    Gdiplus::LinearGradientBrush tiled(Gdiplus::RectF(-7.5f, 3.0f, 41.0f, 17.0f), Gdiplus::Color(0xFF204060u),
                                       Gdiplus::Color(0x40C0A080u), 61.0f, TRUE);
    ASSERT_EQ(Gdiplus::Ok, tiled.SetWrapMode(Gdiplus::WrapModeTile));
    Gdiplus::LinearGradientBrush turned(Gdiplus::PointF(10.0f, 5.0f), Gdiplus::PointF(90.0f, 40.0f),
                                        Gdiplus::Color(0xFFFFFFFFu), Gdiplus::Color(0xFF000000u));
    ASSERT_EQ(Gdiplus::Ok, turned.SetWrapMode(Gdiplus::WrapModeTileFlipX));
    Gdiplus::Matrix turn;
    ASSERT_EQ(Gdiplus::Ok, turn.Rotate(17.0f));
    // The uneven scale, 1.5 against 0.75, tilts the lines of equal colour so that they are no
    // longer perpendicular to the gradient's axis. A fill that handled only rotation would differ
    // here.
    ASSERT_EQ(Gdiplus::Ok, turn.Scale(1.5f, 0.75f));
    ASSERT_EQ(Gdiplus::Ok, turned.MultiplyTransform(&turn));
    // 233 pixels divided by 3.0e-5 are about 7.8 million widths. A float of that size moves in
    // steps of one half, so the position within a cycle would be lost in single precision.
    Gdiplus::LinearGradientBrush dense(Gdiplus::RectF(0.0f, 0.0f, 3.0e-5f, 3.0e-5f), Gdiplus::Color(0xFF000000u),
                                       Gdiplus::Color(0xFFFFFFFFu), 10.0f, FALSE);
    ASSERT_EQ(Gdiplus::Ok, dense.SetWrapMode(Gdiplus::WrapModeTileFlipXY));
    for (Gdiplus::LinearGradientBrush* brush : {&tiled, &turned, &dense}) {
        LinearGradientFill fill;
        ASSERT_TRUE(fill.Build(*brush));
        EXPECT_EQ(0, DifferingPixels(fill, PlatformFill(*brush, 233, 171)));
    }
}

// Blends and preset colours are left to the platform.
TEST(LinearGradientFill, DeclinesBlendsAndPresetColours)
{
    const Gdiplus::RectF rect(0.0f, 0.0f, 50.0f, 50.0f);
    Gdiplus::LinearGradientBrush blended(rect, Gdiplus::Color(0xFF000000u), Gdiplus::Color(0xFFFFFFFFu), 20.0f, FALSE);
    // The setting must succeed before Build is tried, since without it this would be an ordinary
    // two-colour brush.
    ASSERT_EQ(Gdiplus::Ok, blended.SetBlendTriangularShape(0.3f));
    Gdiplus::LinearGradientBrush preset(rect, Gdiplus::Color(0xFF000000u), Gdiplus::Color(0xFFFFFFFFu), 20.0f, FALSE);
    const Gdiplus::Color colours[3] = {Gdiplus::Color(0xFFFF0000u), Gdiplus::Color(0xFF00FF00u),
                                       Gdiplus::Color(0xFF0000FFu)};
    const Gdiplus::REAL positions[3] = {0.0f, 0.4f, 1.0f};
    ASSERT_EQ(Gdiplus::Ok, preset.SetInterpolationColors(colours, positions, 3));
    LinearGradientFill fill;
    EXPECT_FALSE(fill.Build(blended));
    EXPECT_FALSE(fill.Build(preset));
}

// Colouring by a gradient gives what colouring by the platform's fill gives.
TEST(LinearGradientFill, ColorizeByBrushKeepsThePlatformsResult)
{
    const PixelImage picture = PixelImage::Noise(123, 77, 5);
    // The second colour is half transparent, so alpha varies across the painted fill as well.
    const std::unique_ptr<Gdiplus::Brush> brush = EngineBrush(30.0f, 2.0f, 0xFFFF8000u, 0x800040FFu, false, 123, 77);
    ASSERT_NE(brush, nullptr);
    const PixelImage painted = PlatformFill(*brush, 123, 77);
    for (const bool colorize : {true, false}) {
        // Colouring works in place. Each pass therefore starts from fresh copies of the picture,
        // one for the reference and one for the bitmap.
        PixelImage expected = picture;
        // The painted fill serves both passes, so ColorizePixels may only read its second buffer.
        ColorizePixels(expected.Buffer(), const_cast<PixelImage&>(painted).Buffer(), colorize);
        const std::unique_ptr<Gdiplus::Bitmap> bitmap = picture.ToBitmap();
        ASSERT_TRUE(ColorizeByBrush(bitmap.get(), brush.get(), colorize));
        EXPECT_EQ(expected.Pixels(), PixelImage::FromBitmap(*bitmap).Pixels()) << "colorize " << colorize;
    }
}
