/*
 * Checks the canvas's text conversions and the saving of its two view switches. The conversions
 * return pointers into reused buffers, so each result is compared before the next call in that
 * direction. The switches are globals stored in an ini file, which the fixture redirects into a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "CanvasChannel.h"
#include "IniStore.h"
#include "ProgramFolderOverride.h"
#include "ScopedPlatformHooks.h"
#include "TempFolder.h"
#include "UIWindowApp.h"

namespace {

TEST(CanvasChannel, TextConversionsAreBoundedAndTerminated)
{
    EXPECT_STREQ(CanvasToWide(nullptr), L"");
    EXPECT_STREQ(CanvasToNarrow(nullptr), "");
    // Passing needs byte 0xE9 and U+00E9 to map to each other, as they do in code page 1252.
    EXPECT_STREQ(CanvasToWide("Logo \xE9t\xE9"), L"Logo \u00E9t\u00E9");
    EXPECT_STREQ(CanvasToNarrow(L"Logo \u00E9t\u00E9"), "Logo \xE9t\xE9");
    EXPECT_STREQ(CanvasToWide(""), L"");

    const std::string longText(3000, 'x');
    const wchar_t* wide = CanvasToWide(longText.c_str());
    EXPECT_EQ(std::wcslen(wide), static_cast<size_t>(CanvasTextLength - 1));
    const std::wstring longWide(3000, L'y');
    const char* narrow = CanvasToNarrow(longWide.c_str());
    EXPECT_EQ(std::strlen(narrow), static_cast<size_t>(CanvasTextLength - 1));

    // The buffers are reused: a shorter text leaves nothing of a longer one.
    EXPECT_STREQ(CanvasToWide("ab"), L"ab");
    EXPECT_STREQ(CanvasToNarrow(L"cd"), "cd");
}

class CanvasViewOptions : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.IsReady()); }
    // The switches outlive the test, so both go back to 1 for whatever runs next.
    void TearDown() override
    {
        canvasRulersVisible = 1;
        canvasInfoTextVisible = 1;
    }

    std::string ReadKey(const char* key)
    {
        // A missing key reads as an empty text, which differs from both "0" and "1".
        char value[16] = {};
        GetPrivateProfileStringA("Settings", key, "", value, sizeof(value), IniPath().c_str());
        return value;
    }
    std::string IniPath() { return folder.PathOf("Vantorel.ini"); }

    ScopedPlatformHooks hooks;
    // Declared before programFolder, whose initializer needs its path.
    TempFolder folder;
    ProgramFolderOverride programFolder{folder.Path()};
    UIWindowApp app{"Vantorel"};
};

TEST_F(CanvasViewOptions, LoadKeepsMissingKeysAndWritesBothBack)
{
    ASSERT_TRUE(WritePrivateProfileStringA("Settings", "CanvasRulers", "0", IniPath().c_str()));
    canvasRulersVisible = 1;
    canvasInfoTextVisible = 1;
    LoadCanvasViewOptions();
    EXPECT_EQ(canvasRulersVisible, 0);
    EXPECT_EQ(canvasInfoTextVisible, 1);
    EXPECT_EQ(ReadKey("CanvasRulers"), "0");
    EXPECT_EQ(ReadKey("CanvasInfoText"), "1");

    canvasInfoTextVisible = 0;
    SaveCanvasViewOptions();
    // Flipped after saving, so the 0 read below can only come from the file.
    canvasInfoTextVisible = 1;
    LoadCanvasViewOptions();
    EXPECT_EQ(canvasInfoTextVisible, 0);
}

} // namespace
