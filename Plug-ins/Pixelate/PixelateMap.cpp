/*
 * Turns a cell size into one source offset per column and per row and applies both tables to a
 * bitmap.
 */
#include "PixelateMap.h"

int32_t PixelateOffset(int32_t i, int32_t cellSize, bool grid)
{
    const int32_t phase = i % cellSize;
    if (grid && phase == 0)
        return -i;
    // With cellSize 4, i = 6 has phase 2 and gets 2, which reaches pixel 8; i = 4 gets 4 without
    // grid and -4 with it.
    return cellSize - phase;
}

bool MakePixelateMap(DisplacementMap& map, int32_t width, int32_t height, int32_t cellSize, bool grid)
{
    if (cellSize < 1 || !map.Allocate(width, height))
        return false;
    for (int32_t x = 0; x < width; ++x)
        map.ColumnOffsets()[x] = PixelateOffset(x, cellSize, grid);
    for (int32_t y = 0; y < height; ++y)
        map.RowOffsets()[y] = PixelateOffset(y, cellSize, grid);
    return true;
}

bool BuildPixelateMap(Gdiplus::Bitmap* image, int32_t cellSize, bool grid)
{
    DisplacementMap map;
    return MakePixelateMap(map, static_cast<int32_t>(image->GetWidth()), static_cast<int32_t>(image->GetHeight()),
                           cellSize, grid) &&
           ApplyDisplacementMap(image, map);
}
