#include "EditPageSuite.h"

#include "ClientDC.h"
#include "DisplayDC.h"
#include "IniStore.h"
#include "MessagePump.h"
#include "ProgramFolderOverride.h"
#include "TempFolder.h"
#include "ThemeResources.h"
#include "UIWindowApp.h"

namespace {

TempFolder* folder = nullptr;
ProgramFolderOverride* programFolder = nullptr;

class FrameStandIn : public UIWindowApp
{
public:
    FrameStandIn() : UIWindowApp("Vantorel") {}
};

} // namespace

UIWindowApp* EditPageSuite::frame = nullptr;

void EditPageSuite::SetUpTestSuite()
{
    // The program's own theme, whatever an earlier suite loaded.
    theme.Load(1);
    folder = new TempFolder;
    programFolder = new ProgramFolderOverride(folder->Path());
    frame = new FrameStandIn;
    ASSERT_EQ(1, frame->Create(nullptr, nullptr, -1));
    SetWindowPos(frame->hwnd, HWND_TOP, 0, 0, PageWidth + 40, PageHeight + 60, SWP_SHOWWINDOW);
    SetWindowTextA(frame->hwnd, FrameTitle);
    PumpPendingMessages();
}

void EditPageSuite::TearDownTestSuite()
{
    frame->Destroy();
    // The frame ends the message loop when it goes; no loop runs here.
    MSG quit;
    PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    delete frame;
    frame = nullptr;
    delete programFolder;
    delete folder;
}

void EditPageSuite::SetUp()
{
    char path[MAX_PATH];
    lstrcpynA(path, (folder->Path() + "\\Vantorel.ini").c_str(), MAX_PATH);
    DeleteFileA(path);
    // Windows that other suites left on the screen must not cover the pixels read.
    SetWindowPos(frame->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

void EditPageSuite::TearDown()
{
    ClosePage();
}

EditPage& EditPageSuite::OpenPage()
{
    page = std::make_unique<EditPage>();
    EXPECT_EQ(1, page->Create(frame, nullptr, -1));
    page->Move(0, 0, PageWidth, PageHeight, 1);
    PumpPendingMessages();
    return *page;
}

void EditPageSuite::ClosePage()
{
    if (!page)
        return;
    page->Destroy();
    PumpPendingMessages();
    page.reset();
}

void EditPageSuite::WriteSetting(const char* key, int value)
{
    IniStore(IniStoreKind::Settings).WriteInt("Settings", key, value);
}

int EditPageSuite::ReadSetting(const char* key, int fallback)
{
    int value = fallback;
    IniStore(IniStoreKind::Settings).ReadInt("Settings", key, &value);
    return value;
}

RECT RectInParent(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

COLORREF ScreenPixel(int x, int y)
{
    DisplayDC display;
    return display ? GetPixel(display.Get(), x, y) : CLR_INVALID;
}

COLORREF ClientPixel(HWND window, int x, int y)
{
    // Read from the window's own pixels: the screen shows what is drawn
    // only after the system has passed it on.
    ClientDC dc(window);
    return dc ? GetPixel(dc.Get(), x, y) : CLR_INVALID;
}
