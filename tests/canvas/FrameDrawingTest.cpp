/*
 * Draws selection frames and rubber bands into a memory canvas and reads the pixels back. The
 * fixture builds one frame from a prepared object, and the tests then draw it in its different
 * styles. Drawing is by XOR, so a second identical call must erase the first, and a test that
 * draws two different styles has to clear the canvas between them. The last test draws nothing and
 * checks only the frame's corners against a page.
 */
#include <gtest/gtest.h>

#include "FrameDrawing.h"
#include "FrameGeometry.h"
#include "GdiObject.h"
#include "PixelCanvas.h"
#include "SplitObject.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
// White under the XOR pen 0xAAAAAA.
constexpr COLORREF Marked = RGB(0x55, 0x55, 0x55);

// A 100 x 50 frame centred on (200, 100) on a white canvas.
class FrameCanvas : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(object.Prepare());
        BuildObjectFrame(object, ViewMapping(), 1.0f, 1.0f, frame);
        ASSERT_TRUE(pen);
    }

    void Draw(bool multiStyle, bool outlineOnly)
    {
        DrawSelectionFrame(canvas.Get(), pen.Get(), frame, multiStyle, outlineOnly);
    }

    SplitObject object{200.0f, 100.0f, 100, 50};
    SelectionFrame frame;
    PixelCanvas canvas{400, 200, White};
    GdiPen pen{CreatePen(PS_SOLID, 1, 0xAAAAAA)};
};

TEST_F(FrameCanvas, DrawingTwiceRestoresTheScreen)
{
    // The drawing mode is read before the first draw because drawing has to change it for XOR and
    // must put it back for the caller.
    const int mix = GetROP2(canvas.Get());
    Draw(false, false);
    EXPECT_EQ(canvas.At(170, 75), Marked);   // top edge
    EXPECT_EQ(canvas.At(150, 110), Marked);  // left edge
    EXPECT_EQ(canvas.At(200, 62), Marked);   // rotate stalk
    EXPECT_EQ(canvas.At(200, 100), White);   // the body stays clear
    // This pixel lies two to the right of the edge at x 250, so only a handle can have coloured
    // it.
    EXPECT_NE(canvas.At(252, 99), White);    // right edge handle
    EXPECT_NE(canvas.At(199, 53), White);    // rotate handle
    EXPECT_EQ(GetROP2(canvas.Get()), mix);
    Draw(false, false);
    EXPECT_EQ(canvas.CountAllBut(White), 0);
}

TEST_F(FrameCanvas, MultiStyleHasNoEdgeOrPerspectiveHandles)
{
    frame.hasPerspective = 1;
    for (int i = 0; i < 4; ++i) {
        // The points sit far left of the object, so the leftmost drawn pixel tells whether they
        // were drawn.
        frame.perspectivePoints[i] = Vector2(20.0f + 10.0f * i, 20.0f);
        frame.perspectiveRects[i] = IntRect::Handle(frame.perspectivePoints[i]);
    }
    Draw(true, false);
    EXPECT_EQ(canvas.At(252, 99), White);
    EXPECT_NE(canvas.At(252, 77), White);  // corner handle
    // Handles reach 3 pixels beyond their point: the corner at 150 gives 147, and below the
    // perspective point at 20 gives 17.
    EXPECT_EQ(canvas.BoundsOfAllBut(White).left, 147);

    // Without clearing, the parts common to both styles would cancel out under XOR.
    canvas.Fill(White);
    Draw(false, false);
    EXPECT_EQ(canvas.BoundsOfAllBut(White).left, 17);
}

TEST_F(FrameCanvas, OutlineOnlyDrawsJustTheRectangle)
{
    Draw(false, true);
    const RECT drawn = canvas.BoundsOfAllBut(White);
    // Handles would push this to 147, and a rotate handle would raise the top above 75.
    EXPECT_EQ(drawn.left, 150);
    EXPECT_EQ(drawn.top, 75);
    EXPECT_EQ(canvas.At(200, 62), White);
}

TEST_F(FrameCanvas, RubberBandIsAnXorOutline)
{
    const IntRect band{10, 20, 30, 40};
    DrawRubberBand(canvas.Get(), pen.Get(), band);
    EXPECT_EQ(canvas.At(10, 20), Marked);
    // The last pixel is inside the band: 10 + 30 - 1 and 20 + 40 - 1.
    EXPECT_EQ(canvas.At(39, 59), Marked);
    EXPECT_EQ(canvas.At(25, 40), White);
    DrawRubberBand(canvas.Get(), pen.Get(), band);
    EXPECT_EQ(canvas.CountAllBut(White), 0);
}

TEST_F(FrameCanvas, OutlineShowsWhenACornerLeavesThePage)
{
    struct Case {
        IntRect page;
        bool outside;
    };
    // A page's far side is exclusive. The corner at x 250 needs a page from 150 to be 101 wide; at
    // 100 its last column is 249 and the corner is outside.
    const Case cases[] = {
        {{0, 0, 400, 200}, false}, {{150, 75, 101, 51}, false}, {{150, 75, 100, 51}, true},
        {{151, 75, 200, 200}, true}, {{0, 0, 0, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReachesOutsidePage(frame, c.page), c.outside) << c.page.x << ", " << c.page.width;
}

}  // namespace
