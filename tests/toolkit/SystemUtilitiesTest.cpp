/*
 * Tests the helpers that build text and paths in fixed-size buffers, place windows on the desktop,
 * and record the program in the registry. For paths and formatted text the rule is that a result
 * which would not fit is refused, with 0, null or false, and not cut; the code page conversions do
 * shorten their input. Several tests change global state, such as osPlatformId, the theme number
 * or the program folder, and put it back, since later tests of the same run may read it.
 */
#include "RegistryTestLock.h"
#include "ScopedPlatformHooks.h"
#include "SystemUtilities.h"
#include "ProgramFolderOverride.h"
#include "TempFolder.h"
#include "ThemeResources.h"
#include "UIWindowApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Returns a marker in angle brackets on failure, so that a failed comparison shows whether the key
// or the value was missing. A null valueName reads the default value of the key.
std::string ReadClassesRootValue(const char* subKey, const char* valueName)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, subKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return "<no key>";
    char value[1024] = {};
    // The registry need not store a terminator with a text. One byte of the zeroed buffer is held
    // back, so the result is terminated in either case.
    DWORD size = sizeof(value) - 1;
    DWORD type = 0;
    const LONG result = RegQueryValueExA(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_SZ)
        return "<no value>";
    return value;
}

} // namespace

TEST(FormatBounded, FailsAndEmptiesWhenTheTextWouldBeCut)
{
    char out[8];
    EXPECT_TRUE(FormatBounded(out, sizeof(out), "%s", "1234567"));
    EXPECT_STREQ("1234567", out);
    EXPECT_FALSE(FormatBounded(out, sizeof(out), "%s", "12345678"));
    EXPECT_STREQ("", out);
}

TEST(ToWide, ConvertsAtMostTheFirst5000BytesIntoASharedBuffer)
{
    EXPECT_STREQ(L"", ToWide(nullptr));

    const std::string longText(6000, 'a');
    EXPECT_EQ(5000u, wcslen(ToWide(longText.c_str())));

    const wchar_t* first = ToWide("a longer first text");
    // A second call overwrites the text of the first, so a caller must copy a result it wants to
    // keep. The loop below reaches index 19, where the 19 characters of the first text had their
    // terminator.
    const wchar_t* second = ToWide("ab");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(L"ab", second);
    // Nothing of the longer first text is left behind the terminator.
    for (int i = 2; i < 20; ++i)
        EXPECT_EQ(0, second[i]) << i;
}

TEST(ToNarrow, ConvertsAtMostTheFirst5000Units)
{
    EXPECT_STREQ("", ToNarrow(nullptr));
    const std::wstring longText(6000, L'z');
    EXPECT_EQ(5000u, strlen(ToNarrow(longText.c_str())));
    ToNarrow(L"a longer first text");
    EXPECT_STREQ("ab", ToNarrow(L"ab"));
}

TEST(ToNarrow, DoubleByteTextFillsTheBufferWithWholeCharacters)
{
    if (!IsValidCodePage(932))
        GTEST_SKIP() << "no double-byte code page on this system";
    // Each of these characters takes two bytes: 5000 of them cannot fit.
    const std::wstring text(5000, L'\x3042');
    char out[5024];
    // One byte of the 5024 is for the terminator. The other 5023 hold 2511 whole characters, 5022
    // bytes, and the odd byte stays unused instead of taking half a character.
    const int written = ConvertToNarrow(932, text.c_str(), 5000, out, sizeof(out));
    EXPECT_EQ(5022, written);
    EXPECT_EQ('\0', out[written]);
    wchar_t back[5024] = {};
    const int units = MultiByteToWideChar(932, 0, out, written, back, 5023);
    EXPECT_EQ(2511, units);
    EXPECT_EQ(std::wstring(2511, L'\x3042'), std::wstring(back));
}

TEST(ToNarrow, NeverSplitsASurrogatePair)
{
    const wchar_t text[] = L"ab\xD83D\xDE00";
    char out[6];
    // The pair takes 4 bytes in UTF-8, so the text needs 6 and a terminator. Six bytes leave room
    // for only 5, and the whole pair is dropped; the 8 bytes below are enough.
    EXPECT_EQ(2, ConvertToNarrow(CP_UTF8, text, 4, out, sizeof(out)));
    EXPECT_STREQ("ab", out);
    char roomy[8];
    EXPECT_EQ(6, ConvertToNarrow(CP_UTF8, text, 4, roomy, sizeof(roomy)));
}

TEST(PathParts, SplitsAsTheRunTimeLibraryDoes)
{
    struct Case
    {
        const char* path;
        const char* drive;
        const char* folder;
        const char* name;
        const char* extension;
    };
    // The four parts of each row, joined, give the path back: the folder keeps its slashes, the
    // extension its dot, the drive its colon. Only the last dot after the last slash starts an
    // extension, and a network path has no drive.
    const Case cases[] = {
        {"C:\\Logos\\sun.vtl", "C:", "\\Logos\\", "sun", ".vtl"},
        {"C:\\my.logos\\sun", "C:", "\\my.logos\\", "sun", ""},
        {"sun.tar.gz", "", "", "sun.tar", ".gz"},
        {"\\\\server\\share\\a.b", "", "\\\\server\\share\\", "a", ".b"},
        {"C:sun.vtl", "C:", "", "sun", ".vtl"},
        {"C:/logos/sun.vtl", "C:", "/logos/", "sun", ".vtl"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(c.drive, parts.drive) << c.path;
        EXPECT_EQ(c.folder, parts.folder) << c.path;
        EXPECT_EQ(c.name, parts.name) << c.path;
        EXPECT_EQ(c.extension, parts.extension) << c.path;
    }
}

TEST(PathParts, ExtensionBaseNameAndFileName)
{
    char out[MAX_PATH];
    EXPECT_TRUE(GetExtension("C:\\Logos\\sun.vtl", out));
    EXPECT_STREQ(".vtl", out);
    EXPECT_TRUE(GetExtension("C:\\Logos\\sun.vtl", nullptr));
    // The only dot lies in a folder name: no extension.
    EXPECT_FALSE(GetExtension("C:\\my.logos\\sun", out));

    EXPECT_STREQ("sun", GetBaseName("C:\\Logos\\sun.vtl", out));
    EXPECT_STREQ("sun.vtl", GetFileName("C:\\Logos\\sun.vtl", out));
    EXPECT_STREQ("sun", GetFileName("C:\\my.logos\\sun", out));
}

TEST(PathParts, ReplaceExtensionAddsOrReplacesAndRefusesToCut)
{
    struct Case
    {
        const char* path;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
        {"C:\\Logos\\sun.bmp", "png", "C:\\Logos\\sun.png"},
        {"C:\\Logos\\sun.bmp", ".png", "C:\\Logos\\sun.png"},
        {"C:\\Logos\\sun", "vtl", "C:\\Logos\\sun.vtl"},
        {"C:\\my.logos\\sun", "vtl", "C:\\my.logos\\sun.vtl"},
    };
    for (const Case& c : cases) {
        char path[MAX_PATH];
        strcpy(path, c.path);
        EXPECT_EQ(1, ReplaceExtension(path, c.extension));
        EXPECT_STREQ(c.expected, path);
    }

    char path[MAX_PATH];
    // This makes 3 + 252 + 2 = 257 characters. With .longer in place of .a it would be 262, more
    // than MAX_PATH (260) holds, so the path must stay as it was.
    const std::string full = "C:\\" + std::string(MAX_PATH - 8, 'x') + ".a";
    strcpy(path, full.c_str());
    EXPECT_EQ(0, ReplaceExtension(path, "longer"));
    EXPECT_EQ(full, path);
}

TEST(PathParts, StripTrailingBackslashKeepsDriveRoots)
{
    struct Case
    {
        const char* path;
        const char* expected;
    };
    // Length decides, not form: up to 3 characters the backslash stays, so the two-letter name
    // keeps its own like a drive root, while the three-letter one, 4 characters with its
    // backslash, loses it.
    const Case cases[] = {
        {"C:\\", "C:\\"}, {"ab\\", "ab\\"}, {"abc\\", "abc"}, {"C:\\Logos\\", "C:\\Logos"}, {"C:\\Logos", "C:\\Logos"},
    };
    for (const Case& c : cases) {
        char path[MAX_PATH];
        strcpy(path, c.path);
        EXPECT_STREQ(c.expected, StripTrailingBackslash(path)) << c.path;
    }
}

TEST(WindowPlacement, KeepRectInsideMovesIntoTheDesktopInOrder)
{
    const RECT desktop{0, 0, 1024, 768};
    struct Case
    {
        RECT rect;
        RECT expected;
    };
    // The size stays the same in each row, and the later correction wins. In the first row the
    // left edge moves from -100 to 0, which puts the right edge at 2000; moving that back to 1024
    // leaves the left at -976. Vertically the top comes last: in the fifth row the bottom moves
    // from 990 up to 768, then the top from -232 down to 0.
    const Case cases[] = {
        // Wider than the desktop: flush with its right edge.
        {{-100, 0, 1900, 100}, {-976, 0, 1024, 100}},
        {{10, -20, 110, 80}, {10, 0, 110, 100}},
        {{900, 700, 1000, 800}, {900, 668, 1000, 768}},
        {{1000, 10, 1100, 50}, {924, 10, 1024, 50}},
        // Taller than the desktop: flush with its top.
        {{0, -10, 100, 990}, {0, 0, 100, 1000}},
        {{5, 5, 50, 50}, {5, 5, 50, 50}},
    };
    for (const Case& c : cases) {
        const RECT moved = KeepRectInside(c.rect, desktop);
        EXPECT_EQ(c.expected.left, moved.left);
        EXPECT_EQ(c.expected.top, moved.top);
        EXPECT_EQ(c.expected.right, moved.right);
        EXPECT_EQ(c.expected.bottom, moved.bottom);
    }
}

TEST(WindowPlacement, CentredPositions)
{
    const RECT desktop{0, 0, 1024, 768};
    const SIZE screen{1024, 768};
    struct Case
    {
        SIZE window;
        POINT expected;
    };
    // The first row is (1024 - 200) / 2 = 412 and (768 - 100) / 2 = 334. For 2000 by 1500 the same
    // sums are negative and become 0, so the top left corner stays visible.
    const Case onDesktop[] = {
        {{200, 100}, {412, 334}},
        {{2000, 1500}, {0, 0}},
        {{1024, 768}, {0, 0}},
    };
    for (const Case& c : onDesktop) {
        const POINT position = CenteredOnDesktop(c.window, desktop, screen);
        EXPECT_EQ(c.expected.x, position.x);
        EXPECT_EQ(c.expected.y, position.y);
    }

    struct OverCase
    {
        RECT other;
        POINT expected;
    };
    // The first row takes the centre (100, 100) less half of the 100 by 100 window. The other two
    // would land at (1000, 700) and (-100, -100) and are moved into the desktop.
    const OverCase over[] = {
        {{0, 0, 200, 200}, {50, 50}},
        {{1000, 700, 1100, 800}, {924, 668}},
        {{-100, -100, 0, 0}, {0, 0}},
    };
    for (const OverCase& c : over) {
        const POINT position = CenteredOverRect(SIZE{100, 100}, c.other, desktop);
        EXPECT_EQ(c.expected.x, position.x);
        EXPECT_EQ(c.expected.y, position.y);
    }
}

TEST(WindowPlacement, WindowsAreCentredAndMadeTranslucent)
{
    const HWND window =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 5, 5, 3000, 2500, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(window);
    CenterOnDesktop(window);
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(0, rect.left);
    EXPECT_EQ(0, rect.top);

    SetWindowPos(window, nullptr, 0, 0, 100, 50, SWP_NOMOVE | SWP_NOZORDER);
    CenterOverWindow(window, nullptr);
    GetWindowRect(window, &rect);
    EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - 100) / 2, rect.left);

    EXPECT_NE(0, SetWindowOpacity(window, 50));
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
    // 50 per cent of 255 is 127.5, and the fraction is dropped.
    EXPECT_EQ(127, alpha);
    EXPECT_EQ(1, ClearWindowOpacity(window));
    EXPECT_FALSE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED);
    DestroyWindow(window);
}

TEST(Platform, TheWindows9xBranchFollowsTheRecordedPlatform)
{
    const int recorded = osPlatformId;
    RecordOsPlatform();
    EXPECT_EQ(VER_PLATFORM_WIN32_NT, osPlatformId);
    EXPECT_FALSE(IsWin9xFamily());
    // Set by hand because the system running the test is of the NT family, as checked above. The
    // old value goes back at the end.
    osPlatformId = VER_PLATFORM_WIN32_WINDOWS;
    EXPECT_TRUE(IsWin9xFamily());
    osPlatformId = recorded;
}

TEST(Folders, AreComposedBelowTheProgramFolder)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ProgramFolderOverride program(folder.Path());
    // Ends in a backslash, as the names below are appended directly.
    const std::string base = program.Folder();

    char out[MAX_PATH];
    EXPECT_EQ(base, GetProgramFolder(out));
    EXPECT_EQ(base + "UI\\Theme\\T1\\theme.ini", GetThemeFilePath("theme.ini", out));
    EXPECT_EQ(base + "UI\\Plugins\\", GetPluginsFolder(out));
    EXPECT_EQ(base + "UI\\Plugins\\Pixelate.dll", GetPluginFilePath("Pixelate.dll", out));
    EXPECT_EQ(base + "UI\\Help\\English\\index.html", GetHelpFilePath("index.html", out));
    EXPECT_EQ(base + "UI\\Palette\\", GetPaletteFolder(out));
    EXPECT_EQ(base + "Works\\My Projects\\", GetProjectsFolder(out));

    // The theme object is shared by the whole run. The T1 expected above relies on its number
    // being 1, so the 3 set here must not remain.
    const int number = theme.themeNumber;
    theme.themeNumber = 3;
    EXPECT_EQ(base + "UI\\Theme\\T3\\theme.ini", GetThemeFilePath("theme.ini", out));
    theme.themeNumber = number;
}

TEST(Folders, AnOverrideWithinAnotherGivesTheOuterFolderBack)
{
    // Else a test that briefly borrows the built theme would leave its
    // settings beside the built program.
    ProgramFolderOverride outer("C:\\outer\\");
    {
        ProgramFolderOverride inner("C:\\inner\\");
        char out[MAX_PATH];
        EXPECT_STREQ("C:\\inner\\", GetProgramFolder(out));
    }
    char out[MAX_PATH];
    EXPECT_STREQ("C:\\outer\\", GetProgramFolder(out));
}

TEST(Folders, APathThatWouldBeCutIsAFailure)
{
    // A program folder of 240 characters leaves no room for the theme path.
    const std::string deep = "C:\\" + std::string(236, 'd') + "\\";
    ProgramFolderOverride program(deep);
    char out[MAX_PATH];
    EXPECT_EQ(deep, GetProgramFolder(out));
    // 240 + 21 characters make 261, and MAX_PATH leaves 259 beside the terminator. The folder
    // alone still fits, so only the composed paths fail, and out is emptied.
    EXPECT_EQ(nullptr, GetThemeFilePath("theme.ini", out));
    EXPECT_STREQ("", out);
    EXPECT_EQ(nullptr, GetPluginFilePath("a-rather-long-plug-in.dll", out));
    EXPECT_EQ(nullptr, GetHelpFilePath("index.html", out));

    // A program path the system had to cut gives no folder at all.
    ProgramFolderOverride tooDeep(deep + std::string(40, 'e') + "\\");
    EXPECT_EQ(nullptr, GetProgramFolder(out));
    EXPECT_EQ(nullptr, GetPluginsFolder(out));
}

TEST(Registry, FileAssociationAndInstallPathAreWrittenAtStart)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    ProgramFolderOverride program(folder.Path());
    UIWindowApp app("Vantorel");
    // The test does not create this program; only its path is written to the registry.
    const std::string exe = folder.PathOf("Vantorel.exe");
    RegistryTestLock lock;

    // Another program's association is replaced.
    ASSERT_TRUE(SetClassesRootValue(".vtl", "otherfile", nullptr));
    EXPECT_EQ(1, RegisterFileAssociation("vtl"));
    EXPECT_EQ("vtlfile", ReadClassesRootValue(".vtl", nullptr));
    EXPECT_EQ("Vantorel File", ReadClassesRootValue("vtlfile", nullptr));
    EXPECT_EQ(exe + ",0", ReadClassesRootValue("vtlfile\\DefaultIcon", nullptr));
    // The quotes keep a program path with spaces in one piece.
    EXPECT_EQ("\"" + exe + "\" %1", ReadClassesRootValue("vtlfile\\Shell\\Open\\Command", nullptr));

    StoreInstallPath();
    EXPECT_EQ(program.Folder(), ReadClassesRootValue("SOFTWARE\\Corvell\\Vantorel\\1", "Path"));
}
