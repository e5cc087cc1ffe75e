/*
 * Follows an object through its composition: a base bitmap is rendered and filled by the brush,
 * effects work on a copy, colour adjustments and flips give the final bitmap, and an optional
 * shadow is made to be drawn behind it. ProbeObject supplies a base of known colour or pattern and
 * counts its renders. Tests set record fields, prepare the object and compare chosen pixels with
 * values worked out by hand or by a separate reference calculation. Once an object has been
 * prepared, a record change is paired with a MarkDirty call, which decides how much is built
 * again.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdjustmentMatrix.h"
#include "Angles.h"
#include "BitmapLock.h"
#include "FillBrushes.h"
#include "PluginRenderHook.h"
#include "ProbeObject.h"
#include "ShadowPixels.h"
#include "SmoothstepTable.h"
#include "TempFolder.h"

namespace {

const uint32_t red = 0xFFFF0000u;
const uint32_t blue = 0xFF0000FFu;

bool Near(uint32_t actual, uint32_t expected, int tolerance)
{
    // The tolerance holds for each channel alone, in the order blue, green, red, alpha. Comparing
    // whole values would not work, as one step of red changes the number by 65536.
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(ChannelOf(actual, shift) - ChannelOf(expected, shift)) > tolerance)
            return false;
    }
    return true;
}

::testing::AssertionResult PixelNear(Gdiplus::Bitmap* bitmap, int x, int y, uint32_t expected, int tolerance)
{
    const uint32_t actual = PixelAt(bitmap, x, y);
    if (Near(actual, expected, tolerance))
        return ::testing::AssertionSuccess();
    char text[96];
    std::snprintf(text, sizeof(text), "pixel (%d, %d) is %08X, expected %08X", x, y, actual, expected);
    return ::testing::AssertionFailure() << text;
}

bool Prepared(ProbeObject& object)
{
    // The marks are cleared only after success, so later checks see just what a test marks next. A
    // failed Prepare leaves them as they are.
    if (!object.Prepare())
        return false;
    object.ClearDirtyFlags();
    return true;
}

void UseBrush(ProbeObject& object, BrushKind kind, uint32_t color1, uint32_t color2, float cycles = 1.0f)
{
    // Fields that a test sets after this call, such as the angle, are covered by the same mark as
    // long as they are set before Prepare.
    BrushRecord& brush = object.Record().brush;
    brush.kind = static_cast<int32_t>(kind);
    brush.color1 = color1;
    brush.color2 = color2;
    brush.cycles = cycles;
    object.MarkDirty(DirtyFlag::Brush);
}

void PutLittleEndian(std::string& bytes, size_t offset, uint32_t value, int width)
{
    // The lowest byte goes first: 0xFF0000 with width 3 is stored as 00 00 FF, which is the B, G,
    // R order of a red pixel. The string must already reach to offset + width.
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
}

// A 24-bit BMP file of quadrants of side pixels: red, blue on top; green,
// white below.
std::string QuadrantBmp(int side)
{
    const int size = 2 * side;
    // BMP rows are padded to a multiple of four bytes. Two pixels take 6 bytes and become 8; eight
    // pixels take 24 and need no padding.
    const int rowBytes = (3 * size + 3) / 4 * 4;
    // The pixels start at 54, after a 14-byte file header and a 40-byte info header. Header fields
    // not written below stay zero, which for the compression field means uncompressed. The
    // positive height written at 22 makes the rows run bottom up.
    std::string bytes(54 + static_cast<size_t>(rowBytes) * size, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, static_cast<uint32_t>(bytes.size()), 4);
    PutLittleEndian(bytes, 10, 54, 4);
    PutLittleEndian(bytes, 14, 40, 4);
    PutLittleEndian(bytes, 18, static_cast<uint32_t>(size), 4);
    PutLittleEndian(bytes, 22, static_cast<uint32_t>(size), 4);
    PutLittleEndian(bytes, 26, 1, 2);
    PutLittleEndian(bytes, 28, 24, 2);
    for (int y = 0; y < size; ++y) {
        const bool top = y < side;
        for (int x = 0; x < size; ++x) {
            const bool left = x < side;
            const uint32_t rgb = top ? (left ? 0xFF0000u : 0x0000FFu) : (left ? 0x00FF00u : 0xFFFFFFu);
            // Rows are stored bottom up, each pixel as B, G, R.
            const size_t at = 54 + static_cast<size_t>(size - 1 - y) * rowBytes + 3 * static_cast<size_t>(x);
            PutLittleEndian(bytes, at, rgb, 3);
        }
    }
    return bytes;
}

// The shadow's alpha by the documented filter, one line at a time in float.
void ReferenceBlurLine(std::vector<float>& line, float radius)
{
    // c is the weight lost per pixel of distance, about 0.819 for radius 5. The radius must be
    // above zero and the line must not be empty.
    const float c = std::exp(-1.0f / radius);
    // The weights c^|d| over both directions add up to (1 + c) / (1 - c). The gain is the inverse
    // of that sum, so a line of constant value keeps its value.
    const float gain = (1.0f - c) / (1.0f + c);
    const float k = 1.0f / (1.0f - c);
    const size_t n = line.size();
    std::vector<float> forward(n);
    // Starts as though the first value went on for ever before the line: with f = v * k, the step
    // f * c + v gives v * k again. The backward pass treats the last value in the same way.
    float f = line[0] * k;
    for (size_t i = 0; i < n; ++i) {
        f = f * c + line[i];
        forward[i] = f;
    }
    float h = line[n - 1] * k;
    for (size_t i = n; i-- > 0;) {
        // Decayed before use, so the sum covers only the pixels behind this one. The forward sum
        // already contains the pixel itself, which would otherwise count twice.
        h = h * c;
        // The result overwrites the input in place, so the original value is kept for the running
        // sum.
        const float original = line[i];
        line[i] = std::trunc((h + forward[i]) * gain + 0.5f);
        h = original + h;
    }
}

TEST(ObjectCompositionTest, ASolidBrushTintsTheBase)
{
    ProbeObject object(ObjectType::Image, 30, 20);
    UseBrush(object, BrushKind::Solid, 0xFF336699u, 0);
    ASSERT_TRUE(Prepared(object));
    // The default adjustments are the identity within 0.014 per element.
    EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 0, 0, 0xFF336699u, 3));
    // The last pixel shows that the fill reaches the far corner.
    EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 29, 19, 0xFF336699u, 3));
    EXPECT_EQ(object.GetFrameRect().Width, 30);
    EXPECT_EQ(object.GetFrameRect().Height, 20);
}

TEST(ObjectCompositionTest, LinearGradientRunsFromStartToEndAndRepeatsMirrored)
{
    ProbeObject once(ObjectType::Image, 200, 100);
    UseBrush(once, BrushKind::LinearGradient, red, blue, 1.0f);
    ASSERT_TRUE(Prepared(once));
    EXPECT_TRUE(PixelNear(once.GetFinalBitmap(), 0, 50, red, 4));
    EXPECT_TRUE(PixelNear(once.GetFinalBitmap(), 199, 50, blue, 4));
    // Halfway along, red and blue are both about 128. One pixel changes them by roughly 1.3, which
    // the tolerance allows for.
    EXPECT_TRUE(PixelNear(once.GetFinalBitmap(), 100, 50, 0xFF800080u, 6));

    // Two cycles over 200 pixels: 100-pixel squares, mirrored at each repeat.
    ProbeObject twice(ObjectType::Image, 200, 100);
    UseBrush(twice, BrushKind::LinearGradient, red, blue, 2.0f);
    ASSERT_TRUE(Prepared(twice));
    EXPECT_TRUE(PixelNear(twice.GetFinalBitmap(), 0, 50, red, 6));
    EXPECT_TRUE(PixelNear(twice.GetFinalBitmap(), 99, 50, blue, 6));
    // Without mirroring, the second square would start again with red at pixel 100.
    EXPECT_TRUE(PixelNear(twice.GetFinalBitmap(), 100, 50, blue, 6));
    EXPECT_TRUE(PixelNear(twice.GetFinalBitmap(), 199, 50, red, 6));
}

TEST(ObjectCompositionTest, RadialGradientGoesFromTheCentreToTheSurround)
{
    ProbeObject object(ObjectType::Image, 100, 100);
    UseBrush(object, BrushKind::RadialGradient, red, blue, 1.0f);
    ASSERT_TRUE(Prepared(object));
    // Wine ignores the blend of a path gradient: the centre shows the centre
    // colour and the corners, on the circle through them, the surround.
    // Wine ignores the blend of a path gradient and interpolates linearly
    // from the centre colour to the surround on the circle through the
    // corners. With the blend, both ends would be an even mix.
    Gdiplus::Bitmap* final = object.GetFinalBitmap();
    EXPECT_TRUE(PixelNear(final, 50, 50, red, 20));
    EXPECT_TRUE(PixelNear(final, 5, 5, blue, 32));
    EXPECT_TRUE(PixelNear(final, 94, 94, blue, 32));
    // The circle through the corners has a radius of about 70.7. This pixel is 35.4 from the
    // centre, half of that, so both colours have equal shares.
    EXPECT_TRUE(PixelNear(final, 25, 25, 0xFF800080u, 16));
    // One above the largest channel value, so the first step cannot fail. From there blue must
    // fall at every step along the diagonal towards the centre.
    int previousBlue = 256;
    for (int i = 5; i <= 50; i += 5) {
        const int blueNow = ChannelOf(PixelAt(final, i, i), 0);
        EXPECT_LT(blueNow, previousBlue) << i;
        previousBlue = blueNow;
    }
}

TEST(ObjectCompositionTest, GradientBrushesCarryTheirSettings)
{
    // Wine draws neither the gamma flag nor a path blend; the brushes must
    // still carry them for GDI+ that does.
    ProbeObject linear(ObjectType::Image, 200, 100);
    UseBrush(linear, BrushKind::LinearGradient, red, blue, 4.0f);
    linear.Record().brush.gammaCorrection = 1;
    linear.Record().brush.angle = 45.0f;
    ASSERT_TRUE(Prepared(linear));
    auto* gradient = static_cast<Gdiplus::LinearGradientBrush*>(linear.GetFillBrush());
    // The cast above is unchecked, so the type is asserted before anything particular to a linear
    // gradient is called.
    ASSERT_EQ(gradient->GetType(), Gdiplus::BrushTypeLinearGradient);
    EXPECT_TRUE(gradient->GetGammaCorrection());
    EXPECT_EQ(gradient->GetWrapMode(), Gdiplus::WrapModeTileFlipXY);
    Gdiplus::RectF square;
    ASSERT_EQ(gradient->GetRectangle(&square), Gdiplus::Ok);
    // The longer side, 200, divided by 4 cycles.
    EXPECT_EQ(square.Width, 50.0f);
    EXPECT_EQ(square.Height, 50.0f);

    ProbeObject radial(ObjectType::Image, 30, 40);
    UseBrush(radial, BrushKind::RadialGradient, red, blue, 1.0f);
    radial.Record().brush.gammaCorrection = 1;
    ASSERT_TRUE(Prepared(radial));
    auto* path = static_cast<Gdiplus::PathGradientBrush*>(radial.GetFillBrush());
    ASSERT_EQ(path->GetType(), Gdiplus::BrushTypePathGradient);
    EXPECT_TRUE(path->GetGammaCorrection());
    EXPECT_EQ(path->GetBlendCount(), 10);
    Gdiplus::Color centre;
    ASSERT_EQ(path->GetCenterColor(&centre), Gdiplus::Ok);
    EXPECT_EQ(centre.GetValue(), red);
    Gdiplus::RectF bounds;
    ASSERT_EQ(path->GetRectangle(&bounds), Gdiplus::Ok);
    // The circle's box has the diagonal of 30 x 40 as its side, which is 50. Centred on the object
    // it starts at (30 - 50) / 2 = -10 and (40 - 50) / 2 = -5.
    EXPECT_NEAR(bounds.Width, 50.0f, 0.01f);
    EXPECT_NEAR(bounds.X, -10.0f, 0.01f);
    EXPECT_NEAR(bounds.Y, -5.0f, 0.01f);
}

TEST(ObjectCompositionTest, RadialBlendStopsFollowTheSine)
{
    GrowArray<float> positions;
    GrowArray<float> factors;
    // One cycle gives ten stops, evenly spaced by 1/9. Both ends have the factor (sin + 1) / 2
    // with a sine of zero, which is 0.5.
    ASSERT_TRUE(FillBrushes::RadialBlend(1.0f, positions, factors));
    ASSERT_EQ(positions.GetCount(), 10);
    EXPECT_EQ(positions[0], 0.0f);
    EXPECT_EQ(positions[9], 1.0f);
    EXPECT_NEAR(factors[0], 0.5f, 1e-6f);
    EXPECT_NEAR(factors[9], 0.5f, 1e-6f);
    EXPECT_NEAR(positions[4], 4.0f / 9.0f, 1e-6f);

    // The arrays are used again, so each call must replace their contents and count. Half a cycle
    // ends at the sine's peak, where the factor is 1.
    ASSERT_TRUE(FillBrushes::RadialBlend(0.5f, positions, factors));
    ASSERT_EQ(positions.GetCount(), 6);  // m = ceil(4) + 1
    EXPECT_NEAR(factors[5], 1.0f, 1e-6f);

    // ceil(8 * 0.25) + 1 = 3 intervals make four stops. The last factor is (0.7071 + 1) / 2, about
    // 0.854.
    ASSERT_TRUE(FillBrushes::RadialBlend(0.25f, positions, factors));
    ASSERT_EQ(positions.GetCount(), 4);
    EXPECT_NEAR(factors[3], (std::sin(0.25f * PiFloat) + 1.0f) / 2.0f, 1e-6f);
}

TEST(ObjectCompositionTest, GradientNumbersStayUsableForAnyStoredCycles)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float stored;
        float used;
    };
    // This is more than a clamp: zero, negative values and NaN fall back to 1, while positive
    // values are held between 0.01 and 1000.
    const Case cases[] = {{1.0f, 1.0f},   {2.5f, 2.5f},     {0.0f, 1.0f},      {-3.0f, 1.0f},
                          {nan, 1.0f},    {inf, 1000.0f},   {1e9f, 1000.0f},   {1e-9f, 0.01f}};
    for (const Case& c : cases)
        EXPECT_EQ(FillBrushes::Cycles(c.stored), c.used) << c.stored;
    // The span is the longer side divided by the usable cycles: 200 / 2 here, and 300 / 1 below
    // because a stored 0 counts as 1.
    EXPECT_EQ(FillBrushes::LinearSpan(200, 100, 2.0f), 100.0f);
    EXPECT_EQ(FillBrushes::LinearSpan(50, 300, 0.0f), 300.0f);
    EXPECT_EQ(FillBrushes::RadialDiameter(30, 40), 50.0f);
    // No int32 overflow in the squares.
    EXPECT_NEAR(FillBrushes::RadialDiameter(50000, 50000), 70710.68f, 0.1f);
}

TEST(ObjectCompositionTest, AnImageBrushStretchesOrTilesThePicture)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ASSERT_TRUE(folder.WriteBytes("quad.bmp", QuadrantBmp(4)));
    ASSERT_TRUE(folder.WriteBytes("tile.bmp", QuadrantBmp(1)));
    const std::string narrow = folder.PathOf("quad.bmp");
    const std::wstring path(narrow.begin(), narrow.end());
    const std::string narrowTile = folder.PathOf("tile.bmp");
    const std::wstring tilePath(narrowTile.begin(), narrowTile.end());

    ProbeObject stretched(ObjectType::Image, 40, 40);
    UseBrush(stretched, BrushKind::Image, 0, 0);
    stretched.Record().brush.SetImagePath(path.c_str());
    ASSERT_TRUE(Prepared(stretched));
    ASSERT_NE(stretched.GetBrushImage(), nullptr);
    Gdiplus::Bitmap* stretchedFinal = stretched.GetFinalBitmap();
    // The 8 x 8 picture is stretched five times: each quadrant covers 20 x 20.
    EXPECT_TRUE(PixelNear(stretchedFinal, 10, 10, red, 3));
    EXPECT_TRUE(PixelNear(stretchedFinal, 30, 10, blue, 3));
    EXPECT_TRUE(PixelNear(stretchedFinal, 10, 30, 0xFF00FF00u, 3));
    EXPECT_TRUE(PixelNear(stretchedFinal, 30, 30, 0xFFFFFFFFu, 3));

    ProbeObject tiled(ObjectType::Image, 40, 40);
    UseBrush(tiled, BrushKind::Image, 0, 0);
    tiled.Record().brush.SetImagePath(tilePath.c_str());
    tiled.Record().brush.tiled = 1;
    ASSERT_TRUE(Prepared(tiled));
    // The 2 x 2 picture repeats every two pixels.
    EXPECT_TRUE(PixelNear(tiled.GetFinalBitmap(), 20, 20, red, 3));
    // Even coordinates fall on the tile's first column or row and odd ones on its second, so (21,
    // 20) is the top right pixel and (37, 37) the bottom right.
    EXPECT_TRUE(PixelNear(tiled.GetFinalBitmap(), 21, 20, blue, 3));
    EXPECT_TRUE(PixelNear(tiled.GetFinalBitmap(), 20, 21, 0xFF00FF00u, 3));
    EXPECT_TRUE(PixelNear(tiled.GetFinalBitmap(), 37, 37, 0xFFFFFFFFu, 3));

    ProbeObject missing(ObjectType::Image, 40, 40);
    UseBrush(missing, BrushKind::Image, 0, 0);
    const std::string gone = folder.PathOf("gone.bmp");
    missing.Record().brush.SetImagePath(std::wstring(gone.begin(), gone.end()).c_str());
    // A picture that cannot be loaded fails the preparation and leaves no brush behind, instead of
    // showing the object unfilled.
    EXPECT_FALSE(missing.Prepare());
    EXPECT_EQ(missing.GetFillBrush(), nullptr);

    ProbeObject unknown(ObjectType::Image, 40, 40);
    UseBrush(unknown, static_cast<BrushKind>(7), 0, 0);
    EXPECT_FALSE(unknown.Prepare());
}

TEST(ObjectCompositionTest, FlipsMirrorTheFinalBitmap)
{
    struct Case {
        const char* what;
        uint8_t horizontal;
        uint8_t vertical;
        ProbeObject::Pattern pattern;
        uint32_t topLeft;
        uint32_t bottomRight;
    };
    // A vertical flip does not change a left-right pattern, so that row would fail if the two
    // flags were mixed up. The pixels are only moved, hence the tolerance of 0 below.
    const Case cases[] = {
        {"none", 0, 0, ProbeObject::Pattern::LeftRight, red, blue},
        {"horizontal", 1, 0, ProbeObject::Pattern::LeftRight, blue, red},
        {"vertical of left-right", 0, 1, ProbeObject::Pattern::LeftRight, red, blue},
        {"vertical", 0, 1, ProbeObject::Pattern::TopBottom, blue, red},
        {"both turn by 180", 1, 1, ProbeObject::Pattern::LeftRight, blue, red},
        {"both of top-bottom", 1, 1, ProbeObject::Pattern::TopBottom, blue, red},
    };
    for (const Case& c : cases) {
        ProbeObject object(ObjectType::Image, 20, 10);
        object.SetBase(c.pattern, red, blue);
        object.Record().flipHorizontal = c.horizontal;
        object.Record().flipVertical = c.vertical;
        ASSERT_TRUE(Prepared(object)) << c.what;
        EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 0, 0, c.topLeft, 0)) << c.what;
        EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 19, 9, c.bottomRight, 0)) << c.what;
    }
}

TEST(ObjectCompositionTest, ColourAdjustmentsGiveTheMatrixResult)
{
    struct Case {
        const char* what;
        uint32_t modulate;
        float contrast;
        float brightness;
        float saturation;
        float hue;
        uint32_t base;
    };
    const Case cases[] = {
        {"defaults keep the colour", 0xFFFFFFFFu, 1.0f, 0.0f, 1.0f, 0.0f, 0xFF4080C0u},
        {"half opacity", 0x80FFFFFFu, 1.0f, 0.0f, 1.0f, 0.0f, 0xFF4080C0u},
        {"no red", 0xFF00FFFFu, 1.0f, 0.0f, 1.0f, 0.0f, 0xFF4080C0u},
        {"grey", 0xFFFFFFFFu, 1.0f, 0.0f, 0.0f, 0.0f, 0xFFC04020u},
        {"brighter", 0xFFFFFFFFu, 1.0f, 0.2f, 1.0f, 0.0f, 0xFF404040u},
        {"contrast", 0xFFFFFFFFu, 0.5f, 0.0f, 1.0f, 0.0f, 0xFF206090u},
        {"hue", 0xFFFFFFFFu, 1.0f, 0.0f, 1.0f, 120.0f, 0xFFC02020u},
    };
    for (const Case& c : cases) {
        ProbeObject object(ObjectType::Image, 8, 8);
        object.SetBase(c.base);
        ObjectRecord& r = object.Record();
        r.modulateColor = c.modulate;
        r.contrast = c.contrast;
        r.brightness = c.brightness;
        r.saturation = c.saturation;
        r.hue = c.hue;
        ASSERT_TRUE(Prepared(object)) << c.what;

        // The expected colour comes from the same matrix function that is tested on its own below.
        // What this test proves is that the composition applies that matrix to the pixels.
        const ColorMatrix m = BuildAdjustmentMatrix(r);
        float v[4] = {ChannelOf(c.base, 16) / 255.0f, ChannelOf(c.base, 8) / 255.0f, ChannelOf(c.base, 0) / 255.0f,
                      1.0f};
        ColorMatrixTransformVector(m, v);
        uint32_t expected = 0;
        // v holds red, green, blue and alpha, and these are their places in an ARGB value.
        const int shifts[4] = {16, 8, 0, 24};
        for (int i = 0; i < 4; ++i) {
            // Clamped before packing. A negative value would set high bits after the conversion to
            // unsigned and spoil the other channels through the OR.
            const float clamped = v[i] < 0.0f ? 0.0f : (v[i] > 1.0f ? 1.0f : v[i]);
            expected |= static_cast<uint32_t>(std::lround(clamped * 255.0f)) << shifts[i];
        }
        EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 3, 3, expected, 3)) << c.what;
    }
}

TEST(ObjectCompositionTest, TheAdjustmentMatrixIsTheIdentityForDefaults)
{
    ProbeObject object;
    const ColorMatrix m = BuildAdjustmentMatrix(object.Record());
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j)
            EXPECT_NEAR(m.m[i][j], i == j ? 1.0f : 0.0f, 0.014f) << i << "," << j;
    }
    object.Record().modulateColor = 0x80FF0000u;
    const ColorMatrix tinted = BuildAdjustmentMatrix(object.Record());
    // 0x80 is 128, and the factor is 1/255, so the alpha scale is about 0.502. The modulating
    // colour has no green, which makes the green scale zero.
    EXPECT_NEAR(tinted.m[3][3], 128.0f * 0.003921569f, 1e-6f);
    EXPECT_NEAR(tinted.m[1][1], 0.0f, 1e-6f);
}

TEST(ObjectCompositionTest, AShadowWithoutRadiusIsTheRecolouredSilhouette)
{
    ProbeObject object(ObjectType::Image, 10, 6);
    object.SetBase(0xFFFFFFFFu);
    object.Record().shadowOn = 1;
    object.Record().shadowColor = 0x80102030u;
    ASSERT_TRUE(Prepared(object));
    Gdiplus::Bitmap* shadow = object.GetShadowBitmap();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetWidth(), 10u);
    EXPECT_EQ(shadow->GetHeight(), 6u);
    // Only the shape comes from the white object; colour and opacity are those of the shadow
    // setting.
    EXPECT_TRUE(PixelNear(shadow, 4, 3, 0x80102030u, 1));

    // Radius 0.2 pads by ceil: 4 pixels more, the silhouette 2 pixels in.
    object.Record().shadowRadius = 0.2f;
    object.MarkDirty(DirtyFlag::Adjustments);
    ASSERT_TRUE(Prepared(object));
    shadow = object.GetShadowBitmap();
    ASSERT_EQ(shadow->GetWidth(), 14u);
    ASSERT_EQ(shadow->GetHeight(), 10u);
    EXPECT_EQ(ChannelOf(PixelAt(shadow, 0, 0), 24), 0);
    // The silhouette covers columns 2 to 11 and rows 2 to 7, so this pixel and the next one
    // checked are its opposite corners.
    EXPECT_GT(ChannelOf(PixelAt(shadow, 2, 2), 24), 0);
    EXPECT_GT(ChannelOf(PixelAt(shadow, 11, 7), 24), 0);

    // Opacity 0 leaves nothing.
    object.Record().shadowColor = 0x00102030u;
    object.Record().shadowRadius = 0.0f;
    object.MarkDirty(DirtyFlag::Adjustments);
    ASSERT_TRUE(Prepared(object));
    BitmapLock lock(object.GetShadowBitmap(), BitmapLock::Access::Read);
    ASSERT_TRUE(lock.IsLocked());
    for (int y = 0; y < lock.Pixels().height; ++y) {
        // In this format a pixel is stored as B, G, R, A, so byte 3 of its four is the alpha.
        for (int x = 0; x < lock.Pixels().width; ++x)
            EXPECT_EQ(lock.Pixels().Row(y)[4 * x + 3], 0);
    }
}

TEST(ObjectCompositionTest, AShadowIsBlurredByTheExponentialFilterAndSmoothstep)
{
    const float radius = 5.0f;
    ProbeObject object(ObjectType::Image, 12, 8);
    object.SetBase(0xFF000000u);
    object.Record().shadowOn = 1;
    object.Record().shadowColor = 0xFF204060u;
    object.Record().shadowRadius = radius;
    ASSERT_TRUE(Prepared(object));
    Gdiplus::Bitmap* shadow = object.GetShadowBitmap();
    ASSERT_NE(shadow, nullptr);
    // The padding is 5 for radius 5, and the bitmap grows by four paddings each way, to 32 x 28.
    // The silhouette starts two paddings in, at 10.
    const int width = 12 + 4 * 5;
    const int height = 8 + 4 * 5;
    ASSERT_EQ(static_cast<int>(shadow->GetWidth()), width);
    ASSERT_EQ(static_cast<int>(shadow->GetHeight()), height);

    // The silhouette: opaque inside (10, 10, 12, 8), then rows, then columns.
    std::vector<float> alpha(static_cast<size_t>(width) * height, 0.0f);
    for (int y = 10; y < 18; ++y) {
        for (int x = 10; x < 22; ++x)
            alpha[static_cast<size_t>(y) * width + x] = 255.0f;
    }
    // Each pass rounds its results to whole numbers, so the reference must keep this order.
    // Columns first could give slightly different values.
    for (int y = 0; y < height; ++y) {
        std::vector<float> line(alpha.begin() + y * width, alpha.begin() + (y + 1) * width);
        ReferenceBlurLine(line, radius);
        std::copy(line.begin(), line.end(), alpha.begin() + y * width);
    }
    for (int x = 0; x < width; ++x) {
        std::vector<float> line(height);
        for (int y = 0; y < height; ++y)
            line[y] = alpha[static_cast<size_t>(y) * width + x];
        ReferenceBlurLine(line, radius);
        for (int y = 0; y < height; ++y)
            alpha[static_cast<size_t>(y) * width + x] = line[y];
    }
    // The blurred alpha is a whole number by now and serves as the index into the table.
    const uint8_t* smooth = SmoothstepTable();
    int mismatches = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = PixelAt(shadow, x, y);
            const int expected = smooth[static_cast<int>(alpha[static_cast<size_t>(y) * width + x])];
            // Alpha may be off by one, but the colour must match exactly. It is compared only
            // where alpha is above zero, since a fully transparent pixel shows no colour.
            if (std::abs(ChannelOf(pixel, 24) - expected) > 1)
                ++mismatches;
            if (ChannelOf(pixel, 24) > 0 && (pixel & 0x00FFFFFFu) != 0x204060u)
                ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The blur spreads beyond the silhouette and fades towards the edges.
    EXPECT_GT(ChannelOf(PixelAt(shadow, 8, 14), 24), 0);
    // Column 8 is two pixels outside the silhouette's left edge and column 16 is in its middle.
    EXPECT_LT(ChannelOf(PixelAt(shadow, 8, 14), 24), ChannelOf(PixelAt(shadow, 16, 14), 24));
}

TEST(ObjectCompositionTest, TheShadowIsDrawnAtItsOffsetBehindTheObject)
{
    ProbeObject object(ObjectType::Image, 20, 20);
    object.SetBase(0xFFFFFFFFu);
    object.Record().centerX = 50.0f;
    object.Record().centerY = 50.0f;
    object.Record().shadowOn = 1;
    object.Record().shadowColor = 0xFF0000FFu;
    object.Record().shadowOffsetX = 30.0f;
    object.Record().shadowOffsetY = 30.0f;
    object.Record().shadowRadius = 2.0f;
    Gdiplus::Bitmap page(120, 120, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&page);
    // Draw is called without Prepare before it, so it has to build the bitmaps itself.
    ASSERT_TRUE(object.Draw(graphics));
    EXPECT_TRUE(PixelNear(&page, 50, 50, 0xFFFFFFFFu, 3));
    // The offset of 30 moves the shadow's centre from 50 to 80.
    EXPECT_TRUE(PixelNear(&page, 80, 80, 0xFF0000FFu, 2));
    // The object covers the shadow where they overlap.
    EXPECT_TRUE(PixelNear(&page, 58, 58, 0xFFFFFFFFu, 3));
    // Soft edge: partly transparent just outside the silhouette.
    const int edge = ChannelOf(PixelAt(&page, 80, 69), 24);
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

TEST(ObjectCompositionTest, TheShadowTurnsAboutItsOwnCentre)
{
    ProbeObject object(ObjectType::Image, 40, 10);
    object.SetBase(0xFFFFFFFFu);
    object.Record().centerX = 100.0f;
    object.Record().centerY = 60.0f;
    object.Record().angle = 90.0f;
    object.Record().shadowOn = 1;
    object.Record().shadowColor = 0xFF0000FFu;
    object.Record().shadowOffsetY = 80.0f;
    Gdiplus::Bitmap page(200, 200, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&page);
    // The shadow's centre is (100, 60 + 80). Turning the offset together with the object would
    // swing the shadow out to the side instead.
    ASSERT_TRUE(object.Draw(graphics));
    // Upright 10 x 40 about (100, 140), not turned about the object's centre.
    EXPECT_TRUE(PixelNear(&page, 100, 123, 0xFF0000FFu, 0));
    EXPECT_TRUE(PixelNear(&page, 100, 157, 0xFF0000FFu, 0));
    // A shadow that was moved but not turned would cover columns 80 to 120 here.
    EXPECT_EQ(ChannelOf(PixelAt(&page, 85, 140), 24), 0);
    // The object is upright as well and covers rows 40 to 80, so row 45 is near its upper end.
    EXPECT_TRUE(PixelNear(&page, 100, 45, 0xFFFFFFFFu, 3));
}

TEST(ObjectCompositionTest, ShadowRadiiFromFilesCannotSizeAHugeBitmap)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float radius;
        bool accepted;
        int32_t pad;
    };
    // The shadow of a 40 x 20 bitmap is 4 pad wider and higher; at pad 1441
    // (5804 x 5784) its sides are allowed but its area is not.
    const Case cases[] = {{0.0f, true, 0},     {-4.0f, true, 0},  {0.2f, true, 1},     {5.0f, true, 5},
                          {nan, false, 0},     {inf, false, 0},   {1e30f, false, 0},   {1440.0f, true, 1440},
                          {1441.0f, false, 0}};
    for (const Case& c : cases) {
        // Starts at a value that no case expects, which shows that a refusal also writes 0 to the
        // padding.
        int32_t pad = -1;
        // The area limit lies between the last two cases: 5800 x 5780 is 33,524,000 pixels and
        // 5804 x 5784 is 33,570,336. Negative radii count as no blur, while NaN and infinity are
        // refused.
        EXPECT_EQ(ShadowPixels::Padding(c.radius, 40, 20, pad), c.accepted) << c.radius;
        EXPECT_EQ(pad, c.pad) << c.radius;
    }

    ProbeObject object(ObjectType::Image, 10, 10);
    object.Record().shadowOn = 1;
    object.Record().shadowRadius = 1e30f;
    // An unusable radius fails the whole preparation; the object is not shown without its shadow.
    EXPECT_FALSE(object.Prepare());
    EXPECT_EQ(object.GetShadowBitmap(), nullptr);
}

TEST(ObjectCompositionTest, OnlyWhatIsMarkedIsRebuilt)
{
    ProbeObject object(ObjectType::Image, 10, 10);
    object.SetBase(0xFF808080u);
    ASSERT_TRUE(Prepared(object));
    EXPECT_EQ(object.renders, 1);
    EXPECT_FALSE(object.NeedsPrepare());

    // A mark in the effects bitmap shows whether it was made again.
    auto markEffects = [&] {
        Gdiplus::Color black(0xFF000000u);
        object.GetEffectsBitmap()->SetPixel(1, 1, black);
    };
    markEffects();
    Gdiplus::Bitmap* effectsBefore = object.GetEffectsBitmap();

    // An adjustment keeps both the base and the effects bitmap, so the pointer must stay the same
    // and the black mark must come through to the final bitmap.
    object.MarkDirty(DirtyFlag::Adjustments);
    object.Record().modulateColor = 0xFFFFFF00u;  // no blue
    ASSERT_TRUE(Prepared(object));
    EXPECT_EQ(object.renders, 1) << "adjustments do not render the base";
    EXPECT_EQ(object.GetEffectsBitmap(), effectsBefore);
    EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 1, 1, 0xFF000000u, 0)) << "final redrawn from the kept effects";
    EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 5, 5, 0xFF808000u, 1));

    object.MarkDirty(DirtyFlag::Flip);
    object.Record().flipHorizontal = 1;
    ASSERT_TRUE(Prepared(object));
    EXPECT_EQ(object.renders, 1);
    // Mirroring a width of 10 moves the mark from column 1 to 10 - 1 - 1 = 8.
    EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 8, 1, 0xFF000000u, 0)) << "mirrored, effects kept";

    object.MarkDirty(DirtyFlag::Effects);
    ASSERT_TRUE(Prepared(object));
    EXPECT_EQ(object.renders, 1) << "effects do not render the base";
    EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 8, 1, 0xFF808000u, 1)) << "effects made again from the base";

    markEffects();
    // A new size renders the base again, and everything after it has to follow. The mark is gone
    // from column 8, while the flip and the missing blue still apply.
    object.MarkDirty(DirtyFlag::Size);
    ASSERT_TRUE(Prepared(object));
    EXPECT_EQ(object.renders, 2);
    EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 8, 1, 0xFF808000u, 1));

    // The shadow is made again on every composition that reaches it.
    object.Record().shadowOn = 1;
    object.Record().shadowColor = 0xFF000000u;
    object.MarkDirty(DirtyFlag::Adjustments);
    ASSERT_TRUE(Prepared(object));
    ASSERT_NE(object.GetShadowBitmap(), nullptr);
    // One pixel is cleared by hand. Marking only the flip must bring it back, which shows that the
    // old shadow was not reused.
    object.GetShadowBitmap()->SetPixel(0, 0, Gdiplus::Color(0u));
    object.MarkDirty(DirtyFlag::Flip);
    ASSERT_TRUE(Prepared(object));
    EXPECT_EQ(ChannelOf(PixelAt(object.GetShadowBitmap(), 0, 0), 24), 255);
    object.Record().shadowOn = 0;
    object.MarkDirty(DirtyFlag::Flip);
    ASSERT_TRUE(Prepared(object));
    // Once the shadow is switched off, the next composition drops its bitmap.
    EXPECT_EQ(object.GetShadowBitmap(), nullptr);
}

TEST(ObjectCompositionTest, EffectsRunInOrderAndAnEmptyListKeepsTheBase)
{
    ProbeObject plain(ObjectType::Image, 6, 6);
    plain.SetBase(0xFF102030u);
    ASSERT_TRUE(Prepared(plain));
    EXPECT_TRUE(PixelNear(plain.GetEffectsBitmap(), 2, 2, 0xFF102030u, 0));

    ProbeObject inverted(ObjectType::Image, 6, 6);
    inverted.SetBase(0xFF102030u);
    ASSERT_NE(inverted.Effects().CreateEffect(EffectId::Invert), nullptr);
    ASSERT_TRUE(Prepared(inverted));
    // Each channel becomes 255 minus itself: 0x10 gives 0xEF, 0x20 gives 0xDF and 0x30 gives 0xCF.
    // The base keeps its colour, so the effects must work on a copy.
    EXPECT_TRUE(PixelNear(inverted.GetFinalBitmap(), 2, 2, 0xFFEFDFCFu, 3));
    EXPECT_TRUE(PixelNear(inverted.GetBaseBitmap(), 2, 2, 0xFF102030u, 0));
}

// Takes the place of the plug-in host. The hook is a plain function pointer that carries no state,
// so the call count and the file name go into static members.
struct PluginCall {
    static int calls;
    static std::string name;
    static bool Render(const char* fileName, Gdiplus::Bitmap* bitmap, uint8_t*, int32_t)
    {
        ++calls;
        name = fileName;
        // Inverted afterwards, this green becomes 0xFFFF00FF. Had the invert run first, the pixel
        // would still be green.
        bitmap->SetPixel(0, 0, Gdiplus::Color(0xFF00FF00u));
        // Reports failure on purpose: the rest of the list must run all the same.
        return false;
    }
};
int PluginCall::calls = 0;
std::string PluginCall::name;

TEST(ObjectCompositionTest, PluginRecordsGoThroughTheHookAndNeverStopTheList)
{
    ProbeObject object(ObjectType::Image, 6, 6);
    object.SetBase(0xFF102030u);
    EffectRecord* plugin = object.Effects().Create(EffectId::Plugin, EffectRecord::PluginParamsOffset + 4);
    ASSERT_NE(plugin, nullptr);
    // The payload is cleared before the name is set, so that clearing cannot wipe the name.
    plugin->ZeroPayload();
    plugin->SetPluginFileName("Pixelate.dll");
    ASSERT_NE(object.Effects().CreateEffect(EffectId::Invert), nullptr);

    // Without a host the record renders nothing and stays.
    ASSERT_TRUE(Prepared(object));
    EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 0, 0, 0xFFEFDFCFu, 3));
    EXPECT_EQ(object.Effects().GetCount(), 2);

    PluginCall::calls = 0;
    const PluginRenderHook::RenderFn installed = PluginRenderHook::render;
    PluginRenderHook::render = &PluginCall::Render;
    object.MarkDirty(DirtyFlag::Effects);
    const bool prepared = Prepared(object);
    // Put back before the first assertion. A failing ASSERT leaves the function at once, and the
    // hook would then stay in place for the tests that follow.
    PluginRenderHook::render = installed;
    ASSERT_TRUE(prepared);
    EXPECT_EQ(PluginCall::calls, 1);
    EXPECT_EQ(PluginCall::name, "Pixelate.dll");
    // The plug-in's pixel went through the following invert.
    EXPECT_TRUE(PixelNear(object.GetFinalBitmap(), 0, 0, 0xFFFF00FFu, 0));
}

} // namespace
