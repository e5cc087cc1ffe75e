/*
 * Turns a brush record or an image into a GDI+ brush fitted to an object's pixel size. Cycles
 * makes the repetition count usable, and LinearSpan and RadialBlend apply it themselves, so they
 * accept the raw record value. The builders configure a raw GDI+ object and pass it to Checked,
 * which takes ownership; the caller has to be ready for null.
 */
#include "FillBrushes.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Angles.h"
#include "FilterLimits.h"
#include "Geometry.h"

namespace {


// A brush that GDI+ could not make is no brush.
std::unique_ptr<Gdiplus::Brush> Checked(Gdiplus::Brush* brush)
{
    // Owned before the status is looked at, so a rejected brush is freed too.
    std::unique_ptr<Gdiplus::Brush> owned(brush);
    if (!owned || owned->GetLastStatus() != Gdiplus::Ok)
        owned.reset();
    return owned;
}

} // namespace

namespace FillBrushes {

float Cycles(float cycles)
{
    // The negated test also catches NaN, which fails every comparison.
    if (!(cycles > 0.0f))
        return 1.0f;
    return FilterLimits::Clamp(cycles, minCycles, maxCycles, 1.0f);
}

float LinearSpan(int32_t width, int32_t height, float cycles)
{
    // The longer side is divided by the repetitions: 200 x 100 with 4 cycles gives a span of 50.
    return static_cast<float>(std::max(width, height)) / Cycles(cycles);
}

float RadialDiameter(int32_t width, int32_t height)
{
    // An object of 300 x 400 gives 500. Centred on the object, this circle passes through its
    // corners, so no pixel lies outside the gradient's path.
    return static_cast<float>(std::sqrt(static_cast<double>(SquareInt(width) + SquareInt(height))));
}

bool RadialBlend(float cycles, GrowArray<float>& positions, GrowArray<float>& factors)
{
    cycles = Cycles(cycles);
    // The number of stops grows with the cycles so that each half wave of the sine keeps at least
    // eight steps. One cycle gives m = 9 and ten stops, with factors going from 0.5 up to about
    // 0.99 and back to 0.5.
    const int32_t m = static_cast<int32_t>(std::ceil(cycles * 8.0f)) + 1;
    if (!positions.SetSize(m + 1, false, true) || !factors.SetSize(m + 1, false, true))
        return false;
    for (int32_t i = 0; i <= m; ++i) {
        // Runs from exactly 0 to exactly 1, as GDI+ requires of the first and last blend
        // positions.
        const float position = static_cast<float>(i) / static_cast<float>(m);
        positions[i] = position;
        factors[i] = (std::sin(position * cycles * PiFloat) + 1.0f) / 2.0f;
    }
    return true;
}

std::unique_ptr<Gdiplus::Brush> Solid(uint32_t argb)
{
    return Checked(new Gdiplus::SolidBrush(Gdiplus::Color(argb)));
}

std::unique_ptr<Gdiplus::Brush> Linear(const BrushRecord& brush, int32_t width, int32_t height)
{
    const float span = LinearSpan(width, height, brush.cycles);
    // An angle of 450 becomes 90; infinity and NaN become 0, because fmod would give NaN for them.
    const float angle = std::isfinite(brush.angle) ? std::fmod(brush.angle, 360.0f) : 0.0f;
    auto* gradient = new Gdiplus::LinearGradientBrush(
        Gdiplus::RectF(0.0f, 0.0f, span, span), Gdiplus::Color(brush.color1), Gdiplus::Color(brush.color2), angle,
        FALSE);
    if (gradient && gradient->GetLastStatus() == Gdiplus::Ok) {
        gradient->SetGammaCorrection(brush.gammaCorrection != 0);
        // Every other tile is mirrored, so the colours run back and forth without a hard edge
        // between repetitions.
        gradient->SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    }
    return Checked(gradient);
}

std::unique_ptr<Gdiplus::Brush> Radial(const BrushRecord& brush, int32_t width, int32_t height)
{
    GrowArray<float> positions;
    GrowArray<float> factors;
    if (!RadialBlend(brush.cycles, positions, factors))
        return nullptr;
    const float d = RadialDiameter(width, height);
    Gdiplus::GraphicsPath circle;
    circle.AddEllipse(static_cast<float>(width) / 2.0f - d / 2.0f, static_cast<float>(height) / 2.0f - d / 2.0f, d, d);
    if (circle.GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    auto* gradient = new Gdiplus::PathGradientBrush(&circle);
    if (gradient && gradient->GetLastStatus() == Gdiplus::Ok) {
        gradient->SetCenterColor(Gdiplus::Color(brush.color1));
        Gdiplus::Color surround(brush.color2);
        // One colour serves the whole boundary of the circle.
        INT count = 1;
        gradient->SetSurroundColors(&surround, &count);
        gradient->SetGammaCorrection(brush.gammaCorrection != 0);
        gradient->SetBlend(factors.GetData(), positions.GetData(), factors.GetCount());
    }
    return Checked(gradient);
}

std::unique_ptr<Gdiplus::Brush> Texture(Gdiplus::Bitmap* image, bool tiled, int32_t width, int32_t height)
{
    // Also keeps the divisions below from dividing by zero.
    if (!image || image->GetWidth() == 0 || image->GetHeight() == 0)
        return nullptr;
    auto* texture = new
        Gdiplus::TextureBrush(image, tiled ? Gdiplus::WrapModeTile : Gdiplus::WrapModeClamp);
    if (texture && texture->GetLastStatus() == Gdiplus::Ok && !tiled) {
        // Stretches the image over the object: 50 pixels across a width of 200 gives a factor of
        // 4. A tiled image keeps its own size.
        texture->ScaleTransform(static_cast<float>(width) / static_cast<float>(image->GetWidth()),
                                static_cast<float>(height) / static_cast<float>(image->GetHeight()),
                                Gdiplus::MatrixOrderPrepend);
    }
    return Checked(texture);
}

} // namespace FillBrushes
