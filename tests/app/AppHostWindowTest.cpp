/*
 * Runs the host window with its canvas and menu as a user would, by sending WM_COMMAND and reading
 * back the canvas, the document path and the pixels painted. File dialogs and message boxes go
 * through hooks that answer from chosenFile and record into shownMessages, so nothing waits for a
 * person. Each test gets its own temporary folder, and the fixture resets the global paths and
 * texts that the window code shares.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppHostWindow.h"
#include "DataFolders.h"
#include "DocumentFile.h"
#include "MessagePump.h"
#include "PixelCanvas.h"
#include "ProgramFolderOverride.h"
#include "ScopedPlatformHooks.h"
#include "TempFiles.h"
#include "TempFolder.h"
#include "TextObject.h"
#include "ThemeResources.h"

namespace {

// What the stand-in file dialogs answer, and the messages shown.
std::string chosenFile;
std::vector<std::string> shownMessages;

BOOL ChooseFile(OPENFILENAMEA* request)
{
    // An empty chosenFile plays the user pressing Cancel, which the real dialog also reports as
    // FALSE.
    if (chosenFile.empty())
        return FALSE;
    // lstrcpynA counts the terminator within nMaxFile, so a path that is too long is cut and the
    // caller's buffer is not overrun.
    lstrcpynA(request->lpstrFile, chosenFile.c_str(), static_cast<int>(request->nMaxFile));
    return TRUE;
}

int RecordMessage(HWND, const char* text, const char*, UINT)
{
    shownMessages.push_back(text);
    return IDOK;
}

class AppHostWindowTest : public testing::Test {
protected:
    AppHostWindowTest()
    {
        SetTempFileFolder(Widen(folder.Path()).c_str());
        chosenFile.clear();
        shownMessages.clear();
        PlatformHooks::messageBox = RecordMessage;
        PlatformHooks::getOpenFileName = ChooseFile;
        PlatformHooks::getSaveFileName = ChooseFile;
    }
    ~AppHostWindowTest() override
    {
        // This body runs before the members are destroyed, so the window goes and its last
        // messages are handled while the hooks and the folder still exist.
        host.Destroy();
        PumpPendingMessages();
        SetTempFileFolder(nullptr);
        // These are globals that outlive the fixture. Left filled, they would carry one test's
        // path or text into the next.
        documentPath[0] = '\0';
        newObjectText[0] = '\0';
    }

    void Choose(WORD command, const std::string& file)
    {
        // The answer has to be in place first, because SendMessage returns only after the command,
        // with any file dialog it opens, has been handled.
        chosenFile = file;
        SendMessageA(host.hwnd, WM_COMMAND, command, 0);
    }

    // A 200 x 120 green page with one text object.
    std::string SaveLogo()
    {
        CanvasPage page;
        page.Record().width = 200;
        page.Record().height = 120;
        page.Record().backgroundColor = 0xFF00C000u;
        ObjectList objects;
        auto* text = static_cast<TextObject*>(objects.CreateText());
        EXPECT_TRUE(text && text->SetText(L"Logo"));
        // EXPECT_TRUE records a failure but carries on, so a null object still has to be kept away
        // from the lines below.
        if (text) {
            lstrcpynA(text->GetTextRecord().font.lfFaceName, "Liberation Sans", LF_FACESIZE);
            text->Record().centerX = 100.0f;
            text->Record().centerY = 60.0f;
        }
        const std::string path = folder.PathOf("logo.vtl");
        std::string reason;
        EXPECT_TRUE(SaveDocument(Widen(path).c_str(), page, objects, true, reason)) << reason;
        return path;
    }

    // Members are built in this order and destroyed in reverse. The folder must come before
    // programFolder, whose initialiser reads its path, and the host stands last so that it goes
    // first.
    ScopedPlatformHooks hooks;
    TempFolder folder;
    // The window's placement is saved in the test's folder.
    ProgramFolderOverride programFolder{folder.Path()};
    AppHostWindow host;
};

TEST_F(AppHostWindowTest, TheCanvasFillsTheHostAboveItsBottomBandAndShowsAnOpenedLogo)
{
    ASSERT_TRUE(host.Create(nullptr, nullptr, -1));
    EXPECT_EQ(canvasView, &host.canvas);
    PumpPendingMessages();
    const PageRecord& page = host.canvas.page.Record();
    RECT opened;
    host.canvas.GetClientRect(&opened);
    EXPECT_LE(page.width * host.canvas.zoom, static_cast<float>(opened.right)) << "a new page opens whole in view";
    EXPECT_LE(page.height * host.canvas.zoom, static_cast<float>(opened.bottom));
    host.Move(0, 0, 500, 400, 1);
    RECT hostClient;
    RECT canvasClient;
    host.GetClientRect(&hostClient);
    host.canvas.GetClientRect(&canvasClient);
    // The canvas should cover the host's client area less the bottom band, so the expected
    // rectangle is made by shortening the host's own.
    hostClient.bottom -= theme.bottomBarHeight;
    EXPECT_TRUE(EqualRect(&hostClient, &canvasClient)) << "the canvas leaves the band of the grip";

    lstrcpynA(documentPath, SaveLogo().c_str(), MAX_PATH);
    ASSERT_EQ(SendCanvasCommand(CanvasCommand::OpenDocument, 0), 1) << host.canvas.GetFileError();
    EXPECT_EQ(host.canvas.page.Record().width, 200);
    ASSERT_EQ(host.canvas.objects.GetCount(), 1);
    EXPECT_EQ(host.canvas.busy, 0);
    // The page is fitted by the tighter side with 3 percent to spare. A 480 x 300 canvas, for
    // example, gives ratios 2.4 and 2.5, so the zoom is 2.4 * 0.97 = 2.328.
    EXPECT_FLOAT_EQ(host.canvas.zoom, std::min(canvasClient.right / 200.0f, canvasClient.bottom / 120.0f) * 0.97f);
    // At zoom 1 a page unit is one canvas pixel, so (199, 119) is the last pixel of the 200 x 120
    // page and column 200 is just outside it.
    host.canvas.zoom = 1.0f;

    PixelCanvas canvas(canvasClient.right, canvasClient.bottom, RGB(1, 2, 3));
    host.canvas.PaintClient(canvas.Get());
    // The page colour is stored as ARGB and a COLORREF has red and blue the other way round. Both
    // are zero here, so only the green 0xC0 matters.
    EXPECT_EQ(canvas.At(5, 5), RGB(0, 0xC0, 0));
    EXPECT_EQ(canvas.At(199, 119), RGB(0, 0xC0, 0));
    EXPECT_EQ(canvas.At(200, 60), RGB(0, 0, 0)) << "the page's frame";
    EXPECT_EQ(canvas.At(250, 60), RGB(255, 255, 255));
    EXPECT_EQ(host.canvas.GetRenderCount(), 1);
}

TEST_F(AppHostWindowTest, AFailedLoadKeepsTheDocument)
{
    ASSERT_TRUE(host.Create(nullptr, nullptr, -1));
    // A width that no default uses, so a load that reset the page before failing would show.
    host.canvas.page.Record().width = 321;
    EXPECT_FALSE(host.canvas.LoadDocument(Widen(folder.PathOf("missing.vtl")).c_str()));
    EXPECT_FALSE(host.canvas.GetFileError().empty());
    EXPECT_EQ(host.canvas.page.Record().width, 321);
    EXPECT_EQ(host.canvas.busy, 0);
    // LoadDocument leaves its reason in GetFileError and shows no box. The message appears when
    // the menu command opens a file, as the menu test checks.
    EXPECT_TRUE(shownMessages.empty());
}

TEST_F(AppHostWindowTest, TheMenuInsertsSavesStartsAnewAndOpens)
{
    ASSERT_TRUE(host.Create(nullptr, nullptr, -1));
    HMENU bar = GetMenu(host.hwnd);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(host.canvas.page.Record().width, 1200) << "the canvas starts from the default settings";

    Gdiplus::Bitmap bitmap(60, 40, PixelFormat32bppARGB);
    Gdiplus::Graphics(&bitmap).Clear(Gdiplus::Color(255, 200, 30, 30));
    const std::string picture = folder.PathOf("red.png");
    ASSERT_TRUE(SavePng(bitmap, Widen(picture).c_str()));
    Choose(AppHostWindow::InsertPictureId, picture);
    Choose(AppHostWindow::InsertPictureId, "");  // cancelled
    SendMessageA(host.hwnd, WM_COMMAND, AppHostWindow::InsertWaveTextId, 0);
    // Two objects and not three: the cancelled insert between the picture and the wave text added
    // nothing.
    ASSERT_EQ(host.canvas.objects.GetCount(), 2);
    EXPECT_EQ(host.canvas.objects.GetAt(0)->GetType(), ObjectType::Image);
    EXPECT_EQ(host.canvas.objects.GetAt(1)->GetType(), ObjectType::Text);

    const std::string logo = folder.PathOf("menu.vtl");
    Choose(AppHostWindow::SaveDocumentId, logo);
    EXPECT_STREQ(documentPath, logo.c_str());
    EXPECT_EQ(SendCanvasCommand(CanvasCommand::QueryModified, 0), 0);

    SendMessageA(host.hwnd, WM_COMMAND, AppHostWindow::NewDocumentId, 0);
    EXPECT_EQ(host.canvas.objects.GetCount(), 0);
    EXPECT_STREQ(documentPath, "");

    Choose(AppHostWindow::OpenDocumentId, folder.PathOf("missing.vtl"));
    // Comparing the whole list also proves that the earlier commands, the cancelled one among
    // them, showed no message.
    EXPECT_EQ(shownMessages, std::vector<std::string>{"Can not load file."});
    EXPECT_STREQ(documentPath, "") << "a failed open keeps the previous path";
    Choose(AppHostWindow::OpenDocumentId, logo);
    EXPECT_EQ(host.canvas.objects.GetCount(), 2);
    EXPECT_STREQ(documentPath, logo.c_str());
}

} // namespace
