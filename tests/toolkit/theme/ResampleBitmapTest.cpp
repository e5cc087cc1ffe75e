/*
 * Checks area-weighted bitmap scaling from its weight tables up to drawn pixels, then the
 * BitmapFile class that loads, holds and draws a picture. The helpers turn lists of colours into
 * GDI bitmaps and read bitmaps back through a PixelCanvas, so results compare as plain colour
 * lists. Weights count 4096 as a whole pixel and are cut down to integers, which is why some
 * expected colours lie just below the exact average.
 */
#include "BitmapFile.h"
#include "ClientDC.h"
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "PixelCanvas.h"
#include "ResampleBitmap.h"
#include "TempFolder.h"

#include "FixtureTheme.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const COLORREF White = RGB(255, 255, 255);
const COLORREF Black = RGB(0, 0, 0);

// A screen-compatible bitmap of the pixels (top row first).
HBITMAP MakeBitmap(int width, int height, const std::vector<COLORREF>& pixels)
{
    ClientDC screen(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen.Get(), width, height);
    BITMAPINFO info{};
    // The negative height marks the rows as top-down; a positive one would turn the picture upside
    // down.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> bits;
    // COLORREF keeps red in the low byte, a 32-bit DIB keeps blue there, so red and blue swap:
    // RGB(255, 0, 0) is 0x0000FF and becomes 0xFF0000.
    for (COLORREF color : pixels)
        bits.push_back(static_cast<DWORD>(GetRValue(color)) << 16 | GetGValue(color) << 8 | GetBValue(color));
    // Reads width * height values from bits, so the list must hold at least that many.
    SetDIBits(screen.Get(), bitmap, 0, static_cast<UINT>(height), bits.data(), &info, DIB_RGB_COLORS);
    return bitmap;
}

HBITMAP MakeSolidBitmap(int width, int height, COLORREF color)
{
    return MakeBitmap(width, height, std::vector<COLORREF>(static_cast<size_t>(width * height), color));
}

// The bitmap's pixels, top row first.
std::vector<COLORREF> PixelsOf(HBITMAP bitmap)
{
    const SIZE size = BitmapSize(bitmap);
    PixelCanvas canvas(size.cx, size.cy, White);
    DrawBitmap(canvas.Get(), bitmap, 0, 0);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            pixels.push_back(canvas.At(x, y));
    return pixels;
}

void ExpectWeights(const std::vector<ResampleWeight>& expected, const std::vector<ResampleWeight>& actual)
{
    // Stops on a length mismatch, because the loop indexes both lists by the expected length.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, actual[i].first) << "cell " << i;
        EXPECT_EQ(expected[i].second, actual[i].second) << "cell " << i;
    }
}

} // namespace

TEST(ResampleBitmap, WeightTablesSplitCellsThatStraddleABoundary)
{
    // A cell's second value is the share that falls beyond the boundary, 0 when nothing does and
    // the pixel goes on, or this mark when the cell ends exactly on the boundary.
    const int Closes = ResampleWeight::ClosesBoundary;
    // Each source pixel gives its share; a third of a pixel weighs 1365.
    ExpectWeights({{1365, 0}, {1365, 0}, {1365, Closes}}, ComputeShrinkWeights(3, 1));
    // Three into two: each source pixel is two thirds of a target pixel, 2730; the middle one
    // gives 1365 to either side.
    ExpectWeights({{2730, 0}, {1365, 1365}, {2730, Closes}}, ComputeShrinkWeights(3, 2));
    ExpectWeights({{4096, Closes}, {4096, Closes}}, ComputeShrinkWeights(2, 2));
    // Each target pixel takes from the source pixels it lies over.
    ExpectWeights({{4096, 0}, {2048, 2048}, {4096, Closes}}, ComputeEnlargeWeights(2, 3));
    ExpectWeights({{4096, 0}, {4096, Closes}}, ComputeEnlargeWeights(1, 2));
}

TEST(ResampleBitmap, RefusesMixedDirectionsAndEmptySizes)
{
    const GdiBitmap source(MakeSolidBitmap(300, 200, RGB(10, 20, 30)));
    struct Case
    {
        unsigned width;
        unsigned height;
        bool made;
    };
    // Against the 300 x 200 source; a direction that keeps its size goes with shrinking or growing
    // in the other.
    const Case cases[] = {
        {100, 250, false}, {400, 150, false},  // one direction shrinks, the other grows
        {0, 200, false},   {300, 0, false},    {0, 0, false},
        {65536, 200, false},                   // sizes are 16-bit: 65536 is 0
        {100, 200, true},  {300, 250, true},   {300, 200, true}, {1, 1, true},
    };
    for (const Case& c : cases) {
        const GdiBitmap result(ResampleBitmap(source.Get(), c.width, c.height));
        EXPECT_EQ(c.made, static_cast<bool>(result)) << c.width << " x " << c.height;
        if (result) {
            const SIZE size = BitmapSize(result.Get());
            EXPECT_EQ(static_cast<LONG>(c.width), size.cx);
            EXPECT_EQ(static_cast<LONG>(c.height), size.cy);
        }
    }
    EXPECT_EQ(nullptr, ResampleBitmap(nullptr, 10, 10));
}

TEST(ResampleBitmap, KeepsEqualSizesAndBlendsByArea)
{
    const std::vector<COLORREF> pattern = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                           RGB(1, 2, 3),   RGB(250, 251, 252), RGB(128, 64, 32)};
    const GdiBitmap source(MakeBitmap(3, 2, pattern));
    const GdiBitmap same(ResampleBitmap(source.Get(), 3, 2));
    EXPECT_EQ(pattern, PixelsOf(same.Get()));

    // Black, white enlarged to three: the middle takes half of each.
    const GdiBitmap pair(MakeBitmap(2, 1, {Black, White}));
    // 255 * 2048 / 4096 = 127.5, and the fraction is dropped.
    const GdiBitmap wider(ResampleBitmap(pair.Get(), 3, 1));
    EXPECT_EQ((std::vector<COLORREF>{Black, RGB(127, 127, 127), White}), PixelsOf(wider.Get()));

    // A uniform 3 x 3 area shrunk to one pixel comes out a level darker:
    // nine shares of 1365 x 1365 fall short of a whole pixel.
    const GdiBitmap grey(MakeSolidBitmap(3, 3, RGB(200, 100, 50)));
    // 9 * 1365 * 1365 = 16769025 against 4096 * 4096 = 16777216, so 200 becomes 199.9 and is cut
    // to 199.
    const GdiBitmap one(ResampleBitmap(grey.Get(), 1, 1));
    EXPECT_EQ((std::vector<COLORREF>{RGB(199, 99, 49)}), PixelsOf(one.Get()));

    // Four columns to two average each pair.
    const GdiBitmap stripes(MakeBitmap(4, 1, {Black, White, RGB(100, 100, 100), RGB(200, 200, 200)}));
    const GdiBitmap halved(ResampleBitmap(stripes.Get(), 2, 1));
    EXPECT_EQ((std::vector<COLORREF>{RGB(127, 127, 127), RGB(150, 150, 150)}), PixelsOf(halved.Get()));
}

TEST(BitmapFile, DrawsSmoothlyOrStretchedAndNothingIntoAnEmptyRectangle)
{
    BitmapFile file;
    file.Attach(MakeBitmap(2, 1, {Black, White}));
    ASSERT_TRUE(file.IsLoaded());
    EXPECT_EQ(2, file.GetWidth());
    EXPECT_EQ(1, file.GetHeight());

    PixelCanvas canvas(5, 3, RGB(0, 0, 255));
    // Right and bottom are exclusive: columns 1 to 3 of row 1, three pixels, so the count below
    // also shows that nothing outside was painted.
    const RECT rect{1, 1, 4, 2};
    file.Draw(canvas.Get(), &rect, 1);
    EXPECT_EQ(Black, canvas.At(1, 1));
    EXPECT_EQ(RGB(127, 127, 127), canvas.At(2, 1));
    EXPECT_EQ(White, canvas.At(3, 1));
    EXPECT_EQ(3, canvas.CountAllBut(RGB(0, 0, 255)));

    // Not smooth: stretched, so the middle is one of the two.
    canvas.Fill(RGB(0, 0, 255));
    file.Draw(canvas.Get(), &rect, 0);
    const COLORREF middle = canvas.At(2, 1);
    EXPECT_TRUE(middle == Black || middle == White);
    EXPECT_EQ(3, canvas.CountAllBut(RGB(0, 0, 255)));

    // Empty or turned-over rectangles draw nothing, smooth or not.
    const RECT empties[] = {{2, 1, 2, 3}, {1, 2, 4, 2}, {4, 1, 1, 2}, {1, 2, 4, 1}};
    // In turn: no width, no height, right edge before left, bottom edge above top.
    for (const RECT& empty : empties) {
        for (int smooth : {0, 1}) {
            // Refilled each round, so one faulty draw does not count against the cases after it.
            canvas.Fill(RGB(0, 0, 255));
            file.Draw(canvas.Get(), &empty, smooth);
            EXPECT_EQ(0, canvas.CountAllBut(RGB(0, 0, 255))) << empty.left << "," << empty.top << " smooth " << smooth;
        }
    }
    file.Draw(canvas.Get(), nullptr, 1);
    EXPECT_EQ(0, canvas.CountAllBut(RGB(0, 0, 255)));
}

TEST(BitmapFile, LoadsBmpFilesAndIsOneByOneWhenEmpty)
{
    BitmapFile file;
    EXPECT_EQ(1, file.GetWidth());
    EXPECT_EQ(1, file.GetHeight());
    EXPECT_EQ(0, file.Load(nullptr));
    EXPECT_EQ(0, file.Load(""));

    TempFolder folder;
    ASSERT_TRUE(folder.WriteBytes("thumb.bmp", MakeBitmapFile(3, 2, std::vector<COLORREF>(6, RGB(0, 128, 0)))));
    PixelCanvas canvas(6, 4, White);
    const RECT rect{0, 0, 6, 4};
    // Each pixel doubles in both directions, 3 x 2 to 6 x 4, and the single colour makes a missed
    // pixel countable.
    ASSERT_EQ(1, file.LoadAndDraw(canvas.Get(), &rect, folder.PathOf("thumb.bmp").c_str(), 1));
    EXPECT_EQ(3, file.GetWidth());
    EXPECT_EQ(2, file.GetHeight());
    EXPECT_EQ(0, canvas.CountAllBut(RGB(0, 128, 0)));

    // A failed load leaves it empty and draws nothing.
    canvas.Fill(White);
    // The object still holds the 3 x 2 picture here, so the failed load has to drop it, not just
    // report 0.
    EXPECT_EQ(0, file.LoadAndDraw(canvas.Get(), &rect, folder.PathOf("missing.bmp").c_str(), 1));
    EXPECT_FALSE(file.IsLoaded());
    EXPECT_EQ(0, canvas.CountAllBut(White));
}
