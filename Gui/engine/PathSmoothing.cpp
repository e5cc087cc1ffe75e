/*
 * Smooths the edges of a filled path by its own coverage computation where GDI+ does not do so
 * itself. Current picks the method: a test drawing decides once, and Override replaces that answer
 * until Reset. PaintWithCoverage rasterises the fill and, if wanted, the widened outline into
 * coverage bytes, then applies both to the bitmap's alpha and colour in one pass over the locked
 * pixels.
 */
#include "PathSmoothing.h"

#include <memory>

#include "BitmapLock.h"
#include "CoverageRaster.h"
#include "Vector2.h"

namespace {

// Flatness of the widened outline, in pixels: finer than GDI+'s default so
// that curved outlines keep smooth edges.
const float OutlineFlatness = 0.1f;

// overrideMethod counts only while overridden is true; Reset leaves its value behind.
bool overridden = false;
PathSmoothing::Method overrideMethod = PathSmoothing::Method::Platform;

static_assert(sizeof(Vector2) == sizeof(Gdiplus::PointF), "path points are read as vectors");

bool RasterizePath(Gdiplus::GraphicsPath* path, CoverageFillRule rule, int32_t width, int32_t height,
                   CoverageRaster& raster)
{
    Gdiplus::PathData data;
    if (path->GetPathData(&data) != Gdiplus::Ok)
        return false;
    // GDI+ puts pixel centres on whole coordinates, the rasteriser pixel
    // corners: pixel (x, y) stands for the square around (x, y).
    for (INT i = 0; i < data.Count; ++i) {
        // data holds copies of the points, so the shift leaves the caller's path alone. A point at
        // (3, 3) moves to (3.5, 3.5), the middle of the raster's cell 3.
        data.Points[i].X += 0.5f;
        data.Points[i].Y += 0.5f;
    }
    return raster.Fill(reinterpret_cast<const Vector2*>(data.Points), data.Types, data.Count, rule, width, height);
}

// a * b / 255, rounded, for bytes.
uint32_t ScaleByte(uint32_t a, uint32_t b)
{
    // Adding the product's high byte stands in for the division by 255. A factor of 255 changes
    // nothing: 200 * 255 + 128 = 51128, plus 199 is 51327, and the shift gives 200 again.
    const uint32_t product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

// fg drawn over bg, both non-premultiplied ARGB, as GDI+ blends a brush into
// a 32-bit ARGB bitmap.
uint32_t ColorOver(uint32_t bg, uint32_t fg)
{
    const uint32_t fgAlpha = fg >> 24;
    if (fgAlpha == 255)
        return fg;
    if (fgAlpha == 0)
        return bg;
    // The share of the backdrop that still shows through fg. Half-transparent black (alpha 128)
    // over opaque white leaves 255 * 127 / 255 = 127, so alpha is 255 and each channel (255 * 127
    // + 0) / 255 = 127.
    const uint32_t bgAlpha = (bg >> 24) * (255 - fgAlpha) / 255;
    if (bgAlpha == 0)
        return fg;
    const uint32_t alpha = bgAlpha + fgAlpha;
    uint32_t result = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t channel = (((bg >> shift) & 0xFF) * bgAlpha + ((fg >> shift) & 0xFF) * fgAlpha) / alpha;
        result |= channel << shift;
    }
    return result;
}

bool RasterizeOutline(Gdiplus::GraphicsPath* path, uint32_t color, float width, int32_t columns, int32_t rows,
                      CoverageRaster& raster)
{
    // Widen replaces a path by its outline, so it works on a clone and the caller's path survives.
    std::unique_ptr<Gdiplus::GraphicsPath> outline(path->Clone());
    if (!outline || outline->GetLastStatus() != Gdiplus::Ok)
        return false;
    // GDI+ draws a pen thinner than a pixel one pixel wide.
    Gdiplus::Pen pen(Gdiplus::Color(color), width < 1.0f ? 1.0f : width);
    if (pen.GetLastStatus() != Gdiplus::Ok || outline->Widen(&pen, nullptr, OutlineFlatness) != Gdiplus::Ok)
        return false;
    // An outline without area widens to no points at all.
    if (outline->GetPointCount() == 0)
        return raster.Fill(nullptr, nullptr, 0, CoverageFillRule::NonZero, columns, rows);
    // Parts of a widened outline can overlap; the non-zero rule keeps them solid where even-odd
    // would cut holes.
    return RasterizePath(outline.get(), CoverageFillRule::NonZero, columns, rows, raster);
}

} // namespace

PathSmoothing::Method PathSmoothing::Current()
{
    // Probed once, at the first call, even under an override. A probe that fails counts as no
    // smoothing and selects Coverage for the rest of the process, so GDI+ must be running by then.
    static const Method probed = PlatformSmoothsFills() ? Method::Platform : Method::Coverage;
    return overridden ? overrideMethod : probed;
}

// Fills a slanted four-sided shape in opaque black on a transparent bitmap. Only edge smoothing
// can then produce an alpha other than 0 or 255, so one such pixel proves it. The inner block ends
// the Graphics before the bitmap is locked for reading.
bool PathSmoothing::PlatformSmoothsFills()
{
    const int32_t side = 16;
    Gdiplus::Bitmap bitmap(side, side, PixelFormat32bppARGB);
    if (bitmap.GetLastStatus() != Gdiplus::Ok)
        return false;
    {
        Gdiplus::Graphics graphics(&bitmap);
        if (graphics.GetLastStatus() != Gdiplus::Ok)
            return false;
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        const Gdiplus::PointF corners[] = {Gdiplus::PointF(2.3f, 1.7f), Gdiplus::PointF(13.6f, 4.2f),
                                           Gdiplus::PointF(11.1f, 14.4f), Gdiplus::PointF(1.2f, 10.9f)};
        Gdiplus::GraphicsPath path(Gdiplus::FillModeWinding);
        Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
        if (path.AddPolygon(corners, 4) != Gdiplus::Ok || graphics.FillPath(&black, &path) != Gdiplus::Ok)
            return false;
    }
    BitmapLock lock(&bitmap, BitmapLock::Access::Read);
    if (!lock.IsLocked())
        return false;
    const PixelBuffer& pixels = lock.Pixels();
    for (int y = 0; y < pixels.height; ++y) {
        const uint8_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x) {
            const uint8_t alpha = row[4 * x + 3];
            if (alpha != 0 && alpha != 255)
                return true;
        }
    }
    return false;
}

void PathSmoothing::Override(Method method)
{
    overridden = true;
    overrideMethod = method;
}

void PathSmoothing::Reset()
{
    overridden = false;
}

// The bitmap must already hold the fill's colours, since the path only scales their alpha: pixels
// outside it become transparent. A negative outlineWidth means no outline, while 0 still draws one
// a pixel wide. Both rasters are complete before a pixel changes, so a failure up to there leaves
// the bitmap as it was.
bool PathSmoothing::PaintWithCoverage(Gdiplus::Bitmap* base, Gdiplus::GraphicsPath* path, uint32_t outlineColor,
                                      float outlineWidth)
{
    if (!base || !path)
        return false;
    const int32_t width = static_cast<int32_t>(base->GetWidth());
    const int32_t height = static_cast<int32_t>(base->GetHeight());
    const CoverageFillRule rule = path->GetFillMode() == Gdiplus::FillModeWinding ? CoverageFillRule::NonZero
                                                                                 : CoverageFillRule::EvenOdd;
    CoverageRaster fill;
    if (!RasterizePath(path, rule, width, height, fill))
        return false;
    const bool outlined = outlineWidth >= 0.0f;
    CoverageRaster outline;
    if (outlined && !RasterizeOutline(path, outlineColor, outlineWidth, width, height, outline))
        return false;
    const uint32_t penAlpha = outlineColor >> 24;
    const uint32_t penColor = outlineColor & 0x00FFFFFFu;
    return ApplyToPixels(base, [&](const PixelBuffer& pixels) {
        // The coverage rows were sized from width and height, so a lock of another size cannot be
        // matched to them.
        if (pixels.width != width || pixels.height != height)
            return false;
        for (int32_t y = 0; y < height; ++y) {
            uint32_t* row = pixels.PixelRow(y);
            const uint8_t* filled = fill.Row(y);
            const uint8_t* stroked = outlined ? outline.Row(y) : nullptr;
            for (int32_t x = 0; x < width; ++x) {
                uint32_t pixel = row[x];
                // Colour bits stay and alpha shrinks with coverage: an opaque pixel covered by 128
                // gets alpha 128. This comes before the outline, which would otherwise be cut down
                // by the fill's coverage too.
                pixel = (pixel & 0x00FFFFFFu) | (ScaleByte(pixel >> 24, filled[x]) << 24);
                if (stroked && stroked[x] != 0)
                    pixel = ColorOver(pixel, penColor | (ScaleByte(penAlpha, stroked[x]) << 24));
                row[x] = pixel;
            }
        }
        return true;
    });
}
