/*
 * Picks the starting scale and position of an inserted object by plain arithmetic on page and
 * object sizes.
 */
#include "InsertPlacement.h"

#include <algorithm>

namespace {

constexpr float PageShare = 0.33f;

// A 660 pixel side on a 1000 pixel page has room for 330 and gives 0.5.
float SideScale(int32_t pageSide, uint32_t pictureSide)
{
    const float room = static_cast<float>(pageSide) * PageShare;
    const float side = static_cast<float>(pictureSide);
    return room < side ? room / side : 1.0f;
}

} // namespace

float NewPictureScale(int32_t pageWidth, int32_t pageHeight, uint32_t pictureWidth, uint32_t pictureHeight)
{
    return std::min(SideScale(pageWidth, pictureWidth), SideScale(pageHeight, pictureHeight));
}

float PullInside(float centre, float size, float limit)
{
    // Centre 20 with size 100 starts at -30, so the centre moves to 50.
    const float low = centre - size / 2.0f;
    const float high = centre + size / 2.0f;
    if (low < 0.0f && high > limit)
        return limit / 2.0f;
    if (low < 0.0f)
        return centre - low;
    if (high > limit)
        return centre - (high - limit);
    return centre;
}
