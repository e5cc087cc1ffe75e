/*
 * Runs the free file functions and FileHandle against real files in a folder of the test's own.
 * Each test first asserts that the folder is ready, because PathOf on an empty path would name
 * something at the root of the current drive. Failures are expected as plain answers: No, Failed,
 * false or a null buffer. Handles are held in inner blocks where a later step needs the file free
 * again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FileFunctions.h"
#include "FileHandle.h"
#include "TempFolder.h"

namespace
{
// A path of more than 259 characters below the folder; nothing is made there.
std::string OverlongPath(const TempFolder& folder)
{
    // Each part is 150 characters, within the 255 that a single name may have, so it is the total
    // length alone that makes the path fail.
    return folder.PathOf(std::string(150, 'a') + "\\" + std::string(150, 'b') + ".txt");
}
}

TEST(FileFunctions, ExistsFindsFilesFoldersAndPatterns)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ASSERT_TRUE(folder.WriteBytes("note.txt", "x"));
    ASSERT_TRUE(folder.MakeFolder("sub"));

    EXPECT_EQ(FileExists(folder.PathOf("note.txt").c_str()), FileAnswer::Yes);
    EXPECT_EQ(FileExists(folder.PathOf("sub").c_str()), FileAnswer::Yes);
    EXPECT_EQ(FileExists(folder.Path().c_str()), FileAnswer::Yes);
    // A wildcard counts as existing when at least one name matches it.
    EXPECT_EQ(FileExists(folder.PathOf("*.txt").c_str()), FileAnswer::Yes);
    EXPECT_EQ(FileExists(folder.PathOf("*.png").c_str()), FileAnswer::No);
    EXPECT_EQ(FileExists(folder.PathOf("missing.txt").c_str()), FileAnswer::No);
    EXPECT_EQ(FileExists(nullptr), FileAnswer::No);
}

TEST(FileFunctions, IsLockedOnlyForFilesInUseOrMissing)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    // Longer than the 128 characters that the old OpenFile call accepted.
    const std::string longName = std::string(140, 'n') + ".txt";
    ASSERT_TRUE(folder.WriteBytes(longName, "data"));
    const std::string path = folder.PathOf(longName);
    ASSERT_GT(path.size(), 128u);
    ASSERT_LT(path.size(), static_cast<size_t>(MAX_PATH));

    // A file that cannot be opened counts as locked, and a missing one is no exception.
    EXPECT_EQ(FileIsLocked(folder.PathOf("missing.txt").c_str()), FileAnswer::Yes);
    EXPECT_EQ(FileIsLocked(path.c_str()), FileAnswer::No);
    {
        FileHandle holder;
        ASSERT_EQ(holder.Open(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0), FileResult::Ok);
        EXPECT_EQ(FileHandle::IsLocked(path.c_str()), FileAnswer::Yes);
    }
    {
        FileHandle reader;
        ASSERT_EQ(reader.Open(path.c_str(), GENERIC_READ, FILE_SHARE_READ), FileResult::Ok);
        // Even a holder that only reads and shares reading makes the file count as locked; No
        // means that nobody has it open.
        EXPECT_EQ(FileIsLocked(path.c_str()), FileAnswer::Yes);
    }
    // Yes would mean here that one of the two handles outlived its block.
    EXPECT_EQ(FileIsLocked(path.c_str()), FileAnswer::No);
}

TEST(FileFunctions, DeleteRemovesOnlyExistingFiles)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ASSERT_TRUE(folder.WriteBytes("gone.txt", "x"));
    const std::string path = folder.PathOf("gone.txt");

    EXPECT_EQ(FileHandle::Delete(path.c_str()), FileResult::Ok);
    EXPECT_EQ(FileExists(path.c_str()), FileAnswer::No);
    EXPECT_EQ(FileHandle::Delete(path.c_str()), FileResult::Failed);
    EXPECT_FALSE(FileDelete(path.c_str()));
}

TEST(FileFunctions, LoadFileBytesReadsWholeFilesOnly)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    // The explicit length keeps the zero byte and what follows; from the bare literal the string
    // would end after "abc".
    const std::string contents("abc\0def", 7);
    ASSERT_TRUE(folder.WriteBytes("normal.bin", contents));
    ASSERT_TRUE(folder.WriteBytes("empty.bin", ""));

    // No load can answer -5, so finding it unchanged later proves that a failed load leaves the
    // size alone.
    int size = -5;
    std::unique_ptr<char[]> bytes = LoadFileBytes(folder.PathOf("normal.bin").c_str(), &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, 7);
    EXPECT_EQ(std::string(bytes.get(), 7), contents);
    // The buffer has at least ten zero bytes after the contents, which the size of 7 does not
    // count. Callers can thus read a text file as a terminated string.
    EXPECT_EQ(std::string(bytes.get() + 7, 10), std::string(10, '\0'));
    EXPECT_NE(LoadFileBytes(folder.PathOf("normal.bin").c_str(), nullptr), nullptr);

    size = -5;
    EXPECT_EQ(LoadFileBytes(folder.PathOf("empty.bin").c_str(), &size), nullptr);
    EXPECT_EQ(LoadFileBytes(folder.PathOf("missing.bin").c_str(), &size), nullptr);
    EXPECT_EQ(size, -5);
}

TEST(FileFunctions, LoadFileBytesSharesWithReaders)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ASSERT_TRUE(folder.WriteBytes("shared.bin", "shared"));
    const std::string path = folder.PathOf("shared.bin");

    FileHandle reader;
    // This reader shares reading only, so the load succeeds only if it asks for no write access.
    ASSERT_EQ(reader.Open(path.c_str(), GENERIC_READ, FILE_SHARE_READ), FileResult::Ok);
    int size = 0;
    std::unique_ptr<char[]> bytes = LoadFileBytes(path.c_str(), &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_STREQ(bytes.get(), "shared");

    FileHandle writer;
    ASSERT_EQ(writer.Create(folder.PathOf("held.bin").c_str(), GENERIC_WRITE, 0), FileResult::Ok);
    // Without this byte the file would be empty and the load would answer null for that reason,
    // not because the writer shares nothing.
    EXPECT_EQ(writer.Write("x", 1), 1);
    EXPECT_EQ(LoadFileBytes(folder.PathOf("held.bin").c_str(), &size), nullptr);
}

TEST(FileFunctions, OverlongPathsFailCleanly)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    const std::string path = OverlongPath(folder);
    // MAX_PATH is 260 with the terminator, so 259 characters are the most a plain path can have.
    ASSERT_GT(path.size(), 259u);

    int size = 0;
    FileHandle file;
    EXPECT_EQ(FileExists(path.c_str()), FileAnswer::No);
    EXPECT_EQ(FileIsLocked(path.c_str()), FileAnswer::Yes);
    EXPECT_EQ(LoadFileBytes(path.c_str(), &size), nullptr);
    EXPECT_EQ(file.Create(path.c_str(), GENERIC_WRITE, 0), FileResult::Failed);
    EXPECT_EQ(FileHandle::Delete(path.c_str()), FileResult::Failed);
}

TEST(FileFunctions, LoadFileBytesRefusesFilesTooLargeForAnIntSize)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    // Sparse files: only their sizes matter, and neither is ever read.
    const long long sizes[] = {0x7FFFFFF8LL, 0x100000005LL};
    for (long long size : sizes)
    {
        const std::string path = folder.PathOf("large.bin");
        const HANDLE file = FileCreate(path.c_str(), GENERIC_WRITE, 0);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        LARGE_INTEGER end;
        end.QuadPart = size;
        const bool sized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
        // Closed before the assertion, which may leave the test: an open handle would block the
        // load below and the removal of the folder.
        EXPECT_EQ(FileClose(file), FileResult::Ok);
        ASSERT_TRUE(sized) << size;

        int loaded = -5;
        EXPECT_EQ(LoadFileBytes(path.c_str(), &loaded), nullptr) << size;
        EXPECT_EQ(loaded, -5) << size;
    }
}
