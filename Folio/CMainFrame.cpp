/*
 * Owns the program's main window and keeps one view filling its client area. The view is made
 * while the frame's own window is being created, and its existence is part of a successful Create.
 * Commands from the accelerators or passed up by the view meet in OnCommand, which hands them to
 * the view or the application.
 */
#include "CMainFrame.h"

#include "CFolioApp.h"
#include "CFolioView.h"
#include "resource.h"

namespace {

constexpr const wchar_t* FrameClass = L"FolioFrame";
constexpr int FrameSize = 600;

} // namespace

CMainFrame::CMainFrame(CFolioApp& app) : app_(app)
{
}

// The view's window goes with the frame's; its object must outlive it.
CMainFrame::~CMainFrame()
{
    if (Handle())
        DestroyWindow(Handle());
}

bool CMainFrame::Create()
{
    const HICON icon = LoadIconW(app_.Instance(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    if (!RegisterWindowClass(app_.Instance(), FrameClass, icon, 0))
        return false;
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    // Centres the frame on the primary screen: 1920 by 1080 gives x = 660 and y = 240.
    const int x = (desktop.right - desktop.left - FrameSize) / 2;
    const int y = (desktop.bottom - desktop.top - FrameSize) / 2;
    const RECT placement{x, y, x + FrameSize, y + FrameSize};
    // The style has no sizing border, and the window stays hidden until InitInstance shows it.
    // OnCreate fills view_ during this call, so it can be tested right after.
    return CreateWindowOf(app_.Instance(), FrameClass, app_.Title().c_str(), WS_CAPTION | WS_SYSMENU, placement,
                          nullptr, 0)
           && view_;
}

LRESULT CMainFrame::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return OnCreate();
    case WM_SIZE: return OnSize();
    case WM_COMMAND: return OnCommand(wParam, lParam);
    case WM_DESTROY: return OnDestroy();
    default: return FrameworkWindow::HandleMessage(message, wParam, lParam);
    }
}

LRESULT CMainFrame::OnCreate()
{
    auto view = std::make_unique<CFolioView>(app_);
    if (!view->Create(Handle()))
        return -1;
    // Stored only once the view has its window, so a set view_ can be used without checking its
    // handle.
    view_ = std::move(view);
    return 0;
}

LRESULT CMainFrame::OnSize()
{
    RECT client{};
    if (view_ && GetClientRect(Handle(), &client))
        MoveWindow(view_->Handle(), 0, 0, client.right, client.bottom, TRUE);
    return 0;
}

LRESULT CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ID_FILE_PRINT:
        if (view_)
            view_->PrintPicture();
        return 0;
    case ID_FILE_PRINT_SETUP: app_.OnFilePrintSetup(Handle()); return 0;
    case ID_FILE_OPEN: app_.OnFileOpen(Handle()); return 0;
    // The document is empty: a new one changes nothing.
    case ID_FILE_NEW: return 0;
    default: return FrameworkWindow::HandleMessage(WM_COMMAND, wParam, lParam);
    }
}

LRESULT CMainFrame::OnDestroy()
{
    // Ends the message loop, with 0 as the exit code.
    PostQuitMessage(0);
    return 0;
}
