/*
 * Checks how shape files are parsed, loaded, measured and previewed. Most tests build a file's
 * bytes in memory with the fixtures, change them where needed and hand them to Parse; others go
 * through a temporary folder to reach Load and DrawPreview. The layout they rely on is a 44-byte
 * header, the GDI+ points and their types, then the GDI points and their types. The header's count
 * is that of the GDI points, and the GDI+ outline has four fewer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "PixelCanvas.h"
#include "ShapeFile.h"
#include "SystemUtilities.h"
#include "TempFolder.h"
#include "TextFixtures.h"

namespace {

// Asks for both outlines; the first flag selects the GDI arrays and the second the GDI+ arrays.
bool ParseBytes(ShapeFile& shape, const std::string& bytes)
{
    return shape.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), true, true);
}

// Takes the bytes by value, so the caller's good file stays intact for the next case. The four
// bytes from offset on must lie inside the string.
std::string WithInt32(std::string bytes, size_t offset, int32_t value)
{
    std::memcpy(&bytes[offset], &value, sizeof(value));
    return bytes;
}

std::string WithFloat(std::string bytes, size_t offset, float value)
{
    std::memcpy(&bytes[offset], &value, sizeof(value));
    return bytes;
}

TEST(ShapeFileTest, ReadsBothOutlinesOfAFile)
{
    const std::string bytes = RectangleShape(100.0f, 50.0f);
    // A count of 8 means 44 + 4 * 9 + 8 * 9 = 152 bytes: each point takes 8 bytes and its type one
    // more.
    ASSERT_EQ(static_cast<size_t>(ShapeFile::FileSizeFor(8)), bytes.size());
    ShapeFile shape;
    ASSERT_TRUE(ParseBytes(shape, bytes));
    EXPECT_EQ(44, shape.headerSize);
    EXPECT_EQ(1, shape.version);
    EXPECT_EQ(8, shape.pointCount);
    // The bounds are x, y, width and height, so a 100 x 50 rectangle about the origin starts at x
    // = -50 and has 50 as its last value.
    EXPECT_EQ(-50.0f, shape.bounds[0]);
    EXPECT_EQ(50.0f, shape.bounds[3]);
    EXPECT_EQ(2048, shape.cellRect[2]);
    ASSERT_EQ(4, shape.points.GetCount());
    EXPECT_EQ(50.0f, shape.points[2].x);
    // 0x81 is a GDI+ line point with the flag that closes the figure.
    EXPECT_EQ(0x81, shape.types[3]);
    ASSERT_EQ(8, shape.gdiPoints.GetCount());
    EXPECT_EQ(2048, shape.gdiPoints[1].x);
    EXPECT_EQ(PT_LINETO | PT_CLOSEFIGURE, shape.gdiTypes[7]);
    EXPECT_TRUE(shape.HasArea());

    // Only the arrays asked for are read.
    ShapeFile plusOnly;
    ASSERT_TRUE(plusOnly.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false, true));
    EXPECT_EQ(4, plusOnly.points.GetCount());
    EXPECT_EQ(0, plusOnly.gdiPoints.GetCount());
}

TEST(ShapeFileTest, RefusesMalformedFiles)
{
    const std::string good = RectangleShape(100.0f, 50.0f);
    const float tinyBounds[4] = {0, 0, 1, 1};
    // Patched offsets fall on these fields: 8 is the point count, 20 and 24 are the width and
    // height of the bounds, and 44 is the x of the first GDI+ point. In the hand-built outlines
    // type 0 starts a figure, 1 is a line and 3 a Bezier point, which must come in threes.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", std::string()},
        {"short header", good.substr(0, 43)},
        {"cut inside the GDI+ types", good.substr(0, 44 + 4 * 8 + 2)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"one byte long", good + '\0'},
        {"count below 4", ShapeFileBytes(3, tinyBounds, {}, {}).substr(0, 62)},
        {"negative count", WithInt32(good, 8, -4)},
        {"count whose length passes 32 bits", WithInt32(good, 8, 0x7FFFFFFF)},
        {"count of another length", WithInt32(good, 8, 9)},
        {"negative width", WithFloat(good, 20, -100.0f)},
        {"negative height", WithFloat(good, 24, -1.0f)},
        {"width not a number", WithFloat(good, 20, std::numeric_limits<float>::quiet_NaN())},
        {"point not finite", WithFloat(good, 44, std::numeric_limits<float>::infinity())},
        {"figure without a start", ShapeFileBytes(6, tinyBounds, {Vector2(0, 0), Vector2(1, 1)}, {1, 1})},
        {"Bezier run cut short",
         ShapeFileBytes(7, tinyBounds, {Vector2(0, 0), Vector2(1, 1), Vector2(1, 0)}, {0, 3, 3})},
        {"unknown point type", ShapeFileBytes(6, tinyBounds, {Vector2(0, 0), Vector2(1, 1)}, {0, 5})},
        {"more points than an outline needs", ZigzagShape(ShapeFile::MaxPointCount + 1)},
    };
    // For a count of 3 the size formula gives 18 * 3 + 8 = 62. With the length matching, only the
    // count itself can be the reason for the refusal.
    ASSERT_EQ(62u, cases[5].bytes.size());
    ShapeFile largest;
    // The largest allowed count must pass, so that the case with one point more tests the exact
    // limit.
    EXPECT_TRUE(ParseBytes(largest, ZigzagShape(ShapeFile::MaxPointCount)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeFile shape;
        // A good file is parsed first, so anything that the refused one fails to clear would show
        // below.
        ASSERT_TRUE(ParseBytes(shape, good));
        EXPECT_FALSE(ParseBytes(shape, c.bytes));
        // Nothing of the earlier file or of the refused one is left.
        EXPECT_EQ(0, shape.points.GetCount());
        EXPECT_EQ(0, shape.gdiPoints.GetCount());
        EXPECT_EQ(0, shape.pointCount);
        EXPECT_FALSE(shape.HasArea());
    }
}

TEST(ShapeFileTest, FileSizeIsComputedInSixtyFourBits)
{
    EXPECT_EQ(80, ShapeFile::FileSizeFor(4));
    // The size is 18 * count + 8. In 32 bits this product would wrap round to -10, which a
    // comparison with the real length could misjudge.
    EXPECT_EQ(18LL * 0x7FFFFFFF + 8, ShapeFile::FileSizeFor(0x7FFFFFFF));
    EXPECT_LT(ShapeFile::FileSizeFor(-1), 0);
}

TEST(ShapeFileTest, AFileOfFourPointsHasAnEmptyOutline)
{
    const float bounds[4] = {0, 0, 0, 0};
    ShapeFile shape;
    // Four points in the header leave 4 - 4 = 0 for the GDI+ outline. The file is valid all the
    // same, and MakePath returns an empty path, not null.
    ASSERT_TRUE(ParseBytes(shape, ShapeFileBytes(4, bounds, {}, {})));
    EXPECT_EQ(0, shape.points.GetCount());
    EXPECT_FALSE(shape.HasArea());
    std::unique_ptr<Gdiplus::GraphicsPath> path = shape.MakePath(Gdiplus::FillModeWinding);
    ASSERT_TRUE(path);
    EXPECT_EQ(0, path->GetPointCount());
}

TEST(ShapeFileTest, LoadingASecondFileReplacesTheFirst)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ASSERT_TRUE(folder.WriteBytes("wide.shp", RectangleShape(100.0f, 50.0f)));
    const float bounds[4] = {-1, -1, 2, 2};
    // Three GDI+ points need a count of 7. It differs from the first file's 8, so leftovers of
    // that file would be noticed.
    ASSERT_TRUE(folder.WriteBytes("tri.shp", ShapeFileBytes(7, bounds, {Vector2(-1, -1), Vector2(1, -1), Vector2(0, 1)},
                                                            {0, 1, 0x81})));
    ShapeFile shape;
    ASSERT_TRUE(shape.Load(ToWide(folder.PathOf("wide.shp").c_str()), false, true));
    EXPECT_EQ(4, shape.points.GetCount());
    ASSERT_TRUE(shape.Load(ToWide(folder.PathOf("tri.shp").c_str()), false, true));
    EXPECT_EQ(7, shape.pointCount);
    EXPECT_EQ(3, shape.points.GetCount());
    EXPECT_EQ(2.0f, shape.bounds[2]);
    // A failed load also drops the outline that was there before.
    EXPECT_FALSE(shape.Load(ToWide(folder.PathOf("missing.shp").c_str()), false, true));
    EXPECT_EQ(0, shape.points.GetCount());
}

TEST(ShapeFileTest, PreviewFitsTheShapeIntoTheRectangle)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ASSERT_TRUE(folder.WriteBytes("wide.shp", RectangleShape(100.0f, 50.0f)));
    PixelCanvas canvas(100, 100, RGB(255, 255, 255));
    ShapeFile shape;
    // The position is the centre of the target area, not its corner. The scale is the smaller of
    // 40 / 100 and 40 / 50, so the proportions are kept.
    ASSERT_TRUE(shape.DrawPreview(canvas.Get(), ToWide(folder.PathOf("wide.shp").c_str()), 50, 50, 40, 40));
    // Scale 0.4: 40 x 20 pixels about the centre, dark at the top.
    const RECT drawn = canvas.BoundsOfAllBut(RGB(255, 255, 255));
    EXPECT_NEAR(30, drawn.left, 1);
    EXPECT_NEAR(70, drawn.right, 1);
    EXPECT_NEAR(40, drawn.top, 1);
    EXPECT_NEAR(60, drawn.bottom, 1);
    // Both samples lie about three pixels inside the drawn edges, clear of smoothed border pixels.
    // The upper one must be darker, and even the lower one far from white.
    const COLORREF upper = canvas.At(50, 43);
    const COLORREF lower = canvas.At(50, 57);
    EXPECT_LT(GetRValue(upper), GetRValue(lower));
    EXPECT_LT(GetRValue(lower), 140);

    PixelCanvas untouched(100, 100, RGB(255, 255, 255));
    // The same object still held the wide shape, so this also shows that a failed load does not
    // draw the earlier outline.
    EXPECT_FALSE(shape.DrawPreview(untouched.Get(), ToWide(folder.PathOf("missing.shp").c_str()), 50, 50, 40, 40));
    EXPECT_EQ(0, untouched.CountAllBut(RGB(255, 255, 255)));
}

TEST(ShapeFileTest, PreviewOfAnEmptyShapeDrawsNothing)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    const float bounds[4] = {0, 0, 0, 0};
    ASSERT_TRUE(folder.WriteBytes("empty.shp", ShapeFileBytes(4, bounds, {}, {})));
    // A height of 0 gives no usable scale, as 40 / 0 would be needed to fit it.
    ASSERT_TRUE(folder.WriteBytes("flat.shp", RectangleShape(100.0f, 0.0f)));
    for (const char* name : {"empty.shp", "flat.shp"}) {
        PixelCanvas canvas(60, 60, RGB(255, 255, 255));
        ShapeFile shape;
        // True here means that the file was read; having nothing to draw is not a failure.
        EXPECT_TRUE(shape.DrawPreview(canvas.Get(), ToWide(folder.PathOf(name).c_str()), 30, 30, 40, 40)) << name;
        EXPECT_EQ(0, canvas.CountAllBut(RGB(255, 255, 255))) << name;
    }
}

} // namespace
