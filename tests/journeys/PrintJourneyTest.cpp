#include "EditorJourney.h"
#include "PostScriptPage.h"
#include "TestPrinter.h"
#include "WindowSearch.h"

#include <gdiplus.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace {

// The print dialog's "Print to file" box.
constexpr int PrintToFileBox = 0x410;

// One colour channel's distance between two 0xRRGGBB colours.
int ColorDistance(long a, long b)
{
    int largest = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return largest;
}

// The first template of the first installed folder, as a person finds it.
std::string FirstTemplate(const ProgramFolderCopy& folder)
{
    const std::string templates = folder.PathOf("Data\\Graphics\\Templates");
    std::vector<std::string> folders = FileNamesIn(templates);
    std::sort(folders.begin(), folders.end());
    for (const std::string& name : folders) {
        std::vector<std::string> files = FileNamesIn(templates + "\\" + name, "*.vtt");
        std::sort(files.begin(), files.end());
        if (!files.empty())
            return templates + "\\" + name + "\\" + files.front();
    }
    return {};
}

// What a person would note of the picture handed to the print program:
// its size, resolution and the colours down its middle. Read at once, so
// that the file is not held open.
struct HandedPicture
{
    int width = 0;
    int height = 0;
    float dpiX = 0;
    float dpiY = 0;
    std::vector<long> middleOfRows;

    static std::vector<int> Rows(int height) { return {height / 4, height / 2, height * 3 / 4}; }
};

bool ReadHandedPicture(const std::wstring& path, HandedPicture* read)
{
    Gdiplus::Bitmap picture(path.c_str());
    if (picture.GetLastStatus() != Gdiplus::Ok)
        return false;
    read->width = static_cast<int>(picture.GetWidth());
    read->height = static_cast<int>(picture.GetHeight());
    read->dpiX = picture.GetHorizontalResolution();
    read->dpiY = picture.GetVerticalResolution();
    for (const int row : HandedPicture::Rows(read->height)) {
        Gdiplus::Color color;
        if (picture.GetPixel(read->width / 2, row, &color) != Gdiplus::Ok)
            return false;
        read->middleOfRows.push_back(static_cast<long>(color.GetValue() & 0xFFFFFF));
    }
    return true;
}

class ProcessHandle
{
public:
    explicit ProcessHandle(DWORD id) : handle_(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id)) {}
    ~ProcessHandle()
    {
        if (handle_)
            CloseHandle(handle_);
    }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    // True with the exit code when the process ended within the time.
    bool WaitForExit(DWORD milliseconds, DWORD* code) const
    {
        *code = 1;
        return handle_ && WaitForSingleObject(handle_, milliseconds) == WAIT_OBJECT_0 &&
               GetExitCodeProcess(handle_, code);
    }

private:
    HANDLE handle_;
};

TEST_F(EditorJourney, ALogoPrintsOnOnePageCentredAtItsSizeThroughThePrintProgram)
{
    ASSERT_EQ("", TestPrinter::Failure());
    const std::string logo = FirstTemplate(editor.Folder());
    ASSERT_FALSE(logo.empty());
    ASSERT_TRUE(editor.Start(Quoted(logo)));

    User().PressWith(VK_CONTROL, 'P');
    const HWND printFrame = WaitForTopWindow(0, L"FolioFrame", L"Print");
    ASSERT_NE(nullptr, printFrame) << "the print program did not come up";
    DWORD printProcessId = 0;
    GetWindowThreadProcessId(printFrame, &printProcessId);
    const ProcessHandle printProgram(printProcessId);

    // The picture the editor handed over: the logo at its own size.
    const std::vector<std::string> handed = editor.TemporaryFiles();
    ASSERT_EQ(1u, handed.size());
    HandedPicture picture;
    ASSERT_TRUE(ReadHandedPicture(Widen(editor.Folder().PathOf("UI\\Temp\\" + handed[0])), &picture));

    const HWND view = FindDescendant(printFrame, L"FolioView");
    ASSERT_NE(nullptr, view);
    User().Click(FindWindowExW(view, nullptr, L"Button", L"Print"));
    const HWND printDialog = WaitForDialog(printProcessId, L"Print");
    ASSERT_NE(nullptr, printDialog);
    User().Click(GetDlgItem(printDialog, PrintToFileBox));
    User().Click(GetDlgItem(printDialog, IDOK));
    const HWND saveAs = WaitForDialog(printProcessId, L"Save As");
    ASSERT_NE(nullptr, saveAs);
    const std::string output = work.PathOf("logo.prn");
    User().Type(Widen(output));
    User().Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return ReadPostScriptPage(Widen(output)).rgb.size() > 0; }));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(printFrame) != FALSE; }));

    const PostScriptPage page = ReadPostScriptPage(Widen(output));
    EXPECT_EQ(1, page.pages);
    const std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)> printer(
        CreateDCW(nullptr, TestPrinter::Name, nullptr, nullptr), DeleteDC);
    ASSERT_NE(nullptr, printer);
    const int pageWidth = GetDeviceCaps(printer.get(), HORZRES);
    const int pageHeight = GetDeviceCaps(printer.get(), VERTRES);
    const float printerDpi = static_cast<float>(GetDeviceCaps(printer.get(), LOGPIXELSX));
    const int width = static_cast<int>(picture.width * printerDpi / picture.dpiX + 0.5f);
    const int height = static_cast<int>(picture.height * printerDpi / picture.dpiY + 0.5f);
    EXPECT_NEAR(width, page.width, 4);
    EXPECT_NEAR(height, page.height, 4);
    EXPECT_NEAR((pageWidth - width) / 2, page.x, 4);
    EXPECT_NEAR((pageHeight - height) / 2, page.y, 4);
    // The printed picture is the logo, the right way up.
    ASSERT_EQ(picture.width, page.imageWidth);
    ASSERT_EQ(picture.height, page.imageHeight);
    const std::vector<int> rows = HandedPicture::Rows(picture.height);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_LE(ColorDistance(picture.middleOfRows[i], page.MiddleOfRow(rows[i])), 8) << rows[i];

    // The print program closes as any window does.
    SetForegroundWindow(printFrame);
    User().PressWith(VK_MENU, VK_F4);
    DWORD printExitCode = 1;
    EXPECT_TRUE(printProgram.WaitForExit(20000, &printExitCode));
    EXPECT_EQ(0u, printExitCode);

    DWORD exitCode = 1;
    EXPECT_TRUE(editor.ExitThroughMenu(&exitCode));
    EXPECT_EQ(0u, exitCode);
    // The picture stays for the print program until the editor's next start.
    // Straight after that start, before anything else, a new logo is saved.
    ASSERT_TRUE(editor.Start());
    editor.PickFromMenu(L'F', L'A');
    ASSERT_NE(nullptr, editor.WaitForDialog(L"Save As"));
    const std::string saved = work.PathOf("first.vtl");
    User().Type(Widen(saved));
    User().Press(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return editor.Title() == L"Vantorel : first"; })) << "the title did not follow";
    EXPECT_FALSE(ReadFileBytes(saved).empty());
    ExpectClosedCleanly();
}

} // namespace
