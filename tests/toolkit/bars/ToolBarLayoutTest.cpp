/*
 * Checks the tool bar's geometry and state rules on plain values, with no window made. Item
 * metrics become widths, widths become a row of optional rectangles, and those rectangles with the
 * items' kinds and states decide what the mouse hits. The state tests then cover how hot and
 * pressed indexes turn into looks, and which look is drawn. Most tests run a table of cases, and
 * the failure text names the case's input.
 */
#include "ToolBarLayout.h"

// Rectangles compare with == (ControlHost.h).
#include "ControlHost.h"

#include <gtest/gtest.h>

namespace {

using Kind = ToolBarItemKind;
using State = ToolBarItemState;

TEST(ToolBarLayout, ItemWidthsAddImageLabelAndPadding)
{
    // The padding is 5: 24 + 5 = 29, and with a label 24 + 40 + 5 = 69. Without an image it is 40
    // + 5 + 3 = 48.
    struct Case
    {
        ToolBarItemMetrics item;
        int width;
    } cases[] = {
        {{Kind::Button, 24, 0, false}, 29},
        {{Kind::Button, 24, 40, true}, 69},
        // A label width without a label does not count.
        {{Kind::Button, 24, 40, false}, 29},
        // No image: 3 more.
        {{Kind::Button, 0, 40, true}, 48},
        {{Kind::Separator, 2, 0, false}, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.width, NaturalItemWidth(c.item)) << c.item.imageWidth << "+" << c.item.labelWidth;
}

TEST(ToolBarLayout, ItemsRunFromTheLeftAndStopBeforeTheRightEdge)
{
    const std::vector<ToolBarItemMetrics> items = {
        {Kind::Button, 20, 0, false},  // 25 wide
        {Kind::Separator, 2, 0, false}, // 7
        {Kind::Button, 20, 30, true},  // 55
        {Kind::Button, 20, 0, false},  // 25
    };
    struct Case
    {
        int clientRight;
        int placed;
    } cases[] = {
        {200, 4},
        // Items end at 35, 42, 97, 122: an item that would reach the edge is dropped.
        {122, 3},
        {123, 4},
        {97, 2},
        {98, 3},
        // The third no longer fits; the small fourth would, but follows it.
        {60, 2},
        {10, 0},
    };
    for (const Case& c : cases) {
        const auto rects = LayoutToolBarRow(RECT{0, 0, c.clientRight, 30}, items, false);
        // Items that were not placed keep an empty entry, so an index means the same item in both
        // vectors.
        ASSERT_EQ(items.size(), rects.size());
        int placed = 0;
        for (const auto& rect : rects)
            placed += rect.has_value();
        EXPECT_EQ(c.placed, placed) << "client right " << c.clientRight;
        // The count alone would also accept a gap; this checks that the placed items are the
        // leading ones.
        for (int i = 0; i < c.placed; ++i)
            EXPECT_TRUE(rects[i].has_value()) << i;
    }
    // The row starts 10 pixels inside the client's left edge, 5 + 10 = 15, and each item takes the
    // client's full height from 2 to 32.
    const auto rects = LayoutToolBarRow(RECT{5, 2, 400, 32}, items, false);
    EXPECT_EQ((RECT{15, 2, 40, 32}), *rects[0]);
    EXPECT_EQ((RECT{40, 2, 47, 32}), *rects[1]);
    EXPECT_EQ((RECT{47, 2, 102, 32}), *rects[2]);
    EXPECT_EQ((RECT{102, 2, 127, 32}), *rects[3]);
}

TEST(ToolBarLayout, UniformWidthStretchesButtonsToTheWidestItem)
{
    const std::vector<ToolBarItemMetrics> items = {
        {Kind::Button, 0, 30, true},    // 38
        {Kind::Separator, 60, 0, false}, // 65: the widest, but keeps its own width
        {Kind::Button, 0, 50, true},    // 58
    };
    // The separator counts towards the widest width, so both buttons grow to 65: 10 to 75 and 140
    // to 205.
    const auto rects = LayoutToolBarRow(RECT{0, 0, 500, 28}, items, true);
    EXPECT_EQ((RECT{10, 0, 75, 28}), *rects[0]);
    EXPECT_EQ((RECT{75, 0, 140, 28}), *rects[1]);
    EXPECT_EQ((RECT{140, 0, 205, 28}), *rects[2]);
}

TEST(ToolBarLayout, HitsSkipDisabledButtonsAndSeparatorsExceptForTooltips)
{
    // The right and bottom edges are outside a rectangle, so y = 20 misses the first item. An item
    // without a rectangle is never hit.
    const std::vector<std::optional<RECT>> rects = {
        RECT{10, 0, 30, 20}, RECT{30, 0, 35, 20}, RECT{35, 0, 55, 20}, std::nullopt,
        // Overlapping the first: the later item wins.
        RECT{25, 0, 30, 20},
    };
    const std::vector<Kind> kinds = {Kind::Button, Kind::Separator, Kind::Button, Kind::Button, Kind::Button};
    const std::vector<State> states = {State::Normal, State::Normal, State::Disabled, State::Normal, State::Hot};
    struct Case
    {
        POINT point;
        int pressHit;
        int tooltipHit;
    } cases[] = {
        {{12, 5}, 0, 0},
        {{32, 5}, -1, 1},
        {{40, 5}, -1, 2},
        {{27, 5}, 4, 4},
        {{70, 5}, -1, -1},
        {{12, 20}, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pressHit, HitTestToolBar(rects, kinds, states, c.point, HitFilter::EnabledButtons))
            << c.point.x << "," << c.point.y;
        EXPECT_EQ(c.tooltipHit, HitTestToolBar(rects, kinds, states, c.point, HitFilter::AnyItem))
            << c.point.x << "," << c.point.y;
    }
}

// A pressed index takes precedence: with hot 1 and pressed 0, item 0 looks pressed and item 1
// stays normal. A hot index that is disabled or out of range, such as 5 of 2 items, lights
// nothing.
TEST(ToolBarLayout, StateRefreshMovesTheMouseLookAndLeavesDisabledItems)
{
    struct Case
    {
        std::vector<State> before;
        int hot;
        int pressed;
        std::vector<State> after;
    } cases[] = {
        {{State::Hot, State::Normal, State::Disabled}, 1, -1, {State::Normal, State::Hot, State::Disabled}},
        {{State::Hot, State::Normal, State::Disabled}, 1, 0, {State::Pressed, State::Normal, State::Disabled}},
        {{State::Pressed, State::PressedOutside, State::Normal}, -1, -1, {State::Normal, State::Normal, State::Normal}},
        {{State::Normal, State::Normal, State::Disabled}, 2, -1, {State::Normal, State::Normal, State::Disabled}},
        {{State::Normal, State::Hot}, 5, -1, {State::Normal, State::Normal}},
    };
    // The states are changed in place, so the cases cannot be const.
    for (Case& c : cases) {
        RefreshMouseStates(c.before, c.hot, c.pressed);
        EXPECT_EQ(c.after, c.before) << "hot " << c.hot << " pressed " << c.pressed;
    }
    // A check overrides the mouse look; without one the state is drawn as it is.
    EXPECT_EQ(State::Checked, DrawnState(State::Pressed, true));
    EXPECT_EQ(State::Hot, DrawnState(State::Hot, false));
}

TEST(ToolBarLayout, TooltipsOpenBelowTheItem)
{
    // The tooltip keeps the item's left edge, starts 4 pixels below its bottom (80 + 4 = 84) and
    // adds 10 to the text size each way: 60 by 20 becomes 70 by 30.
    EXPECT_EQ((RECT{100, 84, 170, 114}), PlaceTooltip(RECT{100, 50, 130, 80}, SIZE{60, 20}));
}

} // namespace
