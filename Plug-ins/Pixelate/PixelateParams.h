#pragma once

#include <cstdint>

// The pixelate effect's parameter block. The editor stores it byte for byte
// in the object's effect record and in saved documents, so its layout is fixed.
struct PixelateParams {
    int32_t cellSize;  // the edge of a cell in pixels
    int32_t grid;      // 1 draws grid lines between the cells, 0 not
};
static_assert(sizeof(PixelateParams) == 8, "the block is saved in documents");

constexpr PixelateParams DefaultPixelateParams = {4, 1};

// The cell sizes the dialog offers; a stored block is used as it is.
constexpr int32_t SmallestDialogCellSize = 2;
constexpr int32_t LargestDialogCellSize = 32;
