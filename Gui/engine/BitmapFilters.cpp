#include "BitmapFilters.h"
#include "BitmapLock.h"
#include "DisplacementFilters.h"
#include "ExpLineFilter.h"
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

} // namespace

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
    if (ExpLineFilter(radius).IsIdentity())
        return true;
    return ApplyToPixels(bitmap, [=](const PixelBuffer& pixels) { return ExpBlurPixels(pixels, radius, smoothAlpha); });
}

bool UnsharpMask(Gdiplus::Bitmap* bitmap, float radius, float amount)
{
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
    return ApplyToPixels(bitmap, [=](const PixelBuffer& pixels) { return FlipPixels(pixels, vertical, horizontal); });
}

bool ColorizeByBrush(Gdiplus::Bitmap* bitmap, const Gdiplus::Brush* brush, bool colorize)
{
    if (!bitmap || !brush)
        return false;
    const INT width = static_cast<INT>(bitmap->GetWidth());
    const INT height = static_cast<INT>(bitmap->GetHeight());
    Gdiplus::Bitmap painted(width, height, PixelFormat32bppARGB);
    if (painted.GetLastStatus() != Gdiplus::Ok)
        return false;
    {
        Gdiplus::Graphics graphics(&painted);
        if (graphics.GetLastStatus() != Gdiplus::Ok ||
            graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed) != Gdiplus::Ok ||
            graphics.FillRectangle(brush, 0, 0, width, height) != Gdiplus::Ok)
            return false;
    }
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
    return ApplyInPlace(bitmap, [](const PixelBuffer& pixels) { FillPixels(pixels, 0); });
}

bool FillWhite(Gdiplus::Bitmap* bitmap)
{
    return ApplyInPlace(bitmap, [](const PixelBuffer& pixels) { FillPixels(pixels, 255); });
}
