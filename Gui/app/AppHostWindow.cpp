#include "AppHostWindow.h"

#include <string>

#include "FileFunctions.h"
#include "ProgramEntry.h"

const char* const AppHostWindow::ApplicationTitle = "Vantorel";

AppHostWindow::AppHostWindow() : UIWindowApp(ApplicationTitle) {}

AppHostWindow::~AppHostWindow()
{
    if (canvasView == &canvas)
        canvasView = nullptr;
}

int AppHostWindow::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowApp";
    windowClass->hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass->hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    return 1;
}

int AppHostWindow::PreCreateWindow(const char*, int* style, RECT* placement)
{
    lstrcpynA(title, ApplicationTitle, sizeof(title));
    *style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    *placement = RECT{CW_USEDEFAULT, CW_USEDEFAULT, 1024, 768};
    return 1;
}

LRESULT AppHostWindow::OnCreate(WindowMessage*)
{
    if (!canvas.Create(this, "", WS_CHILD | WS_VISIBLE))
        return -1;
    canvasView = &canvas;
    return 0;
}

LRESULT AppHostWindow::OnCreated(WindowMessage*)
{
    if (GetCommandLineText()[0])
        PostMsg(WM_COMMAND, OpenCommandLineFileId, 0);
    return 0;
}

LRESULT AppHostWindow::OnSize(WindowMessage* msg)
{
    canvas.Move(0, 0, LOWORD(msg->lParam), HIWORD(msg->lParam), 1);
    return 0;
}

LRESULT AppHostWindow::OnCommand(WindowMessage* msg)
{
    if (LOWORD(msg->wParam) == OpenCommandLineFileId)
        OpenCommandLineFile();
    return 0;
}

bool AppHostWindow::OpenCommandLineFile()
{
    const char* path = GetCommandLineText();
    if (!path[0] || FileExists(path) != FileAnswer::Yes)
        return false;
    std::string reason;
    return canvas.OpenDocument(path, reason);
}

LRESULT AppHostWindow::OnDestroy(WindowMessage*)
{
    PostQuitMessage(0);
    return 0;
}
