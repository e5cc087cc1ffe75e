/*
 * Turns a trackbar notification code into the next cell size, without touching the control.
 */
#include "CellSizeStep.h"

#include <windows.h>
#include <commctrl.h>

#include "PixelateParams.h"

int32_t SteppedCellSize(int32_t cellSize, int code, int position)
{
    switch (code) {
    case TB_LINEUP:
    case TB_PAGEUP:
        return cellSize > SmallestDialogCellSize ? cellSize - 1 : cellSize;
    case TB_LINEDOWN:
    case TB_PAGEDOWN:
        return cellSize < LargestDialogCellSize ? cellSize + 1 : cellSize;
    case TB_THUMBPOSITION:
    case TB_THUMBTRACK:
        // Not clamped here: the result stays in the dialog's range because the trackbar's own
        // range bounds its position.
        return position;
    case TB_TOP:
        return SmallestDialogCellSize;
    case TB_BOTTOM:
        return LargestDialogCellSize;
    default:
        return cellSize;
    }
}
