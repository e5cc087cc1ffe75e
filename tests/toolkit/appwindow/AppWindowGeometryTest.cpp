/*
 * Checks the pure arithmetic of window placement, caption layout and grip dragging with plain
 * numbers, without opening a window. Rectangles and placements are turned into lists of four
 * integers, so that one comparison covers all sides and a failure prints the values. The table
 * cases change one condition at a time around the accepted limits.
 */
#include "AppWindowGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A placement lists its size while a rectangle lists its edges, so the last two numbers mean
// different things in the two overloads.
std::vector<int> AsList(const FramePlacement& p) { return {p.x, p.y, p.width, p.height}; }
std::vector<int> AsList(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(StartPlacement, TakesTheSavedRectangleOnlyWhenItIsWholeSizedAndOnTheDesktop)
{
    const RECT desktop{0, 0, 1024, 768};
    const std::vector<RECT> oneMonitor{desktop};
    // The default for this desktop: 1024 - 2 * 50 = 924 wide and 768 - 2 * 25 = 718 high.
    const std::vector<int> centred{50, 25, 924, 718};
    const struct {
        const char* name;
        SavedPlacement saved;
        std::vector<int> expected;
    } cases[] = {
        {"nothing saved", {false, {100, 50, 900, 650}}, centred},
        {"saved", {true, {100, 50, 900, 650}}, {100, 50, 800, 600}},
        {"the whole desktop", {true, {0, 0, 1024, 768}}, {0, 0, 1024, 768}},
        {"left of the desktop", {true, {-1, 50, 900, 650}}, centred},
        {"above the desktop", {true, {100, -8, 900, 650}}, centred},
        {"past the right edge", {true, {100, 50, 1025, 650}}, centred},
        {"past the bottom edge", {true, {100, 50, 900, 769}}, centred},
        {"no width", {true, {300, 50, 300, 650}}, centred},
        {"no height", {true, {100, 400, 900, 400}}, centred},
        {"inverted", {true, {900, 650, 100, 50}}, centred},
    };
    // The saved edges 100 and 900 become a width of 800. An edge equal to the desktop's, 1024, is
    // accepted, while 1025 gives the default.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, AsList(StartPlacement(desktop, oneMonitor, c.saved))) << c.name;
}

TEST(StartPlacement, IgnoresARectangleInTheGapBetweenMonitors)
{
    // Two monitors corner to corner: the desktop's bounding box has two holes.
    const RECT desktop{0, 0, 1600, 1200};
    const std::vector<RECT> monitors{{0, 0, 800, 600}, {800, 600, 1600, 1200}};
    const std::vector<int> centred{50, 25, 1500, 1150};
    // Inside the bounding box, but in the upper right hole where neither monitor reaches.
    EXPECT_EQ(centred, AsList(StartPlacement(desktop, monitors, {true, {850, 50, 1200, 400}})));
    EXPECT_EQ((std::vector<int>{850, 650, 350, 350}),
              AsList(StartPlacement(desktop, monitors, {true, {850, 650, 1200, 1000}})));
    // Overlaps the first monitor by 100 x 100 pixels, and that is enough to keep it.
    EXPECT_EQ((std::vector<int>{700, 500, 200, 200}),
              AsList(StartPlacement(desktop, monitors, {true, {700, 500, 900, 700}})))
        << "partly on a monitor";
    EXPECT_EQ(centred, AsList(StartPlacement(desktop, {}, {true, {10, 10, 300, 300}}))) << "no monitor at all";
}

TEST(StartPlacement, CentresTheDefaultAndKeepsASmallDesktopAtAFixedSize)
{
    EXPECT_EQ((std::vector<int>{50, 25, 924, 718}), AsList(DefaultPlacement({0, 0, 1024, 768})));
    // The usual margins would give 700 x 550 here; the small desktop gets margins of 10 instead.
    EXPECT_EQ((std::vector<int>{10, 10, 780, 580}), AsList(DefaultPlacement({0, 0, 800, 600})));
    EXPECT_EQ((std::vector<int>{50, 25, 1180, 974}), AsList(DefaultPlacement({0, 0, 1280, 1024})));
}

TEST(AppWindowGeometry, LaysOutTheCaptionItsButtonsAndTheGrip)
{
    const FrameMetrics metrics{4, 4, 19, 1, 1};
    const RECT caption = CaptionRect(metrics, 800);
    EXPECT_EQ((std::vector<int>{4, 4, 796, 22}), AsList(caption));
    // Buttons 15 x 15, centred on the caption's 18 rows, 3 pixels apart.
    EXPECT_EQ((std::vector<int>{778, 6, 793, 21}), AsList(CaptionButtonRect(caption, CaptionButton::Close, 15, 15)));
    // Each button starts 15 + 3 = 18 pixels left of the previous one: 778, 760, 742. Of the 3
    // spare rows 2 go above and 1 below, so the top is 4 + 2 = 6.
    EXPECT_EQ((std::vector<int>{760, 6, 775, 21}),
              AsList(CaptionButtonRect(caption, CaptionButton::Maximize, 15, 15)));
    EXPECT_EQ((std::vector<int>{742, 6, 757, 21}),
              AsList(CaptionButtonRect(caption, CaptionButton::Minimize, 15, 15)));
    EXPECT_EQ((std::vector<int>{780, 580, 800, 600}), AsList(GripRect(800, 600)));
}

TEST(AppWindowGeometry, TheGripOutlineFollowsTheCursorButNotBelowTheLeastReach)
{
    const RECT window{100, 100, 1000, 900};
    // The distance from the cursor to the window's corner when the drag began, added back so the
    // corner does not jump: 995 + 5 = 1000 and 893 + 7 = 900.
    const POINT grab{5, 7};
    // The limit applies to the cursor's distance from the top left corner, before the grab offset
    // is added. The smallest right edge is 100 + 750 + 5 = 855 and the smallest bottom edge 100 +
    // 650 + 7 = 757.
    const SIZE least{750, 650};
    const struct {
        POINT cursor;
        std::vector<int> expected;
    } cases[] = {
        {{995, 893}, {100, 100, 1000, 900}},  // where it was grabbed
        {{1200, 1000}, {100, 100, 1205, 1007}},
        {{120, 110}, {100, 100, 855, 757}},   // dragged past the top-left
        {{1200, 300}, {100, 100, 1205, 757}}, // only the height at the limit
        {{850, 750}, {100, 100, 855, 757}},   // exactly at the limit
    };
    // Width and height are limited separately: for the cursor (1200, 300) the right edge follows
    // to 1205, while the bottom edge stays at 757.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, AsList(GripOutline(window, c.cursor, grab, least)))
            << c.cursor.x << "," << c.cursor.y;
}

} // namespace
