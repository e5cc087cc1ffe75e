/*
 * Turns a slider's range, page and position into pixels and back, and divides scroll bars and
 * shells into rectangles. RawThumbSpan gives the proportional thumb, AdjustThumbSpan enforces the
 * minimum length, and PositionFromCursor reverses that mapping during a drag. The functions hold
 * no state; the one value kept between calls is the thumb length, which the caller owns.
 */
#include "ScrollGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

SliderFit FitSliderRange(int oldPosition, int oldRange, int range, int page)
{
    int position = 0;
    // Position 50 of an old range of 200 becomes 100 when the range grows to 400; a zero old range
    // would divide by zero, so it starts at 0.
    if (oldPosition != 0 && oldRange != 0)
        position = static_cast<int>(static_cast<int64_t>(oldPosition) * range / oldRange);
    if (range < position)
        position = range - 1;
    if (range < static_cast<int64_t>(position) + page)
        position = range - page;
    // A page larger than the range has made position negative by now, which means there is nothing
    // to scroll.
    if (position < 0 || range == 0)
        return SliderFit{0, false};
    return SliderFit{position, true};
}

bool CanSliderScroll(int range, int page)
{
    return range > 0 && page < range;
}

ThumbSpan RawThumbSpan(int position, int range, int page, int trackLength, int* cachedLength)
{
    if (range <= 0)
        return ThumbSpan{0, 0};
    const double scale = static_cast<double>(trackLength) / range;
    const int start = static_cast<int>(position * scale);
    // The cached length is used whatever the other arguments are, so the caller must set it back
    // to -1 when range, page or track length changes.
    if (*cachedLength == -1)
        *cachedLength = static_cast<int>((static_cast<double>(position) + page) * scale) - start;
    return ThumbSpan{start, start + *cachedLength};
}

ThumbSpan AdjustThumbSpan(ThumbSpan raw, int position, int range, int trackLength, int minLength)
{
    ThumbSpan span = raw;
    const int length = raw.end - raw.start;
    // The pixels added to reach minLength are taken from the travel. With track 100, range 1000,
    // raw length 5 and minimum 15, travel is 90, so position 950 gives 85 to 100 and still touches
    // the end.
    if (length < minLength && range > 0) {
        const double travel = trackLength - (minLength - length);
        span.start = static_cast<int>(position * travel / range);
        span.end = span.start + minLength;
    }
    if (span.end > trackLength) {
        span.start -= span.end - trackLength;
        span.end = trackLength;
    }
    if (span.start < 0) {
        span.end -= span.start;
        span.start = 0;
    }
    return span;
}

int PositionFromCursor(int cursor, int grabOffset, int rawLength, int range, int page, int current,
                       int trackLength, int minLength)
{
    const int last = std::max(0, range - page);
    int travel = trackLength;
    // Shortens the travel just as AdjustThumbSpan does; otherwise an enlarged thumb would drift
    // away from the cursor.
    if (rawLength < minLength)
        travel -= minLength - rawLength;
    if (travel <= 0)
        return std::clamp(current, 0, last);
    const double position = std::floor(static_cast<double>(cursor - grabOffset) * range / travel);
    // Clamping happens in double, before the cast, so a cursor far outside the track cannot
    // overflow int.
    return static_cast<int>(std::clamp(position, 0.0, static_cast<double>(last)));
}

ScrollBarParts LayoutScrollBar(ScrollBarType orientation, int width, int height, int arrowLength)
{
    if (orientation == ScrollBarType::Vertical) {
        const int slider = std::max(0, height - 2 * arrowLength);
        return ScrollBarParts{RECT{0, 0, width, arrowLength},
                              RECT{0, height - arrowLength, width, height},
                              RECT{0, arrowLength, width, arrowLength + slider}};
    }
    const int slider = std::max(0, width - 2 * arrowLength);
    return ScrollBarParts{RECT{0, 0, arrowLength, height},
                          RECT{width - arrowLength, 0, width, height},
                          RECT{arrowLength, 0, arrowLength + slider, height}};
}

ShellLayout LayoutScrollShell(const RECT& area, ShellBars bars, int vertBarWidth, int horzBarHeight)
{
    const bool vert = bars.hasVert && bars.vertShown;
    const bool horz = bars.hasHorz && bars.horzShown;
    RECT rest = area;
    ShellLayout layout{ParkedBarRect, ParkedBarRect, area};
    if (vert) {
        // Each bar gives up the corner when both show: in a 100 by 80 area with 16-pixel bars, the
        // vertical one is 64 high, the horizontal one 84 wide and the client 84 by 64.
        const int height = std::max<LONG>(0, (area.bottom - area.top) - (horz ? horzBarHeight : 0));
        const int left = rest.right - vertBarWidth;
        layout.vertBar = RECT{left, area.top, left + vertBarWidth, area.top + height};
        rest.right = left;
    }
    if (horz) {
        const int width = std::max<LONG>(0, (area.right - area.left) - (vert ? vertBarWidth : 0));
        const int top = rest.bottom - horzBarHeight;
        layout.horzBar = RECT{area.left, top, area.left + width, top + horzBarHeight};
        rest.bottom = top;
    }
    rest.right = std::max(rest.left, rest.right);
    rest.bottom = std::max(rest.top, rest.bottom);
    layout.client = rest;
    return layout;
}
