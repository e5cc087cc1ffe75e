/*
 * Checks the arithmetic behind the canvas dialog without opening a window: converting lengths
 * between units, holding values to each unit's limits, looking up paper sizes, and joining a
 * location, name and extension into a path. Each test walks a table of inputs and expected
 * results. ApplyCanvasLimits brings the limits together on a whole settings structure, as pressing
 * OK does.
 */
#include "CanvasSizeRules.h"
#include "DialogPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr LengthUnit Px = LengthUnit::Pixels;
constexpr LengthUnit In = LengthUnit::Inches;
constexpr LengthUnit Cm = LengthUnit::Centimeters;
constexpr LengthUnit Mm = LengthUnit::Millimeters;

TEST(CanvasSizeRules, ConvertsBetweenEveryPairOfUnits)
{
    // Pixels go through inches: 1200 / 300 = 4 inches, times 2.54 is 10.16 cm. In the last row,
    // 215.9 / 25.4 = 8.5 inches, and 8.5 * 72 = 612 pixels. Equal units must return the value
    // unchanged without using the resolution, which is why 7.5 pixels survive a resolution of 0.
    const struct
    {
        double value;
        LengthUnit from;
        LengthUnit to;
        double dpi;
        double expected;
    } cases[] = {
        {1200, Px, In, 300, 4.0},   {1200, Px, Cm, 300, 10.16}, {1200, Px, Mm, 300, 101.6},
        {4, In, Px, 300, 1200},     {4, In, Cm, 300, 10.16},    {4, In, Mm, 300, 101.6},
        {10.16, Cm, Px, 300, 1200}, {10.16, Cm, In, 300, 4.0},  {10.16, Cm, Mm, 300, 101.6},
        {101.6, Mm, Px, 300, 1200}, {101.6, Mm, In, 300, 4.0},  {101.6, Mm, Cm, 300, 10.16},
        {215.9, Mm, Px, 72, 612},   {7.5, Px, Px, 0, 7.5},      {2.5, Cm, Cm, 300, 2.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.expected, ConvertLength(c.value, c.from, c.to, c.dpi), 1e-4)
            << c.value << " from " << static_cast<int>(c.from) << " to " << static_cast<int>(c.to);
}

TEST(CanvasSizeRules, HoldsEachUnitToItsLimits)
{
    // Every ordered comparison with NaN is false, so a plain pair of less and greater tests would
    // let it through. It has to end at the lower limit.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Results are compared exactly. The lower limits for centimetres and millimetres are float
    // values widened to double, and 0.01f is not equal to 0.01, so the table writes them through
    // the same cast. Unit 9 does not exist and gets the pixel limits, while infinity falls to the
    // upper one.
    const struct
    {
        LengthUnit unit;
        double value;
        double expected;
    } cases[] = {
        {Px, 0, 1},          {Px, 30001, 30000},      {Px, 640, 640},
        {In, 0.01, 0.014},   {In, 100, 84},           {In, 4, 4},
        {Cm, 0, static_cast<double>(0.01f)},          {Cm, 213, 212},
        {Mm, 0.35, static_cast<double>(0.36f)},       {Mm, 5000, 2117},
        {Px, -5, 1},         {Px, nan, 1},            {Mm, HUGE_VAL, 2117},
        {static_cast<LengthUnit>(9), 40000, 30000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ClampLength(c.value, c.unit)) << static_cast<int>(c.unit) << " " << c.value;
    // Pixels are shown as whole numbers and millimetres with two decimals.
    EXPECT_EQ(0, LimitsOf(Px).decimals);
    EXPECT_EQ(2, LimitsOf(Mm).decimals);
}

TEST(CanvasSizeRules, PresetsAreInMillimetresAndCustomHasNone)
{
    // The index is the row in the dialog's preset list, so the order is fixed. Row 3, for example,
    // is 8.5 x 11 inches: 8.5 * 25.4 = 215.9 and 11 * 25.4 = 279.4.
    const struct
    {
        int32_t preset;
        double width;
        double height;
    } papers[] = {{0, 297, 420},       {1, 210, 297},       {2, 148, 210},       {3, 215.9, 279.4},
                  {4, 279.4, 431.7},   {5, 215.9, 355.6},   {6, 184.1, 266.7}};
    for (const auto& paper : papers) {
        double width = 0;
        double height = 0;
        ASSERT_TRUE(PaperSizeMm(paper.preset, &width, &height)) << paper.preset;
        EXPECT_EQ(paper.width, width);
        EXPECT_EQ(paper.height, height);
    }
    double width = 0;
    double height = 0;
    // 7 is Custom, a valid choice with no size of its own. -1 and 8 lie just outside the list on
    // either side.
    EXPECT_FALSE(PaperSizeMm(7, &width, &height));
    EXPECT_FALSE(PaperSizeMm(-1, &width, &height));
    EXPECT_FALSE(PaperSizeMm(8, &width, &height));
}

TEST(CanvasSizeRules, OkAppliesTheLimitsOfLeavingEachField)
{
    // The unit is a plain integer here, as it is in the settings, so a number that names no unit
    // can be tried. The row with 12 expects the pixel limits.
    const struct
    {
        const char* name;
        int32_t unit;
        double width, height, resolution;
        int32_t grid;
        double wantWidth, wantHeight, wantResolution;
        int32_t wantGrid;
    } cases[] = {
        {"within limits", 0, 640, 480, 300, 10, 640, 480, 300, 10},
        {"resolution below 72", 0, 640, 480, 50, 10, 640, 480, 72, 10},
        {"no resolution, no grid", 0, 640, 480, 0, 0, 640, 480, 72, 1},
        {"pixels too small and too large", 0, 0, 99999, 300, 50, 1, 30000, 300, 50},
        {"inches", 1, 0, 90, 300, 50, 0.014, 84, 300, 50},
        {"millimetres", 3, 0.1, 3000, 300, 50, static_cast<double>(0.36f), 2117, 300, 50},
        {"unknown unit counts as pixels", 12, 0, 40000, 96, 50, 1, 30000, 96, 50},
    };
    for (const auto& c : cases) {
        // Starting again from the defaults keeps one case's values from reaching the next.
        CanvasSettings settings = CanvasSettings::Defaults();
        settings.unit = c.unit;
        settings.width = c.width;
        settings.height = c.height;
        settings.resolution = c.resolution;
        settings.gridSize = c.grid;
        ApplyCanvasLimits(settings);
        EXPECT_EQ(c.wantWidth, settings.width) << c.name;
        EXPECT_EQ(c.wantHeight, settings.height) << c.name;
        EXPECT_EQ(c.wantResolution, settings.resolution) << c.name;
        EXPECT_EQ(c.wantGrid, settings.gridSize) << c.name;
    }
}

TEST(DialogPaths, ComposesLocationNameAndExtensionOnlyWhenTheyFit)
{
    const std::string folder = "C:\\Works\\";
    // MAX_PATH is 260 and the folder has 9 characters, so the name gets 247. With ".vt" that makes
    // 9 + 247 + 3 = 259, which fits with its terminator. With ".vtl" it is one too many.
    const std::string longName(MAX_PATH - folder.size() - 4, 'n');
    const struct
    {
        const char* name;
        std::string location;
        std::string file;
        const char* extension;
        TargetPath result;
        std::string path;
    } cases[] = {
        {"with extension", folder, "shop", "vtl", TargetPath::Ok, "C:\\Works\\shop.vtl"},
        {"name as typed", folder, "shop.png", nullptr, TargetPath::Ok, "C:\\Works\\shop.png"},
        {"location as typed", "C:\\Works", "shop", "vtl", TargetPath::Ok, "C:\\Worksshop.vtl"},
        {"no name", folder, "", "vtl", TargetPath::NoName, ""},
        {"no location", "", "shop", "vtl", TargetPath::NoLocation, ""},
        {"just fits", folder, longName, "vt", TargetPath::Ok, folder + longName + ".vt"},
        {"one too many", folder, longName, "vtl", TargetPath::TooLong, ""},
        {"location and name too long", std::string(215, 'l'), std::string(260, 'n'), nullptr, TargetPath::TooLong,
         ""},
    };
    for (const auto& c : cases) {
        char out[MAX_PATH];
        // Filling the buffer first proves that a refusal really writes an empty string. Had
        // nothing been written, the comparison below would meet the x characters.
        memset(out, 'x', sizeof(out));
        EXPECT_EQ(c.result, ComposeTargetPath(c.location.c_str(), c.file.c_str(), c.extension, out, sizeof(out)))
            << c.name;
        EXPECT_EQ(c.path, out) << c.name;
    }
}

} // namespace
