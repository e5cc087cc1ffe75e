#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

// Where every pixel of a picture takes its colour from: pixel (x, y) takes
// the source pixel (x + dx[x], y + dy[y]), clamped to the picture. The
// displacements this plug-in makes move whole columns and rows, so the map
// keeps one offset per column and one per row instead of one per pixel.
class DisplacementMap {
public:
    // False when memory runs out or a side is not positive.
    bool Allocate(int32_t width, int32_t height);

    int32_t Width() const { return width; }
    int32_t Height() const { return height; }
    int32_t* ColumnOffsets() const { return dx.get(); }
    int32_t* RowOffsets() const { return dy.get(); }

private:
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<int32_t[]> dx;
    std::unique_ptr<int32_t[]> dy;
};

// Moves the pixels of image as map says, all four bytes of each, every pixel
// taking the colour its source had before the call. The pixels change in
// place, so every row's source row must be row 0 or lie at or below it, as
// it does for the pixelate map. False, with image unchanged, when memory
// runs out, the lock fails or map is not the image's size; false too when
// the unlock fails.
bool ApplyDisplacementMap(Gdiplus::Bitmap* image, const DisplacementMap& map);
