/*
 * Checks the arithmetic of a scale bar without any window: thumb pixel to position and back, and
 * the reading of a typed number.
 */
#include "ScaleBarGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleBarGeometry, TheThumbAndThePositionMapOntoEachOther)
{
    // Positions count from the minimum. A 112-pixel track with a 12-pixel thumb leaves 100 pixels
    // of travel for the 254 steps from 1 to 255, so position 127 lies at 127 x 100 / 254 = 50, and
    // 50 maps back to 127.
    struct Case { int width, minimum, maximum, position, x; };
    const Case cases[] = {
        {112, 1, 255, 127, 50},
        {112, 1, 255, 0, 0},
        {112, 1, 255, 254, 100},
        {112, 5, 5, 0, 0},   // an empty range
        {12, 1, 255, 0, 0},  // no travel
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.x, ScaleThumbX(c.position, c.minimum, c.maximum, c.width, 12)) << c.width;
        EXPECT_EQ(c.position, ScalePositionFromX(c.x, c.minimum, c.maximum, c.width, 12)) << c.width;
    }
    // A track narrower than the thumb never divides by its negative travel.
    EXPECT_EQ(0, ScalePositionFromX(3, 1, 255, 5, 12));
    EXPECT_EQ(0, ScaleThumbX(100, 1, 255, 5, 12));
    EXPECT_EQ(0, ClampScaleThumbX(-4, 112, 12));
    EXPECT_EQ(100, ClampScaleThumbX(140, 112, 12));
    EXPECT_EQ(0, ClampScaleThumbX(3, 5, 12));
}

TEST(ScaleBarGeometry, ATypedNumberIsReadOnlyWhenItIsOne)
{
    struct Case { const char* text; bool read; int value; };
    const Case cases[] = {
        {"42", true, 42},
        {" 42 ", true, 42},
        {"+7", true, 7},
        {"300", true, 255},             // clamped to the maximum
        {"-5", true, 1},                // and to the minimum
        {"0", true, 1},
        {"99999999999999999", true, 255},
        {"", false, -1},                // being cleared to type another
        {"   ", false, -1},
        {"-", false, -1},
        {"abc", false, -1},
        {"12abc", false, -1},
        {nullptr, false, -1},
    };
    for (const Case& c : cases) {
        // The range is 1 to 255, so -1 can't come from a number read; finding it afterwards shows
        // that a refused text leaves the value alone.
        int value = -1;
        EXPECT_EQ(c.read, ReadTypedNumber(c.text, 1, 255, &value)) << (c.text ? c.text : "(null)");
        EXPECT_EQ(c.value, value) << (c.text ? c.text : "(null)");
    }
}

} // namespace
