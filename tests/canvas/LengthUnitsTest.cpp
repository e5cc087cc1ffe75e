/*
 * Checks conversion between pixels and page units, first through the functions that take a unit
 * and a dpi, then through those that take a CanvasSettings. The double conversions are expected to
 * be reversible, while UnitsToPixels gives a whole int32 pixel count. Bad resolutions, overflowing
 * values, NaN and unknown unit numbers each have a defined result here, so callers get a number in
 * every one of these cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "LengthUnits.h"

namespace {

struct ConversionCase {
    LengthUnit unit;
    double dpi;
    double pixels;
    double value;  // pixels in the unit
};

// 2.54 and 25.4 as single-precision numbers, as documents were measured.
constexpr double Cm = static_cast<double>(2.54f);
// Widening keeps the float's rounding, so this is 25.399999618530273 and not 25.4.
constexpr double Mm = static_cast<double>(25.4f);

// Each row is read in both directions. For example, 150 pixels at 300 dpi are half an inch, hence
// 0.5 * Mm. Pixels ignore the dpi, so even 0 leaves 17.5 unchanged.
const ConversionCase conversions[] = {
    {LengthUnit::Pixels, 300.0, 1200.0, 1200.0},
    {LengthUnit::Pixels, 0.0, 17.5, 17.5},
    {LengthUnit::Inches, 300.0, 2550.0, 8.5},
    {LengthUnit::Inches, 72.0, 36.0, 0.5},
    {LengthUnit::Inches, 96.0, 1056.0, 11.0},
    {LengthUnit::Centimeters, 300.0, 300.0, Cm},
    {LengthUnit::Centimeters, 72.0, 144.0, 2.0 * Cm},
    {LengthUnit::Centimeters, 600.0, -600.0, -Cm},
    {LengthUnit::Millimeters, 300.0, 150.0, 0.5 * Mm},
    {LengthUnit::Millimeters, 96.0, 96.0, Mm},
    {LengthUnit::Millimeters, 1.0, 10.0, 10.0 * Mm},
};

TEST(LengthUnitsTest, ConvertsBothWaysAtEachResolution)
{
    for (const ConversionCase& c : conversions) {
        SCOPED_TRACE(testing::Message() << "unit " << static_cast<int>(c.unit) << " at " << c.dpi << " dpi");
        // The tolerance is tighter than the gap between the float and double factors, about 4e-8
        // for centimetres and 4e-7 for millimetres, so switching to exact factors fails here.
        EXPECT_NEAR(PixelsToUnit(c.unit, c.pixels, c.dpi), c.value, 1e-9);
        EXPECT_NEAR(UnitToPixels(c.unit, c.value, c.dpi), c.pixels, 1e-9);
    }
}

TEST(LengthUnitsTest, NamedConversionsUseSinglePrecisionFactors)
{
    // At 300 dpi 300 pixels are one inch, so the result is the bare factor, written out in full to
    // pin its digits.
    EXPECT_DOUBLE_EQ(PixelsToCentimeters(300.0, 300.0), 2.5399999618530273);
    EXPECT_DOUBLE_EQ(PixelsToMillimeters(300.0, 300.0), 25.399999618530273);
    EXPECT_DOUBLE_EQ(CentimetersToPixels(2.5399999618530273, 300.0), 300.0);
    EXPECT_DOUBLE_EQ(MillimetersToPixels(25.399999618530273, 300.0), 300.0);
    EXPECT_DOUBLE_EQ(PixelsToInches(450.0, 300.0), 1.5);
    EXPECT_DOUBLE_EQ(InchesToPixels(1.5, 300.0), 450.0);
}

TEST(LengthUnitsTest, UnusableResolutionsConvertToZero)
{
    // Pixels are left out of the unit loop below because they convert without using the
    // resolution.
    const double resolutions[] = {0.0, -300.0, std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (double dpi : resolutions) {
        SCOPED_TRACE(dpi);
        for (LengthUnit unit : {LengthUnit::Inches, LengthUnit::Centimeters, LengthUnit::Millimeters}) {
            // The comparison is exact, and NaN equals nothing, so a NaN or infinity leaking out of
            // the division would fail.
            EXPECT_EQ(PixelsToUnit(unit, 100.0, dpi), 0.0);
            EXPECT_EQ(UnitToPixels(unit, 100.0, dpi), 0.0);
        }
    }
}

// Only the unit and resolution differ from the defaults; the unit is stored as a plain int32_t,
// which is why SettingsUnit has to cope with unknown numbers.
CanvasSettings SettingsIn(LengthUnit unit, double dpi)
{
    CanvasSettings settings = CanvasSettings::Defaults();
    settings.unit = static_cast<int32_t>(unit);
    settings.resolution = dpi;
    return settings;
}

TEST(LengthUnitsTest, UnitsToPixelsTruncatesPageSizes)
{
    struct Case {
        LengthUnit unit;
        double dpi;
        double value;
        int32_t pixels;
    };
    // 297 mm at 300 dpi come to about 3507.9 pixels and must give 3507, where rounding would give
    // 3508. Truncation goes toward zero, so -3.7 becomes -3.
    const Case cases[] = {
        {LengthUnit::Millimeters, 300.0, 210.0, 2480},
        {LengthUnit::Millimeters, 300.0, 297.0, 3507},
        {LengthUnit::Inches, 300.0, 8.5, 2550},
        {LengthUnit::Inches, 300.0, 11.0, 3300},
        {LengthUnit::Centimeters, 72.0, 21.0, 595},
        {LengthUnit::Pixels, 300.0, 1200.0, 1200},
        {LengthUnit::Pixels, 300.0, 1200.9, 1200},
        {LengthUnit::Pixels, 300.0, -3.7, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in unit " << static_cast<int>(c.unit));
        EXPECT_EQ(UnitsToPixels(SettingsIn(c.unit, c.dpi), c.value), c.pixels);
    }
    // The dropped fraction is not recovered: 210 mm became 2480 pixels, which read back as about
    // 209.97 mm.
    EXPECT_NEAR(PixelsToUnits(SettingsIn(LengthUnit::Millimeters, 300.0), 2480.0), 209.97, 0.01);
}

TEST(LengthUnitsTest, UnitsToPixelsStaysInsideInt32)
{
    // 1e300 times 1e10 exceeds even a double, so the product is infinite and must be clamped to
    // the int32 limit of its sign.
    const CanvasSettings inches = SettingsIn(LengthUnit::Inches, 1e300);
    EXPECT_EQ(UnitsToPixels(inches, 1e10), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(UnitsToPixels(inches, -1e10), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(UnitsToPixels(SettingsIn(LengthUnit::Pixels, 300.0), std::nan("")), 0);
    EXPECT_EQ(UnitsToPixels(SettingsIn(LengthUnit::Millimeters, 0.0), 210.0), 0);
}

TEST(LengthUnitsTest, UnknownUnitsReadAsPixels)
{
    CanvasSettings settings = CanvasSettings::Defaults();
    // -1 and 4 lie just outside the known unit numbers. Reading them as pixels makes 640.0 come
    // back as 640.
    for (int32_t unit : {-1, 4, 1000}) {
        settings.unit = unit;
        EXPECT_EQ(SettingsUnit(settings), LengthUnit::Pixels);
        EXPECT_EQ(UnitsToPixels(settings, 640.0), 640);
    }
    EXPECT_STREQ(UnitName(LengthUnit::Pixels), "px");
    EXPECT_STREQ(UnitName(LengthUnit::Inches), "in");
    EXPECT_STREQ(UnitName(LengthUnit::Centimeters), "cm");
    EXPECT_STREQ(UnitName(LengthUnit::Millimeters), "mm");
}

}  // namespace
