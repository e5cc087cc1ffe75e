/*
 * Tests path building, per-process temp folders, font registration and PNG saving against a real
 * folder tree on disk. Expected paths are the fixture's program folder plus a literal tail, while
 * test files are written through `folder`, which takes names relative to that same place. Tests
 * that need a relative name therefore cut the program folder's length off the path a function
 * returned. The temp folder tests call EnsureTempFolder before they write anything below it.
 * ChildProcess supplies process ids known to be running or ended for the clean-up test.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "DataFolders.h"
#include "DocumentFolder.h"

// A colon refuses a name wherever it stands, which covers drive prefixes (C:x.png) as well as
// stream names (file.png:stream). Dots and spaces inside a name are fine; only the whole names "."
// and ".." are refused.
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
    // For Shapes the sub-folder argument leaves no trace in the path: "ignored" is passed and
    // star.shp lies directly in Shapes.
    ASSERT_NE(nullptr, GetLibraryFilePath("ignored", "star.shp", out, DataFolder::Shapes));
    EXPECT_EQ(program.Folder() + "Data\\Graphics\\Shapes\\star.shp", out);
    ASSERT_NE(nullptr, GetLibraryFilePath("Styles", "bold.vtt", out, DataFolder::TextStyles));
    EXPECT_EQ(program.Folder() + "Data\\Graphics\\Text\\Styles\\bold.vtt", out);
}

// Either part can break out of the folder, so both are tried with dots, separators, drive and
// server prefixes, and empty text. A refusal is a null result together with an emptied buffer.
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
        // Filled beforehand so that the empty string below proves the function wrote to the
        // buffer, and a caller that ignores the null result is not left with an old path.
        char out[MAX_PATH] = "unchanged";
        EXPECT_EQ(nullptr, GetLibraryFilePath(c.subFolder, c.fileName, out, DataFolder::Objects));
        EXPECT_STREQ("", out);
    }
    char out[MAX_PATH];
    // Id 2 is one of the gaps in the numbering, so the cast makes a value with no folder behind
    // it.
    EXPECT_EQ(nullptr, GetLibraryFilePath("Animals", "cat.png", out, static_cast<DataFolder>(2)));
    // 300 characters pass as a plain name but cannot fit in a buffer of MAX_PATH (260) characters.
    EXPECT_EQ(nullptr, GetLibraryFilePath("Animals", std::string(300, 'x').c_str(), out, DataFolder::Objects));
}

std::string OwnTempFolder(const std::string& program)
{
    return program + "UI\\Temp\\" + std::to_string(GetCurrentProcessId()) + "\\";
}

// An unknown id returns false but still fills the buffer, with the program folder alone. For id 2
// the expected text is program.Folder() + "", so callers must look at the result and not only at
// the path.
TEST_F(DataFoldersFiles, DataFoldersByIdAndUnknownIds)
{
    const struct {
        int id;
        const char* folder;  // null: not defined
    } cases[] = {
        {1, "Data\\Graphics\\Templates\\"}, {2, nullptr}, {3, "Data\\HTML\\English\\"}, {4, nullptr},
        {5, "Data\\Graphics\\Objects\\"},   {6, "Data\\Graphics\\Text\\"},           {7, "Data\\Graphics\\Shapes\\"},
        {8, "Works\\My Images\\"},          {9, "Data\\Graphics\\Fonts\\"},          {10, "UI\\Language\\"},
        {11, "UI\\Plugins\\"},              {12, "UI\\Temp\\"},                      {0, nullptr},
        {13, nullptr},                      {-1, nullptr},
    };
    for (const auto& c : cases) {
        char out[MAX_PATH];
        EXPECT_EQ(c.folder != nullptr, GetDataFolder(out, static_cast<DataFolder>(c.id))) << c.id;
        EXPECT_EQ(program.Folder() + (c.folder ? c.folder : ""), out) << c.id;
    }
}

TEST_F(DataFoldersFiles, TempFolderIsTheProcessesOwnMadeOnceAndKept)
{
    char out[MAX_PATH];
    ASSERT_TRUE(EnsureTempFolder(out));
    EXPECT_EQ(OwnTempFolder(program.Folder()), out);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(out));
    // WriteBytes wants a name relative to the program folder, so the absolute prefix is cut off;
    // the trailing backslash stays, and file names can be appended directly.
    const std::string own = std::string(out).substr(program.Folder().size());
    ASSERT_TRUE(folder.WriteBytes(own + "kept.txt", "x"));
    // The second call must find the existing folder and leave its contents alone: kept.txt would
    // be gone if the folder were emptied or made anew.
    ASSERT_TRUE(EnsureTempFolder(out));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((std::string(out) + "kept.txt").c_str()));
}

TEST_F(DataFoldersFiles, ClearingTheTempFolderLeavesOtherProcessesFiles)
{
    char out[MAX_PATH];
    ASSERT_TRUE(EnsureTempFolder(out));
    const std::string own = std::string(out).substr(program.Folder().size());
    ASSERT_TRUE(folder.WriteBytes(own + "LGO1.tmp", "mine"));
    ASSERT_TRUE(folder.WriteBytes(own + "LGO2.tmp", "mine too"));
    // Files beyond the first few hundred lie in numbered sub-folders.
    ASSERT_TRUE(folder.MakeFolder(own + "1"));
    ASSERT_TRUE(folder.WriteBytes(own + "1\\LGO5.tmp", "mine in a set"));
    ASSERT_TRUE(folder.MakeFolder("UI\\Temp\\other"));
    ASSERT_TRUE(folder.WriteBytes("UI\\Temp\\other\\LGO3.tmp", "another program's"));
    ASSERT_TRUE(folder.WriteBytes("UI\\Temp\\LGO4.tmp", "shared"));

    ClearTempFolder();
    // The folder itself has to go, not only its files, and that includes the numbered sub-folder.
    // The neighbours checked next share the parent UI\Temp, which must survive.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(out));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.PathOf("UI\\Temp\\other\\LGO3.tmp").c_str()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.PathOf("UI\\Temp\\LGO4.tmp").c_str()));
    ClearTempFolder();  // nothing left: no harm
}

// A process of the system's command interpreter, started suspended, so that
// it runs until the object ends it; or, ended at once, the id of a process
// that no longer runs.
class ChildProcess {
public:
    explicit ChildProcess(bool keepRunning)
    {
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        // CreateProcessA takes a pointer to non-const characters here, so the command line is a
        // local array and not a literal.
        char commandLine[] = "cmd.exe /c exit 0";
        if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE,
                            CREATE_NO_WINDOW | (keepRunning ? CREATE_SUSPENDED : 0), nullptr, nullptr, &startup,
                            &info_))
            return;
        // Waits up to ten seconds for the command to finish, so that the id belongs to an ended
        // process before the test uses it.
        if (!keepRunning)
            WaitForSingleObject(info_.hProcess, 10000);
    }
    ~ChildProcess()
    {
        // The handles stay null when the process could not be created, thanks to the zeroed info_,
        // and there is nothing to close.
        if (!info_.hProcess)
            return;
        // A suspended process would never exit by itself, as nothing resumes its thread. For one
        // that has already ended the call merely fails.
        TerminateProcess(info_.hProcess, 0);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    // The object owns two handles; a copy would close them a second time.
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    std::string Id() const { return std::to_string(info_.dwProcessId); }

private:
    PROCESS_INFORMATION info_{};
};

TEST_F(DataFoldersFiles, OnlyTheTempFoldersOfEndedProcessesAreRemoved)
{
    // Both objects live to the end of the test. The open handle to the ended process keeps Windows
    // from giving its id to a new process meanwhile.
    const ChildProcess ended(false);
    const ChildProcess running(true);
    char own[MAX_PATH];
    ASSERT_TRUE(EnsureTempFolder(own));
    const std::string ownFolder = std::string(own).substr(program.Folder().size());
    const std::string temp = "UI\\Temp\\";
    // 4000000000 still fits in 32 bits and so counts as the id of a process that is not running;
    // 12345678901 does not fit and is left alone like any other name. The own folder loses its
    // last backslash because the loop adds one.
    const struct {
        std::string folder;
        bool removed;
    } cases[] = {
        {temp + ended.Id(), true},
        {temp + "4000000000", true},
        {temp + running.Id(), false},
        {ownFolder.substr(0, ownFolder.size() - 1), false},
        {temp + "other", false},
        {temp + "12345678901", false},  // no process id
    };
    for (const auto& c : cases) {
        // This process's own folder is there already.
        folder.MakeFolder(c.folder);
        ASSERT_TRUE(folder.WriteBytes(c.folder + "\\LGO1.tmp", "picture")) << c.folder;
        ASSERT_TRUE(folder.WriteBytes(c.folder + "\\LGO2.tmp", "picture")) << c.folder;
        ASSERT_TRUE(folder.MakeFolder(c.folder + "\\1")) << c.folder;
        ASSERT_TRUE(folder.WriteBytes(c.folder + "\\1\\LGO3.tmp", "picture")) << c.folder;
    }
    ASSERT_TRUE(folder.WriteBytes(temp + "LGO3.tmp", "shared"));

    // The result counts folders, not files: two cases are marked as removed, each holding three
    // files.
    EXPECT_EQ(2, RemoveAbandonedTempFolders());
    for (const auto& c : cases)
        EXPECT_EQ(c.removed, GetFileAttributesA(folder.PathOf(c.folder).c_str()) == INVALID_FILE_ATTRIBUTES)
            << c.folder;
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.PathOf(temp + "LGO3.tmp").c_str()));
    EXPECT_EQ(0, RemoveAbandonedTempFolders());
}

TEST_F(DataFoldersFiles, FontsAreRegisteredOnceAndRemovedOnce)
{
    const char* fonts = std::getenv("VANTOREL_FONTS_DIR");
    ASSERT_NE(nullptr, fonts);
    const std::string source = std::string(fonts) + "\\liberation\\LiberationSans-Regular.ttf";
    // Parents come first, one level per call.
    for (const char* made : {"Data", "Data\\Graphics", "Data\\Graphics\\Fonts"})
        ASSERT_TRUE(folder.MakeFolder(made));
    ASSERT_TRUE(CopyFileA(source.c_str(), folder.PathOf("Data\\Graphics\\Fonts\\One.ttf").c_str(), FALSE)) << source;
    ASSERT_TRUE(CopyFileA(source.c_str(), folder.PathOf("Data\\Graphics\\Fonts\\Two.ttf").c_str(), FALSE));
    ASSERT_TRUE(folder.WriteBytes("Data\\Graphics\\Fonts\\readme.txt", "not a font"));

    EXPECT_EQ(0, UnregisterDataFonts());
    EXPECT_EQ(2, RegisterDataFonts());
    // The fonts are already registered, so a repeated call adds none and reports 0.
    EXPECT_EQ(0, RegisterDataFonts());
    // Wine answers failure to RemoveFontResource for these files: only the
    // list's end can be seen there.
    UnregisterDataFonts();
    // The list must be empty after the first call even where removing a font failed; otherwise the
    // next registration would not count two again.
    EXPECT_EQ(0, UnregisterDataFonts());
    EXPECT_EQ(2, RegisterDataFonts());
    UnregisterDataFonts();
}

TEST_F(DataFoldersFiles, MissingFontsFolderRegistersNothing)
{
    EXPECT_EQ(0, RegisterDataFonts());
    EXPECT_EQ(0, UnregisterDataFonts());
}

// The comparison is case-sensitive, and -1 means not found because 0 is a valid index.
TEST(DataFolders, EncodersAreFoundByExactMimeType)
{
    CLSID clsid;
    EXPECT_GE(GetEncoderClsid(L"image/png", &clsid), 0);
    EXPECT_EQ(-1, GetEncoderClsid(L"image/PNG", &clsid));
    EXPECT_EQ(-1, GetEncoderClsid(L"image/none", &clsid));
}

TEST_F(DataFoldersFiles, SavedPngReadsBackWithItsPixels)
{
    Gdiplus::Bitmap bitmap(3, 2, PixelFormat32bppARGB);
    // A half-transparent colour shows that alpha is saved and that the colour channels are not
    // scaled by it on the way.
    ASSERT_EQ(Gdiplus::Ok, bitmap.SetPixel(2, 1, Gdiplus::Color(128, 10, 200, 30)));
    const std::wstring path = Widen(folder.PathOf("out.png"));
    ASSERT_TRUE(SavePng(bitmap, path.c_str()));
    Gdiplus::Bitmap back(path.c_str());
    ASSERT_EQ(Gdiplus::Ok, back.GetLastStatus());
    Gdiplus::Color pixel;
    ASSERT_EQ(Gdiplus::Ok, back.GetPixel(2, 1, &pixel));
    EXPECT_EQ(Gdiplus::Color(128, 10, 200, 30).GetValue(), pixel.GetValue());
    EXPECT_FALSE(SavePng(bitmap, Widen(folder.PathOf("no such folder\\out.png")).c_str()));
}
