/*
 * Drives FileHandle against real files in a temporary folder, plus one test on an object that
 * never opened anything. Tests that touch the disk first assert that the folder is ready, then
 * write or create a file, act on it through the handle and compare results, sizes and positions.
 * Reads, writes, seeks and line reads share one file position, so the order of calls within a test
 * matters. Failure looks different by call: FileResult::Failed, FileIoFailed, FileSizeFailed,
 * INVALID_SET_FILE_POINTER or null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileHandle.h"
#include "TempFolder.h"

namespace
{
// The loop ends at the first null. An empty line comes back as a pointer to an empty string, which
// is not null, so blank lines are kept.
std::vector<std::string> ReadAllLines(FileHandle& file)
{
    std::vector<std::string> lines;
    while (std::unique_ptr<char[]> line = file.ReadLine())
        lines.push_back(line.get());
    return lines;
}
}

TEST(FileHandle, WritesReadsAndSeeks)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    const std::string path = folder.PathOf("data.bin");

    FileHandle file;
    ASSERT_EQ(file.Create(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0), FileResult::Ok);
    EXPECT_EQ(file.Write("hello world", 11), 11);
    EXPECT_EQ(file.Flush(), FileResult::Ok);
    EXPECT_EQ(file.GetSize(), 11);
    // Five bytes back from the end of 11 is position 6, the 'w', where the next read starts.
    EXPECT_EQ(file.Seek(-5, FILE_END), 6u);

    // Zero-filled, so the five bytes read are followed by a terminator for the string comparison.
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0);
    EXPECT_EQ(file.Lock(0, 4), FileResult::Ok);
    EXPECT_EQ(file.Unlock(0, 4), FileResult::Ok);
    // The range is no longer locked, so releasing it a second time is an error.
    EXPECT_EQ(file.Unlock(0, 4), FileResult::Failed);

    EXPECT_EQ(file.Close(), FileResult::Ok);
    EXPECT_EQ(file.Close(), FileResult::Failed);

    ASSERT_EQ(file.Open(path.c_str(), GENERIC_READ, FILE_SHARE_READ), FileResult::Ok);
    EXPECT_EQ(file.GetSize(), 11);
}

TEST(FileHandle, SizeBeyondFourGigabytesIsWhole)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    const std::string path = folder.PathOf("large.bin");
    // Moving the end past 4 GiB writes nothing on a file system with holes.
    HANDLE raw = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, raw);
    LARGE_INTEGER end;
    // This is 4 GiB plus 11: a size cut to its low 32 bits would come out as 11.
    end.QuadPart = 0x10000000Bll;
    const bool grown = SetFilePointerEx(raw, end, nullptr, FILE_BEGIN) && SetEndOfFile(raw);
    // Closed before the assertion, which returns on failure, and before the Open below, which
    // would fail while this handle holds the file unshared.
    CloseHandle(raw);
    ASSERT_TRUE(grown);

    FileHandle file;
    ASSERT_EQ(file.Open(path.c_str(), GENERIC_READ, FILE_SHARE_READ), FileResult::Ok);
    EXPECT_EQ(file.GetSize(), 0x10000000Bll);
}

TEST(FileHandle, ClosedObjectRefusesEverything)
{
    FileHandle file;
    char buffer[4];
    EXPECT_EQ(file.Write("x", 1), FileIoFailed);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), FileIoFailed);
    EXPECT_EQ(file.Seek(0, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(file.GetSize(), FileSizeFailed);
    EXPECT_EQ(file.Flush(), FileResult::Failed);
    EXPECT_EQ(file.Lock(0, 1), FileResult::Failed);
    EXPECT_EQ(file.Unlock(0, 1), FileResult::Failed);
    EXPECT_EQ(file.ReadLine(), nullptr);
    EXPECT_EQ(file.Close(), FileResult::Failed);
}

TEST(FileHandle, OpenObjectKeepsItsFile)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    const std::string first = folder.PathOf("first.txt");
    const std::string second = folder.PathOf("second.txt");

    FileHandle file;
    ASSERT_EQ(file.Create(first.c_str(), GENERIC_WRITE, 0), FileResult::Ok);
    // Both calls are refused while the first file is open, and the later Write still reaches that
    // file. The refused Create must also leave no second.txt on disk.
    EXPECT_EQ(file.Create(second.c_str(), GENERIC_WRITE, 0), FileResult::Failed);
    EXPECT_EQ(file.Open(second.c_str(), GENERIC_WRITE, 0), FileResult::Failed);
    EXPECT_EQ(file.Write("abc", 3), 3);
    EXPECT_EQ(file.Close(), FileResult::Ok);

    EXPECT_EQ(FileHandle::Exists(second.c_str()), FileAnswer::No);
    FileHandle reader;
    ASSERT_EQ(reader.Open(first.c_str(), GENERIC_READ, 0), FileResult::Ok);
    EXPECT_EQ(reader.GetSize(), 3);
}

TEST(FileHandle, OpenOfMissingFileFails)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    FileHandle file;
    EXPECT_EQ(file.Open(folder.PathOf("missing.txt").c_str(), GENERIC_READ, 0), FileResult::Failed);
    EXPECT_EQ(file.Close(), FileResult::Failed);
}

TEST(FileHandle, ReadLineSplitsEveryKindOfLineEnd)
{
    struct Case
    {
        const char* name;
        std::string contents;
        std::vector<std::string> lines;
    };
    // A line end closes a line and does not begin another, so a final LF after "d" adds no fourth
    // line, and a lone LF gives one empty line.
    const Case cases[] = {
        {"CR LF", "a\r\nbc\r\nd", {"a", "bc", "d"}},
        {"LF only", "a\nbc\nd\n", {"a", "bc", "d"}},
        {"mixed with empty lines", "a\r\n\r\nbc\n\nd\r\n", {"a", "", "bc", "", "d"}},
        {"one-character last line", "ab\r\nz", {"ab", "z"}},
        {"single character", "z", {"z"}},
        {"single line end", "\n", {""}},
        {"CR without LF is text", "x\ry\r", {"x\ry\r"}},
        {"empty file", "", {}},
        {"line longer than a read block", std::string(1500, 'q') + "\r\nend", {std::string(1500, 'q'), "end"}},
    };
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    for (const Case& c : cases)
    {
        ASSERT_TRUE(folder.WriteBytes("lines.txt", c.contents));
        FileHandle file;
        ASSERT_EQ(file.Open(folder.PathOf("lines.txt").c_str(), GENERIC_READ, 0), FileResult::Ok);
        EXPECT_EQ(ReadAllLines(file), c.lines) << c.name;
        EXPECT_EQ(file.ReadLine(), nullptr) << c.name;
    }
}

TEST(FileHandle, ReadLineLeavesThePositionAfterTheLine)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ASSERT_TRUE(folder.WriteBytes("lines.txt", "first\r\nsecond"));
    FileHandle file;
    ASSERT_EQ(file.Open(folder.PathOf("lines.txt").c_str(), GENERIC_READ, 0), FileResult::Ok);

    ASSERT_NE(file.ReadLine(), nullptr);
    // "first" with CR LF takes 7 bytes, and the 6 of "second" lead to 13. Bytes fetched beyond the
    // line must not move the position.
    EXPECT_EQ(file.Seek(0, FILE_CURRENT), 7u);
    ASSERT_NE(file.ReadLine(), nullptr);
    EXPECT_EQ(file.ReadLine(), nullptr);
    EXPECT_EQ(file.Seek(0, FILE_CURRENT), 13u);
}
