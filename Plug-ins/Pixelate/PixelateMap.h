#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>

#include "DisplacementMap.h"

// How far column (or row) i of a pixelated picture reaches for its colour:
// to the first pixel of the next cell, or, for the first pixel of every cell
// when grid is set, back to pixel 0, which draws the grid lines. cellSize is
// at least 1 and i at least 0.
int32_t PixelateOffset(int32_t i, int32_t cellSize, bool grid);

// The pixelate map of a width x height picture; false when memory runs out,
// a side is not positive or cellSize is below 1.
bool MakePixelateMap(DisplacementMap& map, int32_t width, int32_t height, int32_t cellSize, bool grid);

// Pixelates image in place: every pixel of a cell takes the colour of the
// first pixel of the next cell to the right and below (clamped at the right
// and bottom edges), and with grid set the first column and row of every cell
// repeat column and row 0. A cell size below 1 changes nothing and answers
// false, as does a failure to build or apply the map.
bool BuildPixelateMap(Gdiplus::Bitmap* image, int32_t cellSize, bool grid);
