#include "ListLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<LONG> Edges(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(ListLayout, AGridStretchesItsColumnsAndLeavesRoomForAPartialRow)
{
    const ListLayout grid(RECT{0, 0, 350, 200}, 100, 20, 9, 0, true);
    EXPECT_EQ(3, grid.Columns());
    EXPECT_EQ(116, grid.ColumnWidth());
    EXPECT_EQ(4 * 20, grid.ScrollRange());
    EXPECT_EQ(Edges({116, 20, 232, 40}), Edges(grid.ItemRect(4)));

    const ListLayout rows(RECT{0, 0, 350, 200}, 100, 20, 9, 0, false);
    EXPECT_EQ(1, rows.Columns());
    EXPECT_EQ(9 * 20, rows.ScrollRange());

    EXPECT_EQ(1, ListColumnCount(true, 50, 100));  // at least one column
    EXPECT_EQ(1, ListColumnCount(true, 350, 0));
}

TEST(ListLayout, OnlyVisibleItemsAreHit)
{
    struct Case { int itemHeight, scrollPos; POINT point; int item; };
    const Case cases[] = {
        {20, 0, {5, 45}, 2},
        {20, 30, {5, 45}, 3},     // scrolled by a row and a half
        {20, 0, {5, 199}, -1},    // below the last of 5 items
        {0, 0, {5, 5}, -1},       // no layout without an item height
        {300, 100, {5, 50}, -1},  // taller than the view, both edges outside it: not visible
    };
    for (const Case& c : cases) {
        const ListLayout layout(RECT{0, 0, 100, 100}, 1, c.itemHeight, 5, c.scrollPos, false);
        RECT rect{};
        EXPECT_EQ(c.item, layout.HitTest(c.point, &rect)) << c.itemHeight << " at " << c.scrollPos;
        if (c.item >= 0) {
            EXPECT_EQ(Edges(layout.ItemRect(c.item)), Edges(rect));
        }
    }
}

TEST(ListLayout, TheEdgeItemsAreTheOnesToSelectWhileScrollingByItself)
{
    const ListLayout layout(RECT{0, 0, 100, 100}, 1, 20, 10, 10, false);
    EXPECT_EQ(1, layout.FirstVisible());  // item 0 is cut at the top
    EXPECT_EQ(4, layout.LastVisible());   // 70..90: one more row would pass the bottom

    const RECT screen{100, 100, 200, 200};
    EXPECT_EQ(-1, AutoScrollDirection(99, screen));
    EXPECT_EQ(0, AutoScrollDirection(150, screen));
    EXPECT_EQ(1, AutoScrollDirection(200, screen));
}

TEST(ListLayout, ASelectedRowStartsAtTheMiddleOfTheView)
{
    struct Case { int index, position; };
    const Case cases[] = {
        {5, 50},    // 5 x 20 - 100 / 2
        {1, 0},     // not above the first row
        {19, 300},  // not past the last page
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.position, CenteredScrollPos(c.index, 1, 20, 100, 400, 100)) << c.index;
}

} // namespace
