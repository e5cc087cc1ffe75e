#pragma once
#include <windows.h>

// The arithmetic of sliders, scroll bars and scroll shells, apart from any
// window. A slider keeps a position within a range: `range` units in all,
// `page` of them visible at once, `position` the first visible one; valid
// positions run from 0 to range - page. Lengths are along the slider's axis
// (the height of a vertical slider, the width of a horizontal one).

// Names a bar, and the axis of a slider or an arrow button.
enum class ScrollBarType : int
{
    Vertical = 1,
    Horizontal = 2,
};

// The position and the enabled state of a slider after it takes a new range
// and page: the old position is scaled to the new range, kept within it, and
// the slider is disabled (at position 0) when nothing is left to show.
struct SliderFit
{
    int position;
    bool enabled;
};
SliderFit FitSliderRange(int oldPosition, int oldRange, int range, int page);

// Whether the thumb can move: something to scroll and a page smaller than it.
bool CanSliderScroll(int range, int page);

// The thumb's start and end along the track.
struct ThumbSpan
{
    int start;
    int end;
};

// The thumb as the position and page say, before the minimum length. The
// length is computed once and then kept in *cachedLength (-1 = not yet), so
// that the thumb does not flicker by a pixel while it moves.
ThumbSpan RawThumbSpan(int position, int range, int page, int trackLength, int* cachedLength);
// The thumb as it is drawn and hit: at least minLength long, and moved back
// inside the track when it sticks out.
ThumbSpan AdjustThumbSpan(ThumbSpan raw, int position, int range, int trackLength, int minLength);

// The position that puts the thumb under the cursor while it is dragged:
// `cursor` along the axis, `grabOffset` where the thumb was taken, `rawLength`
// the thumb's length before the minimum. Clamped to 0 .. range - page; a
// track too short to move the thumb along keeps `current`.
int PositionFromCursor(int cursor, int grabOffset, int rawLength, int range, int page, int current,
                       int trackLength, int minLength);

// The three parts of a scroll bar in its client area: the back arrow at the
// start, the forward arrow at the end and the slider between them. Arrows
// are arrowLength long; the slider never gets a negative length.
struct ScrollBarParts
{
    RECT back;
    RECT forward;
    RECT slider;
};
ScrollBarParts LayoutScrollBar(ScrollBarType orientation, int width, int height, int arrowLength);

// Where a scroll shell puts its bars and its client within its area: the
// vertical bar along the right edge, the horizontal bar along the bottom,
// the client in the rest. A bar that is missing or hidden is parked outside
// at (-100, -100) with no size. No part gets a negative size.
struct ShellBars
{
    bool hasVert;
    bool vertShown;
    bool hasHorz;
    bool horzShown;
};
struct ShellLayout
{
    RECT vertBar;
    RECT horzBar;
    RECT client;
};
ShellLayout LayoutScrollShell(const RECT& area, ShellBars bars, int vertBarWidth, int horzBarHeight);

// The rectangle a hidden bar is parked at.
constexpr RECT ParkedBarRect{-100, -100, -100, -100};
