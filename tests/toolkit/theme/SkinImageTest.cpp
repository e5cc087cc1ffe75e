/*
 * Draws pictures from a temporary theme folder through SkinImage and IconPair onto PixelCanvas
 * surfaces, then reads the pixels back and compares them with the expected colours. A test fills
 * its canvas with a background colour, draws, and tells transparency by the background pixels that
 * survive. Images are found by file name, so a bitmap has to be written through the fixture before
 * an image is made from it. The helpers at the top turn a whole canvas into a vector and draw a
 * reference picture with plain GDI+ for the test of repeated stretching.
 */
#include "FixtureTheme.h"
#include "IconPair.h"
#include "PixelCanvas.h"
#include "SkinImage.h"
#include "ThemeResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const COLORREF Key = RGB(255, 192, 255);
const COLORREF Red = RGB(255, 0, 0);
const COLORREF Green = RGB(0, 255, 0);
const COLORREF Blue = RGB(0, 0, 255);
const COLORREF Black = RGB(0, 0, 0);
const COLORREF White = RGB(255, 255, 255);

// A fixture theme holding "half.bmp": 4 x 2 pixels, the left half in the key
// colour and the right half red; "blue.bmp": 2 x 2 blue; "olive.bmp": 2 x 1
// of a colour whose grey is known.
class SkinImageTest : public testing::Test
{
protected:
    // A fatal ASSERT in SetUp keeps GoogleTest from running the test body, so the tests can count
    // on these pictures being there.
    void SetUp() override
    {
        ASSERT_TRUE(fixture.IsReady());
        // Pixels are listed row by row from the top: the first four values are row 0, the next
        // four row 1.
        ASSERT_TRUE(fixture.WriteBitmap("half.bmp", 4, 2, {Key, Key, Red, Red, Key, Key, Red, Red}));
        ASSERT_TRUE(fixture.WriteSolidBitmap("blue.bmp", 2, 2, Blue));
        ASSERT_TRUE(fixture.WriteBitmap("olive.bmp", 2, 1, {RGB(200, 100, 50), Key}));
    }

    // GoogleTest builds a new SkinImageTest for each test, so a bitmap written inside one test
    // goes to that test's own fixture object.
    FixtureTheme fixture;
};

// Compares channel by channel, for blends whose rounding may differ by a step or two. The BYTE
// values are promoted to int before the subtraction, so a negative difference reaches abs intact:
// 203 against 205 gives 2 and passes at tolerance 2.
bool Near(COLORREF expected, COLORREF actual, int tolerance)
{
    return std::abs(GetRValue(expected) - GetRValue(actual)) <= tolerance &&
           std::abs(GetGValue(expected) - GetGValue(actual)) <= tolerance &&
           std::abs(GetBValue(expected) - GetBValue(actual)) <= tolerance;
}

// Row by row, so the pixel at (x, y) is element y * width + x. In a 24-wide canvas, element 51 of
// a failed comparison is the pixel at (3, 2).
std::vector<COLORREF> PixelsOf(const PixelCanvas& canvas, int width, int height)
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(canvas.At(x, y));
    return pixels;
}

// A picture of the theme folder drawn by GDI+ straight onto the DC, the key
// colour transparent: what a skin piece stretched over the rectangle has
// always looked like.
bool DrawThroughGdiplus(const std::string& path, COLORREF key, HDC dc, const RECT& target)
{
    std::wstring widePath(path.begin(), path.end());
    Gdiplus::Bitmap file(widePath.c_str());
    // Cloning to 32bppARGB gives the picture an alpha channel, which the loop below needs to make
    // pixels transparent. Clone returns a new object that the caller owns, or null when it fails.
    std::unique_ptr<Gdiplus::Bitmap> picture(
        file.Clone(0, 0, static_cast<INT>(file.GetWidth()), static_cast<INT>(file.GetHeight()), PixelFormat32bppARGB));
    if (!picture)
        return false;
    for (UINT y = 0; y < picture->GetHeight(); ++y) {
        for (UINT x = 0; x < picture->GetWidth(); ++x) {
            Gdiplus::Color pixel;
            picture->GetPixel(static_cast<INT>(x), static_cast<INT>(y), &pixel);
            // ToCOLORREF drops the alpha and yields the same channel layout as the key, so the
            // comparison is exact: a colour one step off the key stays opaque.
            if (pixel.ToCOLORREF() == key)
                picture->SetPixel(static_cast<INT>(x), static_cast<INT>(y), Gdiplus::Color(0, 0, 0, 0));
        }
    }
    Gdiplus::Graphics graphics(dc);
    Gdiplus::ImageAttributes attributes;
    // When stretching, GDI+ also samples beyond the picture's edge. Mirrored tiling makes it find
    // the picture's own pixels there; without it the outer rows and columns would fade into the
    // background.
    attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    // GDI+ takes a width and height where RECT holds an exclusive right and bottom: {1, 2, 21, 9}
    // becomes 20 x 7 at (1, 2).
    return graphics.DrawImage(picture.get(),
                              Gdiplus::Rect(target.left, target.top, target.right - target.left,
                                            target.bottom - target.top),
                              0, 0, static_cast<INT>(picture->GetWidth()), static_cast<INT>(picture->GetHeight()),
                              Gdiplus::UnitPixel, &attributes) == Gdiplus::Ok;
}

} // namespace

TEST_F(SkinImageTest, KeyPixelsAreTransparentWhenBlendedAndBlackWhenOpaque)
{
    PixelCanvas canvas(4, 2, Green);
    // Made without a draw mode, the image blends. ThemeKey takes the theme's key and disregards
    // the key argument, which is why 0 is passed and Key is expected back.
    SkinImage blended("half.bmp", ColorKeyMode::ThemeKey, 0);
    ASSERT_EQ(4, blended.GetWidth());
    ASSERT_EQ(2, blended.GetHeight());
    EXPECT_EQ(Key, blended.GetKeyColor());
    // A width and height of -1 stand for the picture's own size, here 4 x 2.
    ASSERT_EQ(1, blended.Draw(canvas.Get(), 0, 0, -1, -1));
    EXPECT_EQ(Green, canvas.At(0, 0));
    EXPECT_EQ(Green, canvas.At(1, 1));
    EXPECT_EQ(Red, canvas.At(2, 0));
    EXPECT_EQ(Red, canvas.At(3, 1));

    // An Opaque image draws its transparent pixels over black.
    SkinImage opaque(SkinDrawMode::Opaque, nullptr, ColorKeyMode::None, NoColor);
    // Load applies the key even to an Opaque image, unlike the constructor given a file name
    // further down. The left half therefore becomes transparent and comes out black.
    ASSERT_EQ(1, opaque.Load("half.bmp", ColorKeyMode::ThemeKey, 0));
    // The refill removes the red of the earlier draw, and makes a black pixel proof that the image
    // wrote there instead of leaving the background.
    canvas.Fill(Green);
    ASSERT_EQ(1, opaque.Draw(canvas.Get(), 0, 0, -1, -1));
    EXPECT_EQ(Black, canvas.At(0, 0));
    EXPECT_EQ(Red, canvas.At(3, 1));

    // Made Opaque, the image is loaded without a key: the key colour shows.
    SkinImage opaqueKeyIgnored(SkinDrawMode::Opaque, "half.bmp", ColorKeyMode::ThemeKey, 0);
    EXPECT_EQ(NoColor, opaqueKeyIgnored.GetKeyColor());
    canvas.Fill(Green);
    ASSERT_EQ(1, opaqueKeyIgnored.Draw(canvas.Get(), 0, 0, -1, -1));
    EXPECT_EQ(Key, canvas.At(0, 0));
}

TEST_F(SkinImageTest, KeyModesChooseWhichColourGoes)
{
    struct Case
    {
        ColorKeyMode mode;
        COLORREF key;
        COLORREF left;
        COLORREF right;
    };
    // Red is passed as the key in all three rows, so only the mode decides. None keeps both
    // halves, ThemeKey removes the left half and disregards Red, and Custom removes the right half
    // while the theme's key colour stays visible.
    const Case cases[] = {
        {ColorKeyMode::None, Red, Key, Red},
        {ColorKeyMode::ThemeKey, Red, Green, Red},
        {ColorKeyMode::Custom, Red, Key, Green},
    };
    for (const Case& c : cases) {
        PixelCanvas canvas(4, 2, Green);
        SkinImage image("half.bmp", c.mode, c.key);
        ASSERT_EQ(1, image.Draw(canvas.Get(), 0, 0));
        EXPECT_EQ(c.left, canvas.At(0, 0)) << static_cast<int>(c.mode);
        EXPECT_EQ(c.right, canvas.At(3, 0)) << static_cast<int>(c.mode);
    }
}

TEST_F(SkinImageTest, DrawsAtItsOwnSizeOrStretched)
{
    PixelCanvas canvas(10, 10, White);
    SkinImage blended("blue.bmp", ColorKeyMode::ThemeKey, 0);
    ASSERT_EQ(1, blended.Draw(canvas.Get(), 3, 4));
    // The bounds have an exclusive right and bottom, like a RECT: a 2 x 2 picture drawn at (3, 4)
    // ends at 5 and 6.
    RECT ink = canvas.BoundsOfAllBut(White);
    EXPECT_EQ(3, ink.left);
    EXPECT_EQ(4, ink.top);
    EXPECT_EQ(5, ink.right);
    EXPECT_EQ(6, ink.bottom);

    SkinImage opaque(SkinDrawMode::Opaque, "blue.bmp", ColorKeyMode::None, NoColor);
    const RECT target{1, 2, 9, 5};
    canvas.Fill(White);
    ASSERT_EQ(1, opaque.DrawInRect(canvas.Get(), &target));
    ink = canvas.BoundsOfAllBut(White);
    EXPECT_EQ(1, ink.left);
    EXPECT_EQ(2, ink.top);
    EXPECT_EQ(9, ink.right);
    EXPECT_EQ(5, ink.bottom);
    // The bounds alone would also fit a picture with holes; 24 changed pixels in an 8 x 3
    // rectangle prove it is filled.
    EXPECT_EQ(8 * 3, canvas.CountAllBut(White));
}

TEST_F(SkinImageTest, AStretchedPieceFillsItsRectangleEdgeToEdge)
{
    // A one-pixel tile stretched over a button's middle: no faded ends.
    ASSERT_TRUE(fixture.WriteSolidBitmap("tile.bmp", 1, 2, Red));
    SkinImage tile("tile.bmp", ColorKeyMode::ThemeKey, 0);
    PixelCanvas canvas(12, 4, Green);
    // The last four arguments are x, y, width and height: columns 1 to 10 and rows 1 to 2. The
    // comparisons below are exact, so an end column blended even slightly with the green would
    // fail.
    ASSERT_EQ(1, tile.Draw(canvas.Get(), 1, 1, 10, 2));
    for (int x = 1; x < 11; ++x) {
        EXPECT_EQ(Red, canvas.At(x, 1)) << x;
        EXPECT_EQ(Red, canvas.At(x, 2)) << x;
    }
    // The loop has accounted for 10 x 2 pixels, so a total of 20 means that nothing was painted
    // outside them.
    EXPECT_EQ(20, canvas.CountAllBut(Green));
}

TEST_F(SkinImageTest, ATiledPieceRepeatsFromTheRectanglesCornerAndIsCutAtItsEdges)
{
    // Two columns, the second keyed: the background shows through every
    // second column, counted from the rectangle's left edge.
    ASSERT_TRUE(fixture.WriteBitmap("stripe.bmp", 2, 2, {Red, Key, Blue, Key}));
    SkinImage stripe("stripe.bmp", ColorKeyMode::ThemeKey, 0);
    PixelCanvas canvas(10, 6, Green);
    // Right and bottom are exclusive, so the area is 5 x 3, a multiple of the 2 x 2 tile in
    // neither direction. The last tile across is cut after its first column, the last tile down
    // after its first row.
    ASSERT_EQ(1, stripe.DrawTiled(canvas.Get(), RECT{3, 1, 8, 4}));
    for (int x = 3; x < 8; ++x) {
        // Columns 3, 5 and 7 take the tile's first column; 4 and 6 take the keyed one and stay
        // green.
        const bool inked = (x - 3) % 2 == 0;
        EXPECT_EQ(inked ? Red : Green, canvas.At(x, 1)) << x;
        EXPECT_EQ(inked ? Blue : Green, canvas.At(x, 2)) << x;
        EXPECT_EQ(inked ? Red : Green, canvas.At(x, 3)) << "the pattern starts again below, x " << x;
    }
    // The outermost columns, 3 and 7, are both inked, so the bounds of the ink can equal the whole
    // rectangle although the pattern has gaps.
    const RECT ink = canvas.BoundsOfAllBut(Green);
    const RECT filled{3, 1, 8, 4};
    EXPECT_TRUE(EqualRect(&filled, &ink)) << "nothing outside the rectangle";
    EXPECT_EQ(0, SkinImage().DrawTiled(canvas.Get(), RECT{0, 0, 4, 4}));
}

TEST_F(SkinImageTest, SkinFilesComeFromTheThemeFolderOnly)
{
    // A picture only in the current folder is never found; a name with a
    // folder is taken below the theme folder.
    ASSERT_TRUE(fixture.Program().WriteBytes("here.bmp", MakeBitmapFile(1, 1, {Red})));
    ASSERT_TRUE(fixture.WriteSolidBitmap("Sub\\deep.bmp", 3, 1, Red));
    char previous[MAX_PATH];
    ASSERT_NE(0u, GetCurrentDirectoryA(MAX_PATH, previous));
    // With the program folder as current folder, a lookup relative to the current folder would
    // find here.bmp, so a result of 0 proves that no such lookup takes place.
    ASSERT_TRUE(SetCurrentDirectoryA(fixture.Program().Path().c_str()));
    struct Case
    {
        const char* name;
        int loaded;
        int width;
    };
    const Case cases[] = {
        {"here.bmp", 0, 0},
        {"blue.bmp", 1, 2},
        {"Sub\\deep.bmp", 1, 3},
        {"missing.bmp", 0, 0},
        {"", 0, 0},
        {nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SkinImage image;
        // The checks in this loop are EXPECT, not ASSERT: a fatal failure would leave the function
        // before the current folder is put back.
        EXPECT_EQ(c.loaded, image.Load(c.name, ColorKeyMode::ThemeKey, 0)) << (c.name ? c.name : "null");
        EXPECT_EQ(c.width, image.GetWidth()) << (c.name ? c.name : "null");
        EXPECT_EQ(c.loaded != 0, image.IsLoaded());
    }
    // The current folder belongs to the whole process, so later tests would inherit it. Windows
    // also refuses to delete a folder that is some process's current one.
    SetCurrentDirectoryA(previous);
}

TEST_F(SkinImageTest, AnEmptyImageDrawsNothing)
{
    PixelCanvas canvas(4, 4, White);
    SkinImage image;
    EXPECT_EQ(0, image.Draw(canvas.Get(), 0, 0, 4, 4));
    // A failed load empties an image that held a picture.
    SkinImage replaced("blue.bmp", ColorKeyMode::None, NoColor);
    ASSERT_TRUE(replaced.IsLoaded());
    EXPECT_EQ(0, replaced.Load("missing.bmp", ColorKeyMode::None, NoColor));
    EXPECT_EQ(0, replaced.GetWidth());
    EXPECT_EQ(0, replaced.GetHeight());
    EXPECT_EQ(0, replaced.Draw(canvas.Get(), 0, 0));
    // The canvas is not refilled between the two draws, so this one count covers the image that
    // was never loaded and the one emptied by the failed load.
    EXPECT_EQ(0, canvas.CountAllBut(White));
}

TEST_F(SkinImageTest, PixelPassesSpareTheKeyAndReportChanges)
{
    // olive.bmp: (200, 100, 50) and one key pixel.
    SkinImage image("olive.bmp", ColorKeyMode::ThemeKey, 0);
    // The pixel passes return 1 when they changed a pixel and 0 when there was nothing to change,
    // so a second identical call gives 0.
    EXPECT_EQ(1, image.MakeGrayscale());
    EXPECT_EQ(0, image.MakeGrayscale()) << "grey stays grey";
    PixelCanvas canvas(2, 1, Green);
    image.Draw(canvas.Get(), 0, 0);
    // 0.30 x 200 + 0.59 x 100 + 0.11 x 50 = 124.5, truncated.
    EXPECT_EQ(RGB(124, 124, 124), canvas.At(0, 0));
    EXPECT_EQ(Green, canvas.At(1, 0)) << "the key pixel stays transparent";

    EXPECT_EQ(1, image.SetAlpha(0));
    EXPECT_EQ(0, image.SetAlpha(0));
    canvas.Fill(Green);
    image.Draw(canvas.Get(), 0, 0);
    // At alpha 0 the olive pixel vanishes as well as the key pixel, so both stay green.
    EXPECT_EQ(0, canvas.CountAllBut(Green));

    // No pixel of the key: nothing changes, but the key is kept.
    SkinImage blue("blue.bmp", ColorKeyMode::None, NoColor);
    // The return value tells whether pixels changed, not whether the key was accepted: 0 here, yet
    // GetKeyColor reports Red afterwards.
    EXPECT_EQ(0, blue.MakeKeyTransparent(Red));
    EXPECT_EQ(Red, blue.GetKeyColor());
    EXPECT_EQ(1, blue.MakeKeyTransparent(Blue));
    SkinImage empty;
    EXPECT_EQ(0, empty.SetAlpha(10));
    EXPECT_EQ(0, empty.MakeGrayscale());
}

TEST_F(SkinImageTest, AnIconPairDrawsAFadedGreyCopyWhenDisabled)
{
    // 255 as alpha takes the theme's default, 100.
    IconPair icon("olive.bmp", NoColor, 255);
    ASSERT_EQ(2, icon.GetWidth());
    ASSERT_EQ(1, icon.GetHeight());
    PixelCanvas canvas(2, 1, White);
    // The second argument picks the image: 1 draws the icon in its own colours, 0 the grey copy
    // for the disabled state.
    ASSERT_EQ(1, icon.Draw(canvas.Get(), 1, 0, 0));
    EXPECT_EQ(RGB(200, 100, 50), canvas.At(0, 0));
    // NoColor as the key falls back to the theme's key colour; otherwise this pixel would show Key
    // instead of the white background.
    EXPECT_EQ(White, canvas.At(1, 0));

    canvas.Fill(White);
    ASSERT_EQ(1, icon.Draw(canvas.Get(), 0, 0, 0));
    // Grey 124 at alpha 100 over white: 124 x 100/255 + 255 x 155/255.
    const int expected = (124 * 100 + 255 * 155) / 255;
    EXPECT_TRUE(Near(RGB(expected, expected, expected), canvas.At(0, 0), 2)) << std::hex << canvas.At(0, 0);
    EXPECT_EQ(White, canvas.At(1, 0));

    // A custom key: red goes transparent in both images.
    IconPair keyed("half.bmp", Red, 40);
    PixelCanvas wide(4, 2, White);
    keyed.Draw(wide.Get(), 1, 0, 0);
    // Red replaces the theme's key instead of adding to it, so the left half now shows. It shows
    // unblended, since the alpha of 40 does not touch the enabled image.
    EXPECT_EQ(Key, wide.At(0, 0));
    EXPECT_EQ(White, wide.At(3, 0));

    IconPair missing("missing.bmp", NoColor, 255);
    EXPECT_EQ(0, missing.GetWidth());
    // A pair made from a file that is not found still answers 1 with nothing to show, while a pair
    // made without any file answers 0.
    EXPECT_EQ(1, missing.Draw(canvas.Get(), 1, 0, 0));
    IconPair empty;
    EXPECT_EQ(0, empty.Draw(canvas.Get(), 1, 0, 0));
    EXPECT_EQ(0, empty.GetHeight());
}

TEST_F(SkinImageTest, RepaintsAtSizesDrawnBeforeLookAsTheFirstDrawsDid)
{
    // Colours meeting a keyed pixel blend into partly transparent edges when
    // stretched: the hardest pixels for a copy kept from an earlier draw.
    ASSERT_TRUE(fixture.WriteBitmap("patch.bmp", 3, 2, {Red, Key, Blue, White, Green, Key}));
    // The three channels are unequal and away from 0 and 255, so a wrong blend can shift any of
    // them up or down and be seen.
    const COLORREF Back = RGB(40, 80, 120);
    constexpr int Side = 24;
    struct Case
    {
        bool tiled;
        RECT target;
    };
    // More sizes than the image keeps copies of, then the first ones again.
    const Case sizes[] = {
        {false, {1, 2, 21, 9}},  {false, {0, 0, 7, 23}}, {true, {2, 1, 22, 9}},   {false, {3, 3, 13, 13}},
        {false, {0, 0, 24, 2}},  {true, {0, 0, 7, 23}},  {false, {1, 2, 21, 9}},  {false, {5, 5, 12, 28}},
        {false, {0, 0, 7, 23}},  {true, {2, 1, 22, 9}},  {false, {3, 3, 13, 13}},
    };
    // This one image lives through the whole loop and may reuse copies of earlier draws. The table
    // returns to sizes already drawn, asks for 7 x 23 both stretched and tiled, and repeats that
    // size at another place, partly below the canvas.
    SkinImage patch("patch.bmp", ColorKeyMode::ThemeKey, 0);
    PixelCanvas canvas(Side, Side, Back);
    PixelCanvas fresh(Side, Side, Back);
    PixelCanvas direct(Side, Side, Back);
    for (const Case& c : sizes) {
        canvas.Fill(Back);
        ASSERT_EQ(1, c.tiled ? patch.DrawTiled(canvas.Get(), c.target) : patch.DrawInRect(canvas.Get(), &c.target));
        fresh.Fill(Back);
        // A new image in each round has no earlier draw to reuse, so it shows what a first draw at
        // this size looks like.
        SkinImage firstDraw("patch.bmp", ColorKeyMode::ThemeKey, 0);
        ASSERT_EQ(1, c.tiled ? firstDraw.DrawTiled(fresh.Get(), c.target)
                             : firstDraw.DrawInRect(fresh.Get(), &c.target));
        const std::string size = std::to_string(c.target.right - c.target.left) + "x" +
                                 std::to_string(c.target.bottom - c.target.top) + (c.tiled ? " tiled" : "");
        // Whole canvases are compared, so a stray pixel outside the target fails as well as a
        // wrong one inside it.
        EXPECT_EQ(PixelsOf(fresh, Side, Side), PixelsOf(canvas, Side, Side)) << size;
        // The GDI+ helper only stretches, so tiled draws have no reference picture there.
        if (!c.tiled) {
            direct.Fill(Back);
            ASSERT_TRUE(DrawThroughGdiplus(fixture.ThemeFolder() + "patch.bmp", Key, direct.Get(), c.target));
            EXPECT_EQ(PixelsOf(direct, Side, Side), PixelsOf(canvas, Side, Side)) << size << " against GDI+";
        }
    }
    // Changed pixels are never drawn from a copy of the old ones.
    ASSERT_EQ(1, patch.MakeGrayscale());
    SkinImage grey("patch.bmp", ColorKeyMode::ThemeKey, 0);
    ASSERT_EQ(1, grey.MakeGrayscale());
    // The loop has drawn this target twice with the coloured pixels, so a stale copy of this size
    // would show up here. The grey image turned grey before its first draw and cannot have one.
    const RECT target = sizes[0].target;
    canvas.Fill(Back);
    ASSERT_EQ(1, patch.DrawInRect(canvas.Get(), &target));
    fresh.Fill(Back);
    ASSERT_EQ(1, grey.DrawInRect(fresh.Get(), &target));
    EXPECT_EQ(PixelsOf(fresh, Side, Side), PixelsOf(canvas, Side, Side)) << "after a change of pixels";
}

TEST_F(SkinImageTest, APieceWithoutTransparencyTilesFromTheRectanglesCornerWhereverTheOriginIs)
{
    // Four different colours, none of them the key or the black background: a pattern shifted by
    // one pixel either way puts a wrong colour everywhere.
    ASSERT_TRUE(fixture.WriteBitmap("checks.bmp", 2, 2, {Red, Blue, Green, White}));
    const COLORREF expected[2][2] = {{Red, Blue}, {Green, White}};
    struct Case
    {
        SkinDrawMode mode;
        POINT viewportOrigin;
    };
    // The pattern repeats every two pixels, so an odd origin is what exposes tiling that starts
    // from the device's corner; 3 and -1 shift the columns by an odd amount.
    const Case cases[] = {
        {SkinDrawMode::Opaque, {0, 0}},
        {SkinDrawMode::Opaque, {3, 2}},
        {SkinDrawMode::Blend, {0, 0}},
        {SkinDrawMode::Blend, {-1, 4}},
    };
    const RECT area{3, 1, 8, 6};
    for (const Case& c : cases) {
        SkinImage checks(c.mode, "checks.bmp", ColorKeyMode::ThemeKey, 0);
        PixelCanvas canvas(12, 12, Black);
        SetViewportOrgEx(canvas.Get(), c.viewportOrigin.x, c.viewportOrigin.y, nullptr);
        ASSERT_EQ(1, checks.DrawTiled(canvas.Get(), area));
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                // The pattern is counted from the area's corner in logical coordinates, while the
                // canvas is read in device pixels, so the origin is added. With origin (3, 2),
                // logical (4, 1) is the tile's top right pixel, Blue, read at (7, 3).
                EXPECT_EQ(expected[(y - area.top) % 2][(x - area.left) % 2],
                          canvas.At(x + c.viewportOrigin.x, y + c.viewportOrigin.y))
                    << x << "," << y << " origin " << c.viewportOrigin.x << "," << c.viewportOrigin.y;
            }
        }
        // All 5 x 5 pixels lie on the 12 x 12 canvas under every origin in the table, so 25
        // changed pixels mean none landed outside the area.
        EXPECT_EQ((area.right - area.left) * (area.bottom - area.top), canvas.CountAllBut(Black));
    }
}
