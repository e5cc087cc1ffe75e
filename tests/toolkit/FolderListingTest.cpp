/*
 * Checks which names ListFolder returns for a pattern, a mode and an entry limit, on a folder
 * filled anew for each test. The fixture writes four files and one subfolder and notes the
 * process's working folder; its List helper then wraps calls to ListFolder and compares the
 * working folder afterwards. An empty list and a null result mean different things: nothing
 * matched, or the arguments were unusable.
 */
#include <gtest/gtest.h>

#include <direct.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FolderListing.h"
#include "TempFolder.h"

namespace
{
// Gives an empty string when the folder cannot be read. SetUp rejects that value, since two failed
// reads would otherwise compare as equal.
std::string WorkingFolder()
{
    char folder[MAX_PATH] = {};
    return _getcwd(folder, MAX_PATH) != nullptr ? folder : "";
}

// The order of a directory search depends on the file system, so names are sorted before they are
// compared.
std::vector<std::string> SortedNames(const StringList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetString(i));
    std::sort(names.begin(), names.end());
    return names;
}

class FolderListingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.IsReady());
        for (const char* name : {"a.JPG", "b.jpe", "c.tiff", "d.txt"})
            ASSERT_TRUE(folder.WriteBytes(name, name));
        // A folder with a picture extension: it must stay out of the "graphics" files and still
        // appear among the subfolders.
        ASSERT_TRUE(folder.MakeFolder("e.png"));
        workingFolder = WorkingFolder();
        ASSERT_FALSE(workingFolder.empty());
    }

    // Lists the folder and checks that the working folder is unchanged.
    std::unique_ptr<StringList> List(const std::string& path, const char* pattern, ListFolderMode mode,
                                     int maxEntries = ListFolderMaxEntries)
    {
        std::unique_ptr<StringList> names = ListFolder(path.c_str(), pattern, mode, maxEntries);
        EXPECT_EQ(WorkingFolder(), workingFolder);
        return names;
    }

    TempFolder folder;
    std::string workingFolder;
};
}

TEST_F(FolderListingTest, ModesTakeTheirEntries)
{
    struct Case
    {
        const char* pattern;
        ListFolderMode mode;
        std::vector<std::string> expected;
    };
    // "graphics" matches a.JPG despite its capitals but leaves out b.jpe. The last row shows that
    // a mode outside the enumeration acts like All and that its "*.txt" pattern is then ignored.
    const Case cases[] = {
        {"graphics", ListFolderMode::Files, {"a.JPG", "c.tiff"}},
        {"*.txt", ListFolderMode::Files, {"d.txt"}},
        {"*.*", ListFolderMode::Files, {"a.JPG", "b.jpe", "c.tiff", "d.txt"}},
        {"*.gif", ListFolderMode::Files, {}},
        {nullptr, ListFolderMode::SubFolders, {"e.png"}},
        {nullptr, ListFolderMode::All, {"a.JPG", "b.jpe", "c.tiff", "d.txt", "e.png"}},
        {"*.txt", static_cast<ListFolderMode>(7), {"a.JPG", "b.jpe", "c.tiff", "d.txt", "e.png"}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<StringList> names = List(folder.Path(), c.pattern, c.mode);
        ASSERT_NE(names, nullptr) << (c.pattern ? c.pattern : "no pattern");
        EXPECT_EQ(SortedNames(*names), c.expected) << (c.pattern ? c.pattern : "no pattern");
    }
}

TEST_F(FolderListingTest, EmptyFolderGivesEmptyList)
{
    ASSERT_TRUE(folder.MakeFolder("empty"));
    for (ListFolderMode mode : {ListFolderMode::All, ListFolderMode::Files, ListFolderMode::SubFolders})
    {
        std::unique_ptr<StringList> names = List(folder.PathOf("empty"), "graphics", mode);
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(names->GetCount(), 0);
    }
}

TEST_F(FolderListingTest, UnusableArgumentsGiveNull)
{
    // A name of 300 characters takes the path beyond MAX_PATH, which is 260.
    const std::string overlong = folder.PathOf(std::string(300, 'f'));
    EXPECT_EQ(List(folder.PathOf("missing"), "*.*", ListFolderMode::Files), nullptr);
    EXPECT_EQ(List(folder.PathOf("d.txt"), "*.*", ListFolderMode::Files), nullptr);
    EXPECT_EQ(List(overlong, "*.*", ListFolderMode::All), nullptr);
    // A null pattern is unusable for Files only; the table above passes null with SubFolders and
    // All.
    EXPECT_EQ(List(folder.Path(), nullptr, ListFolderMode::Files), nullptr);
    // Called directly because List takes a std::string, which cannot be built from null.
    EXPECT_EQ(ListFolder(nullptr, "*.*", ListFolderMode::All), nullptr);
}

TEST_F(FolderListingTest, StopsAfterTheEntryLimit)
{
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(folder.WriteBytes("many" + std::to_string(i) + ".txt", "x"));

    std::unique_ptr<StringList> all = List(folder.Path(), "many*.txt", ListFolderMode::Files);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->GetCount(), 10);

    // Reaching the limit shortens the list and is no failure. Only the count is checked, as the
    // search order decides which four names are kept.
    std::unique_ptr<StringList> capped = List(folder.Path(), "many*.txt", ListFolderMode::Files, 4);
    ASSERT_NE(capped, nullptr);
    EXPECT_EQ(capped->GetCount(), 4);
}
