#pragma once
#include <cstdint>

// The 19 theme images that dress one orientation of a scroll bar: thumb
// pieces (0-2 normal, 12-14 hover, 15-17 pressed, in the order end, middle,
// start of a vertical thumb), track pieces (3-5: start, middle, end), arrow
// images (6-11) and the thumb's grip lines (18).
struct ScrollImageSet
{
    int32_t images[19];

    int operator[](int entry) const { return images[entry]; }
};

// The images of vertical bars.
void InitVertScrollImageSet(ScrollImageSet* set);
// The images of horizontal bars.
void InitHorzScrollImageSet(ScrollImageSet* set);
