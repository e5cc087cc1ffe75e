/*
 * Checks the small conversions between property page values and record fields: colours with
 * opacity, floats to integers, and narrow text fields to and from wide text. Out-of-range numbers
 * are limited instead of wrapping, and text stays within the given sizes and is always terminated
 * in these cases.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <string>

#include "Geometry.h"
#include "PropertyValues.h"

namespace {

TEST(PropertyValuesTest, ColoursRoundTripBetweenThePagesAndTheRecords)
{
    // A COLORREF has red in the low byte and ARGB has blue there. RGB(10, 200, 30) with opacity 77
    // becomes 4D 0A C8 1E.
    struct {
        COLORREF page;
        int32_t opacity;
        uint32_t argb;
    } const cases[] = {
        {RGB(0, 0, 0), 0, 0x00000000u},         {RGB(255, 255, 255), 255, 0xFFFFFFFFu},
        {RGB(10, 200, 30), 77, 0x4D0AC81Eu},    {RGB(255, 0, 0), 128, 0x80FF0000u},
        {RGB(0, 0, 255), 1, 0x010000FFu},       {RGB(1, 2, 3), 254, 0xFE010203u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArgbFromColorRef(c.opacity, c.page), c.argb);
        EXPECT_EQ(ColorRefFromArgb(c.argb), c.page);
        EXPECT_EQ(OpacityOfArgb(c.argb), c.opacity);
    }
}

TEST(PropertyValuesTest, OpacitiesAreLimitedAndColourFlagsDropped)
{
    EXPECT_EQ(ArgbFromColorRef(-1, RGB(1, 2, 3)), 0x00010203u);
    // Limited to 255; keeping only the low byte of 256 would make the colour fully transparent.
    EXPECT_EQ(ArgbFromColorRef(256, RGB(1, 2, 3)), 0xFF010203u);
    EXPECT_EQ(ArgbFromColorRef(INT32_MIN, RGB(1, 2, 3)), 0x00010203u);
    // The top byte of a COLORREF can carry flags. It must not reach the alpha byte, which stays
    // 0x32 for opacity 50.
    EXPECT_EQ(ArgbFromColorRef(50, 0x02000000u | RGB(1, 2, 3)), 0x32010203u);
}

TEST(PropertyValuesTest, TruncationKeepsEveryFloatInRange)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Casting NaN or an out-of-range float to an integer is undefined in C++, so these need
    // explicit results. 2147483520 is the largest float below 2^31 and must pass unchanged.
    struct {
        float value;
        int32_t expected;
    } const cases[] = {
        {0.0f, 0},       {2.9f, 2},           {-2.9f, -2},        {nan, 0},           {infinity, INT32_MAX},
        {-infinity, INT32_MIN}, {3e9f, INT32_MAX}, {-3e9f, INT32_MIN}, {2147483520.0f, 2147483520},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncToInt(c.value), c.expected) << c.value;
}

TEST(PropertyValuesTest, FieldsConvertWholeOrNotAtAll)
{
    // Seven characters and the terminator just fit; eight do not, and the output is then empty,
    // not cut short.
    wchar_t out[8];
    struct {
        std::string field;
        size_t fieldSize;
        bool converts;
        const wchar_t* expected;
    } const cases[] = {
        {"", 1, true, L""},
        {"seven!!", 8, true, L"seven!!"},
        {"eight!!!", 9, false, L""},
        // No terminator within the field: only its bytes count.
        {"abcdefgh", 3, true, L"abc"},
    };
    for (const auto& c : cases) {
        // The filler has no terminator, so the conversion has to write its own even when it fails.
        std::wmemset(out, L'#', 8);
        EXPECT_EQ(FieldToWide(c.field.c_str(), c.fieldSize, out, 8), c.converts) << c.field;
        EXPECT_STREQ(out, c.expected) << c.field;
    }
}

TEST(PropertyValuesTest, WideTextFillsAFieldWithinBothSizes)
{
    char field[6];
    std::memset(field, '#', sizeof(field));
    // The count of 3 ends the text here; in the next call the field does, leaving five characters
    // and the terminator.
    WideToField(L"abcdefgh", 3, field, sizeof(field));
    EXPECT_STREQ(field, "abc");
    WideToField(L"abcdefgh", 100, field, sizeof(field));
    EXPECT_STREQ(field, "abcde");
    // Null text clears the field, whatever the count says.
    WideToField(nullptr, 3, field, sizeof(field));
    EXPECT_STREQ(field, "");
}

} // namespace
