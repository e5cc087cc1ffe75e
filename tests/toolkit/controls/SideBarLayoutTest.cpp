/*
 * Checks where a side bar puts its headers and its open page, and which header a point hits, by
 * pure geometry without a window.
 */
#include "SideBarLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<LONG> Edges(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(SideBarLayout, HeadersStackAroundTheSelectedPage)
{
    const SideBarLayout layout(RECT{0, 0, 200, 300}, 4, 1, 20);
    EXPECT_EQ(Edges({0, 0, 200, 20}), Edges(layout.HeaderRect(0)));
    EXPECT_EQ(Edges({0, 20, 200, 40}), Edges(layout.HeaderRect(1)));
    EXPECT_EQ(Edges({0, 260, 200, 280}), Edges(layout.HeaderRect(2)));
    EXPECT_EQ(Edges({0, 280, 200, 300}), Edges(layout.HeaderRect(3)));
    // Headers 0 and 1 stack down to 40, headers 2 and 3 up from 260, and the page takes the gap,
    // one pixel in from each side.
    EXPECT_EQ(Edges({1, 40, 199, 260}), Edges(layout.PageArea()));

    EXPECT_EQ(1, layout.HeaderAt(POINT{10, 25}));
    EXPECT_EQ(2, layout.HeaderAt(POINT{10, 265}));
    EXPECT_EQ(-1, layout.HeaderAt(POINT{10, 100}));
}

TEST(SideBarLayout, TheLastPageStopsOnePixelShortOfTheBottom)
{
    // Four headers take 0 to 80 from the top, so none is left below to bound the page.
    EXPECT_EQ(Edges({1, 80, 199, 299}), Edges(SideBarLayout(RECT{0, 0, 200, 300}, 4, 3, 20).PageArea()));
    // Too short for its headers: the page gets no height, never a negative one.
    const RECT cramped = SideBarLayout(RECT{0, 0, 200, 50}, 4, 1, 20).PageArea();
    // Two headers from the top end at 40 and two from the bottom would start at 10, a gap of -30.
    EXPECT_EQ(cramped.top, cramped.bottom);
}

} // namespace
