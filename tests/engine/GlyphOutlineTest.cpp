/*
 * Checks how GDI text outlines become point and type arrays with bounds. The first two tests feed
 * hand-made GDI paths straight to the conversion, so their results depend on no font. The others
 * trace real text with a font registered for the test, and compare sizes and proportions instead
 * of exact points. The RegisteredFont object is declared first in those tests, so it outlives the
 * tracing calls that select its face by name.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "GlyphOutline.h"
#include "TextFixtures.h"

namespace {

// One conversion and its outcome. The points and types run in parallel and must have equal
// lengths, in the input as in the expected output, since one index or count serves both.
struct ConvertCase {
    const char* name;
    std::vector<POINT> points;
    std::vector<BYTE> types;
    int32_t subdivisions;
    bool converts;
    std::vector<Vector2> expectedPoints;
    std::vector<uint8_t> expectedTypes;
};

TEST(GlyphOutlineTest, ConvertsGdiPathsWithSubdividedLines)
{
    // A line becomes as many pieces as there are subdivisions: (0, 0) to (8, 4) in four parts
    // steps by (2, 1). The close flag 0x80 moves to the last piece only, or the figure would close
    // early. Bezier control points pass through unsplit.
    const ConvertCase cases[] = {
        {"empty path", {}, {}, 16, true, {}, {}},
        {"line split in four",
         {{0, 0}, {8, 4}},
         {PT_MOVETO, PT_LINETO | PT_CLOSEFIGURE},
         4,
         true,
         {Vector2(0, 0), Vector2(2, 1), Vector2(4, 2), Vector2(6, 3), Vector2(8, 4)},
         {0, 1, 1, 1, 0x81}},
        {"Bezier points are kept",
         {{0, 0}, {1, 5}, {3, 5}, {4, 0}},
         {PT_MOVETO, PT_BEZIERTO, PT_BEZIERTO, PT_BEZIERTO | PT_CLOSEFIGURE},
         16,
         true,
         {Vector2(0, 0), Vector2(1, 5), Vector2(3, 5), Vector2(4, 0)},
         {0, 3, 3, 0x83}},
        {"one part leaves lines whole",
         {{0, 0}, {10, 0}, {10, 10}},
         {PT_MOVETO, PT_LINETO, PT_LINETO},
         1,
         true,
         {Vector2(0, 0), Vector2(10, 0), Vector2(10, 10)},
         {0, 1, 1}},
        {"unknown type", {{0, 0}, {1, 1}}, {PT_MOVETO, 0x08}, 4, false, {}, {}},
        {"line without a start", {{0, 0}}, {PT_LINETO}, 4, false, {}, {}},
        {"no subdivisions", {{0, 0}}, {PT_MOVETO}, 0, false, {}, {}},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(c.name);
        GrowArray<Vector2> points;
        GrowArray<uint8_t> types;
        BoundsF bounds;
        ASSERT_EQ(c.converts, GlyphOutline::ConvertGdiPath(c.points.data(), c.types.data(),
                                                           static_cast<int32_t>(c.points.size()), c.subdivisions,
                                                           points, types, bounds));
        // Refused inputs list no expected points, so this also demands that a failed conversion
        // leaves the point array empty.
        ASSERT_EQ(static_cast<int32_t>(c.expectedPoints.size()), points.GetCount());
        for (int32_t i = 0; i < points.GetCount(); ++i) {
            EXPECT_FLOAT_EQ(c.expectedPoints[i].x, points[i].x) << i;
            EXPECT_FLOAT_EQ(c.expectedPoints[i].y, points[i].y) << i;
            EXPECT_EQ(c.expectedTypes[i], types[i]) << i;
        }
    }
}

TEST(GlyphOutlineTest, BoundsCoverTheGdiPoints)
{
    const POINT points[] = {{5, -3}, {-7, 2}, {9, 11}};
    const BYTE types[] = {PT_MOVETO, PT_LINETO, PT_BEZIERTO};
    GrowArray<Vector2> outPoints;
    GrowArray<uint8_t> outTypes;
    BoundsF bounds;
    // Not a valid Bezier run, but the conversion does not judge that: GDI
    // paths always are.
    ASSERT_TRUE(GlyphOutline::ConvertGdiPath(points, types, 3, 2, outPoints, outTypes, bounds));
    EXPECT_EQ(-7.0f, bounds.Left());
    EXPECT_EQ(-3.0f, bounds.Top());
    EXPECT_EQ(9.0f, bounds.Right());
    EXPECT_EQ(11.0f, bounds.Bottom());
}

TEST(GlyphOutlineTest, TracesATextAtTheTraceHeight)
{
    RegisteredFont font;
    ASSERT_TRUE(font.IsAdded());
    LOGFONTA logFont = {};
    logFont.lfHeight = 30;
    std::strcpy(logFont.lfFaceName, RegisteredFont::Face);
    GrowArray<Vector2> points;
    GrowArray<uint8_t> types;
    BoundsF bounds;
    ASSERT_TRUE(GlyphOutline::TraceText(L"HI", logFont, 0.0f, 0, 16, points, types, bounds));
    // TraceText changes the caller's LOGFONT: the requested height of 30 is replaced, so the
    // outline comes out at one fixed size whatever height was asked for.
    EXPECT_EQ(GlyphOutline::TraceHeight, logFont.lfHeight);
    ASSERT_GT(points.GetCount(), 0);
    // Capitals of a 2048-unit em stand about 1400 units tall.
    EXPECT_GT(bounds.Height(), 1000.0f);
    EXPECT_LT(bounds.Height(), 2048.0f);
    EXPECT_GT(bounds.Width(), 500.0f);
    // The low three bits hold the point type and the higher ones flags; an outline has to open
    // with a start point, type 0.
    EXPECT_EQ(0, types[0] & 0x07);

    // Character spacing widens the line by the extra units between characters.
    GrowArray<Vector2> spaced;
    BoundsF spacedBounds;
    ASSERT_TRUE(GlyphOutline::TraceText(L"HI", logFont, 0.0f, 100, 16, spaced, types, spacedBounds));
    // Two characters have one gap between them, so the whole 600 units come from a single spacing
    // step; space after the last character would not show in the bounds.
    EXPECT_NEAR(bounds.Width() + 600.0f, spacedBounds.Width(), 2.0f);
}

TEST(GlyphOutlineTest, KeepsCharactersOutsideTheCodePage)
{
    RegisteredFont font;
    ASSERT_TRUE(font.IsAdded());
    LOGFONTA logFont = {};
    std::strcpy(logFont.lfFaceName, RegisteredFont::Face);
    GrowArray<Vector2> points;
    GrowArray<uint8_t> types;
    BoundsF bounds;
    // Greek capitals that the 8-bit code page would turn into question marks.
    ASSERT_TRUE(GlyphOutline::TraceText(L"\u03A9\u03A9\u03A9", logFont, 0.0f, 0, 1, points, types, bounds));
    GrowArray<Vector2> question;
    BoundsF questionBounds;
    ASSERT_TRUE(GlyphOutline::TraceText(L"???", logFont, 0.0f, 0, 1, question, types, questionBounds));
    ASSERT_GT(points.GetCount(), 0);
    // If the text went through the code page, both calls would trace three question marks and the
    // counts would match. One subdivision keeps lines whole, so the counts reflect the glyphs
    // alone.
    EXPECT_NE(question.GetCount(), points.GetCount());
}

TEST(GlyphOutlineTest, CharacterAngleTurnsEachCharacter)
{
    RegisteredFont font;
    ASSERT_TRUE(font.IsAdded());
    LOGFONTA logFont = {};
    std::strcpy(logFont.lfFaceName, RegisteredFont::Face);
    GrowArray<Vector2> points;
    GrowArray<uint8_t> types;
    BoundsF upright;
    BoundsF turned;
    ASSERT_TRUE(GlyphOutline::TraceText(L"I", logFont, 0.0f, 0, 1, points, types, upright));
    ASSERT_TRUE(GlyphOutline::TraceText(L"I", logFont, 90.0f, 0, 1, points, types, turned));
    // GDI counts orientation in tenths of a degree, so 90 degrees is stored as 900.
    EXPECT_EQ(900, logFont.lfOrientation);
    // A tall stroke lies on its side.
    EXPECT_GT(upright.Height(), 3.0f * upright.Width());
    EXPECT_GT(turned.Width(), 3.0f * turned.Height());
}

} // namespace
