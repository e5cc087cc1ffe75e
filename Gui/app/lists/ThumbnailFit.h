#pragma once
#include <windows.h>

// Where a picture of width x height is drawn in a thumbnail cell: at its
// natural size when it is smaller than the cell less margin both ways,
// otherwise scaled down with its proportions to fit that space, and centred
// in the cell. An empty rectangle at the cell's centre when the picture or
// the space has no size.
RECT FitThumbnail(int width, int height, const RECT& cell, int margin);
