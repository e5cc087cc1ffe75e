/*
 * Draws and measures text on a white canvas and judges the result by where the inked pixels fall,
 * so the checks hold without a reference picture. A helper shared by the face tests reads the font
 * back through the device context, and the drawing tests compare the bounds of the ink with the
 * rectangle or point asked for. Outputs are preset to values that would change if they were
 * written, which shows when a call leaves them alone.
 */
#include "PixelCanvas.h"
#include "UITextFont.h"

#include <gtest/gtest.h>

namespace {

const COLORREF White = RGB(255, 255, 255);

// A white canvas on which the inked pixels are found.
class TextCanvas : public PixelCanvas
{
public:
    TextCanvas(int width, int height) : PixelCanvas(width, height, White) {}
    void Clear() { Fill(White); }
    RECT Ink() const { return BoundsOfAllBut(White); }
};

// A font of 20 pixels in bold, as GDI+ reports it, that measures text.
void ExpectBold20(const UITextFont& font, HDC dc)
{
    LOGFONTA record{};
    // A fatal failure here leaves only this helper, and the calling test goes on.
    ASSERT_EQ(1, font.GetLogFont(dc, &record));
    // GDI gives a height in character units as a negative number, so a size of 20 reads back as
    // -20.
    EXPECT_EQ(-20, record.lfHeight);
    EXPECT_EQ(FW_BOLD, record.lfWeight);
    EXPECT_GT(font.GetTextWidth(dc, "Logo"), 0);
}

} // namespace

TEST(UITextFont, AKnownFaceMakesAFontOfTheSizeAndStyle)
{
    TextCanvas canvas(10, 10);
    UITextFont font("DejaVu Sans", 20, 1);
    ASSERT_TRUE(font.HasFont());
    ExpectBold20(font, canvas.Get());
}

TEST(UITextFont, AnUnknownFaceFallsBackToTheGenericSansSerifFamily)
{
    UITextFont unknown("No Such Face At All", 20, 1);
    UITextFont generic(nullptr, 20, 1);
    // Wine's GDI+ finds its generic sans-serif family only among Wine's own
    // fonts; without them both fall back to nothing alike.
    const bool genericExists = Gdiplus::FontFamily::GenericSansSerif() != nullptr;
    EXPECT_EQ(genericExists, unknown.HasFont());
    EXPECT_EQ(genericExists, generic.HasFont());
    if (!genericExists)
        GTEST_SKIP() << "this system's GDI+ has no generic sans-serif family";
    TextCanvas canvas(10, 10);
    ExpectBold20(unknown, canvas.Get());
}

TEST(UITextFont, WithoutAFontNothingIsDrawnOrMeasured)
{
    TextCanvas canvas(40, 20);
    UITextFont empty;
    const RECT rect{0, 0, 40, 20};
    empty.DrawText(canvas.Get(), "Logo", &rect, RGB(0, 0, 0), 0, 0, 255, 1);
    // Bounds without ink are expected to have a right edge of 0, so this one field shows that
    // nothing was drawn.
    EXPECT_EQ(0, canvas.Ink().right);
    int width = -1;
    EXPECT_EQ(0, empty.MeasureText(canvas.Get(), "Logo", &width, nullptr));
    EXPECT_EQ(-1, width);
    LOGFONTA font{};
    EXPECT_EQ(0, empty.GetLogFont(canvas.Get(), &font));
}

TEST(UITextFont, AnEmptyTextMeasuresNothingAndLeavesTheOutputs)
{
    TextCanvas canvas(10, 10);
    UITextFont font("DejaVu Sans", 12, 0);
    int width = 7;
    int height = 8;
    EXPECT_EQ(0, font.MeasureText(canvas.Get(), "", &width, &height));
    EXPECT_EQ(7, width);
    EXPECT_EQ(8, height);
    EXPECT_EQ(0, font.GetTextWidth(canvas.Get(), ""));
    EXPECT_EQ(1, font.MeasureText(canvas.Get(), "Wide text", &width, &height));
    EXPECT_GT(width, font.GetTextWidth(canvas.Get(), "W"));
}

TEST(UITextFont, CentredTextSitsInTheMiddleOfTheRectangle)
{
    TextCanvas canvas(200, 100);
    UITextFont font("DejaVu Sans", 16, 0);
    const RECT rect{0, 0, 200, 100};
    font.DrawText(canvas.Get(), "HH", &rect, RGB(0, 0, 0), 1, 1, 255, 1);
    const RECT ink = canvas.Ink();
    ASSERT_GT(ink.right, ink.left);
    EXPECT_NEAR(100, (ink.left + ink.right) / 2, 3);
    EXPECT_NEAR(50, (ink.top + ink.bottom) / 2, 4);

    // The bounds cover all the ink on the canvas, so the centred text has to go before the next
    // drawing is measured.
    canvas.Clear();
    font.DrawText(canvas.Get(), "HH", &rect, RGB(0, 0, 0), 2, 2, 255, 0);
    const RECT farInk = canvas.Ink();
    // With 2 for both alignments the text goes to the far edges: beyond 150 of 200 across and 70
    // of 100 down.
    EXPECT_GT(farInk.left, 150);
    EXPECT_GT(farInk.top, 70);
}

TEST(UITextFont, AmpersandsAreHiddenUnlessThePrefixModeIsNone)
{
    TextCanvas canvas(100, 40);
    UITextFont font("DejaVu Sans", 16, 0);
    const RECT rect{0, 0, 100, 40};
    font.DrawText(canvas.Get(), "&", &rect, RGB(0, 0, 0), 0, 0, 255, 0);
    EXPECT_EQ(0, canvas.Ink().right);

    font.SetHotkeyPrefix(0);
    // The first call left no ink, so the canvas needs no clearing and any ink comes from this one.
    font.DrawText(canvas.Get(), "&", &rect, RGB(0, 0, 0), 0, 0, 255, 0);
    EXPECT_GT(canvas.Ink().right, 0);
}

TEST(UITextFont, DrawTextAtPutsTheTextAtThePoint)
{
    TextCanvas canvas(100, 60);
    UITextFont font("DejaVu Sans", 16, 0);
    font.DrawTextAt(canvas.Get(), "H", 40, 20, RGB(0, 0, 0), 255, 0);
    const RECT ink = canvas.Ink();
    EXPECT_GE(ink.left, 40);
    // The range of 10 pixels leaves room for the blank margin that a glyph has before its first
    // stroke.
    EXPECT_LT(ink.left, 50);
    EXPECT_GE(ink.top, 20);
    EXPECT_LT(ink.bottom, 45);
}
