/*
 * Draws on small white canvases and then reads back single pixels, ink counts or the state of the
 * DC. The DrawContext tests cover restored state, a missing DC, text and rectangle edges; the
 * GdipPainter tests cover blending and gradients. Colours are compared exactly where a shape is
 * solid and within a tolerance where they are computed.
 */
#include "DrawContext.h"
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "GdipPainter.h"
#include "PixelCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What a drawing operation must leave as it found it.
struct DcState
{
    // The handles are compared, not what they describe: an equal font selected under another
    // handle counts as a change.
    HGDIOBJ font, brush, pen;
    int bkMode;
    COLORREF textColor;
    bool operator==(const DcState& o) const
    {
        return font == o.font && brush == o.brush && pen == o.pen && bkMode == o.bkMode && textColor == o.textColor;
    }
};

DcState StateOf(HDC dc)
{
    return DcState{GetCurrentObject(dc, OBJ_FONT), GetCurrentObject(dc, OBJ_BRUSH), GetCurrentObject(dc, OBJ_PEN),
                   GetBkMode(dc), GetTextColor(dc)};
}

const char* const Face = "DejaVu Sans";
constexpr COLORREF White = RGB(255, 255, 255);

TEST(DrawContext, EveryOperationLeavesTheDcAsItFoundIt)
{
    PixelCanvas canvas(120, 60, White);
    DrawContext context(canvas.Get());
    SetBkMode(canvas.Get(), OPAQUE);
    // None of the operations draws with this colour, so one that leaves its own behind is noticed.
    SetTextColor(canvas.Get(), RGB(1, 2, 3));
    const LOGFONTA font = MakeUIFontRecord(Face, -14, FW_NORMAL);
    RECT rect{0, 0, 120, 60};
    const std::vector<std::pair<std::string, std::function<void()>>> operations = {
        {"DrawText", [&] { context.DrawText("Logo", &rect, 0); }},
        {"DrawTextWithFont", [&] { context.DrawTextWithFont(Face, -14, FW_BOLD, "Logo", &rect, 0, RGB(255, 0, 0)); }},
        {"DrawTextWithFont no colour", [&] { context.DrawTextWithFont(Face, -14, FW_BOLD, "Logo", &rect, 0, NoColor); }},
        {"DrawTextWithLogFont", [&] { context.DrawTextWithLogFont(&font, "Logo", &rect, 0, RGB(0, 9, 0)); }},
        {"TextOutWithLogFont", [&] { context.TextOutWithLogFont(&font, 2, 2, "Logo", RGB(0, 0, 9)); }},
        {"FrameRect", [&] { context.FrameRect(&rect, RGB(9, 9, 9)); }},
        {"FillRect", [&] { context.FillRect(&rect, RGB(9, 9, 9)); }},
        {"Line", [&] { context.Line(0, 0, 50, 50, RGB(9, 0, 0)); }},
        {"RoundRect", [&] { context.RoundRect(&rect, 5, 5, RGB(1, 1, 1), RGB(2, 2, 2), 2); }},
        {"RoundRect no pen", [&] { context.RoundRect(&rect, 5, 5, RGB(1, 1, 1), NoColor, 2); }},
    };
    // The state is taken once and holds for the whole run. What one operation leaves behind also
    // fails those after it, so the first name reported is the one to look at.
    const DcState before = StateOf(canvas.Get());
    for (const auto& [name, draw] : operations) {
        draw();
        EXPECT_TRUE(before == StateOf(canvas.Get())) << name;
    }
}

TEST(DrawContext, AContextWithoutADcDrawsNothing)
{
    // The cast picks the constructor for a window; a bare null would fit the one for a DC as well.
    DrawContext context(static_cast<UIWnd*>(nullptr));
    EXPECT_EQ(nullptr, context.hdc);
    EXPECT_EQ(0, context.Attach(nullptr));
    RECT rect{0, 0, 10, 10};
    EXPECT_EQ(0, context.DrawText("x", &rect, 0));
    EXPECT_EQ(0, context.TextOut(0, 0, "x", 0));
    EXPECT_EQ(0, context.FillRect(&rect, 0));
    EXPECT_EQ(0, context.FrameRect(&rect, 0));
    EXPECT_EQ(0, context.Line(0, 0, 5, 5, 0));
    EXPECT_EQ(0, context.SetBkMode(TRANSPARENT));
    EXPECT_EQ(nullptr, context.SelectObject(GetStockObject(BLACK_BRUSH)));
    // The font helpers answer 1 even when they draw nothing.
    EXPECT_EQ(1, context.DrawTextWithFont(Face, -12, FW_NORMAL, "x", &rect, 0, NoColor));
}

TEST(DrawContext, TextOutWithCountZeroDrawsTheWholeText)
{
    PixelCanvas whole(200, 40, White), first(200, 40, White);
    DrawContext(whole.Get()).TextOut(2, 2, "MMMM", 0);
    DrawContext(first.Get()).TextOut(2, 2, "MMMM", 1);
    const int inkOfOne = first.CountAllBut(White);
    EXPECT_GT(inkOfOne, 0);
    // Four equal letters leave about four times the ink of one. Asking for more than three times
    // allows for edges that touch, yet fails if a letter is missing.
    EXPECT_GT(whole.CountAllBut(White), 3 * inkOfOne);
}

TEST(DrawContext, TextWithoutAColourUsesTheDcColourAndKeepsIt)
{
    PixelCanvas canvas(120, 40, White);
    SetTextColor(canvas.Get(), RGB(0, 0, 255));
    RECT rect{0, 0, 120, 40};
    DrawContext(canvas.Get()).DrawTextWithFont(Face, -24, FW_BOLD, "HH", &rect, 0, NoColor);
    EXPECT_EQ(RGB(0, 0, 255), GetTextColor(canvas.Get()));
    bool blueInk = false;
    // Smoothed edges give mixed colours, so one pixel of pure blue is enough; the stems of bold
    // letters at this size are wide enough to have some.
    for (int y = 0; y < 40 && !blueInk; ++y)
        for (int x = 0; x < 120 && !blueInk; ++x)
            blueInk = canvas.At(x, y) == RGB(0, 0, 255);
    EXPECT_TRUE(blueInk);
    // Transparent mode: the background around the glyphs stays as it was.
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(119, 39));
}

TEST(DrawContext, FramesAndFillsCoverTheirRectangle)
{
    PixelCanvas canvas(20, 20, White);
    DrawContext context(canvas.Get());
    context.FillRectCoords(2, 2, 10, 10, RGB(255, 0, 0));
    context.FrameRectCoords(12, 12, 18, 18, RGB(0, 255, 0));
    // The right and bottom edges are not part of a rectangle: the fill from 2 to 10 colours 2 to 9
    // and leaves 10 white. The frame from 12 to 18 likewise has its last column at 17, and its
    // inside at 15 stays white.
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(2, 2));
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(9, 9));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(10, 10));
    EXPECT_EQ(RGB(0, 255, 0), canvas.At(12, 15));
    EXPECT_EQ(RGB(0, 255, 0), canvas.At(17, 15));
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(15, 15));
}

TEST(GdipPainter, AlphaFillsBlendOverWhatIsThere)
{
    PixelCanvas canvas(40, 20, White);
    const RECT rect{0, 0, 20, 20};
    GdipPainter::FillRectArgb(canvas.Get(), &rect, 255, 0, 0, 128);
    // Alpha 128 of 255 leaves 127/255 of the white below: green and blue become 127, give or take
    // rounding, and red is 255 in both colours.
    const COLORREF blended = canvas.At(10, 10);
    EXPECT_EQ(255, GetRValue(blended));
    EXPECT_NEAR(127, GetGValue(blended), 1);
    EXPECT_NEAR(127, GetBValue(blended), 1);
    EXPECT_EQ(RGB(255, 255, 255), canvas.At(30, 10));
}

TEST(GdipPainter, AGradientRunsFromTheFirstColourToTheSecond)
{
    PixelCanvas canvas(100, 10, White);
    const RECT rect{0, 0, 100, 10};
    // Alpha comes first in each colour here, so this runs from opaque black to opaque white;
    // FillRectArgb takes it last.
    GdipPainter::FillGradient(canvas.Get(), &rect, 255, 0, 0, 0, 255, 255, 255, 255,
                              Gdiplus::LinearGradientModeHorizontal);
    EXPECT_LT(GetRValue(canvas.At(1, 5)), 10);
    EXPECT_GT(GetRValue(canvas.At(98, 5)), 245);
    // The value grows by about 2.55 for each pixel: about 3 at x = 1, 128 at 50 and 250 at 98.
    EXPECT_NEAR(128, GetRValue(canvas.At(50, 5)), 6);
}

} // namespace
