#include "ScrollGeometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

std::vector<LONG> Edges(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(ScrollGeometry, ANewRangeScalesThePositionAndKeepsItInside)
{
    struct Case { int oldPosition, oldRange, range, page, position; bool enabled; };
    const Case cases[] = {
        {50, 200, 100, 10, 25, true},   // scaled to the new range
        {0, 200, 100, 10, 0, true},     // position 0 stays 0
        {95, 100, 100, 10, 90, true},   // the page must fit after it
        {5, 10, 10, 10, 0, true},       // a page as long as the range: enabled, nothing to scroll
        {0, 0, 5, 10, 0, false},        // a page longer than the range
        {3, 10, 0, 4, 0, false},        // no range at all
        {7, 10, -5, 1, 0, false},       // a negative range
        {2100000000, 2100000000, 2100000000, 100000000, 2000000000, true},  // no overflow
    };
    for (const Case& c : cases) {
        const SliderFit fit = FitSliderRange(c.oldPosition, c.oldRange, c.range, c.page);
        EXPECT_EQ(c.position, fit.position) << c.oldPosition << "/" << c.oldRange << " -> " << c.range;
        EXPECT_EQ(c.enabled, fit.enabled) << c.oldPosition << "/" << c.oldRange << " -> " << c.range;
    }
    EXPECT_TRUE(CanSliderScroll(100, 10));
    EXPECT_FALSE(CanSliderScroll(10, 10));
    EXPECT_FALSE(CanSliderScroll(0, -1));
}

TEST(ScrollGeometry, TheThumbKeepsItsFirstLengthUntilTheRangeChanges)
{
    int cached = -1;
    ThumbSpan span = RawThumbSpan(1, 3, 1, 10, &cached);
    EXPECT_EQ(3, span.start);
    EXPECT_EQ(6, span.end);
    EXPECT_EQ(3, cached);
    // Computed afresh the thumb would be 4 pixels long here.
    span = RawThumbSpan(2, 3, 1, 10, &cached);
    EXPECT_EQ(6, span.start);
    EXPECT_EQ(9, span.end);
}

TEST(ScrollGeometry, AShortThumbIsDrawnAtTheMinimumLengthInsideTheTrack)
{
    struct Case { int position, range, page, track, start, end; };
    const Case cases[] = {
        {50, 100, 10, 200, 100, 120},  // long enough: as the position says
        {0, 1000, 10, 100, 0, 20},     // lengthened at the start
        {990, 1000, 10, 100, 80, 100}, // lengthened at the end, flush with it
        {0, 100, 10, 10, 0, 20},       // a track shorter than the minimum
    };
    for (const Case& c : cases) {
        int cached = -1;
        const ThumbSpan raw = RawThumbSpan(c.position, c.range, c.page, c.track, &cached);
        const ThumbSpan span = AdjustThumbSpan(raw, c.position, c.range, c.track, 20);
        EXPECT_EQ(c.start, span.start) << c.position << " of " << c.range;
        EXPECT_EQ(c.end, span.end) << c.position << " of " << c.range;
    }
}

TEST(ScrollGeometry, TheDraggedPositionFollowsTheCursorWithinTheRange)
{
    struct Case { int cursor, grab, rawLength, range, page, current, track, position; };
    const Case cases[] = {
        {110, 10, 20, 100, 10, 0, 200, 50},   // the thumb's start under the cursor
        {5, 10, 20, 100, 10, 40, 200, 0},     // before the track
        {500, 10, 20, 100, 10, 40, 200, 90},  // past its end: the last position
        {91, 10, 1, 1000, 10, 0, 100, 990},   // a lengthened thumb reaches the last position
        {50, 10, 1, 100, 10, 7, 15, 7},       // a track too short to move the thumb along
        {50, 10, 1, 100, 10, 7, 19, 7},       // no travel left at all
        {50, 10, 20, 10, 10, 3, 200, 0},      // nothing to scroll
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.position, PositionFromCursor(c.cursor, c.grab, c.rawLength, c.range, c.page, c.current,
                                                 c.track, 20))
            << "cursor " << c.cursor << ", track " << c.track;
}

TEST(ScrollGeometry, AScrollBarPutsTheSliderBetweenItsArrows)
{
    ScrollBarParts vertical = LayoutScrollBar(ScrollBarType::Vertical, 18, 100, 18);
    EXPECT_EQ(Edges({0, 0, 18, 18}), Edges(vertical.back));
    EXPECT_EQ(Edges({0, 82, 18, 100}), Edges(vertical.forward));
    EXPECT_EQ(Edges({0, 18, 18, 82}), Edges(vertical.slider));

    const ScrollBarParts horizontal = LayoutScrollBar(ScrollBarType::Horizontal, 100, 18, 18);
    EXPECT_EQ(Edges({0, 0, 18, 18}), Edges(horizontal.back));
    EXPECT_EQ(Edges({82, 0, 100, 18}), Edges(horizontal.forward));
    EXPECT_EQ(Edges({18, 0, 82, 18}), Edges(horizontal.slider));

    // Shorter than its two arrows: the slider gets no length, never a negative one.
    vertical = LayoutScrollBar(ScrollBarType::Vertical, 18, 20, 18);
    EXPECT_EQ(Edges({0, 18, 18, 18}), Edges(vertical.slider));
}

TEST(ScrollGeometry, AShellLaysOutItsBarsAndLeavesTheRestToItsClient)
{
    struct Case
    {
        RECT area;
        ShellBars bars;
        RECT vert, horz, client;
    };
    const RECT parked = ParkedBarRect;
    const Case cases[] = {
        // Both bars: the vertical one stops above the horizontal one.
        {{0, 0, 200, 100}, {true, true, true, true}, {182, 0, 200, 82}, {0, 82, 182, 100}, {0, 0, 182, 82}},
        {{0, 0, 200, 100}, {true, true, false, false}, {182, 0, 200, 100}, parked, {0, 0, 182, 100}},
        {{0, 0, 200, 100}, {true, false, true, true}, parked, {0, 82, 200, 100}, {0, 0, 200, 82}},
        {{10, 20, 110, 120}, {false, false, false, false}, parked, parked, {10, 20, 110, 120}},
        // An area smaller than the bars: nothing gets a negative size.
        {{0, 0, 10, 10}, {true, true, true, true}, {-8, 0, 10, 0}, {0, -8, 0, 10}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const ShellLayout layout = LayoutScrollShell(c.area, c.bars, 18, 18);
        EXPECT_EQ(Edges(c.vert), Edges(layout.vertBar));
        EXPECT_EQ(Edges(c.horz), Edges(layout.horzBar));
        EXPECT_EQ(Edges(c.client), Edges(layout.client));
    }
}

} // namespace
