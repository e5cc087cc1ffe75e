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
    const size_t rowPixels = static_cast<size_t>(width);
    const size_t rowBytes = rowPixels * sizeof(uint32_t);
    std::unique_ptr<int32_t[]> sourceColumns(new (std::nothrow) int32_t[rowPixels]);
    std::unique_ptr<uint32_t[]> rows(new (std::nothrow) uint32_t[2 * rowPixels]);
    if (!sourceColumns || !rows)
        return false;
    for (int32_t x = 0; x < width; ++x)
        sourceColumns[x] = Clamp(int64_t{x} + map.ColumnOffsets()[x], width);
    uint32_t* built = rows.get();
    uint32_t* firstRow = rows.get() + rowPixels;

    LockedBits bits(image, static_cast<Gdiplus::ImageLockMode>(Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite));
    if (!bits.IsLocked())
        return false;
    // Rows are written top down. Row 0 is written first and read again by
    // later rows, so its original is kept; every other source row lies at or
    // below the row being made and is still the original.
    std::memcpy(firstRow, bits.Row(0), rowBytes);
    int32_t builtFrom = -1;
    for (int32_t y = 0; y < height; ++y) {
        const int32_t sourceRow = Clamp(int64_t{y} + map.RowOffsets()[y], height);
        // The rows of one cell read the same source row: the row built last serves again.
        if (sourceRow != builtFrom) {
            const uint32_t* source = sourceRow == 0 ? firstRow : bits.Row(sourceRow);
            for (int32_t x = 0; x < width; ++x)
                built[x] = source[sourceColumns[x]];
            builtFrom = sourceRow;
        }
        std::memcpy(bits.Row(y), built, rowBytes);
    }
    return bits.Unlock();
}
