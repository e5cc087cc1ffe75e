/*
 * Runs both forms of ParseThemeColor over tables of comma-separated texts. A row starts from a
 * preset colour, so components that the text leaves out show up as preset values, and a rejected
 * text must leave the colour as it was.
 */
#include "ThemeColors.h"

#include <gtest/gtest.h>

TEST(ThemeColors, ComponentsAreReadInOrderAndClamped)
{
    struct Case
    {
        const char* text;
        bool parsed;
        COLORREF expected;
    };
    // Three different small values, so a component that was kept can be told from one that was set
    // or clamped to 0 or 255.
    const COLORREF preset = RGB(1, 2, 3);
    const Case cases[] = {
        {"255,0,0", true, RGB(255, 0, 0)},
        {"10, 20, 30", true, RGB(10, 20, 30)},
        {"300,-4,256", true, RGB(255, 0, 255)},
        {"100000,7,-100000", true, RGB(255, 7, 0)},
        // Components without a number keep theirs.
        {"40", true, RGB(40, 2, 3)},
        {"40,50", true, RGB(40, 50, 3)},
        {"", false, preset},
        {"red", false, preset},
    };
    for (const Case& c : cases) {
        COLORREF color = preset;
        EXPECT_EQ(c.parsed, ParseThemeColor(c.text, &color)) << c.text;
        EXPECT_EQ(c.expected, color) << c.text;
    }
}

TEST(ThemeColors, RgbaValuesSetTheBytesTheyHold)
{
    struct Case
    {
        const char* text;
        bool parsed;
        ThemeRgba expected;
    };
    // A text of three numbers leaves the alpha at 100. Out-of-range numbers are clamped, not
    // wrapped: 256 becomes 255, not 0.
    const ThemeRgba preset{1, 2, 3, 100};
    const Case cases[] = {
        {"10,20,30,40", true, {10, 20, 30, 40}},
        {"10,20,30", true, {10, 20, 30, 100}},
        {"300,-1,0,256", true, {255, 0, 0, 255}},
        {"", false, preset},
        {"x", false, preset},
    };
    for (const Case& c : cases) {
        ThemeRgba color = preset;
        EXPECT_EQ(c.parsed, ParseThemeColor(c.text, &color)) << c.text;
        EXPECT_EQ(c.expected.red, color.red) << c.text;
        EXPECT_EQ(c.expected.green, color.green) << c.text;
        EXPECT_EQ(c.expected.blue, color.blue) << c.text;
        EXPECT_EQ(c.expected.alpha, color.alpha) << c.text;
    }
}
