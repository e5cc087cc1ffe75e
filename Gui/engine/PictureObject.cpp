/*
 * Turns a source picture into the object's base bitmap and composes the object from it. Prepare
 * renders a new base only when the old one is outdated or absent, but composes every time.
 * RenderFromPicture, open to derived classes, scales the source into new frame bitmaps, then fills
 * and colours the pixels in place.
 */
#include "PictureObject.h"

#include <algorithm>
#include <cmath>

#include "BitmapFilters.h"
#include "BitmapLimits.h"

// The bounds are strict: 0.3 gets bicubic, while exactly 0.5 and every enlargement get bilinear.
Gdiplus::InterpolationMode PictureObject::InterpolationForScale(float scale)
{
    if (scale < 0.125f)
        return Gdiplus::InterpolationModeHighQualityBicubic;
    if (scale < 0.25f)
        return Gdiplus::InterpolationModeHighQualityBilinear;
    if (scale < 0.5f)
        return Gdiplus::InterpolationModeBicubic;
    return Gdiplus::InterpolationModeBilinear;
}

bool PictureObject::Prepare()
{
    if ((NeedsRebuild() || !baseBitmap) && !RenderBase())
        return false;
    return Compose();
}

bool PictureObject::RenderFromPicture(Gdiplus::Bitmap& source, bool buildFill)
{
    const float scaleX = record.scaleX;
    const float scaleY = record.scaleY;
    const INT sourceWidth = static_cast<INT>(source.GetWidth());
    const INT sourceHeight = static_cast<INT>(source.GetHeight());
    const float contentWidth = static_cast<float>(sourceWidth) * scaleX;
    const float contentHeight = static_cast<float>(sourceHeight) * scaleY;
    // The bitmap has whole pixel sides while the content rectangle keeps the fractional size. A
    // side of 0 ends the render before CreateFrameBitmaps is called.
    const int32_t frameWidth = BitmapSideFor(contentWidth);
    const int32_t frameHeight = BitmapSideFor(contentHeight);
    if (frameWidth == 0 || frameHeight == 0 || !CreateFrameBitmaps(frameWidth, frameHeight))
        return false;
    SetContentRect(Gdiplus::RectF(0.0f, 0.0f, contentWidth, contentHeight));

    {
        // The scope ends this Graphics before the filters below work on the same bitmap.
        Gdiplus::Graphics graphics(baseBitmap.get());
        if (graphics.GetLastStatus() != Gdiplus::Ok)
            return false;
        graphics.SetInterpolationMode(InterpolationForScale(std::min(scaleX, scaleY)));
        if (graphics.DrawImage(&source, Gdiplus::Rect(0, 0, frameWidth, frameHeight), 0, 0, sourceWidth,
                               sourceHeight, Gdiplus::UnitPixel) != Gdiplus::Ok)
            return false;
    }
    if (!FillTransparentWithMean(baseBitmap.get()))
        return false;
    if (buildFill && !CreateFillBrush())
        return false;
    return !fillBrush || ColorizeByBrush(baseBitmap.get(), fillBrush.get(), record.brush.mode == 1);
}
