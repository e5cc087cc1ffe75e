/*
 * Computes the rectangle in which a picture is drawn inside a cell. The size is chosen first:
 * natural, led by the width, or led by the height; it is then centred, and a size left at zero
 * yields the empty rectangle.
 */
#include "ThumbnailFit.h"

#include <cstdint>

namespace {

// side * numerator / denominator without overflowing for large pictures.
int Scale(int side, int numerator, int denominator)
{
    // Multiplying before dividing keeps the fraction until the final truncation.
    return static_cast<int>(static_cast<int64_t>(side) * numerator / denominator);
}

} // namespace

RECT FitThumbnail(int width, int height, const RECT& cell, int margin)
{
    const int cellWidth = cell.right - cell.left;
    const int cellHeight = cell.bottom - cell.top;
    const int availableWidth = cellWidth - margin;
    const int availableHeight = cellHeight - margin;
    int drawWidth = 0;
    int drawHeight = 0;
    if (width > 0 && height > 0 && availableWidth > 0 && availableHeight > 0) {
        if (width < availableWidth && height < availableHeight) {
            drawWidth = width;
            drawHeight = height;
        } else if (height < width) {
            // Rounding down can leave the height a pixel too tall for a
            // nearly square space: narrow until it fits.
            drawWidth = availableWidth;
            // For 400 x 300 in a space of 100 x 50 this starts at 100 x 75 and narrows to 67 x 50.
            drawHeight = Scale(height, drawWidth, width);
            while (drawHeight > availableHeight) {
                --drawWidth;
                drawHeight = Scale(height, drawWidth, width);
            }
        } else {
            // Square pictures are sized here too, starting from the full height.
            drawHeight = availableHeight;
            drawWidth = Scale(width, drawHeight, height);
            while (drawWidth > availableWidth) {
                --drawHeight;
                drawWidth = Scale(width, drawHeight, height);
            }
        }
    }
    const int centreX = cell.left + cellWidth / 2;
    const int centreY = cell.top + cellHeight / 2;
    RECT fitted;
    fitted.left = centreX - drawWidth / 2;
    fitted.top = centreY - drawHeight / 2;
    // Adding the size to the rounded corner keeps the size exact.
    fitted.right = fitted.left + drawWidth;
    fitted.bottom = fitted.top + drawHeight;
    return fitted;
}
