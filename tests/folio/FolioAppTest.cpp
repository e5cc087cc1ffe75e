/*
 * Runs the print program in-process against a test printer and checks its windows, messages and
 * PostScript output. Free functions installed in PrintHooks answer the message box and the dialogs
 * in place of a user, and exchange data with the tests through variables in this namespace. The
 * fixture starts the program on a picture, sends it commands and lets pending messages run before
 * anything is checked. Printed jobs go to a file in a temporary folder, which is read back as a
 * PostScriptPage. The program has to be finished before the hooks are restored.
 */
#include "CFolioApp.h"
#include "CFolioView.h"
#include "CMainFrame.h"
#include "DeclaredPictures.h"
#include "FolioTestSupport.h"
#include "Handles.h"
#include "MessagePump.h"
#include "PrintHooks.h"
#include "PostScriptPage.h"
#include "PrinterSettings.h"
#include "TempFolder.h"
#include "TestPrinter.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Names the registry key below HKEY_CURRENT_USER\Software that TearDown deletes with everything in
// it, so it must never match a key that holds real settings.
constexpr const wchar_t* TestCompany = L"Vantorel Folio App Tests";

// Hook functions and tests share these. SetUp clears the messages, the dialog count and the page
// range; printOutput keeps its last value, so a test has to set it before it prints.
std::vector<std::wstring> shownMessages;
std::wstring printOutput;
int printDialogs = 0;
bool choosePageRange = false;

int RecordMessage(HWND, const wchar_t* text, const wchar_t*, UINT)
{
    // Recorded instead of shown, because a real box would wait for a user and block the test.
    shownMessages.push_back(text);
    return IDOK;
}

// Answers the print dialog as a user who picks the chosen printer, all pages
// and Print to file.
BOOL AnswerPrintDialog(PRINTDLGW* dialog)
{
    ++printDialogs;
    const DeviceNames names = ReadDeviceNames(dialog->hDevNames);
    // Keeps the DEVMODE block locked while CreateDCW reads it; the lock ends with the function.
    GlobalLockScope<DEVMODEW> mode(dialog->hDevMode);
    dialog->hDC = CreateDCW(names.driver.empty() ? nullptr : names.driver.c_str(), names.device.c_str(), nullptr,
                            mode.Get());
    // Asks for output to a file, whose name then comes from the print-to-file hook.
    dialog->Flags |= PD_PRINTTOFILE;
    // Replaces "all pages" by pages 1 to 3, so that a test can check that a range has no effect.
    if (choosePageRange) {
        dialog->Flags = (dialog->Flags & ~PD_ALLPAGES) | PD_PAGENUMS;
        dialog->nFromPage = 1;
        dialog->nToPage = 3;
    }
    // Without a device context the answer is FALSE, which is also what the real dialog returns
    // when it is cancelled.
    return dialog->hDC != nullptr;
}

std::wstring openedFile;

BOOL AnswerOpenFile(OPENFILENAMEW* dialog)
{
    // nMaxFile counts the terminating null as well: with room for 260 characters, a path of 259
    // still fits and one of 260 does not.
    if (openedFile.size() >= dialog->nMaxFile)
        return FALSE;
    wcscpy(dialog->lpstrFile, openedFile.c_str());
    return TRUE;
}

BOOL AnswerPrintToFile(OPENFILENAMEW* dialog)
{
    if (printOutput.size() >= dialog->nMaxFile)
        return FALSE;
    wcscpy(dialog->lpstrFile, printOutput.c_str());
    return TRUE;
}

// Called for each window of the thread. TRUE goes on to the next one, and FALSE ends the search
// once Cancel has been pressed.
BOOL CALLBACK PressCancelOfPrintingBox(HWND window, LPARAM pressed)
{
    wchar_t className[16] = L"";
    // Longer class names are cut to 15 characters, which cannot turn them into a match for the 6
    // characters compared below.
    GetClassNameW(window, className, 16);
    // All standard dialogs share the class #32770; the control for the printing device is what
    // tells the printing box from the others.
    if (std::wstring(className) != L"#32770" || !GetDlgItem(window, IDC_PRINTING_DEVICE))
        return TRUE;
    // Sent, not posted, so the box has handled the Cancel before the flag is set.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, IDCANCEL)));
    *reinterpret_cast<bool*>(pressed) = true;
    return FALSE;
}

// The timer that presses Cancel; the test ends it whatever happened.
UINT_PTR cancelTimer = 0;

// Runs from the messages let through while a job prints, until the printing
// box shows: messages may be let through before it does.
void CALLBACK CancelRunningJob(HWND, UINT, UINT_PTR timer, DWORD)
{
    bool pressed = false;
    // The timer procedure runs on the thread that set the timer, which is also the thread that
    // owns the program's windows.
    EnumThreadWindows(GetCurrentThreadId(), PressCancelOfPrintingBox, reinterpret_cast<LPARAM>(&pressed));
    // The timer repeats until the box was found, then stops so that Cancel is pressed once.
    if (pressed)
        KillTimer(nullptr, timer);
}

// The user presses Cancel in the printing box as soon as it shows. A timer
// is due after USER_TIMER_MINIMUM at the earliest: waited for here, it is due
// when the job lets its first messages through, however fast the job is.
BOOL AnswerPrintToFileThenCancel(OPENFILENAMEW* dialog)
{
    // Without a window the system chooses the timer's id, which is kept so that the test can end
    // the timer if the box never shows.
    cancelTimer = SetTimer(nullptr, 0, 0, CancelRunningJob);
    Sleep(4 * USER_TIMER_MINIMUM);
    return AnswerPrintToFile(dialog);
}

// Builds the block the print dialogs use for a printer's names: a DEVNAMES header followed by
// three null-terminated strings. The caller owns the returned handle, which is null when the
// allocation failed.
HGLOBAL MakeDeviceNames(const std::wstring& driver, const std::wstring& device, const std::wstring& port)
{
    // Adding L'\0' as a character keeps the nulls inside the string, so size() counts all three
    // terminators.
    const std::wstring text = driver + L'\0' + device + L'\0' + port + L'\0';
    const HGLOBAL block = GlobalAlloc(GHND, sizeof(DEVNAMES) + text.size() * sizeof(wchar_t));
    GlobalLockScope<DEVNAMES> names(block);
    if (!names)
        return block;
    // Offsets count characters from the start of the block, not bytes. The header is 8 bytes, or 4
    // characters, so with the driver "winspool" the driver name is at 4 and the device name at 4 +
    // 8 + 1 = 13.
    const WORD first = sizeof(DEVNAMES) / sizeof(wchar_t);
    names.Get()->wDriverOffset = first;
    names.Get()->wDeviceOffset = static_cast<WORD>(first + driver.size() + 1);
    names.Get()->wOutputOffset = static_cast<WORD>(first + driver.size() + device.size() + 2);
    memcpy(names.Get() + 1, text.data(), text.size() * sizeof(wchar_t));
    return block;
}

// The page setup of a user who picks a printer that has since gone away.
BOOL ChooseMissingPrinter(PAGESETUPDLGW* dialog)
{
    // The new block takes the place of the old one in the structure, so the old one has to be
    // freed here or it would leak.
    GlobalFree(dialog->hDevNames);
    dialog->hDevNames = MakeDeviceNames(L"winspool", L"Folio Printer That Is Not There", L"FILE:");
    return TRUE;
}

BOOL ChooseLandscape(PAGESETUPDLGW* dialog)
{
    GlobalLockScope<DEVMODEW> mode(dialog->hDevMode);
    if (!mode)
        return FALSE;
    mode.Get()->dmOrientation = DMORIENT_LANDSCAPE;
    // A driver heeds only the members flagged in dmFields; without this bit the new orientation
    // could be ignored.
    mode.Get()->dmFields |= DM_ORIENTATION;
    return TRUE;
}

// The test picture is red above and blue below; the page must show it so.
void ExpectUpright(const PostScriptPage& page)
{
    // Needs enough rows for a quarter and three quarters of the height to fall well inside the two
    // halves. For 900 rows those are rows 225 and 675, and a page printed upside down would swap
    // their colours.
    ASSERT_GT(page.imageHeight, 8);
    EXPECT_EQ(page.MiddleOfRow(page.imageHeight / 4), 0xFF0000);
    EXPECT_EQ(page.MiddleOfRow(page.imageHeight * 3 / 4), 0x0000FF);
}

// Fixture that owns one running program and its temporary folder. A test calls StartOn or
// StartOnNewPicture first, since View and the helpers built on it dereference the frame without a
// check.
class FolioAppTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body but still runs TearDown, which is why TearDown
        // allows for a program that was never started.
        ASSERT_EQ(TestPrinter::Failure(), "");
        ASSERT_TRUE(folder.IsReady());
        shownMessages.clear();
        printDialogs = 0;
        choosePageRange = false;
        PrintHooks::messageBox = RecordMessage;
        PrintHooks::printDialog = AnswerPrintDialog;
        PrintHooks::printToFileDialog = AnswerPrintToFile;
    }

    void TearDown() override
    {
        // The program ends while the hooks are still in place, so a message during shutdown cannot
        // open a real box. Its registry key goes last, when nothing can write to it any more.
        if (app)
            app->Finish(0);
        app.reset();
        PrintHooks::RestoreDefaults();
        RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + TestCompany).c_str());
        // The frame ends the loop that it believes it runs in.
        MSG quit;
        // A WM_QUIT left in the queue would end the message loop of the next test on this thread.
        while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    std::wstring PathOf(const char* name) const { return AnsiToWide(folder.PathOf(name)); }

    bool StartOn(const std::wstring& arguments)
    {
        // The new program is constructed before the assignment destroys the previous one, so a
        // test that starts twice calls Finish in between.
        app = std::make_unique<CFolioApp>(TestCompany);
        const bool started = app->Start(GetModuleHandleW(nullptr), arguments);
        PumpPendingMessages();
        // True only when both the frame and its view exist, whether or not the picture could be
        // loaded.
        return started && app->Frame() && app->Frame()->View();
    }

    // Writes a test picture into the folder and starts the program on it;
    // empty when either failed.
    std::wstring StartOnNewPicture(const char* name, int width, int height, float dpi)
    {
        const std::wstring picture = PathOf(name);
        return WritePicture(picture, width, height, dpi) && StartOn(picture) ? picture : std::wstring();
    }

    CFolioView& View() const { return *app->Frame()->View(); }
    HWND Control(int id) const { return View().Control(id); }
    bool IsEnabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
    bool IsChecked(int id) const { return SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    // Sends the button's notification straight to the view. The button itself takes no part, so a
    // changed check mark afterwards was set by the program and not by the control.
    void Click(int id) const
    {
        SendMessageW(View().Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Control(id)));
        PumpPendingMessages();
    }

    void Repaint() const
    {
        // RDW_UPDATENOW paints before the call returns, so the effects of painting can be checked
        // right after it.
        RedrawWindow(View().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpPendingMessages();
    }

    // Declared before the program so that it is destroyed after it: the folder outlives whatever
    // the program still holds open.
    TempFolder folder;
    std::unique_ptr<CFolioApp> app;
};

TEST_F(FolioAppTest, PreviewOfASmallPictureOffersStretchOnly)
{
    // 1200 x 900 pixels at 300 dpi is 4 x 3 inches, smaller than the page, so there is something
    // to stretch and nothing to shrink.
    const std::wstring picture = StartOnNewPicture("small logo.png", 1200, 900, 300.0f);
    ASSERT_FALSE(picture.empty());
    EXPECT_TRUE(shownMessages.empty());

    wchar_t title[64] = L"";
    GetWindowTextW(app->Frame()->Handle(), title, 64);
    EXPECT_STREQ(title, L"Print");
    RECT frame{};
    GetWindowRect(app->Frame()->Handle(), &frame);
    EXPECT_EQ(frame.right - frame.left, 600);
    EXPECT_EQ(frame.bottom - frame.top, 600);
    // None of these styles means that the user cannot resize, maximise or minimise the window.
    EXPECT_EQ(GetWindowLongW(app->Frame()->Handle(), GWL_STYLE) & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX), 0);

    // The file stays the editor's: it may delete it while the picture is shown.
    EXPECT_TRUE(DeleteFileW(picture.c_str()));
    // Painting after the file is gone shows that the preview works from memory.
    Repaint();

    EXPECT_TRUE(IsEnabled(IDC_PRINT));
    EXPECT_TRUE(IsEnabled(IDC_PAGE_SETUP));
    EXPECT_TRUE(IsEnabled(IDC_STRETCH_TO_FIT));
    EXPECT_FALSE(IsEnabled(IDC_SHRINK_TO_FIT));
    EXPECT_FALSE(IsChecked(IDC_STRETCH_TO_FIT));

    Click(IDC_STRETCH_TO_FIT);
    EXPECT_TRUE(IsChecked(IDC_STRETCH_TO_FIT));
    Click(IDC_STRETCH_TO_FIT);
    EXPECT_FALSE(IsChecked(IDC_STRETCH_TO_FIT));
    // The front entry is the latest, so it was added when the picture loaded.
    EXPECT_EQ(app->RecentFiles().Entries().front(), picture);

    // Opening another file only remembers it: the picture stays.
    PrintHooks::openFileDialog = AnswerOpenFile;
    openedFile = PathOf("other.png");
    SendMessageW(app->Frame()->Handle(), WM_COMMAND, ID_FILE_OPEN, 0);
    EXPECT_EQ(app->RecentFiles().Entries().front(), openedFile);
    EXPECT_EQ(app->Picture()->GetWidth(), 1200u);
    EXPECT_TRUE(IsEnabled(IDC_PRINT));
}

TEST_F(FolioAppTest, LargePictureShrinksOnceOnItsOwn)
{
    const std::wstring picture = PathOf("large.png");
    // 3000 x 1500 pixels at 100 dpi is 30 x 15 inches, larger than the page, so shrinking is
    // offered and already switched on.
    ASSERT_TRUE(WritePicture(picture, 3000, 1500, 100.0f));
    ASSERT_TRUE(StartOn(L"\"" + picture + L"\""));
    EXPECT_TRUE(IsEnabled(IDC_SHRINK_TO_FIT));
    EXPECT_TRUE(IsChecked(IDC_SHRINK_TO_FIT));
    EXPECT_FALSE(IsEnabled(IDC_STRETCH_TO_FIT));

    // The user's choice has to hold: painting again must not switch shrinking back on just because
    // the picture is still too large.
    Click(IDC_SHRINK_TO_FIT);
    Repaint();
    Repaint();
    EXPECT_FALSE(IsChecked(IDC_SHRINK_TO_FIT));
    EXPECT_TRUE(IsEnabled(IDC_SHRINK_TO_FIT));
}

TEST_F(FolioAppTest, PictureThatCannotBeLoadedIsNamedAndLeavesNothingToPrint)
{
    ASSERT_TRUE(folder.WriteBytes("not a picture.png", "this is text"));
    // The header claims a size whose pixels would not fit in memory; the
    // decoder never sees it.
    ASSERT_TRUE(folder.WriteBytes("huge.jpg", MakeDeclaredPicture(PictureKind::Jpeg, 65500, 65500)));
    const struct {
        const char* name;
        const wchar_t* reason;
    } cases[] = {
        {"no such picture.png", L"the file cannot be read"},
        {"not a picture.png", L"the picture is not a JPEG, PNG, GIF, BMP or TIFF file with a readable size"},
        {"huge.jpg", L"the picture is 65500 x 65500 pixels, more than 20000 a side or 100 million in all"},
    };
    for (const auto& c : cases) {
        const std::wstring path = PathOf(c.name);
        SCOPED_TRACE(c.name);
        shownMessages.clear();
        // Starting still succeeds: the window opens without a picture, and the failure is told by
        // a single message.
        ASSERT_TRUE(StartOn(path));
        ASSERT_EQ(shownMessages.size(), 1u);
        EXPECT_EQ(shownMessages[0], L"Can not load the picture \"" + path + L"\": " + c.reason + L".");
        Repaint();
        EXPECT_FALSE(IsEnabled(IDC_PRINT));
        EXPECT_FALSE(IsEnabled(IDC_STRETCH_TO_FIT));
        EXPECT_FALSE(IsEnabled(IDC_SHRINK_TO_FIT));
        EXPECT_TRUE(IsEnabled(IDC_PAGE_SETUP));
        // Ctrl+P reaches the frame as a command; it prints nothing either.
        SendMessageW(app->Frame()->Handle(), WM_COMMAND, ID_FILE_PRINT, 0);
        EXPECT_EQ(printDialogs, 0);
        // A picture that failed to load must not become the latest recent file; the list may be
        // empty or start with another entry.
        EXPECT_TRUE(app->RecentFiles().Entries().empty() || app->RecentFiles().Entries().front() != path);
        // Each case needs a program of its own, and the old one has to be finished before the next
        // starts.
        app->Finish(0);
        app.reset();
    }
}

TEST_F(FolioAppTest, EmptyOrOverlongCommandLineIsReported)
{
    ASSERT_TRUE(StartOn(L"  "));
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0], L"No picture was named to print.");
    EXPECT_FALSE(IsEnabled(IDC_PRINT));
    app->Finish(0);

    shownMessages.clear();
    // 3 + 300 + 4 = 307 characters, past the limit of 259.
    ASSERT_TRUE(StartOn(L"C:\\" + std::wstring(300, L'x') + L".png"));
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0], L"The picture path is longer than 259 characters.");
}

TEST_F(FolioAppTest, PrinterThatCannotDrawIsReportedOnce)
{
    const std::wstring picture = StartOnNewPicture("logo.png", 200, 100, 96.0f);
    ASSERT_FALSE(picture.empty());
    PrintHooks::pageSetupDialog = ChooseMissingPrinter;
    Click(IDC_PAGE_SETUP);
    // Each paint meets the missing printer again, yet the user is to see one message and not one
    // per paint.
    for (int paint = 0; paint < 4; ++paint)
        Repaint();
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0], L"Can not draw");
    // Page setup stays available, as it is the way to choose another printer.
    EXPECT_TRUE(IsEnabled(IDC_PAGE_SETUP));
}

TEST_F(FolioAppTest, PrintsOnePageWithThePictureCentredAtItsSize)
{
    const std::wstring picture = StartOnNewPicture("logo to print.png", 1200, 900, 300.0f);
    ASSERT_FALSE(picture.empty());
    const OwnedDC printer = app->CreatePrinterDC();
    ASSERT_TRUE(printer);
    // The printable area in printer pixels, against which both placements below are measured.
    const int horzRes = GetDeviceCaps(printer.Get(), HORZRES);
    const int vertRes = GetDeviceCaps(printer.Get(), VERTRES);
    // The expected sizes hold only at 300 dpi, so any other resolution ends the test here.
    ASSERT_EQ(GetDeviceCaps(printer.Get(), LOGPIXELSX), 300);

    printOutput = PathOf("natural.ps");
    Click(IDC_PRINT);
    EXPECT_EQ(printDialogs, 1);
    EXPECT_TRUE(shownMessages.empty());
    const PostScriptPage natural = ReadPostScriptPage(printOutput);
    EXPECT_EQ(natural.pages, 1);
    // At 300 dpi on a 300 dpi printer the picture keeps its pixel size.
    EXPECT_NEAR(natural.width, 1200, 4);
    EXPECT_NEAR(natural.height, 900, 4);
    EXPECT_NEAR(natural.x, (horzRes - 1200) / 2, 4);
    EXPECT_NEAR(natural.y, (vertRes - 900) / 2, 4);
    ExpectUpright(natural);

    Click(IDC_STRETCH_TO_FIT);
    printOutput = PathOf("stretched.ps");
    Click(IDC_PRINT);
    const PostScriptPage stretched = ReadPostScriptPage(printOutput);
    EXPECT_EQ(stretched.pages, 1);
    // The picture fills the width and keeps its 4 to 3 shape: a printable width of 2400 would give
    // a height of 1800. Height is then what remains to be centred, and x is 0.
    const int height = horzRes * 900 / 1200;
    EXPECT_NEAR(stretched.width, horzRes, 4);
    EXPECT_NEAR(stretched.height, height, 4);
    EXPECT_NEAR(stretched.x, 0, 4);
    EXPECT_NEAR(stretched.y, (vertRes - height) / 2, 4);
    // The picture is flipped for the mapped context and back after each job.
    ExpectUpright(stretched);
}

TEST_F(FolioAppTest, PageSetupChoiceReachesThePrintoutOfOnePage)
{
    const std::wstring picture = StartOnNewPicture("wide.png", 600, 300, 150.0f);
    ASSERT_FALSE(picture.empty());
    PrintHooks::pageSetupDialog = ChooseLandscape;
    Click(IDC_PAGE_SETUP);
    // Whatever range the dialog returns, a job is one page.
    choosePageRange = true;
    printOutput = PathOf("landscape.ps");
    SendMessageW(app->Frame()->Handle(), WM_COMMAND, ID_FILE_PRINT, 0);
    const PostScriptPage placement = ReadPostScriptPage(printOutput);
    EXPECT_EQ(placement.pages, 1);
    EXPECT_TRUE(placement.landscape);
    // 600 x 300 pixels at 150 dpi is 4 x 2 inches, which makes 1200 x 600 pixels at the printer's
    // 300 dpi.
    EXPECT_NEAR(placement.width, 1200, 4);
    EXPECT_NEAR(placement.height, 600, 4);
}

TEST_F(FolioAppTest, CancelledJobPrintsNoPageAndGivesTheWindowBack)
{
    ASSERT_FALSE(StartOnNewPicture("cancelled.png", 300, 200, 72.0f).empty());
    PrintHooks::printToFileDialog = AnswerPrintToFileThenCancel;
    printOutput = PathOf("cancelled.ps");
    Click(IDC_PRINT);
    // Ends the timer in case the printing box never showed; otherwise it would go on firing into
    // later tests.
    KillTimer(nullptr, cancelTimer);
    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(shownMessages, std::vector<std::wstring>());
    // A Cancel that came too late would leave a finished page in the output.
    EXPECT_EQ(ReadPostScriptPage(printOutput).pages, 0);
    // The frame must accept input again once the job is over, or the user would be left with a
    // dead window.
    EXPECT_TRUE(IsWindowEnabled(app->Frame()->Handle()));
}

TEST_F(FolioAppTest, WithoutPrinterTheProgramSaysSoAndEndsWithCodeZero)
{
    const std::wstring picture = PathOf("unprinted.png");
    ASSERT_TRUE(WritePicture(picture, 100, 100, 96.0f));
    TestPrinter::Remove();
    app = std::make_unique<CFolioApp>(TestCompany);
    // Run and not Start, because the exit code is what counts here. It returns without a user
    // since there is no printer to show a page for.
    const int exitCode = app->Run(GetModuleHandleW(nullptr), picture);
    // The printer is put back before anything is checked, as the other tests need it. The result
    // is kept and asserted last, so a failed installation does not hide the other checks.
    const std::string reinstalled = TestPrinter::Install();
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(shownMessages, std::vector<std::wstring>{L"Can not find printer"});
    // The program gave up before it created a window.
    EXPECT_EQ(app->Frame(), nullptr);
    app.reset();
    ASSERT_EQ(reinstalled, "");
}

} // namespace
