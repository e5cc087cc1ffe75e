/*
 * Runs the pixel filters on GDI+ bitmaps: each function passes ApplyToPixels a callback that calls
 * the matching routine on the bitmap's pixels. The two map functions first compare sizes, then
 * wrap the grid in an adapter from which the routine pulls source positions or offsets row by row.
 */
#include "DisplacementFilters.h"
#include "BitmapLock.h"
#include "DisplacementPixels.h"

namespace {

class MapPositions : public SourcePositions {
public:
    explicit MapPositions(const GrowGrid<Vector2>& map) : map_(map) {}

    void Row(int y, int x, int count, float* sx, float* sy) const override
    {
        // A run may start mid-row: x = 128 with count 72 copies elements 128 to 199, which must
        // lie side by side in the grid.
        const Vector2* row = map_.At(x, y);
        for (int i = 0; i < count; ++i) {
            sx[i] = row[i].x;
            sy[i] = row[i].y;
        }
    }

private:
    // Borrowed, so the map must outlive the adapter, which here lasts for one filter call.
    const GrowGrid<Vector2>& map_;
};

class MapOffsets : public SourceOffsets {
public:
    explicit MapOffsets(const GrowGrid<PixelOffset>& map) : map_(map) {}

    void Row(int y, std::int32_t* dx, std::int32_t* dy) const override
    {
        const PixelOffset* row = map_.At(0, y);
        // Writes as many entries as the map is wide; the caller's buffers hold one per bitmap
        // column, hence the size check beforehand.
        for (int x = 0; x < map_.GetWidth(); ++x) {
            dx[x] = row[x].dx;
            dy[x] = row[x].dy;
        }
    }

private:
    const GrowGrid<PixelOffset>& map_;
};

template <typename Map>
bool MatchesBitmap(const Map& map, const PixelBuffer& pixels)
{
    return map.GetWidth() == pixels.width && map.GetHeight() == pixels.height;
}

} // namespace

bool DisplaceBilinear(Gdiplus::Bitmap* bitmap, const GrowGrid<Vector2>& map)
{
    return ApplyToPixels(bitmap, [&](const PixelBuffer& pixels) {
        return MatchesBitmap(map, pixels) && WarpBilinearPixels(pixels, MapPositions(map));
    });
}

bool DisplaceOffsets(Gdiplus::Bitmap* bitmap, const GrowGrid<PixelOffset>& map)
{
    return ApplyToPixels(bitmap, [&](const PixelBuffer& pixels) {
        return MatchesBitmap(map, pixels) && DisplaceOffsetsPixels(pixels, MapOffsets(map));
    });
}

bool WarpRadialSqrt(Gdiplus::Bitmap* bitmap, float strength)
{
    return ApplyToPixels(bitmap, [=](const PixelBuffer& pixels) { return WarpRadialSqrtPixels(pixels, strength); });
}

bool WarpSphere(Gdiplus::Bitmap* bitmap)
{
    return ApplyToPixels(bitmap, [](const PixelBuffer& pixels) { return WarpSpherePixels(pixels); });
}

bool WarpTwirl(Gdiplus::Bitmap* bitmap, float factor)
{
    return ApplyToPixels(bitmap, [=](const PixelBuffer& pixels) { return WarpTwirlPixels(pixels, factor); });
}

bool WarpWave(Gdiplus::Bitmap* bitmap, float amplitude)
{
    return ApplyToPixels(bitmap, [=](const PixelBuffer& pixels) { return WarpWavePixels(pixels, amplitude); });
}

bool PixelateBitmap(Gdiplus::Bitmap* bitmap, std::int32_t cellSize, bool grid)
{
    // With cellSize 4 and no grid, columns 0 to 3 all take column 4, or the last column if the
    // picture ends sooner.
    return ApplyToPixels(bitmap, [=](const PixelBuffer& pixels) { return PixelatePixels(pixels, cellSize, grid); });
}

bool JitterBitmap(Gdiplus::Bitmap* bitmap, std::int32_t amount)
{
    // With amount 10 a pixel's source lies at most 5 rows and 5 columns away.
    return ApplyToPixels(bitmap, [=](const PixelBuffer& pixels) { return JitterPixels(pixels, amount); });
}
