/*
 * Runs the effect filters on GDI+ bitmaps and compares the resulting pixels exactly. A test builds
 * a PixelImage, turns it into a bitmap, lets a filter change that bitmap in place and reads the
 * pixels back. Expected pixels come from the same input sent through a pixel-buffer filter, from
 * an equivalent record, or from literals worked out by hand. RawRecord supplies effect records as
 * raw bytes, so that sizes and parameters can also be malformed. The comparisons rely on the
 * bitmap round trip losing nothing, which has a test of its own.
 */
#include <cstring>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include "BitmapFilters.h"
#include "DisplacementFilters.h"
#include "DisplacementPixels.h"
#include "EffectList.h"
#include "PixelFilters.h"
#include "PixelImage.h"

namespace {

// A record block of exactly size bytes, as documents carry them (at least
// its 8-byte header, whatever the size field claims).
class RawRecord {
public:
    // The block holds at least the header, while the size field keeps the claimed value:
    // RawRecord(14, 0) owns 8 bytes but says 0. Bytes not set later stay zero, so an omitted
    // parameter reads as 0.
    RawRecord(std::int32_t id, std::int32_t size) : bytes_(static_cast<std::size_t>(std::max(size, 8)), 0)
    {
        std::memcpy(bytes_.data(), &id, 4);
        std::memcpy(bytes_.data() + 4, &size, 4);
    }

    // Offsets count from the start of the record, header included, so the first parameter is at 8.
    // The caller must keep offset + 4 within the block. Returning the record lets a table entry
    // chain its parameters.
    RawRecord& Float(int offset, float value)
    {
        std::memcpy(bytes_.data() + offset, &value, 4);
        return *this;
    }
    RawRecord& Int(int offset, std::int32_t value)
    {
        std::memcpy(bytes_.data() + offset, &value, 4);
        return *this;
    }
    // Serves one-byte flags, which may be the last byte of a record: offset 12 in a block of 13.
    RawRecord& Byte(int offset, std::uint8_t value)
    {
        bytes_[static_cast<std::size_t>(offset)] = value;
        return *this;
    }

    // Views the bytes in place, so the reference is valid only while this RawRecord lives. A
    // temporary passed straight into a call lasts until that full expression ends.
    const EffectRecord& Record() const { return *reinterpret_cast<const EffectRecord*>(bytes_.data()); }

private:
    std::vector<std::uint8_t> bytes_;
};

// The effect changes a bitmap made from the input, so the caller can still compare against the
// unchanged input. The success flag goes through result, which must not be null, because the
// pixels are the return value.
PixelImage ApplyThroughBitmap(const PixelImage& input, const EffectRecord& record, bool* result)
{
    std::unique_ptr<Gdiplus::Bitmap> bitmap = input.ToBitmap();
    *result = ApplyEffect(bitmap.get(), record);
    return PixelImage::FromBitmap(*bitmap);
}

// Gives the reference result: the core filter writes in place, so it gets a copy of the image and
// no GDI+ bitmap is involved.
PixelImage ApplyCore(const PixelImage& input, const std::function<void(const PixelBuffer&)>& core)
{
    PixelImage image = input;
    core(image.Buffer());
    return image;
}

ConvolutionKernel Mean()
{
    ConvolutionKernel kernel;
    kernel.SetMeanRemoval(9);
    return kernel;
}

} // namespace

// A conversion that lost even one bit would make the later comparisons blame a filter. Width and
// height differ, so mixing them up would show.
TEST(BitmapLock, RoundTripsPixelsThroughGdiplus)
{
    const PixelImage input = PixelImage::Noise(7, 5, 1);
    std::unique_ptr<Gdiplus::Bitmap> bitmap = input.ToBitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(input.Pixels(), PixelImage::FromBitmap(*bitmap).Pixels());
}

// Each built-in id, with its parameters at their offsets, does what its
// filter does on the same pixels.
TEST(ApplyEffect, DispatchesEveryBuiltInEffectWithItsParameters)
{
    // std::function lets plain lambdas and those that capture a kernel share one table.
    struct Case {
        RawRecord record;
        std::function<void(const PixelBuffer&)> core;
    };
    // The lambdas below capture these kernels by reference, so they must be set up before the loop
    // and outlive it.
    ConvolutionKernel sharpen, smooth, emboss, edge;
    sharpen.SetSharpen(11);
    smooth.SetSmooth(4);
    emboss.SetEmboss();
    edge.SetEdge();
    // Each size is the header plus the payload, with nothing to spare: id 8 takes 8 + 4 + 1 = 13
    // bytes, id 13 takes 8 + 4 + 4 = 16. Id 15 appears twice with opposite flags, so that reading
    // them in the wrong order would show.
    const Case cases[] = {
        {RawRecord(1, 8), [](const PixelBuffer& p) { Convolve3x3Pixels(p, Mean()); }},
        {RawRecord(2, 8), [&](const PixelBuffer& p) { Convolve3x3Pixels(p, sharpen); }},
        {RawRecord(3, 8), [&](const PixelBuffer& p) { Convolve3x3Pixels(p, smooth); }},
        {RawRecord(4, 8), [&](const PixelBuffer& p) { Convolve3x3Pixels(p, emboss); }},
        {RawRecord(5, 8), [&](const PixelBuffer& p) { Convolve3x3Pixels(p, edge); }},
        {RawRecord(6, 12).Float(8, 1.5f), [](const PixelBuffer& p) { WarpRadialSqrtPixels(p, 1.5f); }},
        {RawRecord(7, 12).Int(8, 4), [](const PixelBuffer& p) { JitterPixels(p, 4); }},
        {RawRecord(8, 13).Int(8, 3).Byte(12, 1), [](const PixelBuffer& p) { PixelatePixels(p, 3, true); }},
        // The twirl's payload is not read: its factor is always 0.1.
        {RawRecord(9, 12).Float(8, 5.0f), [](const PixelBuffer& p) { WarpTwirlPixels(p, 0.1f); }},
        {RawRecord(10, 8), [](const PixelBuffer& p) { WarpSpherePixels(p); }},
        {RawRecord(11, 12).Float(8, 2.5f), [](const PixelBuffer& p) { WarpWavePixels(p, 2.5f); }},
        {RawRecord(12, 13).Float(8, 2.0f).Byte(12, 1), [](const PixelBuffer& p) { ExpBlurPixels(p, 2.0f, true); }},
        {RawRecord(13, 16).Float(8, 1.5f).Float(12, 0.75f), [](const PixelBuffer& p) { UnsharpMaskPixels(p, 1.5f, 0.75f); }},
        {RawRecord(14, 8), [](const PixelBuffer& p) { InvertPixels(p); }},
        {RawRecord(15, 10).Byte(8, 1).Byte(9, 0), [](const PixelBuffer& p) { FlipPixels(p, true, false); }},
        {RawRecord(15, 10).Byte(8, 0).Byte(9, 1), [](const PixelBuffer& p) { FlipPixels(p, false, true); }},
        {RawRecord(16, 8), [](const PixelBuffer& p) { GrayScalePixels(p); }},
    };
    const PixelImage input = PixelImage::Noise(19, 13, 21);
    for (const Case& c : cases) {
        bool result = false;
        const PixelImage applied = ApplyThroughBitmap(input, c.record.Record(), &result);
        EXPECT_TRUE(result) << "id " << c.record.Record().id;
        const PixelImage expected = ApplyCore(input, c.core);
        // Both runs must agree to the bit. For id 7 this also means that the jitter has to repeat
        // exactly from one call to the next.
        EXPECT_EQ(expected.Pixels(), applied.Pixels()) << "id " << c.record.Record().id;
        // A skipped record also returns true, so the flag cannot prove that the effect ran. The
        // changed pixels do.
        EXPECT_NE(input.Pixels(), applied.Pixels()) << "id " << c.record.Record().id;
    }
}

// An effect of an id this program does not know (a newer program's, or a
// plug-in record that reached it) is skipped: the object still renders.
TEST(ApplyEffect, SkipsIdsItDoesNotKnow)
{
    const PixelImage input = PixelImage::Noise(6, 5, 2);
    // 0 and 17 lie directly outside the built-in range of 1 to 16; the others are negative or far
    // beyond it.
    for (std::int32_t id : {0, 17, -1, 99, 4096}) {
        bool result = false;
        const PixelImage applied = ApplyThroughBitmap(input, RawRecord(id, 8).Record(), &result);
        EXPECT_TRUE(result) << id;
        EXPECT_EQ(input.Pixels(), applied.Pixels()) << id;
        EXPECT_FALSE(IsBuiltInEffect(id)) << id;
    }
    for (std::int32_t id = 1; id <= 16; ++id)
        EXPECT_TRUE(IsBuiltInEffect(id)) << id;
}

// A record too short for its payload is skipped as an unknown id is: it
// changes nothing and reads no byte beyond its block.
TEST(ApplyEffect, SkipsRecordsTooShortForTheirPayload)
{
    const PixelImage input = PixelImage::Noise(6, 5, 3);
    // Several sizes are exactly one byte short, such as 11 for id 7, which needs 12. Id 13 with 12
    // bytes has its first float but not the second. Ids 1 and 14 take no parameters, yet sizes 7
    // and 0 are still too short because they do not cover the header.
    const RawRecord shortRecords[] = {RawRecord(6, 8),  RawRecord(7, 11), RawRecord(8, 12), RawRecord(11, 10),
                                      RawRecord(12, 12), RawRecord(13, 12), RawRecord(15, 9), RawRecord(1, 7),
                                      RawRecord(14, 0)};
    for (const RawRecord& raw : shortRecords) {
        bool result = false;
        const PixelImage applied = ApplyThroughBitmap(input, raw.Record(), &result);
        EXPECT_TRUE(result) << "id " << raw.Record().id << " size " << raw.Record().size;
        EXPECT_EQ(input.Pixels(), applied.Pixels());
    }
}

// Each unusable parameter is paired with a record that must give the same pixels. Values below 1
// act as 1 for ids 7 and 8, NaN acts as 0 for id 11, and a NaN or negative radius for ids 12 and
// 13 changes nothing.
TEST(ApplyEffect, TakesParametersFromFilesSafely)
{
    const PixelImage input = PixelImage::Noise(9, 7, 4);
    struct Case {
        RawRecord hostile;
        RawRecord equivalent;
    };
    // NaN compares false with every number, so a check such as value < minimum lets it through. It
    // therefore needs cases apart from the negative values.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Id 0 is skipped: it stands for "unchanged".
    const Case cases[] = {
        {RawRecord(8, 13).Int(8, 0), RawRecord(8, 13).Int(8, 1)},
        {RawRecord(8, 13).Int(8, -7).Byte(12, 1), RawRecord(8, 13).Int(8, 1).Byte(12, 1)},
        {RawRecord(7, 12).Int(8, -3), RawRecord(7, 12).Int(8, 1)},
        {RawRecord(12, 13).Float(8, nan), RawRecord(0, 8)},
        {RawRecord(13, 16).Float(8, -1.0f).Float(12, 1e30f), RawRecord(0, 8)},
        {RawRecord(11, 12).Float(8, nan), RawRecord(11, 12).Float(8, 0.0f)},
    };
    for (const Case& c : cases) {
        bool hostileResult = false;
        bool equivalentResult = false;
        const PixelImage hostile = ApplyThroughBitmap(input, c.hostile.Record(), &hostileResult);
        const PixelImage equivalent = ApplyThroughBitmap(input, c.equivalent.Record(), &equivalentResult);
        // Equal pixels would also result if both calls failed and left the input alone, hence the
        // check of both flags.
        EXPECT_TRUE(hostileResult) << "id " << c.hostile.Record().id;
        EXPECT_TRUE(equivalentResult);
        EXPECT_EQ(equivalent.Pixels(), hostile.Pixels()) << "id " << c.hostile.Record().id;
    }
}

// The order of checks inside the filters matters here: a call with nothing to do succeeds before
// the bitmap is looked at, and a null bitmap fails only after that. A radius of 0 and one of -2
// both count as nothing to do.
TEST(BitmapFilters, FailWithoutABitmap)
{
    EXPECT_FALSE(ApplyEffect(nullptr, RawRecord(14, 8).Record()));
    EXPECT_FALSE(ExpBlur(nullptr, 2.0f, false));
    EXPECT_FALSE(InvertBitmap(nullptr));
    EXPECT_FALSE(WarpSphere(nullptr));
    EXPECT_TRUE(FlipBitmap(nullptr, false, false)) << "no flip needs no lock";
    EXPECT_TRUE(ExpBlur(nullptr, 0.0f, true)) << "no radius needs no lock";
    EXPECT_TRUE(UnsharpMask(nullptr, -2.0f, 1.0f)) << "no radius needs no lock";
}

TEST(BitmapFilters, ColorizeByBrushPaintsWithTheBrush)
{
    // White takes the brush colour in full and black stays black. The last pixel is half
    // transparent, to show what happens to alpha.
    const PixelImage input = PixelImage::FromPixels(2, 2, {0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu, 0x80FFFFFFu});
    std::unique_ptr<Gdiplus::Bitmap> bitmap = input.ToBitmap();
    Gdiplus::SolidBrush brush(Gdiplus::Color(255, 0x30, 0x80, 0xC0));
    ASSERT_TRUE(ColorizeByBrush(bitmap.get(), &brush, true));
    const PixelImage coloured = PixelImage::FromBitmap(*bitmap);
    EXPECT_EQ(0xFF3080C0u, coloured.At(0, 0));
    EXPECT_EQ(0xFF000000u, coloured.At(1, 0));
    // In numbers: 129 * 255 = 32895, and 32895 >> 8 = 128, so alpha stays 0x80.
    EXPECT_EQ(0x803080C0u, coloured.At(1, 1)) << "alpha (128 + 1) * 255 >> 8";

    const PixelImage noise = PixelImage::Noise(5, 4, 8);
    std::unique_ptr<Gdiplus::Bitmap> modulated = noise.ToBitmap();
    // Opaque white has to be neutral: (v + 1) * 255 >> 8 gives back v for each byte value from 0
    // to 255, so the noise must survive unchanged.
    Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
    ASSERT_TRUE(ColorizeByBrush(modulated.get(), &white, false));
    EXPECT_EQ(noise.Pixels(), PixelImage::FromBitmap(*modulated).Pixels());
    EXPECT_FALSE(ColorizeByBrush(modulated.get(), nullptr, false));
}

// Each call works on what the previous one left, so the order of the steps is part of the expected
// values.
TEST(BitmapFilters, ClearAndFillWholeBitmaps)
{
    const PixelImage input = PixelImage::FromPixels(3, 1, {0xFF204060u, 0x00FFFFFFu, 0x80102030u});
    std::unique_ptr<Gdiplus::Bitmap> bitmap = input.ToBitmap();
    ASSERT_TRUE(FillTransparentWithMean(bitmap.get()));
    // The transparent pixel takes the plain mean of the other two: (0x20 + 0x10) / 2 = 0x18, then
    // 0x30 and 0x48. The half-transparent pixel counts in full, and the filled pixel keeps alpha
    // 0.
    EXPECT_EQ((std::vector<std::uint32_t>{0xFF204060u, 0x00183048u, 0x80102030u}), PixelImage::FromBitmap(*bitmap).Pixels());
    ASSERT_TRUE(ClearAlpha(bitmap.get()));
    // Clearing alpha keeps the colour channels, unlike ClearBitmap further down, which zeroes all
    // four.
    EXPECT_EQ((std::vector<std::uint32_t>{0x00204060u, 0x00183048u, 0x00102030u}), PixelImage::FromBitmap(*bitmap).Pixels());
    ASSERT_TRUE(FillWhite(bitmap.get()));
    EXPECT_EQ(std::vector<std::uint32_t>(3, 0xFFFFFFFFu), PixelImage::FromBitmap(*bitmap).Pixels());
    ASSERT_TRUE(ClearBitmap(bitmap.get()));
    EXPECT_EQ(std::vector<std::uint32_t>(3, 0u), PixelImage::FromBitmap(*bitmap).Pixels());
}

TEST(DisplacementFilters, ApplyMapsOfTheBitmapsSize)
{
    const PixelImage input = PixelImage::Noise(5, 4, 10);
    std::unique_ptr<Gdiplus::Bitmap> bitmap = input.ToBitmap();
    // Entries of this map are absolute source positions, so an unmoved pixel would hold its own x
    // and y. The PixelOffset map further down holds distances from the pixel instead.
    GrowGrid<Vector2> positions;
    ASSERT_TRUE(positions.SetDimensions(5, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            *positions.At(x, y) = Vector2(static_cast<float>(x) + 1.0f, static_cast<float>(y) + 0.5f);
    ASSERT_TRUE(DisplaceBilinear(bitmap.get(), positions));
    const PixelImage shifted = PixelImage::FromBitmap(*bitmap);
    for (int channel = 0; channel < 4; ++channel) {
        // Half way between rows 1 and 2 of column 3.
        const float mean = input.Channel(3, 1, channel) * 0.5f + input.Channel(3, 2, channel) * 0.5f + 0.5f;
        // Output pixel (2, 1) reads from (3, 1.5). Adding 0.5 before the cut to int rounds to
        // nearest: channel values 10 and 13 give 5 + 6.5 + 0.5 = 12.
        EXPECT_EQ(static_cast<int>(mean), shifted.Channel(2, 1, channel)) << channel;
    }
    // The map sends (4, 3) to (5, 3.5), past both edges, and the position is held at (4, 3).
    EXPECT_EQ(input.At(4, 3), shifted.At(4, 3)) << "the last row and column extend outwards";

    std::unique_ptr<Gdiplus::Bitmap> copied = input.ToBitmap();
    GrowGrid<PixelOffset> offsets;
    ASSERT_TRUE(offsets.SetDimensions(5, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            *offsets.At(x, y) = PixelOffset{-1, 1};
    ASSERT_TRUE(DisplaceOffsets(copied.get(), offsets));
    const PixelImage moved = PixelImage::FromBitmap(*copied);
    // Sources outside the bitmap are held at its edge: (0, 3) would read (-1, 4) and gets (0, 3)
    // instead.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(input.At(std::max(x - 1, 0), std::min(y + 1, 3)), moved.At(x, y)) << x << "," << y;

    // One map is a column too narrow and the other never gets dimensions. Both calls must fail
    // before they write a pixel, since one bitmap serves both and is compared at the end.
    GrowGrid<Vector2> wrongSize;
    ASSERT_TRUE(wrongSize.SetDimensions(4, 4));
    std::unique_ptr<Gdiplus::Bitmap> untouched = input.ToBitmap();
    EXPECT_FALSE(DisplaceBilinear(untouched.get(), wrongSize));
    GrowGrid<PixelOffset> wrongOffsets;
    EXPECT_FALSE(DisplaceOffsets(untouched.get(), wrongOffsets));
    EXPECT_EQ(input.Pixels(), PixelImage::FromBitmap(*untouched).Pixels());
}
