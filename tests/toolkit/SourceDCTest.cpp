/*
 * Checks that two bitmaps can be read through memory device contexts at the same time, and that a
 * stretch to a target with its own map mode does not affect later draws. The pictures are 4 by 4
 * bitmaps of one colour, and results are read back as single pixels of a canvas.
 */
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "PixelCanvas.h"
#include "SourceDC.h"

#include <gtest/gtest.h>

namespace {

GdiBitmap SolidBitmap(HDC compatibleWith, COLORREF color)
{
    GdiBitmap bitmap(CreateCompatibleBitmap(compatibleWith, 4, 4));
    // Declared after the bitmap and so destroyed before it: the bitmap is out of the device
    // context when the caller gets it.
    const SourceDC source(compatibleWith, bitmap.Get());
    const RECT whole{0, 0, 4, 4};
    FillSolidRect(source.Get(), &whole, color);
    return bitmap;
}

TEST(SourceDC, ASourceTakenWhileAnotherIsInUseHoldsItsOwnBitmap)
{
    PixelCanvas target(8, 4, RGB(255, 255, 255));
    const GdiBitmap red = SolidBitmap(target.Get(), RGB(255, 0, 0));
    const GdiBitmap blue = SolidBitmap(target.Get(), RGB(0, 0, 255));
    {
        const SourceDC outer(target.Get(), red.Get());
        const SourceDC inner(target.Get(), blue.Get());
        ASSERT_TRUE(outer);
        ASSERT_TRUE(inner);
        EXPECT_NE(outer.Get(), inner.Get());
        BitBlt(target.Get(), 4, 0, 4, 4, inner.Get(), 0, 0, SRCCOPY);
        // Drawn after the inner source: had both shared one context, blue would appear here as
        // well.
        BitBlt(target.Get(), 0, 0, 4, 4, outer.Get(), 0, 0, SRCCOPY);
    }
    EXPECT_EQ(RGB(255, 0, 0), target.At(1, 1));
    EXPECT_EQ(RGB(0, 0, 255), target.At(5, 1));
    // Neither bitmap stays selected anywhere: a selected bitmap cannot be deleted.
    GdiBitmap third = SolidBitmap(target.Get(), RGB(0, 255, 0));
    EXPECT_NE(FALSE, DeleteObject(third.Detach()));
}

TEST(SourceDC, AStretchToAScaledTargetLeavesLaterDrawsAtTheirOwnScale)
{
    // Tenths of a millimetre: the stretch reads its source in the target's mode.
    PixelCanvas scaled(40, 40, RGB(255, 255, 255));
    SetMapMode(scaled.Get(), MM_LOMETRIC);
    const GdiBitmap red = SolidBitmap(scaled.Get(), RGB(255, 0, 0));
    // MM_LOMETRIC counts y upwards, so a bottom of -50 lies 5 mm below the top.
    const RECT destination{0, 0, 50, -50};
    StretchBitmap(scaled.Get(), red.Get(), &destination);

    PixelCanvas plain(10, 10, RGB(255, 255, 255));
    DrawBitmap(plain.Get(), red.Get(), 0, 0);
    EXPECT_EQ(RGB(255, 0, 0), plain.At(0, 0));
    EXPECT_EQ(RGB(255, 0, 0), plain.At(3, 3));
    EXPECT_EQ(RGB(255, 255, 255), plain.At(4, 4));
}

} // namespace
