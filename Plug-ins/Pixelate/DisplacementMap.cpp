#include "DisplacementMap.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "LockedBits.h"

namespace {

int32_t Clamp(int64_t value, int32_t count)
{
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(value, 0), count - 1));
}

} // namespace

bool DisplacementMap::Allocate(int32_t columns, int32_t rows)
{
    if (columns <= 0 || rows <= 0)
        return false;
    dx.reset(new (std::nothrow) int32_t[static_cast<size_t>(columns)]);
    dy.reset(new (std::nothrow) int32_t[static_cast<size_t>(rows)]);
    if (!dx || !dy)
        return false;
    width = columns;
    height = rows;
    return true;
}

bool ApplyDisplacementMap(Gdiplus::Bitmap* image, const DisplacementMap& map)
{
    const int32_t width = static_cast<int32_t>(image->GetWidth());
    const int32_t height = static_cast<int32_t>(image->GetHeight());
    if (width != map.Width() || height != map.Height() || width <= 0 || height <= 0)
        return false;
    std::unique_ptr<int32_t[]> sourceColumns(new (std::nothrow) int32_t[static_cast<size_t>(width)]);
    if (!sourceColumns)
        return false;
    for (int32_t x = 0; x < width; ++x)
        sourceColumns[x] = Clamp(int64_t{x} + map.ColumnOffsets()[x], width);

    const std::unique_ptr<Gdiplus::Bitmap> source(image->Clone(0, 0, width, height, PixelFormat32bppARGB));
    if (!source || source->GetLastStatus() != Gdiplus::Ok)
        return false;
    LockedBits from(source.get(), Gdiplus::ImageLockModeRead);
    LockedBits to(image, Gdiplus::ImageLockModeWrite);
    if (!from.IsLocked() || !to.IsLocked())
        return false;

    int32_t previousSourceRow = -1;
    for (int32_t y = 0; y < height; ++y) {
        const int32_t sourceRow = Clamp(int64_t{y} + map.RowOffsets()[y], height);
        uint32_t* out = to.Row(y);
        // The rows of one cell read the same source row: copy the row just made.
        if (sourceRow == previousSourceRow) {
            std::memcpy(out, to.Row(y - 1), static_cast<size_t>(width) * sizeof *out);
            continue;
        }
        const uint32_t* in = from.Row(sourceRow);
        for (int32_t x = 0; x < width; ++x)
            out[x] = in[sourceColumns[x]];
        previousSourceRow = sourceRow;
    }
    const bool written = to.Unlock();
    return from.Unlock() && written;
}
