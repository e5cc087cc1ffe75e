/*
 * Checks where IniStore places its files and how it reads and writes values in them. The fixture
 * points the program folder at a temporary folder, so the settings and theme paths are composed
 * inside it, while other tests pass a path of their own. The settings file takes its name from the
 * current UIWindowApp, so that object must exist before the store is built. A store without a
 * usable path reports no file, and its reads and writes return false.
 */
#include "IniStore.h"
#include "ProgramFolderOverride.h"
#include "TempFolder.h"
#include "UIWindowApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

void WriteFile(const std::string& path, const std::string& text)
{
    // Binary mode keeps CR LF as given. The temporary stream closes at the end of the statement,
    // so the text is on disk when a store reads it.
    std::ofstream(path, std::ios::binary) << text;
}

class IniStoreTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.IsReady()); }

    // Must stay above program, whose initializer uses its path: members are built in this order
    // and destroyed in reverse.
    TempFolder folder;
    ProgramFolderOverride program{folder.Path()};
};

} // namespace

TEST_F(IniStoreTest, SettingsLiveInTheApplicationsIniBesideTheProgram)
{
    UIWindowApp app("Vantorel");
    const IniStore settings(IniStoreKind::Settings);
    EXPECT_EQ(folder.PathOf("Vantorel.ini"), settings.path);

    // No file yet: every read keeps its default.
    int width = 200;
    EXPECT_FALSE(settings.ReadInt("Settings", "settingsWindowWidth", &width));
    EXPECT_EQ(200, width);

    settings.WriteInt("Settings", "settingsWindowWidth", -5);
    EXPECT_NE(std::string::npos, ReadFileBytes(folder.PathOf("Vantorel.ini")).find("[Settings]"));
    EXPECT_NE(std::string::npos, ReadFileBytes(folder.PathOf("Vantorel.ini")).find("settingsWindowWidth=-5"));
    // Read through a second store, so the value comes from the file and not from the object that
    // wrote it.
    EXPECT_TRUE(IniStore(IniStoreKind::Settings).ReadInt("Settings", "settingsWindowWidth", &width));
    EXPECT_EQ(-5, width);
}

TEST_F(IniStoreTest, TheThemeFileLiesInTheFolderOfTheTheme)
{
    EXPECT_EQ(folder.PathOf("UI\\Theme\\T1\\theme.ini"), IniStore(IniStoreKind::Theme).path);
}

TEST_F(IniStoreTest, WithoutAnApplicationThereIsNoSettingsFile)
{
    // The test holds only if no earlier test left an application object behind.
    ASSERT_EQ(nullptr, GetAppWindow());
    const IniStore settings(IniStoreKind::Settings);
    EXPECT_FALSE(settings.HasFile());
    char text[16] = "x";
    EXPECT_FALSE(settings.ReadString("Settings", "defNewText", text, sizeof(text)));
    EXPECT_FALSE(settings.WriteString("Settings", "defNewText", "Logo"));
}

TEST_F(IniStoreTest, ValuesReadAsTheRunTimeLibraryReadsNumbers)
{
    const std::string path = folder.PathOf("values.ini");
    WriteFile(path, "[S]\r\nempty=\r\nnumber=12abc\r\nletters=abc\r\nspaced=  42\r\nlong=0123456789abcdef\r\n");
    const IniStore store(path.c_str());

    struct Case
    {
        const char* key;
        bool present;
        int value;
    };
    // Leading blanks are skipped and digits count up to the first other character. Text without
    // digits is present with value 0, but an empty value counts as missing and leaves 77 in place.
    const Case cases[] = {
        {"empty", false, 77}, {"missing", false, 77}, {"number", true, 12}, {"letters", true, 0}, {"spaced", true, 42},
    };
    for (const Case& c : cases) {
        int value = 77;
        EXPECT_EQ(c.present, store.ReadInt("S", c.key, &value)) << c.key;
        EXPECT_EQ(c.value, value) << c.key;
    }

    char text[10] = "preset";
    EXPECT_FALSE(store.ReadString("S", "empty", text, sizeof(text)));
    // Unlike ReadInt, a failed read still overwrites the buffer, here with an empty string.
    EXPECT_STREQ("", text);
    EXPECT_TRUE(store.ReadString("S", "long", text, sizeof(text)));
    // The ten-byte buffer takes nine characters and the terminator, and a shortened value still
    // counts as found.
    EXPECT_STREQ("012345678", text);
}

TEST_F(IniStoreTest, StructsRoundTrip)
{
    const std::string path = folder.PathOf("struct.ini");
    const IniStore store(path.c_str());
    struct Pair
    {
        int a;
        int b;
    } written{7, -9}, read{};
    EXPECT_TRUE(store.WriteStruct("S", "pair", &written, sizeof(written)));
    EXPECT_TRUE(store.ReadStruct("S", "pair", &read, sizeof(read)));
    EXPECT_EQ(7, read.a);
    EXPECT_EQ(-9, read.b);
}

TEST_F(IniStoreTest, APathThatWouldBeCutOpensNoFile)
{
    // The 300 characters exceed MAX_PATH. A shortened path would name a different file, so the
    // store refuses it.
    const std::string tooLong = folder.Path() + std::string(300, 'n') + ".ini";
    const IniStore store(tooLong.c_str());
    EXPECT_FALSE(store.HasFile());
    EXPECT_FALSE(store.WriteString("S", "k", "v"));

    // The settings name is composed too: a name that does not fit is refused.
    UIWindowApp app(std::string(300, 'a').c_str());
    EXPECT_FALSE(IniStore(IniStoreKind::Settings).HasFile());
}
