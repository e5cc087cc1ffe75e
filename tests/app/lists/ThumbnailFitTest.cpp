/*
 * Checks the rectangle a picture gets inside a cell: never enlarged, scaled down in proportion
 * when it is too large, and centred. Sizes are whole pixels with fractions dropped, so 4000 x 3000
 * at a width of 149 becomes 111 high, not 112.
 */
#include "ThumbnailFit.h"

#include <gtest/gtest.h>

namespace {

struct Size
{
    int width, height;
    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
};

// Lets a failed comparison print sizes such as 70x35 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Size& size)
{
    return out << size.width << "x" << size.height;
}

} // namespace

TEST(ThumbnailFit, PicturesKeepTheirProportionsAndAreCentredInTheCell)
{
    struct Case
    {
        const char* what;
        int width, height, cellWidth, cellHeight, margin;
        Size fitted;
    };
    const Case cases[] = {
        {"wide picture", 200, 100, 90, 90, 20, {70, 35}},
        {"small picture at natural size", 50, 50, 90, 90, 20, {50, 50}},
        {"as large as the space is scaled", 70, 70, 90, 90, 20, {70, 70}},
        {"tall picture", 100, 400, 90, 90, 20, {17, 70}},
        {"one side too large", 60, 300, 90, 90, 20, {14, 70}},
        {"wide into a flat cell: narrowed until it fits", 300, 200, 150, 60, 0, {91, 60}},
        {"tall into a narrow cell: lowered until it fits", 200, 300, 60, 150, 0, {60, 91}},
        {"a thumbnail filling its cell with margin 1", 148, 148, 150, 150, 1, {148, 148}},
        {"large photo", 4000, 3000, 150, 150, 1, {149, 111}},
        {"huge picture does not overflow", 60000, 30000, 150, 150, 1, {149, 74}},
        {"no picture size", 0, 50, 90, 90, 20, {0, 0}},
        {"no space", 50, 50, 20, 20, 20, {0, 0}},
    };
    for (const Case& c : cases) {
        // The cell starts away from (0, 0), so a result that forgets the cell's origin fails.
        const RECT cell{10, 20, 10 + c.cellWidth, 20 + c.cellHeight};
        const RECT fitted = FitThumbnail(c.width, c.height, cell, c.margin);
        EXPECT_EQ(c.fitted, (Size{fitted.right - fitted.left, fitted.bottom - fitted.top})) << c.what;
        EXPECT_EQ(10 + c.cellWidth / 2 - c.fitted.width / 2, fitted.left) << c.what;
        // Both halves are rounded down on their own: 90 / 2 - 35 / 2 is 45 - 17 = 28, while
        // halving the difference of 55 would give 27. An empty result sits on the cell's centre.
        EXPECT_EQ(20 + c.cellHeight / 2 - c.fitted.height / 2, fitted.top) << c.what;
    }
}
