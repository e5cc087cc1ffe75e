/*
 * Checks how a theme colour is parsed from text and how the theme picks up its colours from an ini
 * file below the program folder. The file test builds a small theme in a temporary folder, loads
 * it into the shared theme object and then loads the usual one again.
 */
#include "IniStore.h"
#include "ProgramFolderOverride.h"
#include "TempFolder.h"
#include "ThemeColors.h"
#include "ThemeResources.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(ThemeColors, ComponentsAreReadInOrderAndClamped)
{
    struct Case
    {
        const char* text;
        bool parsed;
        COLORREF expected;
    };
    const COLORREF preset = RGB(1, 2, 3);
    const Case cases[] = {
        {"255,0,0", true, RGB(255, 0, 0)},
        {"10, 20, 30", true, RGB(10, 20, 30)},
        {"300,-4,256", true, RGB(255, 0, 255)},
        {"100000,7,-100000", true, RGB(255, 7, 0)},
        // Components without a number keep theirs.
        {"40", true, RGB(40, 2, 3)},
        {"40,50", true, RGB(40, 50, 3)},
        {"", false, preset},
        {"red", false, preset},
    };
    for (const Case& c : cases) {
        COLORREF color = preset;
        // The colour comes in with the preset, so 40 alone changes red and leaves 2 and 3.
        EXPECT_EQ(c.parsed, ParseThemeColor(c.text, &color)) << c.text;
        EXPECT_EQ(c.expected, color) << c.text;
    }
}

TEST(ThemeColors, TheThemeReadsItsBackgroundColoursFromTheFile)
{
    {
        TempFolder folder;
        ASSERT_TRUE(folder.IsReady());
        ProgramFolderOverride program(folder.Path());
        ASSERT_TRUE(CreateDirectoryA(folder.PathOf("UI").c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA(folder.PathOf("UI\\Theme").c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA(folder.PathOf("UI\\Theme\\T1").c_str(), nullptr));
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the load.
        std::ofstream(folder.PathOf("UI\\Theme\\T1\\theme.ini"))
            << "[Colors]\nuiResource.drawParentBack=10,20,999\nuiResource.drawParentLine=\n";

        theme.Load(1);
        EXPECT_EQ(RGB(10, 20, 255), theme.drawParentBack);
        // An empty entry gives the default colour.
        EXPECT_EQ(RGB(247, 247, 247), theme.drawParentLine);
    }
    // The rest of the run keeps the theme of the test program's own folder.
    theme.Load(1);
}
