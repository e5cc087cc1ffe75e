/*
 * Checks the status line text and the page length format by comparing exact strings. The page size
 * is given in the chosen unit and printed without conversion, while the point is given in pixels
 * and converted through the resolution. Further tests cover truncation at the buffer's end and
 * lengths that are tiny, negative or not finite.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "LengthUnits.h"
#include "StatusText.h"

namespace {

struct StatusCase {
    LengthUnit unit;
    double dpi;
    double width;
    double height;
    float zoom;
    Vector2 point;
    const char* text;
};

// With 300 pixels per inch, x = 150 is half an inch, or 12.70 mm. In pixels the point is rounded
// to whole numbers, so 20.6 shows as 21.
const StatusCase statusCases[] = {
    {LengthUnit::Pixels, 300.0, 1200.0, 1200.0, 1.0f, Vector2(10.4f, 20.6f),
     "Zoom: 100%, Canvas: 1200x1200 (px), X: 10, Y: 21"},
    {LengthUnit::Millimeters, 300.0, 210.0, 297.0, 0.5f, Vector2(150.0f, 300.0f),
     "Zoom: 50%, Canvas: 210x297 (mm), X: 12.70, Y: 25.40"},
    // Truncated, not rounded.
    {LengthUnit::Pixels, 300.0, 800.0, 600.0, 0.1875f, Vector2(0.0f, 0.0f),
     "Zoom: 18%, Canvas: 800x600 (px), X: 0, Y: 0"},
    // Letter keeps its half inch.
    {LengthUnit::Inches, 300.0, 8.5, 11.0, 1.5f, Vector2(150.0f, 450.0f),
     "Zoom: 150%, Canvas: 8.5x11 (in), X: 0.50, Y: 1.50"},
    {LengthUnit::Centimeters, 300.0, 21.0, 29.7, 1.0f, Vector2(300.0f, -300.0f),
     "Zoom: 100%, Canvas: 21x29.7 (cm), X: 2.54, Y: -2.54"},
    {LengthUnit::Inches, 300.0, 8.333, 4.125, 8.0f, Vector2(0.0f, 0.0f),
     "Zoom: 800%, Canvas: 8.33x4.13 (in), X: 0.00, Y: 0.00"},
    // A resolution of 0 shows the point at 0 instead of dividing by it.
    {LengthUnit::Inches, 0.0, 1.0, 1.0, 1.0f, Vector2(50.0f, 50.0f),
     "Zoom: 100%, Canvas: 1x1 (in), X: 0.00, Y: 0.00"},
};

CanvasSettings SettingsFor(const StatusCase& c)
{
    // The defaults fill whatever settings a case doesn't specify.
    CanvasSettings settings = CanvasSettings::Defaults();
    settings.unit = static_cast<int32_t>(c.unit);
    settings.resolution = c.dpi;
    settings.width = c.width;
    settings.height = c.height;
    return settings;
}

TEST(StatusTextTest, ShowsZoomPageAndPointInTheUnit)
{
    for (const StatusCase& c : statusCases) {
        char text[256];
        FormatStatusText(text, sizeof(text), SettingsFor(c), c.zoom, c.point);
        EXPECT_STREQ(text, c.text);
    }
}

TEST(StatusTextTest, StaysInsideTheBuffer)
{
    const StatusCase& c = statusCases[0];
    char text[24];
    std::memset(text, 'x', sizeof(text));
    // The stated size is 16 although the array holds 24, so 15 characters and the terminator fit,
    // and text[16] is the first byte that must keep its 'x'.
    FormatStatusText(text, 16, SettingsFor(c), c.zoom, c.point);
    EXPECT_STREQ(text, "Zoom: 100%, Can");
    EXPECT_EQ(text[16], 'x');

    // The longest numbers a document can hold still end inside the buffer.
    CanvasSettings huge = SettingsFor(c);
    huge.width = std::numeric_limits<double>::max();
    huge.height = -std::numeric_limits<double>::max();
    char line[128];
    // A zoom of 1e30 is beyond the int range, so the expected percentage stops at 2147483647.
    FormatStatusText(line, sizeof(line), huge, 1e30f, Vector2(3e38f, -3e38f));
    EXPECT_EQ(std::strlen(line), sizeof(line) - 1);
    EXPECT_EQ(std::strncmp(line, "Zoom: 2147483647%, Canvas: 1797693", 34), 0);
}

TEST(StatusTextTest, PageLengthsKeepUpToTwoDecimals)
{
    struct Case {
        double length;
        const char* text;
    };
    // Trailing zeros are dropped and ties round away from zero, so 0.125 gives "0.13". A value
    // that rounds to zero loses its minus sign, and NaN or infinity prints as "0".
    const Case cases[] = {
        {8.5, "8.5"},     {11.0, "11"},   {1200.0, "1200"},  {29.7, "29.7"}, {0.125, "0.13"}, {4.999, "5"},
        {-2.25, "-2.25"}, {0.0, "0"}, {-0.001, "0"},     {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) {
        char text[32];
        FormatPageLength(text, sizeof(text), c.length);
        EXPECT_STREQ(text, c.text) << c.length;
    }
}

}  // namespace
