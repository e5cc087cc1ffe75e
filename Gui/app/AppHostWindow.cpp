#include "AppHostWindow.h"

const char* const AppHostWindow::ApplicationTitle = "Vantorel";

AppHostWindow::AppHostWindow() : UIWindowApp(ApplicationTitle) {}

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
    *style = WS_OVERLAPPEDWINDOW;
    *placement = RECT{CW_USEDEFAULT, CW_USEDEFAULT, 1024, 768};
    return 1;
}

LRESULT AppHostWindow::OnDestroy(WindowMessage*)
{
    PostQuitMessage(0);
    return 0;
}
