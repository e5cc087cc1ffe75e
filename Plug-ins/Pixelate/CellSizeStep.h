#pragma once

#include <cstdint>

// The cell size after a trackbar notification (TB_LINEUP ... TB_ENDTRACK)
// with the trackbar's position: a line or a page moves it by one within the
// dialog's range, dragging or clicking the thumb takes the position, the
// ends of the range take the smallest or the largest size, and other codes
// leave it as it is.
int32_t SteppedCellSize(int32_t cellSize, int code, int position);
