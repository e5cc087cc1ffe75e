#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "DataFolders.h"
#include "DocumentFolder.h"

TEST(DataFolders, OnlyPlainNamesArePathComponents)
{
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"Animals", true},    {"cat.png", true},     {"two words.bmp", true}, {"", false},
        {".", false},         {"..", false},         {"a\\b.png", false},     {"a/b.png", false},
        {"..\\x.png", false}, {"C:x.png", false},    {"C:", false},           {"\\\\server", false},
        {"\\root.png", false}, {"file.png:stream", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.plain, IsPlainPathComponent(c.name)) << c.name;
    EXPECT_FALSE(IsPlainPathComponent(nullptr));
}

using DataFoldersFiles = DocumentFolder;

TEST_F(DataFoldersFiles, LibraryPathsLieInTheirDataFolder)
{
    char out[MAX_PATH];
    ASSERT_NE(nullptr, GetLibraryFilePath("Animals", "cat.png", out, DataFolder::Objects));
    EXPECT_EQ(program.Folder() + "Data\\Graphics\\Objects\\Animals\\cat.png", out);
    ASSERT_NE(nullptr, GetLibraryFilePath("ignored", "star.shp", out, DataFolder::Shapes));
    EXPECT_EQ(program.Folder() + "Data\\Graphics\\Shapes\\star.shp", out);
    ASSERT_NE(nullptr, GetLibraryFilePath("Styles", "bold.vtt", out, DataFolder::TextStyles));
    EXPECT_EQ(program.Folder() + "Data\\Graphics\\Text\\Styles\\bold.vtt", out);
}

TEST_F(DataFoldersFiles, LibraryPathsRefuseNamesThatLeaveTheFolder)
{
    const struct {
        const char* subFolder;
        const char* fileName;
    } cases[] = {
        {"..", "secret.png"},        {"Animals", "..\\..\\secret.png"}, {"Animals", "C:\\secret.png"},
        {"\\\\server\\share", "x"},  {"Animals\\..", "x.png"},          {"Animals", ""},
        {"", "cat.png"},             {"Animals", "sub/cat.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.subFolder) + " | " + c.fileName);
        char out[MAX_PATH] = "unchanged";
        EXPECT_EQ(nullptr, GetLibraryFilePath(c.subFolder, c.fileName, out, DataFolder::Objects));
        EXPECT_STREQ("", out);
    }
    char out[MAX_PATH];
    EXPECT_EQ(nullptr, GetLibraryFilePath("Animals", "cat.png", out, static_cast<DataFolder>(2)));
    EXPECT_EQ(nullptr, GetLibraryFilePath("Animals", std::string(300, 'x').c_str(), out, DataFolder::Objects));
}
