/*
 * Checks the grid lines and the centred picture origin that the page layout code computes from
 * plain numbers. The tests run tables of cases and need neither a window nor a drawing surface.
 * The first two follow one grid function through accepted and refused input, the last checks the
 * rounding of the origin.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PageLayout.h"

namespace {

// Keeps the order of the array, so comparing the result with a list also checks the order in which
// the lines were laid out.
std::vector<int32_t> Positions(const GrowArray<GridLine>& lines, bool vertical)
{
    std::vector<int32_t> positions;
    for (const GridLine& line : lines) {
        if (vertical && line.x1 == line.x2)
            positions.push_back(line.x1);
        else if (!vertical && line.y1 == line.y2)
            positions.push_back(line.y1);
    }
    return positions;
}

} // namespace

TEST(PageLayout, GridLinesFallOnMultiplesOfTheSpacingAtTheZoom)
{
    // A line's position is the rectangle's edge plus a multiple of the spacing times the zoom: 10
    // + 40 * 3 = 130. A multiple that meets the page edge still gets a line, as 120 does on a page
    // 120 wide.
    const struct {
        int32_t width, height, spacing;
        RECT rect;
        float zoom;
        std::vector<int32_t> columns, rows;
        int32_t right, bottom;
    } cases[] = {
        {100, 100, 40, {0, 0, 100, 100}, 1.0f, {0, 40, 80}, {0, 40, 80}, 100, 100},
        {100, 100, 40, {0, 0, 50, 50}, 0.5f, {0, 20, 40}, {0, 20, 40}, 50, 50},
        {120, 120, 40, {0, 0, 120, 120}, 1.0f, {0, 40, 80, 120}, {0, 40, 80, 120}, 120, 120},
        {100, 60, 40, {10, 5, 310, 185}, 3.0f, {10, 130, 250}, {5, 125}, 310, 185},
        // Fractions are truncated towards zero, also left of the device origin.
        {30, 10, 10, {0, 0, 8, 3}, 0.25f, {0, 2, 5, 7}, {0, 2}, 7, 2},
        {30, 10, 10, {-5, -5, 3, -2}, 0.25f, {-5, -2, 0, 2}, {-5, -2}, 2, -2},
    };
    // In the last case the sum is truncated, not the offset: -5 + 2.5 = -2.5 gives -2. The end
    // comes from page size and zoom, so 30 * 0.25 = 7.5 gives 7 although the rectangle ends at 8.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " zoom " << c.zoom);
        GrowArray<GridLine> lines;
        ASSERT_TRUE(LayoutGridLines(c.width, c.height, c.spacing, c.rect, c.zoom, lines));
        EXPECT_EQ(c.columns, Positions(lines, true));
        EXPECT_EQ(c.rows, Positions(lines, false));
        for (const GridLine& line : lines) {
            if (line.x1 == line.x2) {
                EXPECT_EQ(c.rect.top, line.y1);
                EXPECT_EQ(c.bottom, line.y2);
            } else {
                EXPECT_EQ(c.rect.left, line.x1);
                EXPECT_EQ(c.right, line.x2);
            }
        }
    }
}

TEST(PageLayout, GridRefusesValuesThatWouldDivideByZeroOrRunAway)
{
    const struct {
        int32_t width, height, spacing;
        float zoom;
    } cases[] = {
        {100, 100, 0, 1.0f},     {100, 100, -40, 1.0f},  {0, 100, 40, 1.0f},
        {100, -1, 40, 1.0f},     {20001, 100, 40, 1.0f}, {100, 100, 40, 0.0f},
        {100, 100, 40, -1.0f},   {100, 100, 40, 65.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " spacing " << c.spacing);
        GrowArray<GridLine> lines;
        // Starting with a line in the array shows that a refusal empties it, instead of leaving
        // the old contents behind.
        EXPECT_TRUE(lines.Append(GridLine{1, 2, 3, 4}));
        EXPECT_FALSE(LayoutGridLines(c.width, c.height, c.spacing, RECT{0, 0, 10, 10}, c.zoom, lines));
        EXPECT_EQ(0, lines.GetCount());
    }
}

TEST(PageLayout, CentredOriginHalvesTowardsMinusInfinity)
{
    // An odd difference rounds down: (10 - 13) / 2 = -1.5 gives -2, where plain integer division
    // would give -1. The last case needs a difference wider than 32 bits: (1 - 4294967295) / 2 =
    // -2147483647.
    const struct {
        int32_t pageWidth, pageHeight;
        uint32_t pictureWidth, pictureHeight;
        LONG x, y;
    } cases[] = {
        {610, 2600, 50, 30, 280, 1285},
        {10, 10, 20, 20, -5, -5},
        {10, 10, 13, 11, -2, -1},
        {10, 10, 7, 10, 1, 0},
        {1, 1, 0xFFFFFFFFu, 1, -2147483647, 0},
    };
    for (const auto& c : cases) {
        const POINT origin = CenteredOrigin(c.pageWidth, c.pageHeight, c.pictureWidth, c.pictureHeight);
        EXPECT_EQ(c.x, origin.x);
        EXPECT_EQ(c.y, origin.y);
    }
}
