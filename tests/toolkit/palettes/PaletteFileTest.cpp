/*
 * Checks palettes at three levels: the parser fed with lines from memory, the conversion of
 * colours to CMYK and back, and the loading of a folder of files into the sorted list. The folder
 * tests write into a program folder that belongs to their fixture, so the order matters: write the
 * files, load the theme, then look at the list. A file written after that shows up only when the
 * palettes are loaded again with force.
 */
#include "CmykColor.h"
#include "FixtureTheme.h"
#include "PaletteFile.h"
#include "PaletteList.h"
#include "ThemeResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Found by argument lookup from the standard containers' comparisons.
static bool operator==(const PaletteColor& a, const PaletteColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

namespace {

// The lines as the line reader gives them, then the end of the file.
PaletteLineSource LinesOf(const std::vector<std::string>& lines)
{
    // The position is held in shared storage, so the lambda can advance it without being mutable,
    // and copies of the source go on from the same line.
    auto next = std::make_shared<size_t>(0);
    // The caller owns each line it gets. Null means the end of the file, while an empty line is a
    // valid pointer to an empty text; the parser has to handle both.
    return [lines, next]() -> std::unique_ptr<char[]> {
        if (*next >= lines.size())
            return nullptr;
        const std::string& line = lines[(*next)++];
        std::unique_ptr<char[]> text(new char[line.size() + 1]);
        // The extra byte is the terminator that c_str provides.
        std::memcpy(text.get(), line.c_str(), line.size() + 1);
        return text;
    };
}

TEST(PaletteFile, TheParserAcceptsWhatTheFormatAllowsAndRejectsTheRest)
{
    // The longest name accepted. One character more rejects the palette; the name is not cut.
    const std::string longestName(254, 'n');
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
        // Where this is false the remaining fields are mere fillers: the loop checks nothing more
        // after a refusal.
        bool accepted;
        uint8_t type;
        std::string paletteName;
        std::vector<PaletteColor> colors;
    };
    // A file may end early, even before its first line, and still be accepted with what it has:
    // the empty file gives type RGB, no name and no colours. A line that is present but malformed
    // rejects the whole palette, even after good colours. In the wide values 300 is 256 + 44 and
    // becomes 44, -1 becomes 255, 256 becomes 0 and 511 becomes 255.
    const Case cases[] = {
        {"rgb", {"RGB", "Warm", "2", "255,0,0", "10,20,30"}, true, PaletteType::Rgb, "Warm", {{255, 0, 0}, {10, 20, 30}}},
        {"cmyk", {"CMYK", "Print", "1", "0,0,0"}, true, PaletteType::Cmyk, "Print", {{0, 0, 0}}},
        {"type in lower case", {"rgb", "Warm", "1", "1,2,3"}, false, 0, "", {}},
        {"unknown type", {"HSV", "Warm", "1", "1,2,3"}, false, 0, "", {}},
        {"count 0", {"RGB", "Warm", "0", "1,2,3"}, false, 0, "", {}},
        {"count 5001", {"RGB", "Warm", "5001", "1,2,3"}, false, 0, "", {}},
        {"count not a number", {"RGB", "Warm", "many", "1,2,3"}, false, 0, "", {}},
        {"name of 254", {"RGB", longestName, "1", "1,2,3"}, true, PaletteType::Rgb, longestName, {{1, 2, 3}}},
        {"name of 255", {"RGB", longestName + "n", "1", "1,2,3"}, false, 0, "", {}},
        // Each value keeps its low 8 bits.
        {"wide values", {"RGB", "Wide", "2", "300,20,10", "-1,256,511"}, true, PaletteType::Rgb, "Wide",
         {{44, 20, 10}, {255, 0, 255}}},
        {"two numbers", {"RGB", "Warm", "2", "1,2,3", "4,5"}, false, 0, "", {}},
        {"words", {"RGB", "Warm", "1", "red,green,blue"}, false, 0, "", {}},
        // Fewer colours than announced: the file keeps those it has.
        {"header only", {"RGB", "Short", "3"}, true, PaletteType::Rgb, "Short", {}},
        {"one of three", {"RGB", "Short", "3", "7,8,9"}, true, PaletteType::Rgb, "Short", {{7, 8, 9}}},
        // An empty line ends the reading as the end of the file does.
        {"empty line", {"RGB", "Cut", "3", "1,1,1", "", "2,2,2"}, true, PaletteType::Rgb, "Cut", {{1, 1, 1}}},
        {"lines after the colours", {"RGB", "Tail", "1", "1,1,1", "not a colour"}, true, PaletteType::Rgb, "Tail",
         {{1, 1, 1}}},
        {"empty file", {}, true, PaletteType::Rgb, "", {}},
        {"type only", {"CMYK"}, true, PaletteType::Cmyk, "", {}},
    };
    for (const Case& c : cases) {
        PaletteContent content;
        EXPECT_EQ(c.accepted, ParsePalette(LinesOf(c.lines), &content)) << c.name;
        if (!c.accepted)
            continue;
        EXPECT_EQ(c.type, content.type) << c.name;
        EXPECT_EQ(c.paletteName, content.name) << c.name;
        EXPECT_EQ(c.colors, content.colors) << c.name;
    }
}

TEST(PaletteFile, ColoursConvertToCmykAndBack)
{
    struct Case
    {
        int red, green, blue;
        CmykPercent cmyk;
    };
    // Black follows from the largest channel, and the other inks are measured against that
    // channel. For 51, 102, 153 black is 1 - 153/255 = 40%, cyan (153 - 51)/153 = 67%, magenta
    // (153 - 102)/153 = 33% and yellow 0.
    const Case cases[] = {
        {255, 0, 0, {0, 100, 100, 0}},
        {128, 128, 128, {0, 0, 0, 50}},
        // Black is all black ink, not a division by zero.
        {0, 0, 0, {0, 0, 0, 100}},
        {255, 255, 255, {0, 0, 0, 0}},
        {0, 128, 255, {100, 50, 0, 0}},
        {51, 102, 153, {67, 33, 0, 40}},
    };
    for (const Case& c : cases) {
        const CmykPercent cmyk = CmykFromRgb(c.red, c.green, c.blue);
        EXPECT_EQ(c.cmyk.cyan, cmyk.cyan) << c.red << "," << c.green << "," << c.blue;
        EXPECT_EQ(c.cmyk.magenta, cmyk.magenta) << c.red << "," << c.green << "," << c.blue;
        EXPECT_EQ(c.cmyk.yellow, cmyk.yellow) << c.red << "," << c.green << "," << c.blue;
        EXPECT_EQ(c.cmyk.black, cmyk.black) << c.red << "," << c.green << "," << c.blue;
    }
    // Half black gives 127.5, which rounds to 128. Whole percents lose detail, so not every colour
    // returns exactly: cyan 67 with black 40 gives 255 x 0.33 x 0.6 = 50.49, not the 51 it came
    // from.
    const struct
    {
        CmykPercent cmyk;
        RgbBytes rgb;
    } back[] = {
        {{0, 100, 100, 0}, {255, 0, 0}},
        {{0, 0, 0, 100}, {0, 0, 0}},
        {{0, 0, 0, 50}, {128, 128, 128}},
        {{100, 50, 0, 0}, {0, 128, 255}},
    };
    for (const auto& b : back) {
        const RgbBytes rgb = CmykToRgb(b.cmyk.cyan, b.cmyk.magenta, b.cmyk.yellow, b.cmyk.black);
        EXPECT_EQ(b.rgb.red, rgb.red);
        EXPECT_EQ(b.rgb.green, rgb.green);
        EXPECT_EQ(b.rgb.blue, rgb.blue);
    }
    char text[32];
    EXPECT_TRUE(FormatColorValues(RGB(0, 0, 0), true, text, sizeof(text)));
    EXPECT_STREQ("CMYK:0,0,0,100", text);
    // A COLORREF keeps red in its lowest byte; three different values show that the channels are
    // printed in the order red, green, blue.
    EXPECT_TRUE(FormatColorValues(RGB(1, 2, 3), false, text, sizeof(text)));
    EXPECT_STREQ("RGB:1,2,3", text);
}

// The palette folder of a program folder of the test's own.
class PaletteFolderTest : public testing::Test
{
protected:
    // The fixture's theme load reads the palettes; its end loads the test
    // program's own again.
    void SetUp() override { ASSERT_TRUE(fixture.Program().MakeFolder("UI\\Palette")); }

    bool WritePalette(const std::string& file, const std::string& text)
    {
        return fixture.Program().WriteBytes("UI\\Palette\\" + file, text);
    }
    std::string PaletteFolder() { return fixture.Program().PathOf("UI\\Palette") + "\\"; }
    // The last argument starts with the count line, followed by the colour lines, so a caller can
    // announce a count that fits its colours or one that does not.
    static std::string Palette(const char* type, const std::string& name, const char* colors)
    {
        return std::string(type) + "\r\n" + name + "\r\n" + colors;
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // contents.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < GetPaletteCount(); ++i)
            names.push_back(GetPalette(i)->name);
        return names;
    }

    FixtureTheme fixture;
};

TEST_F(PaletteFolderTest, LoadingReadsEveryGoodFileSortedByNameIgnoringCase)
{
    // The file names run against the palette names: by file the order would be gamma, beta, Alpha.
    // The file bad.upl drops out for its lower-case type and other.txt for its extension.
    ASSERT_TRUE(WritePalette("b.upl", Palette("RGB", "beta", "2\r\n1,2,3\r\n4,5,6\r\n")));
    ASSERT_TRUE(WritePalette("a.upl", Palette("CMYK", "gamma", "1\r\n0,0,0\r\n")));
    ASSERT_TRUE(WritePalette("c.upl", Palette("RGB", "Alpha", "1\r\n9,9,9\r\n")));
    ASSERT_TRUE(WritePalette("bad.upl", Palette("rgb", "lower", "1\r\n9,9,9\r\n")));
    ASSERT_TRUE(WritePalette("other.txt", Palette("RGB", "not a palette file", "1\r\n9,9,9\r\n")));
    fixture.Load();
    EXPECT_EQ((std::vector<std::string>{"Alpha", "beta", "gamma"}), Names());
    const PaletteFile* beta = FindPalette("beta");
    ASSERT_NE(nullptr, beta);
    EXPECT_EQ(PaletteFolder() + "b.upl", beta->path);
    EXPECT_EQ(2, beta->count);
    EXPECT_EQ(RGB(4, 5, 6), PaletteColorAt(*beta, 1));
    // An index outside 0 to count - 1 gives 0, which is also the value of black, so a caller has
    // to look at count to tell the two apart.
    EXPECT_EQ(0u, PaletteColorAt(*beta, 2));
    EXPECT_EQ(0u, PaletteColorAt(*beta, -1));
    EXPECT_EQ(PaletteType::Cmyk, FindPalette("gamma")->type);
    // The lookup minds the case, although the sorting does not.
    EXPECT_EQ(nullptr, FindPalette("BETA"));
    EXPECT_EQ(nullptr, GetPalette(3));
    EXPECT_EQ(nullptr, GetPalette(-1));

    // Loading again without force keeps the list; with force reads the folder.
    ASSERT_TRUE(WritePalette("d.upl", Palette("RGB", "delta", "1\r\n1,1,1\r\n")));
    LoadPalettes(0);
    EXPECT_EQ(3, GetPaletteCount());
    LoadPalettes(1);
    EXPECT_EQ((std::vector<std::string>{"Alpha", "beta", "delta", "gamma"}), Names());
    // The loaded palettes go with the theme: releasing it empties the list.
    theme.Release();
    EXPECT_EQ(0, GetPaletteCount());
}

TEST_F(PaletteFolderTest, AFileAnotherProgramReadsIsReadToo)
{
    ASSERT_TRUE(WritePalette("held.upl", Palette("RGB", "Held", "1\r\n1,2,3\r\n")));
    const std::string path = PaletteFolder() + "held.upl";
    // Windows checks sharing both ways. While this handle is open, another open succeeds only if
    // it asks for no more than reading and itself allows others to read.
    const HANDLE other = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, other);
    PaletteFile record{};
    // The path is the input of the load; the count and the colours are filled in from the file.
    strcpy(record.path, path.c_str());
    EXPECT_TRUE(LoadPaletteFile(&record));
    EXPECT_EQ(1, record.count);
    // The colours belong to the record and are freed by hand, before the record is used again
    // below.
    FreePaletteColors(&record);
    CloseHandle(other);
    // A missing file is no palette.
    strcpy(record.path, (PaletteFolder() + "missing.upl").c_str());
    EXPECT_FALSE(LoadPaletteFile(&record));
    // A failed load leaves nothing to free.
    EXPECT_EQ(nullptr, record.colors);
}

TEST_F(PaletteFolderTest, ANameTooLongForItsFolderIsSkipped)
{
    ASSERT_TRUE(WritePalette("short.upl", Palette("RGB", "Short", "1\r\n1,2,3\r\n")));
    // Folder and name together pass the path limit: made through the long
    // path form, which the palette reader does not use.
    const std::string folder = PaletteFolder();
    // The subtraction below is unsigned and would wrap for a folder longer than MAX_PATH, which is
    // 260. Below 200 the filler has at least 61 characters.
    ASSERT_LT(folder.size(), 200u);
    // Folder and filler make exactly 260 characters, and the extension brings the path to 264. A
    // folder of 60, for example, gets 200 times the letter x.
    const std::string longPath = folder + std::string(MAX_PATH - folder.size(), 'x') + ".upl";
    const std::wstring wideLongPath = L"\\\\?\\" + std::wstring(longPath.begin(), longPath.end());
    const HANDLE file = CreateFileW(wideLongPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    const char text[] = "RGB\r\nLong\r\n1\r\n1,2,3\r\n";
    DWORD written = 0;
    // One less than the array, so that the terminator does not end up in the file.
    WriteFile(file, text, sizeof(text) - 1, &written, nullptr);
    CloseHandle(file);
    fixture.Load();
    // The long name is passed over without ending the search or spoiling the palette that fits.
    EXPECT_EQ(std::vector<std::string>{"Short"}, Names());
    // Removed through the same long form, since a path beyond the limit may be out of reach for an
    // ordinary clean-up of the folder.
    DeleteFileW(wideLongPath.c_str());
}

} // namespace
