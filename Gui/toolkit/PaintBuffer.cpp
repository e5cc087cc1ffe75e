/*
 * Lends out a memory DC for one paint at a time. The constructor claims the shared surface through
 * its busy flag, or makes a private one, grows the bitmap if needed and saves the DC's state; the
 * destructor restores that state and gives up the claim. Failure at any step leaves surface_ null,
 * which Get and Clear check.
 */
#include "PaintBuffer.h"

#include "GdiObject.h"

#include <algorithm>
#include <atomic>

struct PaintBuffer::Surface
{
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface()
    {
        if (!dc)
            return;
        // A bitmap still selected into a DC cannot be deleted, so the original goes back before
        // the bitmap member is destroyed.
        if (initialBitmap)
            SelectObject(dc, initialBitmap);
        DeleteDC(dc);
    }

    // Ready for a paint of this size: the bitmap grows by steps of this
    // many pixels, so that a drag through ever new sizes seldom remakes it.
    bool Fit(HDC compatibleWith, int width, int height, int step)
    {
        if (bitmap && width <= bitmapWidth && height <= bitmapHeight)
            return true;
        if (!dc)
            dc = CreateCompatibleDC(compatibleWith);
        if (!dc)
            return false;
        // Neither side shrinks: a 320 x 128 bitmap asked for 100 x 200 in steps of 64 becomes 320
        // x 256.
        const int newWidth = RoundUp(std::max(width, bitmapWidth), step);
        const int newHeight = RoundUp(std::max(height, bitmapHeight), step);
        GdiBitmap grown(CreateCompatibleBitmap(compatibleWith, newWidth, newHeight));
        if (!grown)
            return false;
        const HGDIOBJ previous = SelectObject(dc, grown.Get());
        if (!previous || previous == HGDI_ERROR)
            return false;
        if (!initialBitmap)
            initialBitmap = previous;
        // Selecting the new bitmap has already freed the old one from the DC, so this assignment
        // can delete it.
        bitmap = std::move(grown);
        bitmapWidth = newWidth;
        bitmapHeight = newHeight;
        return true;
    }

    static int RoundUp(int value, int step) { return std::max(1, (value + step - 1) / step * step); }

    HDC dc = nullptr;
    HGDIOBJ initialBitmap = nullptr;
    GdiBitmap bitmap;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    std::atomic<bool> busy{false};
};

namespace {

constexpr int SharedGrowthStep = 64;

PaintBuffer::Surface& SharedSurface()
{
    static PaintBuffer::Surface shared;
    return shared;
}

} // namespace

PaintBuffer::PaintBuffer(HDC compatibleWith, int width, int height) : width_(width), height_(height)
{
    if (!compatibleWith || width <= 0 || height <= 0)
        return;
    Surface* surface = &SharedSurface();
    int step = SharedGrowthStep;
    // The exchange tests and claims in one step, so two threads cannot both take the shared
    // surface.
    if (surface->busy.exchange(true)) {
        own_ = std::make_unique<Surface>();
        surface = own_.get();
        step = 1;
    }
    if (surface->Fit(compatibleWith, width, height, step))
        saved_ = SaveDC(surface->dc);
    // Zero means that either Fit or SaveDC failed.
    if (!saved_) {
        surface->busy = false;
        return;
    }
    // Clipped to the paint, the DC answers clip queries as a bitmap of
    // exactly this size would.
    IntersectClipRect(surface->dc, 0, 0, width, height);
    surface_ = surface;
}

PaintBuffer::~PaintBuffer()
{
    if (!surface_)
        return;
    RestoreDC(surface_->dc, saved_);
    // A paint may have left another bitmap selected.
    if (GetCurrentObject(surface_->dc, OBJ_BITMAP) != surface_->bitmap.Get())
        SelectObject(surface_->dc, surface_->bitmap.Get());
    // Given up last, since another thread may claim the surface at once.
    surface_->busy = false;
}

HDC PaintBuffer::Get() const
{
    return surface_ ? surface_->dc : nullptr;
}

void PaintBuffer::Clear() const
{
    if (surface_)
        PatBlt(surface_->dc, 0, 0, width_, height_, BLACKNESS);
}
