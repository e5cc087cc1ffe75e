/*
 * Draws a document into a bitmap in two stages. The page is first drawn at its own size,
 * background first and objects over it, and that picture is then resampled if another size was
 * asked for. Objects therefore never see the scale, and a render at 100 percent skips the second
 * stage. Any failing step abandons the render and gives null, so a partly drawn picture is never
 * returned.
 */
#include "DocumentRender.h"

#include <algorithm>
#include <cmath>

#include "BitmapFilters.h"
#include "BitmapLimits.h"
#include "CanvasPage.h"
#include "GraphicObject.h"
#include "Geometry.h"
#include "ObjectList.h"

namespace {

constexpr float DefaultResolution = 300.0f;

// GDI+ objects come from its own allocator, which answers null when out of memory.
std::unique_ptr<Gdiplus::Bitmap> NewBitmap(int32_t width, int32_t height, bool whiteFill)
{
    std::unique_ptr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok || (whiteFill && !FillWhite(bitmap.get())))
        return nullptr;
    return bitmap;
}

bool IsTransparentPage(const PageRecord& record)
{
    // Either sign is enough: the canvas setting, or a colour whose top byte, the alpha, is zero. A
    // colour of 0x00FFFFFF thus counts as transparent although its other bytes say white.
    return record.canvasSettings.background == static_cast<int32_t>(BackgroundMode::Transparent) ||
           (record.backgroundColor >> 24) == 0;
}

bool DrawBackground(Gdiplus::Graphics& graphics, CanvasPage& page)
{
    const PageRecord& record = page.Record();
    if (record.useBackgroundImage) {
        // A picture that cannot be loaded fails the render and leaves the
        // document's setting alone: a render never changes the document.
        if (!page.GetPageBitmap() && !page.BuildBackgroundBitmap())
            return false;
        return graphics.DrawImage(page.GetPageBitmap(), 0, 0, record.width, record.height) == Gdiplus::Ok;
    }
    if (IsTransparentPage(record))
        return true;
    Gdiplus::SolidBrush fill{Gdiplus::Color(record.backgroundColor)};
    return graphics.FillRectangle(&fill, 0, 0, record.width, record.height) == Gdiplus::Ok;
}

void SetResolution(Gdiplus::Bitmap& bitmap, const PageRecord& record)
{
    // The settings come from a document and may hold anything.
    const double dpi = record.canvasSettings.resolution;
    // Values that are not finite or lie outside 1 to 100000 give 300 instead, so a stored 0
    // becomes 300 while 72 is kept.
    const float resolution = std::isfinite(dpi) && dpi >= 1.0 && dpi <= 100000.0 ? static_cast<float>(dpi)
                                                                                : DefaultResolution;
    bitmap.SetResolution(resolution, resolution);
}

} // namespace

std::unique_ptr<Gdiplus::Bitmap> RenderDocument(CanvasPage& page, ObjectList& objects, bool whiteFill,
                                                float sizePercent)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(sizePercent >= MinRenderPercent && sizePercent <= MaxRenderPercent))
        return nullptr;
    const PageRecord& record = page.Record();
    const float scale = sizePercent / 100.0f;
    // At least one pixel remains on each side: a page of 1000 x 3 at 10 percent gives 100 x 1.
    const int32_t width = std::max(1, RoundToInt(static_cast<float>(record.width) * scale));
    const int32_t height = std::max(1, RoundToInt(static_cast<float>(record.height) * scale));
    if (!record.HasValidSize() || !FitsBitmapLimits(width, height))
        return nullptr;

    std::unique_ptr<Gdiplus::Bitmap> full = NewBitmap(record.width, record.height, whiteFill);
    if (!full)
        return nullptr;
    {
        // The block ends this Graphics before the bitmap is returned or used as the source of the
        // scaled copy.
        Gdiplus::Graphics graphics(full.get());
        if (graphics.GetLastStatus() != Gdiplus::Ok)
            return nullptr;
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        if (!DrawBackground(graphics, page))
            return nullptr;
        for (int32_t i = 0; i < objects.GetCount(); ++i) {
            if (!objects.GetAt(i)->Draw(graphics))
                return nullptr;
        }
    }
    // Set only after drawing, because a Graphics takes its DPI from the bitmap when it is created,
    // and sizes given in physical units would then depend on the document's resolution.
    SetResolution(*full, record);
    if (width == record.width && height == record.height)
        return full;

    std::unique_ptr<Gdiplus::Bitmap> scaled = NewBitmap(width, height, whiteFill);
    if (!scaled)
        return nullptr;
    Gdiplus::Graphics graphics(scaled.get());
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    // Source and target are both given as explicit pixel rectangles, so the resolution already set
    // on the full picture does not affect the scaling.
    if (graphics.DrawImage(full.get(), Gdiplus::Rect(0, 0, width, height), 0, 0, record.width, record.height,
                           Gdiplus::UnitPixel) != Gdiplus::Ok)
        return nullptr;
    SetResolution(*scaled, record);
    return scaled;
}
