/*
 * Fills outlines into masks of 8-bit coverage with CoverageRaster and compares them with areas
 * found by sampling or by arithmetic. An Outline carries GDI+ style points and types in parallel
 * vectors, and Rasterize hands them to Fill. For curved and slanted shapes the reference takes
 * another route: FinePolygons flattens the outline and Supersampled counts 16 x 16 samples per
 * pixel. The remaining tests cover edges on pixel lines, fill rules, clipping at the mask's
 * borders and input that must be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "CoverageRaster.h"
#include "GlyphOutline.h"
#include "TextFixtures.h"

namespace {

const uint8_t Start = CoverageRaster::StartPoint;
const uint8_t Line = CoverageRaster::LinePoint;
const uint8_t Bezier = CoverageRaster::BezierPoint;
// A flag added to the kind of a figure's last point, so code that asks for the kind has to mask it
// off first.
const uint8_t Close = CoverageRaster::CloseFlag;

// An outline as GDI+ path data.
struct Outline {
    std::vector<Vector2> points;
    std::vector<uint8_t> types;

    // Appends a closed figure and keeps what is there, so a second call adds another figure to the
    // same outline. Points and types must stay equally long.
    void Polygon(const std::vector<Vector2>& corners)
    {
        for (size_t i = 0; i < corners.size(); ++i) {
            points.push_back(corners[i]);
            // The first corner is tested first, so a single corner would become a start point
            // without the close flag.
            types.push_back(i == 0 ? Start : i + 1 == corners.size() ? Line | Close : Line);
        }
    }
    void Offset(float dx, float dy)
    {
        for (Vector2& p : points)
            p.Offset(dx, dy);
    }
};

Outline Rectangle(float x0, float y0, float x1, float y1)
{
    Outline outline;
    outline.Polygon({Vector2(x0, y0), Vector2(x1, y0), Vector2(x1, y1), Vector2(x0, y1)});
    return outline;
}

// A circle of four cubic arcs, as GDI+ makes an ellipse.
Outline Circle(float cx, float cy, float r)
{
    // With this factor the middle of each quarter arc falls on the circle. In between, the curve
    // strays outwards by about 0.03 per cent of r at most, some 0.005 pixels for a radius of 17.3.
    const float k = 0.5522847f * r;
    Outline outline;
    // One start point and three points for each of four arcs; the last one repeats the first.
    outline.points = {Vector2(cx + r, cy),     Vector2(cx + r, cy + k), Vector2(cx + k, cy + r), Vector2(cx, cy + r),
                      Vector2(cx - k, cy + r), Vector2(cx - r, cy + k), Vector2(cx - r, cy),     Vector2(cx - r, cy - k),
                      Vector2(cx - k, cy - r), Vector2(cx, cy - r),     Vector2(cx + k, cy - r), Vector2(cx + r, cy - k),
                      Vector2(cx + r, cy)};
    // Everything is marked as Bezier first, then the two ends are overwritten, so the order of
    // these lines matters.
    outline.types.assign(outline.points.size(), Bezier);
    outline.types[0] = Start;
    outline.types.back() = Bezier | Close;
    return outline;
}

// Turns the corners about the centre. At 0 degrees they come in the same order as in Rectangle,
// and y points down, so a positive angle turns clockwise on the screen.
std::vector<Vector2> TurnedSquare(float cx, float cy, float side, float degrees)
{
    const float c = std::cos(degrees * 3.14159265f / 180.0f);
    const float s = std::sin(degrees * 3.14159265f / 180.0f);
    std::vector<Vector2> corners;
    const float h = side / 2.0f;
    const Vector2 offsets[4] = {Vector2(-h, -h), Vector2(h, -h), Vector2(h, h), Vector2(-h, h)};
    for (const Vector2& o : offsets)
        corners.push_back(Vector2(cx + o.x * c - o.y * s, cy + o.x * s + o.y * c));
    return corners;
}

// The outline as closed polygons, each Bezier cut into 64 straight pieces:
// the reference's own flattening, much finer than the rasteriser's.
std::vector<std::vector<Vector2>> FinePolygons(const Outline& outline)
{
    std::vector<std::vector<Vector2>> polygons;
    // The header has no increment because a Bezier uses up three points and the other kinds one.
    for (size_t i = 0; i < outline.points.size();) {
        // Drops the close flag. Figures need no explicit closing here, since the sampling joins
        // the last point to the first.
        const uint8_t kind = outline.types[i] & 7;
        if (kind == Start) {
            polygons.push_back({outline.points[i]});
            ++i;
        } else if (kind == Line) {
            polygons.back().push_back(outline.points[i]);
            ++i;
        } else {
            // A copy, not a reference: the push_back calls below can move the vector this point
            // lives in. There must be a polygon by now, so an outline has to begin with a start
            // point.
            const Vector2 p0 = polygons.back().back();
            const Vector2& p1 = outline.points[i];
            const Vector2& p2 = outline.points[i + 1];
            const Vector2& p3 = outline.points[i + 2];
            // Begins at 1 because p0 is already in the polygon. At step 64 t is exactly 1 and the
            // point is p3 itself, so the next segment joins without a gap.
            for (int step = 1; step <= 64; ++step) {
                const double t = step / 64.0;
                const double u = 1.0 - t;
                const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                polygons.back().push_back(Vector2(static_cast<float>(a * p0.x + b * p1.x + c * p2.x + d * p3.x),
                                                  static_cast<float>(a * p0.y + b * p1.y + c * p2.y + d * p3.y)));
            }
            i += 3;
        }
    }
    return polygons;
}

// Each pixel's share inside, from 16 x 16 samples at the centres of its
// sub-squares.
std::vector<double> Supersampled(int width, int height, const std::function<bool(double, double)>& inside)
{
    std::vector<double> coverage(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int count = 0;
            // Samples sit at 1/32, 3/32 and so on up to 31/32 of a pixel, clear of the pixel's own
            // edges.
            for (int sy = 0; sy < 16; ++sy)
                for (int sx = 0; sx < 16; ++sx)
                    count += inside(x + (sx + 0.5) / 16.0, y + (sy + 0.5) / 16.0) ? 1 : 0;
            coverage[static_cast<size_t>(y * width + x)] = count / 256.0;
        }
    }
    return coverage;
}

// The same from the polygons by the non-zero rule, row of samples by row.
std::vector<double> Supersampled(int width, int height, const std::vector<std::vector<Vector2>>& polygons)
{
    std::vector<double> coverage(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int sy = 0; sy < 16; ++sy) {
            const double sampleY = y + (sy + 0.5) / 16.0;
            // Where the polygons' edges cut this row of samples, with +1 for an edge running down
            // and -1 for one running up.
            std::vector<std::pair<double, int>> crossings;
            int total = 0;
            for (const std::vector<Vector2>& polygon : polygons) {
                for (size_t i = 0; i < polygon.size(); ++i) {
                    const Vector2& a = polygon[i];
                    // Wraps around to the first point, which closes the figure.
                    const Vector2& b = polygon[(i + 1) % polygon.size()];
                    // An end exactly on the row counts as above it, so a corner shared by two
                    // edges is not counted twice: at row 5, an edge from 2 to 5 is skipped and one
                    // from 5 to 8 counts. Level edges are skipped as well, which keeps the
                    // division below from dividing by 0.
                    if ((a.y <= sampleY) == (b.y <= sampleY))
                        continue;
                    const int direction = b.y > a.y ? 1 : -1;
                    crossings.push_back({a.x + (sampleY - a.y) * (b.x - a.x) / (b.y - a.y), direction});
                    total += direction;
                }
            }
            // Lets the samples run from left to right and take in each crossing once, so passed
            // and left carry on from pixel to pixel.
            std::sort(crossings.begin(), crossings.end());
            size_t passed = 0;
            int left = 0;
            for (int x = 0; x < width; ++x) {
                for (int sx = 0; sx < 16; ++sx) {
                    const double sampleX = x + (sx + 0.5) / 16.0;
                    while (passed < crossings.size() && crossings[passed].first <= sampleX)
                        left += crossings[passed++].second;
                    // What remains to the right of the sample is its winding number. With
                    // crossings of -1 at x = 3 and +1 at x = 9 the total is 0: a sample near 5 has
                    // left = -1 and is inside, one near 10 has left = 0 and is outside. Shares of
                    // 1/256 add up without rounding, so a full pixel is exactly 1.0.
                    if (total - left != 0)
                        coverage[static_cast<size_t>(y * width + x)] += 1.0 / 256.0;
                }
            }
        }
    }
    return coverage;
}

// The reference holds one share from 0 to 1 per pixel, row by row, for a mask of AreaSide squared.
struct AreaCase {
    const char* name;
    Outline outline;
    std::vector<double> reference;
};

// Leaves the shapes whole: the circle ends at y = 24.81 + 17.3 = 42.11 and the glyphs at 2.61 + 40
// = 42.61.
const int AreaSide = 48;

AreaCase GlyphCase(const char* name, const wchar_t* text)
{
    RegisteredFont font;
    LOGFONTA logFont = {};
    std::strcpy(logFont.lfFaceName, RegisteredFont::Face);
    GrowArray<Vector2> points;
    GrowArray<uint8_t> types;
    BoundsF bounds;
    AreaCase result{name, {}, {}};
    // A failed trace returns an empty outline, which the test below turns into a failure before it
    // fills anything.
    if (!GlyphOutline::TraceText(text, logFont, 0.0f, 0, 1, points, types, bounds))
        return result;
    // About 40 pixels high, at an offset that puts no edge on a pixel line.
    const float scale = 40.0f / bounds.Height();
    // Taking off the bounds' corner puts the glyph at (3.37, 2.61) wherever the trace placed it,
    // and one scale for both axes keeps its proportions.
    for (int32_t i = 0; i < points.GetCount(); ++i) {
        result.outline.points.push_back(Vector2((points.GetData()[i].x - bounds.Left()) * scale + 3.37f,
                                                (points.GetData()[i].y - bounds.Top()) * scale + 2.61f));
        result.outline.types.push_back(types.GetData()[i]);
    }
    // Computed from the outline already scaled and moved, the same points the rasteriser gets, so
    // the comparison concerns the filling and not the tracing.
    result.reference = Supersampled(AreaSide, AreaSide, FinePolygons(result.outline));
    return result;
}

// The default rule is the one the polygon sampling uses; a case compared with that reference must
// not pass another.
bool Rasterize(CoverageRaster& raster, const Outline& outline, int width, int height,
               CoverageFillRule rule = CoverageFillRule::NonZero)
{
    return raster.Fill(outline.points.data(), outline.types.data(), static_cast<int32_t>(outline.points.size()), rule,
                       width, height);
}

TEST(CoverageRasterTest, CoversTheExactAreaOfCurvesSlantsAndGlyphs)
{
    const int side = AreaSide;
    // Kept as doubles for the reference, which tests the disc itself and not the Bezier outline,
    // so the circle also checks how curves are flattened.
    const double cx = 23.37, cy = 24.81, r = 17.3;
    Outline square;
    square.Polygon(TurnedSquare(24.2f, 23.9f, 27.0f, 27.0f));
    const AreaCase cases[] = {
        {"circle", Circle(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(r)),
         Supersampled(side, side,
                      [&](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; })},
        {"slanted square", square, Supersampled(side, side, FinePolygons(square))},
        GlyphCase("glyph g", L"g"),
        GlyphCase("glyph S", L"S"),
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.outline.points.empty());
        CoverageRaster raster;
        ASSERT_TRUE(Rasterize(raster, c.outline, side, side));
        const std::vector<double>& reference = c.reference;
        double worst = 0.0;
        double edgeError = 0.0;
        int edgePixels = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const double expected = reference[static_cast<size_t>(y * side + x)];
                // Brings the byte to the reference's scale from 0 to 1.
                const double error = std::fabs(raster.At(x, y) / 255.0 - expected);
                worst = error > worst ? error : worst;
                // Pixels wholly inside or outside would pull the average down and hide errors
                // along the edge.
                if (expected > 0.0 && expected < 1.0) {
                    edgeError += error;
                    ++edgePixels;
                }
            }
        }
        // The reference errs by itself up to half a row of samples (1/32)
        // where an edge runs along its samples: every pixel is within 1/64
        // of it beyond that, and the edge pixels within 1/128 on average.
        EXPECT_GT(edgePixels, 40);
        // Together 3/64, about 12 steps of 255.
        EXPECT_LE(worst, 1.0 / 64.0 + 1.0 / 32.0);
        // About 2 steps of 255.
        EXPECT_LE(edgeError / edgePixels, 1.0 / 128.0);
    }
}

TEST(CoverageRasterTest, PixelAlignedEdgesCoverWholeAndPartPixels)
{
    // x 1.0 - 4.5, y 2.0 - 3.25: whole pixels inside, the right column half,
    // the bottom row a quarter, their corner an eighth.
    CoverageRaster raster;
    // The shares are rounded to the nearest byte: 127.5 becomes 128, 63.75 becomes 64 and 31.875
    // becomes 32. A mask wider than it is high also shows x and y being mixed up.
    ASSERT_TRUE(Rasterize(raster, Rectangle(1.0f, 2.0f, 4.5f, 3.25f), 6, 5));
    const uint8_t expected[5][6] = {
        {0, 0, 0, 0, 0, 0},       {0, 0, 0, 0, 0, 0},     {0, 255, 255, 255, 128, 0},
        {0, 64, 64, 64, 32, 0},   {0, 0, 0, 0, 0, 0},
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(expected[y][x], raster.At(x, y)) << x << "," << y;
}

TEST(CoverageRasterTest, FillRulesCombineOverlappingFigures)
{
    // Two 4 x 4 squares overlapping in the 2 x 4 columns 4 and 5; the second
    // drawn the same way round as the first, or the other way.
    struct RuleCase {
        const char* name;
        bool reversed;
        CoverageFillRule rule;
        uint8_t overlap;
    };
    // In the overlap the winding number is 2 for the same direction and 0 for opposite ones.
    // Non-zero fills the 2 and not the 0; even-odd fills neither, as both are even.
    const RuleCase cases[] = {
        {"non-zero, same direction", false, CoverageFillRule::NonZero, 255},
        {"non-zero, opposite direction", true, CoverageFillRule::NonZero, 0},
        {"even-odd, same direction", false, CoverageFillRule::EvenOdd, 0},
        {"even-odd, opposite direction", true, CoverageFillRule::EvenOdd, 0},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Outline outline = Rectangle(2.0f, 1.0f, 6.0f, 5.0f);
        std::vector<Vector2> second = {Vector2(4, 1), Vector2(8, 1), Vector2(8, 5), Vector2(4, 5)};
        // Exchanging the second and fourth corners walks the same square the other way round from
        // the same start.
        if (c.reversed)
            std::swap(second[1], second[3]);
        outline.Polygon(second);
        CoverageRaster raster;
        ASSERT_TRUE(Rasterize(raster, outline, 10, 6, c.rule));
        // This pixel lies in the first square alone and (7, 3) in the second alone. A winding
        // number of 1 or -1 fills under either rule, so both stay 255; (8, 3) is just past the
        // right edge.
        EXPECT_EQ(255, raster.At(2, 3));
        EXPECT_EQ(c.overlap, raster.At(4, 3));
        EXPECT_EQ(c.overlap, raster.At(5, 2));
        EXPECT_EQ(255, raster.At(7, 3));
        EXPECT_EQ(0, raster.At(8, 3));
    }
}

TEST(CoverageRasterTest, OutlinesBeyondTheMaskAreClipped)
{
    // The mask is a window on a larger one: the same outline, moved, gives
    // the same pixels wherever the two overlap.
    const Outline circle = Circle(20.3f, 18.6f, 15.2f);
    // The circle spans about 5.1 to 35.5 across and 3.4 to 33.8 down, so this mask holds the whole
    // of it.
    CoverageRaster whole;
    ASSERT_TRUE(Rasterize(whole, circle, 40, 40));
    // The first four push the circle over the left, top, right and bottom border, the last two
    // over a corner. With -12 its left edge is off the mask, and pixels to the right of that edge
    // must still come out full.
    const int offsets[][2] = {{-12, 0}, {0, -11}, {13, 0}, {0, 14}, {-9, 9}, {25, -25}};
    for (const auto& offset : offsets) {
        SCOPED_TRACE(testing::Message() << offset[0] << "," << offset[1]);
        Outline moved = circle;
        // The offsets are whole numbers, so edges keep their place within a pixel and the masks
        // can be compared pixel by pixel.
        moved.Offset(static_cast<float>(offset[0]), static_cast<float>(offset[1]));
        CoverageRaster window;
        ASSERT_TRUE(Rasterize(window, moved, 40, 40));
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const int sx = x - offset[0];
                const int sy = y - offset[1];
                // Nothing of the circle lies outside the first mask, so a pixel that maps beyond
                // it has to be 0.
                const uint8_t expected = sx >= 0 && sy >= 0 && sx < 40 && sy < 40 ? whole.At(sx, sy) : 0;
                // Adding the offset in float can round a coordinate differently, hence one step of
                // tolerance.
                ASSERT_NEAR(expected, window.At(x, y), 1) << x << "," << y;
            }
        }
    }
}

TEST(CoverageRasterTest, OddInputIsRefusedOrDrawsNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Here fills is the result Fill should return and covered the sum of the mask's bytes. Drawing
    // nothing can still be a success, as with an empty outline or a mask of size 0.
    struct InputCase {
        const char* name;
        Outline outline;
        int width;
        int height;
        bool fills;
        int covered;
    };
    // The triangles have legs of 4 and so an area of 8 pixels, hence 8 * 255. The cut-short Bezier
    // has two points left where a curve needs three.
    const InputCase cases[] = {
        {"empty outline", {}, 8, 8, true, 0},
        {"empty mask", Rectangle(1, 1, 5, 5), 0, 0, true, 0},
        {"negative size", Rectangle(1, 1, 5, 5), -1, 8, false, 0},
        {"not a number", {{Vector2(1, 1), Vector2(nan, 5), Vector2(5, 5)}, {Start, Line, Line}}, 8, 8, false, 0},
        {"infinite", {{Vector2(1, 1), Vector2(infinity, 5), Vector2(5, 5)}, {Start, Line, Line}}, 8, 8, false, 0},
        {"unknown point type", {{Vector2(1, 1), Vector2(5, 1), Vector2(5, 5)}, {Start, 2, Line}}, 8, 8, false, 0},
        {"Bezier cut short", {{Vector2(1, 1), Vector2(5, 1), Vector2(5, 5)}, {Start, Bezier, Bezier}}, 8, 8, false, 0},
        // An open figure is closed; a line without a start starts a figure.
        {"open triangle", {{Vector2(0, 0), Vector2(4, 0), Vector2(0, 4)}, {Start, Line, Line}}, 8, 8, true, 8 * 255},
        {"no start point", {{Vector2(0, 0), Vector2(4, 0), Vector2(0, 4)}, {Line, Line, Line}}, 8, 8, true, 8 * 255},
        {"flat figure", {{Vector2(1, 1), Vector2(6, 1), Vector2(3, 1)}, {Start, Line, Line | Close}}, 8, 8, true, 0},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        CoverageRaster raster;
        ASSERT_EQ(c.fills, Rasterize(raster, c.outline, c.width, c.height));
        int covered = 0;
        // Runs over the raster's own size, so a refused outline adds up to 0 without reading a
        // pixel.
        for (int y = 0; y < raster.Height(); ++y)
            for (int x = 0; x < raster.Width(); ++x)
                covered += raster.At(x, y);
        // Leaves room for rounding: a triangle has 6 full pixels and 4 halves at 128, which makes
        // 2042 against the exact 2040.
        EXPECT_NEAR(c.covered, covered, 4);
        if (!c.fills) {
            // A refusal has to leave no mask behind, even where the requested width was 8.
            EXPECT_EQ(0, raster.Width());
        }
    }
}

} // namespace
