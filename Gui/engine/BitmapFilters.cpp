/*
 * Runs the pixel cores over GDI+ bitmaps, either for a stored effect record or for a direct call.
 * ApplyEffect chooses a filter by the record's id and passes it parameters read from the record. A
 * filter here hands its core to ApplyToPixels, which locks the bitmap, runs the core on the locked
 * bytes and joins the results of core and unlock. Colouring by a brush needs a second set of
 * pixels first: single rows for a gradient that can be reproduced, or else a scratch bitmap
 * painted by GDI+. No state is kept between calls.
 */
#include "BitmapFilters.h"
#include <memory>
#include <new>
#include "BitmapLock.h"
#include "DisplacementFilters.h"
#include "ExpLineFilter.h"
#include "LinearGradientFill.h"
#include "PixelFilters.h"

namespace {

// The twirl record's payload is not read: its factor is fixed.
constexpr float twirlFactor = 0.1f;

bool ApplyKernel(Gdiplus::Bitmap* bitmap, const ConvolutionKernel& kernel)
{
    return Convolve3x3(bitmap, kernel);
}

// For the cores that cannot fail: the result is the lock's.
template <typename Core>
bool ApplyInPlace(Gdiplus::Bitmap* bitmap, const Core& core)
{
    return ApplyToPixels(bitmap, [&](const PixelBuffer& pixels) {
        core(pixels);
        return true;
    });
}

// The gradient writes row y into a buffer one row high, and ColorizePixels then takes that buffer
// and the bitmap's row as two images of height 1. This costs one row of memory instead of a second
// bitmap.
bool ColorizeByGradient(Gdiplus::Bitmap* bitmap, const LinearGradientFill& gradient, bool colorize)
{
    const int width = static_cast<int>(bitmap->GetWidth());
    // Allocated before the lock and without throwing, so that running out of memory returns false
    // with the bitmap untouched.
    const std::unique_ptr<std::uint32_t[]> brushRow(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(width)]);
    if (!brushRow)
        return false;
    return ApplyInPlace(bitmap, [&](const PixelBuffer& pixels) {
        PixelBuffer brushLine;
        brushLine.bits = reinterpret_cast<std::uint8_t*>(brushRow.get());
        brushLine.width = pixels.width;
        brushLine.height = 1;
        // Takes over the width and the height of 1; the bits are set anew for each row in the
        // loop.
        PixelBuffer line = brushLine;
        line.stride = pixels.stride;
        for (int y = 0; y < pixels.height; ++y) {
            gradient.FillRow(y, brushRow.get(), pixels.width);
            line.bits = pixels.Row(y);
            ColorizePixels(line, brushLine, colorize);
        }
    });
}

} // namespace

// A range test, so it holds only while the built-in ids stay contiguous, with Mean3x3 the lowest
// and GrayScale the highest.
bool IsBuiltInEffect(std::int32_t id)
{
    return id >= static_cast<std::int32_t>(EffectId::Mean3x3) && id <= static_cast<std::int32_t>(EffectId::GrayScale);
}

bool ApplyEffect(Gdiplus::Bitmap* bitmap, const EffectRecord& record)
{
    if (!IsBuiltInEffect(record.id))
        return true;
    // A record too short for its parameters is skipped like an unknown one.
    if (!record.HoldsParameters())
        return true;
    // The getters take byte offsets: the first parameter sits at 8, the second at 12 after a
    // four-byte value or at 9 after a one-byte flag. These reads rely on the HoldsParameters check
    // above.
    switch (record.GetId()) {
    case EffectId::Mean3x3:
        return ApplyMean3x3(bitmap);
    case EffectId::Sharp3x3:
        return ApplySharp3x3(bitmap);
    case EffectId::Smooth3x3:
        return ApplySmooth3x3(bitmap);
    case EffectId::Emboss3x3:
        return ApplyEmboss3x3(bitmap);
    case EffectId::Edge3x3:
        return ApplyEdge3x3(bitmap);
    case EffectId::RadialSqrtWarp:
        return WarpRadialSqrt(bitmap, record.GetFloat(8));
    case EffectId::Jitter:
        return JitterBitmap(bitmap, record.GetInt32(8));
    case EffectId::Pixelate:
        return PixelateBitmap(bitmap, record.GetInt32(8), record.GetByte(12) != 0);
    case EffectId::Twirl:
        return WarpTwirl(bitmap, twirlFactor);
    case EffectId::Sphere:
        return WarpSphere(bitmap);
    case EffectId::Wave:
        return WarpWave(bitmap, record.GetFloat(8));
    case EffectId::Blur:
        return ExpBlur(bitmap, record.GetFloat(8), record.GetByte(12) != 0);
    case EffectId::UnsharpMask:
        return UnsharpMask(bitmap, record.GetFloat(8), record.GetFloat(12));
    case EffectId::Invert:
        return InvertBitmap(bitmap);
    case EffectId::Flip:
        return FlipBitmap(bitmap, record.GetByte(8) != 0, record.GetByte(9) != 0);
    case EffectId::GrayScale:
        return GrayScaleBitmap(bitmap);
    default:
        return true;
    }
}

bool Convolve3x3(Gdiplus::Bitmap* bitmap, const ConvolutionKernel& kernel)
{
    return ApplyToPixels(bitmap, [&](const PixelBuffer& pixels) { return Convolve3x3Pixels(pixels, kernel); });
}

// ApplyEffect passes no centre, so a record gets the header's default of 9; the same goes for 11
// in ApplySharp3x3 and 4 in ApplySmooth3x3.
bool ApplyMean3x3(Gdiplus::Bitmap* bitmap, std::int32_t centre)
{
    ConvolutionKernel kernel;
    kernel.SetMeanRemoval(centre);
    return ApplyKernel(bitmap, kernel);
}

bool ApplySharp3x3(Gdiplus::Bitmap* bitmap, std::int32_t centre)
{
    ConvolutionKernel kernel;
    kernel.SetSharpen(centre);
    return ApplyKernel(bitmap, kernel);
}

bool ApplySmooth3x3(Gdiplus::Bitmap* bitmap, std::int32_t centre)
{
    ConvolutionKernel kernel;
    kernel.SetSmooth(centre);
    return ApplyKernel(bitmap, kernel);
}

bool ApplyEmboss3x3(Gdiplus::Bitmap* bitmap)
{
    ConvolutionKernel kernel;
    kernel.SetEmboss();
    return ApplyKernel(bitmap, kernel);
}

bool ApplyEdge3x3(Gdiplus::Bitmap* bitmap)
{
    ConvolutionKernel kernel;
    kernel.SetEdge();
    return ApplyKernel(bitmap, kernel);
}

bool ExpBlur(Gdiplus::Bitmap* bitmap, float radius, bool smoothAlpha)
{
    // Answered before the lock, which saves copying the pixels out and back for nothing. The alpha
    // remap is skipped too, even with smoothAlpha set.
    if (ExpLineFilter(radius).IsIdentity())
        return true;
    return ApplyToPixels(bitmap, [=](const PixelBuffer& pixels) { return ExpBlurPixels(pixels, radius, smoothAlpha); });
}

bool UnsharpMask(Gdiplus::Bitmap* bitmap, float radius, float amount)
{
    // An identity radius returns here whatever amount holds.
    if (ExpLineFilter(radius).IsIdentity())
        return true;
    return ApplyToPixels(bitmap, [=](const PixelBuffer& pixels) { return UnsharpMaskPixels(pixels, radius, amount); });
}

bool InvertBitmap(Gdiplus::Bitmap* bitmap)
{
    return ApplyInPlace(bitmap, InvertPixels);
}

bool GrayScaleBitmap(Gdiplus::Bitmap* bitmap)
{
    return ApplyInPlace(bitmap, [](const PixelBuffer& pixels) { GrayScalePixels(pixels); });
}

bool FlipBitmap(Gdiplus::Bitmap* bitmap, bool vertical, bool horizontal)
{
    if (!vertical && !horizontal)
        return true;
    // FlipPixels reports a result of its own, so it goes straight to ApplyToPixels; ApplyInPlace
    // would drop that result.
    return ApplyToPixels(bitmap, [=](const PixelBuffer& pixels) { return FlipPixels(pixels, vertical, horizontal); });
}

bool PaintWithBrush(Gdiplus::Bitmap* bitmap, const Gdiplus::Brush* brush)
{
    if (!bitmap || !brush)
        return false;
    Gdiplus::Graphics graphics(bitmap);
    // The chain stops at the first GDI+ call that fails. Compositing stays at the GDI+ default,
    // source over, so a translucent brush blends with what the bitmap already holds.
    return graphics.GetLastStatus() == Gdiplus::Ok &&
           graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed) == Gdiplus::Ok &&
           graphics.FillRectangle(brush, 0, 0, static_cast<INT>(bitmap->GetWidth()),
                                  static_cast<INT>(bitmap->GetHeight())) == Gdiplus::Ok;
}

bool ColorizeByBrush(Gdiplus::Bitmap* bitmap, const Gdiplus::Brush* brush, bool colorize)
{
    if (!bitmap || !brush)
        return false;
    // The platform fills a gradient pixel by pixel at great cost; the rows of
    // one this engine reproduces are worked out here, each coloured at once.
    LinearGradientFill gradient;
    // The cast is valid only because GetType has just named a linear gradient. When Build answers
    // false, the gradient takes the painted path below like other brushes.
    if (brush->GetType() == Gdiplus::BrushTypeLinearGradient &&
        gradient.Build(*static_cast<const Gdiplus::LinearGradientBrush*>(brush)))
        return ColorizeByGradient(bitmap, gradient, colorize);
    Gdiplus::Bitmap painted(static_cast<INT>(bitmap->GetWidth()), static_cast<INT>(bitmap->GetHeight()),
                            PixelFormat32bppARGB);
    if (painted.GetLastStatus() != Gdiplus::Ok || !PaintWithBrush(&painted, brush))
        return false;
    // Locked only after the painting is done, as GDI+ cannot draw on a locked bitmap. Declared
    // after painted, it is also destroyed first, so the unlock still finds its bitmap.
    BitmapLock brushPixels(&painted, BitmapLock::Access::Read);
    if (!brushPixels.IsLocked())
        return false;
    return ApplyInPlace(bitmap, [&](const PixelBuffer& pixels) { ColorizePixels(pixels, brushPixels.Pixels(), colorize); });
}

bool FillTransparentWithMean(Gdiplus::Bitmap* bitmap)
{
    return ApplyInPlace(bitmap, FillTransparentWithMeanPixels);
}

bool ClearAlpha(Gdiplus::Bitmap* bitmap)
{
    return ApplyInPlace(bitmap, ClearAlphaPixels);
}

bool ClearBitmap(Gdiplus::Bitmap* bitmap)
{
    // One byte value fills all four channels, so 0 clears alpha as well, and 255 in FillWhite
    // makes the white opaque.
    return ApplyInPlace(bitmap, [](const PixelBuffer& pixels) { FillPixels(pixels, 0); });
}

bool FillWhite(Gdiplus::Bitmap* bitmap)
{
    return ApplyInPlace(bitmap, [](const PixelBuffer& pixels) { FillPixels(pixels, 255); });
}
