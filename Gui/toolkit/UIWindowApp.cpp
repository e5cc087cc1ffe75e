#include "UIWindowApp.h"

namespace {

UIWindowApp* appWindow = nullptr;

} // namespace

MSG UIWindowApp::currentMessage{};

UIWindowApp::UIWindowApp() : UIWindowApp("App") {}

UIWindowApp::UIWindowApp(const char* name)
{
    lstrcpynA(appName, name ? name : "", sizeof(appName));
    appWindow = this;
}

UIWindowApp::~UIWindowApp()
{
    // A later application object may already have taken the place.
    if (appWindow == this)
        appWindow = nullptr;
}

UIWindowApp* GetAppWindow()
{
    return appWindow;
}

const char* GetAppName()
{
    return appWindow ? appWindow->appName : nullptr;
}

HWND GetAppWindowHandle()
{
    return appWindow ? appWindow->hwnd : nullptr;
}
