/*
 * Exports a small known page through CanvasView and checks the results by reading the written
 * files back, either decoded by GDI+ or as raw bytes. The fixture builds the page and an empty
 * output folder before each test, and routes message boxes into a shared list, so a test can tell
 * a silent failure from a reported one. Failure tests compare the serialised document and the
 * folder contents before and after a call. PDF and print tests also redirect the program folder,
 * and that redirection has to be in place before the export and stay alive while its temporary
 * files are inspected.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "CanvasView.h"
#include "DataFolders.h"
#include "DocumentFile.h"
#include "MemorySink.h"
#include "ProgramFolderOverride.h"
#include "ScopedPlatformHooks.h"
#include "SwatchObject.h"
#include "TempFolder.h"

namespace {

// Filled by RecordMessage and shared by the whole process, so SetUp empties it before each test; a
// test that loops over cases must empty it again itself.
std::vector<std::string> shownMessages;

// Has the signature of MessageBoxA so it can be put in the hook. It answers IDOK at once, so no
// test waits for a click, and keeps just the text, dropping caption and flags.
int RecordMessage(HWND, const char* text, const char*, UINT)
{
    shownMessages.push_back(text);
    return IDOK;
}

constexpr int PageWidth = 60;
constexpr int PageHeight = 40;
constexpr double Resolution = 150.0;
constexpr Gdiplus::ARGB Red = 0xFFFF0000u;
constexpr Gdiplus::ARGB White = 0xFFFFFFFFu;

// Compares two colours byte by byte, alpha included, and the limit itself still passes. 0xFFF50A00
// against 0xFFFF0000 differs by 10 in red and 10 in green, so it passes with a tolerance of 12 and
// fails with 8.
bool Near(Gdiplus::ARGB actual, Gdiplus::ARGB expected, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8) {
        // The shift binds tighter than the mask, so this takes one byte. Converting to int before
        // subtracting matters: unsigned differences would wrap instead of going negative.
        const int a = static_cast<int>(actual >> shift & 0xFF);
        const int e = static_cast<int>(expected >> shift & 0xFF);
        if (a - e > tolerance || e - a > tolerance)
            return false;
    }
    return true;
}

// A transparent 60 x 40 page at 150 dpi holding one 20 x 20 swatch whose
// left half is opaque red and whose right half is a hole.
class CanvasViewExportTest : public testing::Test {
protected:
    void SetUp() override
    {
        shownMessages.clear();
        PlatformHooks::messageBox = RecordMessage;
        // A fatal failure here makes the test framework skip the test body, so no export runs
        // against a folder that was not created.
        ASSERT_TRUE(out.IsReady());
        PageRecord& record = view.page.Record();
        record.width = PageWidth;
        record.height = PageHeight;
        // With a transparent background this white still matters: formats that drop transparency
        // are expected to show it where the page is empty.
        record.backgroundColor = 0x00FFFFFFu;
        record.canvasSettings.background = static_cast<int32_t>(BackgroundMode::Transparent);
        record.canvasSettings.resolution = Resolution;
        view.page.Reset();
        auto* swatch = new SwatchObject(20, 20, Red, 0);
        // The tests expect red at (8, 20), which fits a swatch centred on (15, 20): it spans x 5
        // to 25, and its red half is x 5 to 15.
        swatch->PlaceAt(15.0f, 20.0f);
        ASSERT_TRUE(view.objects.Append(swatch));
    }

    // Builds settings that write to a file in the test's own folder. The name may hold a
    // subfolder, which one failure case uses to aim at a folder that is not there.
    ExportSettings Settings(ExportFormat format, const std::string& name, int32_t sizePercent = 100)
    {
        ExportSettings settings;
        settings.format = static_cast<int32_t>(format);
        settings.sizePercent = sizePercent;
        const std::string path = out.PathOf(name);
        std::strncpy(settings.path, path.c_str(), sizeof(settings.path) - 1);
        return settings;
    }

    // Serialises page and objects to memory, so two calls around an export show whether it changed
    // anything that gets saved. The length is passed explicitly because the bytes are binary and
    // may contain zeros.
    std::string DocumentBytes()
    {
        MemorySink sink;
        EXPECT_TRUE(WriteDocument(sink, view.page, view.objects, false));
        const GrowArray<uint8_t>& bytes = sink.GetBytes();
        return std::string(reinterpret_cast<const char*>(bytes.GetData()), static_cast<size_t>(bytes.GetCount()));
    }

    ScopedPlatformHooks hooks;
    TempFolder out;
    CanvasView view;
};

// A program folder of its own, so that the temporary folder lies in a test
// folder; with the PDF library copied in when asked.
class OwnProgramFolder {
public:
    // Copies the given DLL under the fixed name PdfDll.dll, whatever its source is called, which
    // lets a test plant an unrelated library. With null nothing is copied and HasLibrary stays
    // false, as it does when the copy fails.
    explicit OwnProgramFolder(const char* pdfLibrary) : override_(folder_.Path())
    {
        if (pdfLibrary)
            copied_ = CopyFileA(pdfLibrary, folder_.PathOf("PdfDll.dll").c_str(), FALSE) != FALSE;
    }
    bool HasLibrary() const { return copied_; }
    // Gives the temporary folder without its trailing backslash, because callers append their own
    // before a file name. An empty result means the folder could not be made.
    std::string TempFolderPath() const
    {
        char path[MAX_PATH];
        if (!EnsureTempFolder(path))
            return "";
        std::string folder = path;
        if (!folder.empty() && folder.back() == '\\')
            folder.pop_back();
        return folder;
    }

private:
    // Must be declared before override_: members are built in declaration order and the override
    // is given this folder's path. Destruction runs in reverse, so the override ends before the
    // folder object does.
    TempFolder folder_;
    ProgramFolderOverride override_;
    bool copied_ = false;
};

// If the environment variable is unset, the path names a file in the root of the current drive.
// The copy is then expected to fail, which the PDF test catches through HasLibrary.
std::string BuiltPdfLibrary()
{
    const char* folder = std::getenv("VANTOREL_PROGRAM_DIR");
    return std::string(folder ? folder : "") + "\\PdfDll.dll";
}

} // namespace

TEST_F(CanvasViewExportTest, EveryImageFormatIsWrittenAndReadsBack)
{
    // The tolerances follow from the formats: JPEG is lossy, and a 16-bit BMP has few bits per
    // channel, so its neighbouring levels lie up to about 8 apart. The others must match exactly.
    // GIF stores no dots-per-inch value, so its resolution is not compared.
    const struct {
        ExportFormat format;
        int32_t bitDepth;
        const char* name;
        Gdiplus::PixelFormat pixelFormat;
        // Where the page is transparent: kept only by PNG.
        Gdiplus::ARGB hole;
        int tolerance;
        bool keepsResolution;
    } cases[] = {
        {ExportFormat::Png, 24, "logo.png", PixelFormat32bppARGB, 0x00000000u, 0, true},
        {ExportFormat::Jpeg, 24, "logo.jpg", PixelFormat24bppRGB, White, 12, true},
        // Decoders differ on the format they give a 16-bit file; its header is checked below.
        {ExportFormat::Bmp, 16, "logo16.bmp", PixelFormatUndefined, White, 8, true},
        {ExportFormat::Bmp, 24, "logo24.bmp", PixelFormat24bppRGB, White, 0, true},
        {ExportFormat::Bmp, 32, "logo32.bmp", PixelFormat32bppRGB, White, 0, true},
        {ExportFormat::Tiff, 24, "logo.tif", PixelFormat32bppARGB, White, 0, true},
        {ExportFormat::Gif, 24, "logo.gif", PixelFormat8bppIndexed, White, 0, false},
    };
    for (const auto& c : cases) {
        ExportSettings settings = Settings(c.format, c.name);
        settings.bitDepth = c.bitDepth;
        ASSERT_EQ(1, view.Export(settings)) << c.name;
        // GDI+ keeps the file open as long as the bitmap lives; the scope of the loop body
        // releases it before the next case.
        Gdiplus::Bitmap read(Widen(out.PathOf(c.name)).c_str());
        ASSERT_EQ(Gdiplus::Ok, read.GetLastStatus()) << c.name;
        EXPECT_EQ(static_cast<UINT>(PageWidth), read.GetWidth()) << c.name;
        EXPECT_EQ(static_cast<UINT>(PageHeight), read.GetHeight()) << c.name;
        if (c.pixelFormat != PixelFormatUndefined) {
            EXPECT_EQ(c.pixelFormat, read.GetPixelFormat()) << c.name;
        }
        Gdiplus::Color red;
        Gdiplus::Color hole;
        // (8, 20) lies inside the red half of the swatch, while (45, 20) is bare page well to the
        // right of it. Both keep clear of edges, where JPEG blurs colours.
        ASSERT_EQ(Gdiplus::Ok, read.GetPixel(8, 20, &red));
        ASSERT_EQ(Gdiplus::Ok, read.GetPixel(45, 20, &hole));
        EXPECT_TRUE(Near(red.GetValue(), Red, c.tolerance)) << c.name << std::hex << " " << red.GetValue();
        EXPECT_TRUE(Near(hole.GetValue(), c.hole, c.tolerance)) << c.name << std::hex << " " << hole.GetValue();
        if (c.keepsResolution) {
            EXPECT_NEAR(Resolution, read.GetHorizontalResolution(), 0.5) << c.name;
            EXPECT_NEAR(Resolution, read.GetVerticalResolution(), 0.5) << c.name;
        }
    }
    // The BMP depth is the one asked for, in the file itself.
    for (const int depth : {16, 24, 32}) {
        const std::string bmp = ReadFileBytes(out.PathOf("logo" + std::to_string(depth) + ".bmp"));
        // 54 is the 14-byte file header plus the 40-byte info header, so the copy below cannot
        // read past the data, and some pixel data must follow.
        ASSERT_GT(bmp.size(), 54u);
        BITMAPINFOHEADER info;
        std::memcpy(&info, bmp.data() + sizeof(BITMAPFILEHEADER), sizeof(info));
        EXPECT_EQ(depth, info.biBitCount);
        // A 16-bit BMP marked BI_RGB means 5-5-5 by definition, so other layouts need the channel
        // masks that BI_BITFIELDS announces. The deeper files are expected to carry none.
        EXPECT_EQ(depth == 16 ? static_cast<DWORD>(BI_BITFIELDS) : static_cast<DWORD>(BI_RGB), info.biCompression);
    }
    // No part file is left beside the exports.
    EXPECT_TRUE(FileNamesIn(out.Path(), "*.tmp").empty());
}

TEST_F(CanvasViewExportTest, SizeIsAPercentOfThePageAtLeastOnePixelAndAtMostTheLargestSide)
{
    // The rows probe the edges: 5 pixels at 10 percent is half a pixel and becomes 1; 10000 at 200
    // percent gives 20000 and is accepted, while 10001 gives 20002 and is refused. Zero and
    // negative percentages yield no bitmap.
    const struct {
        int32_t width, height;
        float percent;
        UINT expectedWidth, expectedHeight;  // 0: no bitmap
    } cases[] = {
        {1200, 1200, 10.0f, 120, 120}, {5, 5, 10.0f, 1, 1},       {60, 40, 50.0f, 30, 20},
        {60, 40, 300.0f, 180, 120},    {10001, 10, 200.0f, 0, 0}, {10000, 10, 200.0f, 20000, 20},
        {60, 40, 0.0f, 0, 0},          {60, 40, -50.0f, 0, 0},
    };
    for (const auto& c : cases) {
        view.page.Record().width = c.width;
        view.page.Record().height = c.height;
        const std::unique_ptr<Gdiplus::Bitmap> bitmap = view.RenderDocument(false, c.percent);
        if (c.expectedWidth == 0) {
            EXPECT_EQ(nullptr, bitmap) << c.width << " at " << c.percent;
            continue;
        }
        ASSERT_NE(nullptr, bitmap) << c.width << " at " << c.percent;
        EXPECT_EQ(c.expectedWidth, bitmap->GetWidth());
        EXPECT_EQ(c.expectedHeight, bitmap->GetHeight());
        // Scaling changes the pixel count and not the resolution, so a smaller percentage also
        // means a smaller printed size.
        EXPECT_FLOAT_EQ(static_cast<float>(Resolution), bitmap->GetHorizontalResolution());
    }
    // The height is still 40 from the last row of the table, and the 6 x 4 result below relies on
    // that. A new last row with another height would break it.
    view.page.Record().width = 60;
    ExportSettings settings = Settings(ExportFormat::Png, "small.png", 10);
    ASSERT_EQ(1, view.Export(settings));
    Gdiplus::Bitmap read(Widen(out.PathOf("small.png")).c_str());
    EXPECT_EQ(6u, read.GetWidth());
    EXPECT_EQ(4u, read.GetHeight());
}

TEST_F(CanvasViewExportTest, AFailedExportChangesNeitherTheDocumentNorTheOldFile)
{
    // Supplies the PDF library, so that the Pdf case below has to fail because of the picture and
    // not for want of a DLL.
    const OwnProgramFolder program(BuiltPdfLibrary().c_str());
    const std::string old = "the previous export";
    ASSERT_TRUE(out.WriteBytes("logo.png", old));

    // A background picture that cannot be loaded fails every export.
    PageRecord& record = view.page.Record();
    record.useBackgroundImage = 1;
    wchar_t missing[PageRecord::PathLength] = {};
    // The array starts zeroed and the copy stops one short of its end, so the path stays
    // terminated even if it is cut.
    std::wcsncpy(missing, Widen(out.PathOf("gone.png")).c_str(), PageRecord::PathLength - 1);
    record.SetBackgroundImagePath(missing);
    view.page.Reset();
    // Taken after the picture is set, since this is the state the failing exports must preserve. A
    // second snapshot follows once the picture is switched off.
    const std::string withPicture = DocumentBytes();
    for (const ExportFormat format :
         {ExportFormat::Png, ExportFormat::Jpeg, ExportFormat::Bmp, ExportFormat::Gif, ExportFormat::Pdf}) {
        // Each format aims at the same existing file, so any of them that opened its target too
        // early would damage the old content checked later.
        EXPECT_EQ(0, view.Export(Settings(format, "logo.png"))) << static_cast<int>(format);
        EXPECT_EQ(1, record.useBackgroundImage);
    }
    EXPECT_EQ(nullptr, view.RenderDocument(true, 100.0f));
    EXPECT_TRUE(withPicture == DocumentBytes());
    record.useBackgroundImage = 0;
    view.page.Reset();
    const std::string before = DocumentBytes();

    // Formats that have no export, a depth no BMP has, a folder that does not exist.
    ExportSettings bmp8 = Settings(ExportFormat::Bmp, "logo.png");
    bmp8.bitDepth = 8;
    const ExportSettings failing[] = {Settings(ExportFormat::Wmf, "logo.png"), Settings(ExportFormat::Emf, "logo.png"),
                                      Settings(static_cast<ExportFormat>(99), "logo.png"), bmp8,
                                      Settings(ExportFormat::Png, "no folder\\logo.png")};
    for (const ExportSettings& settings : failing)
        EXPECT_EQ(0, view.Export(settings)) << settings.path;

    EXPECT_EQ(old, ReadFileBytes(out.PathOf("logo.png")));
    // Listing the whole folder, and not just looking for the old file, also catches partial or
    // temporary files left behind by any of the failures above.
    EXPECT_EQ(std::vector<std::string>{"logo.png"}, FileNamesIn(out.Path(), "*"));
    EXPECT_TRUE(before == DocumentBytes());
    EXPECT_TRUE(shownMessages.empty());

    // A good export replaces the old file whole.
    ASSERT_EQ(1, view.Export(Settings(ExportFormat::Png, "logo.png")));
    EXPECT_EQ(0, ReadFileBytes(out.PathOf("logo.png")).find("\x89PNG"));
    EXPECT_TRUE(before == DocumentBytes());
}

TEST_F(CanvasViewExportTest, PdfHoldsTheExportedJpegOnAPageOfTheLogosSize)
{
    OwnProgramFolder program(BuiltPdfLibrary().c_str());
    ASSERT_TRUE(program.HasLibrary());
    ASSERT_EQ(1, view.Export(Settings(ExportFormat::Pdf, "logo.pdf", 200)));
    EXPECT_TRUE(shownMessages.empty());

    // The JPEG stays in the temporary folder; the PDF's image stream is it.
    const std::string temp = program.TempFolderPath();
    const std::vector<std::string> jpegs = FileNamesIn(temp, "PDF*.tmp");
    ASSERT_EQ(1u, jpegs.size());
    const std::string jpeg = ReadFileBytes(temp + "\\" + jpegs[0]);
    ASSERT_EQ(0u, jpeg.find("\xFF\xD8"));
    Gdiplus::Bitmap picture(Widen(temp + "\\" + jpegs[0]).c_str());
    EXPECT_EQ(120u, picture.GetWidth());
    EXPECT_EQ(80u, picture.GetHeight());

    const std::string pdf = ReadFileBytes(out.PathOf("logo.pdf"));
    ASSERT_EQ(0u, pdf.find("%PDF-"));
    // The length in the dictionary must equal the JPEG's size. The match starts at /DCTDecode, so
    // the next search finds the stream keyword after it, and 7 skips that keyword and its newline
    // to the first image byte.
    const size_t stream = pdf.find("/DCTDecode /Length " + std::to_string(jpeg.size()) + " >>\nstream\n");
    ASSERT_NE(std::string::npos, stream);
    EXPECT_EQ(jpeg, pdf.substr(pdf.find("stream\n", stream) + 7, jpeg.size()));
    // 120 x 80 pixels at the canvas's 150 dpi, which the JPEG carries.
    EXPECT_NE(std::string::npos, pdf.find("/MediaBox [0 0 57.60 38.40]"));
    // The search runs from the end because the trailer comes last. The 10 skips the keyword and
    // its newline, and the decimal number there must be the byte offset at which the xref table
    // starts.
    const size_t startxref = pdf.rfind("startxref\n");
    ASSERT_NE(std::string::npos, startxref);
    EXPECT_EQ("xref\n", pdf.substr(std::strtoull(pdf.c_str() + startxref + 10, nullptr, 10), 5));
    EXPECT_TRUE(FileNamesIn(out.Path(), "*.tmp").empty());
}

TEST_F(CanvasViewExportTest, PdfWithoutAUsableLibrarySaysSoAndWritesNothing)
{
    char systemFolder[MAX_PATH];
    ASSERT_NE(0u, GetSystemDirectoryA(systemFolder, MAX_PATH));
    // A genuine system DLL that loads but does not export the convert function, which separates
    // the second message from the first.
    const std::string notPdf = std::string(systemFolder) + "\\msimg32.dll";
    const struct {
        const char* name;
        const char* library;
        const char* message;
    } cases[] = {
        {"no library", nullptr, "Unable to load PDF library"},
        {"a library without the call", notPdf.c_str(), "Unable to find PDF convert function"},
    };
    ASSERT_TRUE(out.WriteBytes("logo.pdf", "old"));
    for (const auto& c : cases) {
        shownMessages.clear();
        // Built anew for each case, so the library of one round cannot be found in the next.
        OwnProgramFolder program(c.library);
        ASSERT_EQ(c.library != nullptr, program.HasLibrary()) << c.name;
        EXPECT_EQ(0, view.Export(Settings(ExportFormat::Pdf, "logo.pdf"))) << c.name;
        // Comparing the whole list demands exactly one message with this text, so a second box
        // would fail as well.
        EXPECT_EQ(std::vector<std::string>{c.message}, shownMessages) << c.name;
        EXPECT_EQ("old", ReadFileBytes(out.PathOf("logo.pdf"))) << c.name;
        EXPECT_EQ(std::vector<std::string>{"logo.pdf"}, FileNamesIn(out.Path(), "*")) << c.name;
    }
}

TEST_F(CanvasViewExportTest, PrintImageIsANewPngOfThePageInTheTemporaryFolder)
{
    // No PDF library is needed here; the object only provides an empty temporary folder, which
    // makes the counts of PRN files exact.
    OwnProgramFolder program(nullptr);
    char first[MAX_PATH];
    char second[MAX_PATH];
    ASSERT_EQ(1, view.RenderPrintImage(first));
    ASSERT_EQ(1, view.RenderPrintImage(second));
    EXPECT_STRNE(first, second);
    const std::string temp = program.TempFolderPath();
    EXPECT_EQ(2u, FileNamesIn(temp, "PRN*.tmp").size());
    // The comparison ignores case, as Windows paths do, and covers the folder plus the 4
    // characters of the backslash and PRN, leaving out the unique rest of the name.
    EXPECT_EQ(0, _strnicmp(first, (temp + "\\PRN").c_str(), temp.size() + 4)) << first;

    Gdiplus::Bitmap read(Widen(first).c_str());
    ASSERT_EQ(Gdiplus::Ok, read.GetLastStatus());
    EXPECT_EQ(static_cast<UINT>(PageWidth), read.GetWidth());
    EXPECT_EQ(static_cast<UINT>(PageHeight), read.GetHeight());
    Gdiplus::Color hole;
    ASSERT_EQ(Gdiplus::Ok, read.GetPixel(45, 20, &hole));
    // Only alpha is checked: zero shows that transparency survived into the print image.
    EXPECT_EQ(0, hole.GetA());
    EXPECT_EQ(0, ReadFileBytes(first).find("\x89PNG"));

    // A failed render leaves no file and no path.
    view.page.Record().width = 0;
    // Starts with text so that the empty string expected afterwards proves the call cleared the
    // buffer. The file count staying at 2 shows that the failed call left nothing on disk.
    char failed[MAX_PATH] = "untouched";
    EXPECT_EQ(0, view.RenderPrintImage(failed));
    EXPECT_STREQ("", failed);
    EXPECT_EQ(2u, FileNamesIn(temp, "PRN*.tmp").size());
}
