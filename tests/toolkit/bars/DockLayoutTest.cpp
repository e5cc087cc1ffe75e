/*
 * Checks the docking arithmetic on plain rectangles, without a window: where a palette sits on
 * each side, which target holds a point, what counts as the grip, how items are laid out and which
 * outlines are drawn. The expected numbers are written out, so a changed margin or rounding shows
 * up as a failed row.
 */
#include "DockLayout.h"

// Rectangles compare with == (ControlHost.h).
#include "ControlHost.h"

#include <gtest/gtest.h>

namespace {

using Kind = ToolBarItemKind;

TEST(DockLayout, APaletteSitsCentredOnEachSide)
{
    const RECT parent{0, 0, 800, 600};
    // The size is given for a vertical palette and turned for Top and Bottom. Centring gives (600
    // - 420) / 2 = 90 on the left and right sides and (800 - 420) / 2 = 190 on the others.
    const SIZE vertical{62, 420};
    struct Case
    {
        DockSide side;
        RECT rect;
    } cases[] = {
        {DockSide::Left, {0, 90, 62, 510}},
        {DockSide::Right, {738, 90, 800, 510}},
        {DockSide::Top, {190, 0, 610, 62}},
        {DockSide::Bottom, {190, 538, 610, 600}},
    };
    for (const Case& c : cases) {
        const SIZE size = DockSizeAt(DockSide::Left, vertical, c.side);
        EXPECT_EQ(c.rect, DockRectAt(c.side, parent, size)) << static_cast<int>(c.side);
    }
    // Between sides of the same orientation the size is not turned.
    EXPECT_EQ(420, DockSizeAt(DockSide::Right, vertical, DockSide::Bottom).cx);
    EXPECT_EQ(62, DockSizeAt(DockSide::Top, SIZE{420, 62}, DockSide::Bottom).cy);
}

TEST(DockLayout, TheFirstTargetHoldingThePointWins)
{
    // Left and Top overlap in the corner: Left is tried first.
    const RECT targets[4] = {{0, 0, 60, 400}, {740, 0, 800, 400}, {0, 0, 400, 60}, {0, 540, 400, 600}};
    struct Case
    {
        POINT point;
        DockSide side;
    } cases[] = {
        {{10, 10}, DockSide::Left},   {{100, 10}, DockSide::Top},    {{750, 100}, DockSide::Right},
        {{100, 550}, DockSide::Bottom}, {{300, 300}, DockSide::None}, {{60, 100}, DockSide::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.side, DockTargetAt(targets, c.point)) << c.point.x << "," << c.point.y;
}

TEST(DockLayout, TheGripIsTheStartStripAndNeedsMoreThanFivePixels)
{
    // The strip runs along the top of a vertical palette and the left of a horizontal one. A grip
    // of 3 refuses even a point within its strip, and x = 70 is beyond the palette's width of 62.
    const RECT client{0, 0, 62, 420};
    struct Case
    {
        bool vertical;
        int grip;
        POINT point;
        bool onGrip;
    } cases[] = {
        {true, 11, {30, 0}, true},  {true, 11, {30, 10}, true},   {true, 11, {30, 11}, false},
        {false, 11, {10, 30}, true}, {false, 11, {30, 5}, false}, {true, 3, {30, 1}, false},
        {true, 6, {30, 5}, true},    {true, 11, {70, 5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.onGrip, IsOnDockGrip(c.vertical ? client : RECT{0, 0, 420, 62}, c.vertical, c.grip, c.point))
            << c.vertical << " grip " << c.grip << " at " << c.point.x << "," << c.point.y;
}

TEST(DockLayout, VerticalPalettesFillTwoColumnsRowByRow)
{
    // A 24 x 20 button gets a cell of 29 x 30 and a separator one of 29 x 5. The columns start at
    // 5 and 34, the rows at 20, 50 and 55. The two separators share a row; a single one would
    // leave the next button beside it.
    const std::vector<Kind> kinds = {Kind::Button, Kind::Button, Kind::Separator, Kind::Separator, Kind::Button};
    const auto rects = LayoutDockItems(RECT{0, 0, 62, 420}, true, 11, SIZE{24, 20}, kinds);
    const RECT expected[] = {
        {5, 20, 34, 50}, {34, 20, 63, 50}, {5, 50, 34, 55}, {34, 50, 63, 55}, {5, 55, 34, 85},
    };
    ASSERT_EQ(kinds.size(), rects.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(expected[i], *rects[i]) << i;
}

TEST(DockLayout, HorizontalPalettesFillTwoRowsColumnByColumn)
{
    // Cells here are 34 wide for a button and 5 for a separator, so the columns start at 19, 53
    // and 58. The separators are shorter than the buttons and sit 5 pixels lower than the button
    // tops.
    const std::vector<Kind> kinds = {Kind::Button, Kind::Button, Kind::Separator, Kind::Separator, Kind::Button};
    const auto rects = LayoutDockItems(RECT{0, 0, 420, 62}, false, 11, SIZE{24, 20}, kinds);
    const RECT expected[] = {
        {19, 2, 53, 34}, {19, 29, 53, 61}, {53, 7, 58, 29}, {53, 34, 58, 56}, {58, 2, 92, 34},
    };
    ASSERT_EQ(kinds.size(), rects.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(expected[i], *rects[i]) << i;
    // Every item is placed, however small the palette.
    const auto tiny = LayoutDockItems(RECT{0, 0, 30, 30}, false, 11, SIZE{24, 20}, kinds);
    for (const auto& rect : tiny)
        EXPECT_TRUE(rect.has_value());
}

TEST(DockLayout, FeedbackFigures)
{
    EXPECT_EQ((RECT{10, 20, 29, 39}), DropOutline(RECT{10, 20, 30, 40}));
    EXPECT_EQ((RECT{9, 19, 30, 40}), TargetOutline(RECT{10, 20, 30, 40}));
    // The square reaches 8 pixels to each side of the point.
    EXPECT_EQ((RECT{92, 42, 108, 58}), CursorSquare(POINT{100, 50}));
}

} // namespace
