/*
 * Checks how CanvasSettings become a PageRecord. AreCanvasSettingsUsable decides whether the
 * settings can make a page, and BuildPageRecord either fills the record or returns false and
 * leaves it as it was. A filled record holds sizes in pixels, an ARGB background, flags of 0 or 1
 * and a copy of the settings it came from. A picture path without a terminator is accepted but
 * shortened to fit its field.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "PageSettings.h"

namespace {

// Unit 3 is millimetres. The resolution stays at its default, on which the pixel sizes expected
// below depend: 210 x 297 must give 2480 x 3507.
CanvasSettings Millimetres(double width, double height)
{
    CanvasSettings settings = CanvasSettings::Defaults();
    settings.unit = 3;
    settings.width = width;
    settings.height = height;
    return settings;
}

TEST(PageSettings, TheRecordFollowsTheSettingsBackground)
{
    struct Case {
        int32_t background;
        int32_t tiled;
        uint32_t expectedColor;
        uint8_t picture;
        uint8_t tile;
        uint8_t stretch;
    };
    // Background 0 gives opaque white, 1 white with zero alpha, 2 the chosen colour, and 3 the
    // picture over that colour. Stretch is the opposite of tile, and stays 1 when no picture is
    // used.
    const Case cases[] = {
        {0, 0, 0xFFFFFFFFu, 0, 0, 1},
        {1, 0, 0x00FFFFFFu, 0, 0, 1},
        {2, 0, 0xFF123456u, 0, 0, 1},
        {3, 1, 0xFF123456u, 1, 1, 0},
        {3, 0, 0xFF123456u, 1, 0, 1},
    };
    for (const Case& c : cases) {
        CanvasSettings settings = Millimetres(210.0, 297.0);
        settings.background = c.background;
        settings.tiledImage = c.tiled;
        // A COLORREF keeps red in its lowest byte, while the record holds ARGB, so the channels
        // must be reordered to give 0xFF123456.
        settings.color = RGB(0x12, 0x34, 0x56);
        // Any nonzero value means shown; the record must reduce 5 to 1.
        settings.showGrid = 5;
        settings.gridSize = 25;
        std::strcpy(settings.imagePath, "C:\\pictures\\paper.png");
        PageRecord record;
        ASSERT_TRUE(BuildPageRecord(settings, record)) << c.background;
        EXPECT_EQ(record.width, 2480);
        EXPECT_EQ(record.height, 3507);
        EXPECT_EQ(record.backgroundColor, c.expectedColor) << c.background;
        EXPECT_EQ(record.useBackgroundImage, c.picture);
        EXPECT_EQ(record.tileImage, c.tile);
        EXPECT_EQ(record.stretchImage, c.stretch);
        EXPECT_EQ(record.centerImage, 0);
        EXPECT_EQ(record.showGrid, 1);
        EXPECT_EQ(record.gridSpacing, 25);
        EXPECT_EQ(record.gridColor, 0xFFAAAAAAu);
        EXPECT_EQ(record.embeddedImageSize, 0);
        wchar_t path[PageRecord::PathLength];
        record.GetBackgroundImagePath(path);
        EXPECT_STREQ(path, L"C:\\pictures\\paper.png");
        // The embedded settings are kept byte for byte, so showGrid is still 5 in there although
        // the record's own flag is 1.
        EXPECT_EQ(std::memcmp(&record.canvasSettings, &settings, sizeof(settings)), 0);
    }
}

TEST(PageSettings, SettingsThatMakeNoPageAreRefusedAndLeaveTheRecord)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        // A plain function pointer accepts only lambdas without captures, so the NaN reaches its
        // lambda through the static spoilValue.
        void (*spoil)(CanvasSettings&);
    };
    static double spoilValue;
    const Case cases[] = {
        {"zero width", [](CanvasSettings& s) { s.width = 0.0; }},
        {"negative height", [](CanvasSettings& s) { s.height = -5.0; }},
        {"side above the largest page", [](CanvasSettings& s) { s.width = 30000.0; }},
        {"NaN width", [](CanvasSettings& s) { s.width = spoilValue; }},
        {"zero resolution", [](CanvasSettings& s) { s.resolution = 0.0; }},
        {"unknown unit", [](CanvasSettings& s) { s.unit = 4; }},
        {"negative unit", [](CanvasSettings& s) { s.unit = -1; }},
        {"unknown background", [](CanvasSettings& s) { s.background = 4; }},
        {"shown grid without spacing", [](CanvasSettings& s) {
             s.showGrid = 1;
             s.gridSize = 0;
         }},
        {"snapping to a grid without spacing", [](CanvasSettings& s) {
             s.snapToGrid = 1;
             s.gridSize = -3;
         }},
    };
    // Setting this after the table is built is fine, because the lambdas read it only when called
    // in the loop.
    spoilValue = nan;
    for (const Case& c : cases) {
        // Each case starts from fresh defaults, so the one spoiled field is the sole cause of the
        // refusal.
        CanvasSettings settings = CanvasSettings::Defaults();
        c.spoil(settings);
        EXPECT_FALSE(AreCanvasSettingsUsable(settings)) << c.what;
        // The record starts with known contents, so a width written before the refusal would show
        // up below.
        PageRecord record = PageRecord::Defaults();
        EXPECT_FALSE(BuildPageRecord(settings, record)) << c.what;
        EXPECT_EQ(record.width, PageRecord::Defaults().width) << c.what;
    }
    CanvasSettings infiniteResolution = Millimetres(10.0, 10.0);
    infiniteResolution.resolution = infinity;
    EXPECT_FALSE(AreCanvasSettingsUsable(infiniteResolution));
    // With the grid neither shown nor snapped to, a spacing of 0 does no harm and must not block
    // the page.
    CanvasSettings gridOff = CanvasSettings::Defaults();
    gridOff.gridSize = 0;
    EXPECT_TRUE(AreCanvasSettingsUsable(gridOff)) << "a spacing that is never used";
}

TEST(PageSettings, AnUnterminatedPicturePathIsCutInsideItsField)
{
    CanvasSettings settings = CanvasSettings::Defaults();
    settings.background = 3;
    // Every byte is filled, so a copy that looked for a terminator would run past the end of the
    // field.
    std::memset(settings.imagePath, 'a', sizeof(settings.imagePath));
    PageRecord record;
    ASSERT_TRUE(BuildPageRecord(settings, record));
    EXPECT_EQ(record.canvasSettings.imagePath[CanvasSettings::PathLength - 1], '\0');
    wchar_t path[PageRecord::PathLength];
    record.GetBackgroundImagePath(path);
    EXPECT_EQ(std::wcslen(path), static_cast<size_t>(PageRecord::PathLength - 1));
}

} // namespace
