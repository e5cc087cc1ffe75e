/*
 * Runs two placement functions over tables of inputs. NewPictureScale is checked for how far a
 * large picture shrinks to fit the page, PullInside for where an extent's centre lands along one
 * axis.
 */
#include <gtest/gtest.h>

#include "InsertPlacement.h"

namespace {

TEST(InsertPlacement, NewPictureTakesAtMostAThirdOfThePage)
{
    struct Case {
        int32_t pageWidth;
        int32_t pageHeight;
        uint32_t width;
        uint32_t height;
        float scale;
    };
    // The longer picture side is held to 0.33 of the shorter page side: on 1200 x 600 that is 198,
    // so a side of 1000 scales by 0.198. Pictures that already fit keep scale 1.
    const Case cases[] = {
        {1200, 1200, 1000, 500, 0.396f},
        {1200, 1200, 500, 1000, 0.396f},
        {1200, 600, 1000, 1000, 0.198f},
        {1200, 1200, 396, 396, 1.0f},
        {1200, 1200, 100, 50, 1.0f},
        {100, 100, 1, 400, 33.0f / 400.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(NewPictureScale(c.pageWidth, c.pageHeight, c.width, c.height), c.scale)
            << c.width << " x " << c.height << " on " << c.pageWidth << " x " << c.pageHeight;
}

TEST(InsertPlacement, AnExtentIsPulledInsideOrCentred)
{
    struct Case {
        float centre;
        float size;
        float limit;
        float expected;
    };
    // A size of 20 in 100 may be centred from 10 to 90; a size that reaches the limit goes to 50.
    const Case cases[] = {
        {50.0f, 20.0f, 100.0f, 50.0f},
        {5.0f, 20.0f, 100.0f, 10.0f},
        {-30.0f, 20.0f, 100.0f, 10.0f},
        {95.0f, 20.0f, 100.0f, 90.0f},
        {400.0f, 20.0f, 100.0f, 90.0f},
        {10.0f, 300.0f, 100.0f, 50.0f},
        {10.0f, 100.0f, 100.0f, 50.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PullInside(c.centre, c.size, c.limit), c.expected) << c.centre << " " << c.size;
}

} // namespace
