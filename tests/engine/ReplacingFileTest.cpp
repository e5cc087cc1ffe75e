/*
 * Checks that a target file is replaced as a whole or not at all. Each test opens a ReplacingFile
 * for a target, which gives it a separate part file to fill, and then ends it in a different way.
 * What counts afterwards is the target's content and, in most tests, the list of names in the
 * folder, which shows whether a part was left behind.
 */
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ReplacingFile.h"
#include "TempFolder.h"

namespace {

} // namespace

TEST(ReplacingFile, TheTargetChangesOnlyOnCommit)
{
    TempFolder folder;
    ASSERT_TRUE(folder.WriteBytes("logo.png", "old"));
    const std::wstring target = Widen(folder.PathOf("logo.png"));
    const std::string fresh = "a new file, written in two pieces";
    enum class End { Commit, Abandon, CloseOnly, WriteAfterClose };
    const struct {
        const char* name;
        End end;
        const char* expected;
    } cases[] = {
        {"committed", End::Commit, "a new file, written in two pieces"},
        {"abandoned", End::Abandon, "old"},
        {"closed, not committed", End::CloseOnly, "old"},
        {"written after closing", End::WriteAfterClose, "old"},
    };
    // Every case writes the old content again, since the committed case has replaced it.
    for (const auto& c : cases) {
        ASSERT_TRUE(folder.WriteBytes("logo.png", "old"));
        {
            ReplacingFile part(target.c_str(), L"TST");
            ASSERT_TRUE(part.IsReady()) << c.name;
            // The part's path begins with the target's folder and the given prefix, so the part
            // lies beside the target.
            EXPECT_EQ(0, std::wstring(part.PartPath()).find(Widen(folder.PathOf("TST")))) << c.name;
            // The first 12 bytes are "a new file, " and the second call adds the rest, so the
            // pieces must be joined in order.
            ASSERT_TRUE(part.Write(fresh.data(), 12)) << c.name;
            ASSERT_TRUE(part.Write(fresh.data() + 12, fresh.size() - 12)) << c.name;
            EXPECT_EQ("old", ReadFileBytes(folder.PathOf("logo.png"))) << c.name;
            if (c.end == End::Commit) {
                EXPECT_TRUE(part.Commit()) << c.name;
            }
            if (c.end == End::CloseOnly || c.end == End::WriteAfterClose) {
                EXPECT_TRUE(part.Close()) << c.name;
            }
            if (c.end == End::WriteAfterClose) {
                EXPECT_FALSE(part.Write("x", 1)) << c.name;
            }
        }
        // The inner block has ended, so the destructor has run: without a commit the target is
        // still old, and in no case does a part remain.
        EXPECT_EQ(c.expected, ReadFileBytes(folder.PathOf("logo.png"))) << c.name;
        EXPECT_EQ(std::vector<std::string>{"logo.png"}, FileNamesIn(folder.Path())) << c.name;
    }
}

TEST(ReplacingFile, AReadOnlyTargetStaysAsItWas)
{
    TempFolder folder;
    ASSERT_TRUE(folder.WriteBytes("logo.vtl", "old"));
    const std::string path = folder.PathOf("logo.vtl");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    {
        ReplacingFile part(Widen(path).c_str(), L"TST");
        ASSERT_TRUE(part.IsReady());
        ASSERT_TRUE(part.Write("new", 3));
        EXPECT_FALSE(part.Commit());
    }
    EXPECT_EQ("old", ReadFileBytes(path));
    EXPECT_NE(0u, GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(std::vector<std::string>{"logo.vtl"}, FileNamesIn(folder.Path()));
    // Windows does not delete a file marked read-only, so the attribute is cleared before the
    // temporary folder goes away.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(ReplacingFile, AnotherWriterMayFillThePartByItsPath)
{
    TempFolder folder;
    const std::wstring target = Widen(folder.PathOf("logo.pdf"));
    ReplacingFile part(target.c_str(), L"TST");
    ASSERT_TRUE(part.IsReady());
    // Close ends the object's own writing but keeps the part, so another writer can open it by
    // path and Commit can still move it into place.
    ASSERT_TRUE(part.Close());
    // The stream is a temporary that is flushed and closed at the end of this statement, before
    // Commit runs.
    std::ofstream(part.PartPath(), std::ios::binary) << "%PDF";
    ASSERT_TRUE(part.Commit());
    EXPECT_FALSE(part.Commit());
    EXPECT_EQ("%PDF", ReadFileBytes(folder.PathOf("logo.pdf")));
}

TEST(ReplacingFile, NoPartIsMadeWhereTheFolderCannotHoldOne)
{
    TempFolder folder;
    const std::wstring missingFolder = Widen(folder.PathOf("missing\\logo.png"));
    // The path has 3 + 250 + 9 = 262 characters, more than MAX_PATH (260), while the folder name
    // alone stays under the usual limit of 255 for one name.
    const std::wstring tooLong = L"C:\\" + std::wstring(250, L'a') + L"\\logo.png";
    for (const std::wstring& target : {missingFolder, tooLong}) {
        ReplacingFile part(target.c_str(), L"TST");
        EXPECT_FALSE(part.IsReady());
        EXPECT_FALSE(part.Write("x", 1));
        EXPECT_FALSE(part.Commit());
    }
    EXPECT_TRUE(FileNamesIn(folder.Path()).empty());
}
