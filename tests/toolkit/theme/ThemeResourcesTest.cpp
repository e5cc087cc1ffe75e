/*
 * Loads theme folders built for the purpose into the global theme object and checks its colours,
 * fonts, metrics and images. A test writes theme.ini and bitmaps through the fixture first and
 * loads afterwards, since Load is what reads them. The theme object outlives the single test, so
 * the checks also rely on Load starting from the defaults and replacing what an earlier load left.
 * The last test loads a complete theme from a folder named by the environment instead.
 */
#include "FixtureTheme.h"
#include "PixelCanvas.h"
#include "ProgramFolderOverride.h"
#include "ThemeResources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

const COLORREF Key = RGB(255, 192, 255);
const COLORREF Red = RGB(255, 0, 0);
const COLORREF Green = RGB(0, 255, 0);

bool SameRgba(const ThemeRgba& a, const ThemeRgba& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

// The fields a theme.ini may change, in one record to compare.
void ExpectDefaultColours(const ThemeResources& loaded)
{
    // A newly constructed ThemeResources holds the defaults, so a default may change in the class
    // without these checks needing new numbers.
    const ThemeResources defaults;
    EXPECT_EQ(defaults.colorUp, loaded.colorUp);
    EXPECT_EQ(defaults.drawParentBack, loaded.drawParentBack);
    EXPECT_EQ(defaults.buttonTextDisable, loaded.buttonTextDisable);
    EXPECT_EQ(defaults.lb_mouse_on_back, loaded.lb_mouse_on_back);
    EXPECT_TRUE(SameRgba(defaults.toolTipBack, loaded.toolTipBack));
    EXPECT_TRUE(SameRgba(defaults.toolbarSelectedFrame, loaded.toolbarSelectedFrame));
    EXPECT_EQ(defaults.disableIconTransparency, loaded.disableIconTransparency);
    EXPECT_EQ(defaults.appFontSizeNormal, loaded.appFontSizeNormal);
    // The font names are C strings, so their text is compared; EXPECT_EQ would compare addresses.
    EXPECT_STREQ(defaults.szFontSmall, loaded.szFontSmall);
    EXPECT_EQ(defaults.antialiasText, loaded.antialiasText);
}

// Values that a theme.ini cannot change. They are spelled out here instead of being taken from a
// new ThemeResources, so a change of a default is noticed too.
void ExpectFixedMetrics(const ThemeResources& loaded)
{
    EXPECT_EQ(25, loaded.menuBarHeight);
    EXPECT_EQ(15, loaded.captionButtonWidth);
    EXPECT_EQ(15, loaded.captionButtonHeight);
    EXPECT_EQ(8, loaded.frameBorderWidth);
    EXPECT_EQ(650, loaded.minWindowHeight);
    EXPECT_EQ(750, loaded.minWindowWidth);
    EXPECT_EQ(20, loaded.sideBarHeaderHeight);
    EXPECT_EQ(Key, loaded.keyColor);
    EXPECT_EQ(100, loaded.defaultIconAlpha);
    EXPECT_STREQ("English", loaded.language);
}

} // namespace

TEST(ThemeResources, AnEmptyThemeFolderLeavesDefaultsAndEmptyImages)
{
    FixtureTheme fixture;
    ASSERT_TRUE(fixture.IsReady());
    fixture.Load();
    ExpectDefaultColours(theme);
    ExpectFixedMetrics(theme);
    // Every slot below Count holds an image object even when its file is absent, so code that
    // draws can use the pointer without testing it; the empty image draws nothing and returns 0.
    for (int i = 0; i < ThemeImage::Count; ++i) {
        ASSERT_NE(nullptr, theme.images[i]) << i;
        EXPECT_FALSE(theme.images[i]->IsLoaded()) << i;
        EXPECT_EQ(0, theme.images[i]->GetWidth()) << i;
    }
    // The array is longer than the list of theme images, and loading leaves the slots beyond that
    // list null.
    for (int i = ThemeImage::Count; i < ThemeResources::ImageSlots; ++i)
        EXPECT_EQ(nullptr, theme.images[i]) << i;
    for (int i = 0; i < ThemeFont::Count; ++i)
        ASSERT_NE(nullptr, theme.textFonts[i]) << i;
    EXPECT_NE(nullptr, theme.arrowCursor);
    // Nothing to draw: a skinned surface stays as it was.
    PixelCanvas canvas(20, 20, Green);
    EXPECT_EQ(0, theme.images[ThemeImage::NcCaption]->Draw(canvas.Get(), 0, 0, 20, 20));
    EXPECT_EQ(0, canvas.CountAllBut(Green));
}

TEST(ThemeResources, ReadsColoursAndFontsOverTheirDefaults)
{
    FixtureTheme fixture;
    // The text mixes full values, values with fewer numbers than the field holds, empty values,
    // and a metric that has to be passed over although it stands among the colours.
    ASSERT_TRUE(fixture.WriteIni("[Colors]\r\n"
                                 "uiResource.colorUp=255,0,0\r\n"
                                 "uiResource.toolTipBack=10,20,30\r\n"
                                 "uiResource.toolbarSelectedBack=1,2,3,4\r\n"
                                 "uiResource.lb_regular_back2=5,6,7\r\n"
                                 "uiResource.buttonTextDisable=8,9,10\r\n"
                                 "uiResource.disableIconTransparency=60\r\n"
                                 "uiResource.drawParentLine=\r\n"
                                 "uiResource.menuBarHeight=99\r\n"
                                 "[Fonts]\r\n"
                                 "uiResource.szFontSmall=DejaVu Sans\r\n"
                                 "uiResource.appFontSizeNormal=\r\n"
                                 "uiResource.appFontSizeLarge=20\r\n"
                                 "uiResource.antialiasText=0\r\n"));
    fixture.Load();
    EXPECT_EQ(RGB(255, 0, 0), theme.colorUp);
    // Three numbers set red, green and blue; the alpha keeps its default.
    EXPECT_TRUE(SameRgba(ThemeRgba{10, 20, 30, 100}, theme.toolTipBack));
    EXPECT_TRUE(SameRgba(ThemeRgba{1, 2, 3, 4}, theme.toolbarSelectedBack));
    EXPECT_EQ(RGB(5, 6, 7), theme.lb_regular_back2);
    EXPECT_EQ(RGB(8, 9, 10), theme.buttonTextDisable);
    EXPECT_EQ(60, theme.disableIconTransparency);
    // Empty values keep their defaults; metrics are never read.
    EXPECT_EQ(RGB(247, 247, 247), theme.drawParentLine);
    EXPECT_EQ(11, theme.appFontSizeNormal);
    ExpectFixedMetrics(theme);
    EXPECT_STREQ("DejaVu Sans", theme.szFontSmall);
    // This key is missing from the text, so the default face stays beside the changed small one.
    EXPECT_STREQ("MS Sans Serif", theme.szFontNormal);
    EXPECT_EQ(20, theme.appFontSizeLarge);
    EXPECT_EQ(0, theme.antialiasText);

    // The fonts: three faces in four styles, at their sizes.
    PixelCanvas canvas(10, 10, Green);
    // A negative lfHeight asks for a character height, so a size of 11 appears as -11. The normal
    // and small sizes are defaults; -20 comes from appFontSizeLarge above, which shows that the
    // fonts are created after the file is read.
    const struct
    {
        int font;
        LONG height;
        LONG weight;
        BYTE underline;
    } fonts[] = {
        {ThemeFont::Normal, -11, FW_NORMAL, 0},         {ThemeFont::NormalBold, -11, FW_BOLD, 0},
        {ThemeFont::NormalUnderline, -11, FW_NORMAL, 1}, {ThemeFont::NormalBoldUnderline, -11, FW_BOLD, 1},
        {ThemeFont::Small, -9, FW_NORMAL, 0},          {ThemeFont::LargeBold, -20, FW_BOLD, 0},
    };
    for (const auto& f : fonts) {
        LOGFONTA record{};
        // Reads the record back from the font object itself, so the check covers the font that was
        // made and not just the stored size.
        ASSERT_EQ(1, theme.textFonts[f.font]->GetLogFont(canvas.Get(), &record)) << f.font;
        EXPECT_EQ(f.height, record.lfHeight) << f.font;
        EXPECT_EQ(f.weight, record.lfWeight) << f.font;
        EXPECT_EQ(f.underline, record.lfUnderline) << f.font;
    }
}

TEST(ThemeResources, LoadingAgainStartsFromTheDefaults)
{
    FixtureTheme fixture;
    ASSERT_TRUE(fixture.WriteIni("[Colors]\r\nuiResource.colorUp=1,2,3\r\nuiResource.toolTipFrame=4,5,6,7\r\n"
                                 "[Fonts]\r\nuiResource.szFontSmall=Other\r\n"));
    ASSERT_TRUE(fixture.WriteSolidBitmap("nc_caption.bmp", 2, 2, Red));
    fixture.Load();
    ASSERT_EQ(RGB(1, 2, 3), theme.colorUp);
    ASSERT_EQ(2, theme.images[ThemeImage::NcCaption]->GetWidth());
    // No file can change a metric, so it is spoiled by hand: only a load that resets all fields
    // brings 25 back.
    theme.menuBarHeight = 1;

    // The second load finds neither the keys nor the picture of the first, so whatever remained of
    // colour, font name or image would be a leftover.
    ASSERT_TRUE(fixture.WriteIni(""));
    ASSERT_TRUE(DeleteFileA((fixture.ThemeFolder() + "nc_caption.bmp").c_str()));
    fixture.Load();
    ExpectDefaultColours(theme);
    ExpectFixedMetrics(theme);
    EXPECT_EQ(0, theme.images[ThemeImage::NcCaption]->GetWidth());
}

TEST(ThemeResources, ImagesAreDrawnOpaqueOrBlendedAsTheirIndexSays)
{
    // A picture with key pixels as the caption (opaque) and as the close
    // button (blended).
    FixtureTheme fixture;
    // Over a green canvas the left pixel tells the modes apart: Key when the picture is drawn
    // without a key, Green when the key pixel is transparent. The right pixel is red either way
    // and proves that the picture was drawn.
    const std::vector<COLORREF> keyAndRed = {Key, Red};
    ASSERT_TRUE(fixture.WriteBitmap("nc_caption.bmp", 2, 1, keyAndRed));
    ASSERT_TRUE(fixture.WriteBitmap("nc_close_1.bmp", 2, 1, keyAndRed));
    ASSERT_TRUE(fixture.WriteBitmap("t_back.bmp", 2, 1, keyAndRed));
    fixture.Load();
    const struct
    {
        int image;
        SkinDrawMode mode;
        COLORREF left;
    } cases[] = {
        {ThemeImage::NcCaption, SkinDrawMode::Opaque, Key},
        {ThemeImage::NcClose1, SkinDrawMode::Blend, Green},
        {ThemeImage::TBack, SkinDrawMode::Blend, Green},
    };
    for (const auto& c : cases) {
        const SkinImage* image = theme.images[c.image];
        ASSERT_NE(nullptr, image);
        // The mode is checked as well as the pixels, because it is fixed by the image's index and
        // not by anything in the bitmap.
        EXPECT_EQ(c.mode, image->GetDrawMode()) << c.image;
        PixelCanvas canvas(2, 1, Green);
        ASSERT_EQ(1, image->Draw(canvas.Get(), 0, 0)) << c.image;
        EXPECT_EQ(c.left, canvas.At(0, 0)) << c.image;
        EXPECT_EQ(Red, canvas.At(1, 0)) << c.image;
    }
}

TEST(ThemeResources, ReleaseDeletesWhatWasLoadedAndWhatWasAdded)
{
    FixtureTheme fixture;
    fixture.Load();
    // An icon put into a slot from outside belongs to the theme from then on: Release deletes it,
    // so it must come from new and must not be deleted by whoever added it.
    theme.icons[7] = new IconPair();
    theme.Release();
    // Runs over the whole array, including the slots beyond ThemeImage::Count that loading leaves
    // null.
    for (SkinImage* image : theme.images)
        EXPECT_EQ(nullptr, image);
    for (IconPair* icon : theme.icons)
        EXPECT_EQ(nullptr, icon);
    for (UITextFont* font : theme.textFonts)
        EXPECT_EQ(nullptr, font);
    // Releasing twice is harmless.
    theme.Release();
}

TEST(ThemeResources, TheGeneratedThemeHasEveryImage)
{
    // The folder of the generated theme comes from the environment; without the variable the test
    // fails instead of passing unnoticed.
    const char* programFolder = std::getenv("VANTOREL_PROGRAM_DIR");
    ASSERT_NE(nullptr, programFolder);
    {
        // The override lasts until the end of this block, so the theme has to be loaded and
        // checked inside it.
        ProgramFolderOverride program(programFolder);
        theme.Load(1);
        for (int i = 0; i < ThemeImage::Count; ++i) {
            ASSERT_NE(nullptr, theme.images[i]);
            EXPECT_TRUE(theme.images[i]->IsLoaded()) << ThemeImageFiles[i].name;
        }
        // The generated look has its own colours and face.
        EXPECT_NE(ThemeResources().colorUp, theme.colorUp);
        // A colour and a face that differ from the defaults prove that the theme's ini file was
        // read, which loaded images alone would not show.
        EXPECT_STRNE(ThemeResources().szFontNormal, theme.szFontNormal);
    }
    // Loads once more after the override has ended, so the global theme does not keep the
    // generated look for later tests.
    theme.Load(1);
}
