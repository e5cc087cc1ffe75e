/*
 * Writes temporary files through the free functions of TempFiles and checks where they land and
 * that their bytes come back unchanged. The folder set with SetTempFileFolder is shared state:
 * each test that sets it puts it back to null before it asserts on the result. Tests without a
 * chosen folder redirect the program's own folder to a scratch one with ProgramFolderOverride.
 * Paths are compared by prefix, because the rest of a generated name is not known in advance.
 */
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramFolderOverride.h"
#include "TempFiles.h"
#include "TempFolder.h"

namespace {

// A text shorter than the prefix gives false: compare clamps its range to the text, and the
// shorter piece then differs from start.
bool StartsWith(const std::wstring& text, const std::wstring& start)
{
    return text.compare(0, start.size(), start) == 0;
}

// The closing zero is left out, so the file holds exactly the visible characters and compares
// equal to the plain string.
GrowArray<uint8_t> BytesOf(const char* text)
{
    GrowArray<uint8_t> bytes;
    for (const char* p = text; *p; ++p)
        bytes.Append(static_cast<uint8_t>(*p));
    return bytes;
}

TEST(TempFilesTest, WrittenFilesGoIntoTheChosenFolderAndReadBackWhole)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    SetTempFileFolder(Widen(folder.Path()).c_str());
    wchar_t path[TempPathLength];
    const bool written = WriteTempFile(path, BytesOf("embedded picture"));
    // Reset before the assertion, since a failed ASSERT leaves the test at once and would keep the
    // setting for the tests after it.
    SetTempFileFolder(nullptr);
    ASSERT_TRUE(written);
    EXPECT_TRUE(StartsWith(path, Widen(folder.PathOf("LGO"))));

    GrowArray<uint8_t> back;
    ASSERT_TRUE(ReadWholeFile(path, back));
    EXPECT_EQ(std::string(back.begin(), back.end()), "embedded picture");
    // The array still holds the 16 bytes of the first read here, so the zero count shows that a
    // failed read empties it.
    EXPECT_FALSE(ReadWholeFile(Widen(folder.PathOf("missing.bin")).c_str(), back));
    EXPECT_EQ(back.GetCount(), 0);
}

// Every new name is looked for among the folder's names first; a document
// of thousands of pictures must not put them all in one folder.
TEST(TempFilesTest, NoFolderHoldsMoreThanItsShareOfTheFiles)
{
    // In the process's own folder, as when the editor opens a document.
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ASSERT_TRUE(folder.MakeFolder("UI"));
    ProgramFolderOverride program(folder.Path());
    std::vector<std::wstring> paths;
    // Two full folders and one file more, so the third folder is started with a single file.
    for (uint32_t i = 0; i < 2 * TempFilesPerFolder + 1; ++i) {
        wchar_t path[TempPathLength];
        ASSERT_TRUE(WriteTempFile(path, BytesOf(std::to_string(i).c_str()))) << i;
        paths.push_back(path);
    }

    const std::string own = "UI\\Temp\\" + std::to_string(GetCurrentProcessId()) + "\\";
    const std::vector<std::string> sets = {own, own + "1\\", own + "2\\"};
    for (const std::string& set : sets)
        EXPECT_EQ(set == sets[2] ? 1u : TempFilesPerFolder, FileNamesIn(folder.PathOf(set), "LGO*.tmp").size()) << set;
    // Integer division picks the folder: with N files per folder, index N - 1 still gives 0, N
    // gives 1 and 2N gives 2.
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_TRUE(StartsWith(paths[i], Widen(folder.PathOf(sets[i / TempFilesPerFolder] + "LGO")))) << i;
        GrowArray<uint8_t> back;
        ASSERT_TRUE(ReadWholeFile(paths[i].c_str(), back)) << i;
        EXPECT_EQ(std::to_string(i), std::string(back.begin(), back.end()));
    }
    // Another folder counts its own files: its first lies in it.
    wchar_t chosen[TempPathLength];
    SetTempFileFolder(Widen(folder.Path()).c_str());
    const bool written = WriteTempFile(chosen, BytesOf("chosen"));
    SetTempFileFolder(nullptr);
    ASSERT_TRUE(written);
    EXPECT_TRUE(StartsWith(chosen, Widen(folder.PathOf("LGO"))));
}

TEST(TempFilesTest, WithoutAChosenFolderTheProgramsTempFolderIsMadeAndUsed)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ASSERT_TRUE(folder.MakeFolder("UI"));
    ProgramFolderOverride program(folder.Path());
    wchar_t path[TempPathLength];
    ASSERT_TRUE(MakeTempFileName(path));
    const std::string own = "UI\\Temp\\" + std::to_string(GetCurrentProcessId()) + "\\LGO";
    EXPECT_TRUE(StartsWith(path, Widen(folder.PathOf(own))));
    // The name comes with a file already on disk, not just a free path.
    EXPECT_NE(GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES);
}

TEST(TempFilesTest, AnUnusableFolderFallsBackToTheSystemsTemporaryFolder)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    SetTempFileFolder(Widen(folder.PathOf("no such folder")).c_str());
    wchar_t path[TempPathLength];
    const bool made = MakeTempFileName(path);
    SetTempFileFolder(nullptr);
    ASSERT_TRUE(made);
    wchar_t system[TempPathLength + 1];
    ASSERT_NE(GetTempPathW(TempPathLength + 1, system), 0u);
    EXPECT_TRUE(StartsWith(path, system));
    // This file lies outside the scratch folder, so the test removes it itself.
    EXPECT_TRUE(DeleteFileW(path));
}

} // namespace
