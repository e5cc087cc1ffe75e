#pragma once
#include "UIWnd.h"

// The application's top-level window. There is one: constructing it registers
// it as the application window, whose name titles the message boxes and names
// the settings file. Its own caption, frame and saved placement are still to
// come; for now it is the registered home of the name and the module.
class UIWindowApp : public UIWnd
{
public:
    UIWindowApp();
    explicit UIWindowApp(const char* name);
    ~UIWindowApp() override;

    // The module of the program's resources, set by the entry.
    HINSTANCE module = nullptr;
    char appName[1024] = {};
    // While 1 the caption is painted active even when another window has the
    // focus: set around the toolkit's popup loops.
    int keepCaptionActive = 0;

    // The message the main loop is handling, copied before anything sees it.
    static MSG currentMessage;
};

// The registered application window; null while there is none.
UIWindowApp* GetAppWindow();

// The application window's name, or null while there is none.
const char* GetAppName();

// The application window's handle, or null.
HWND GetAppWindowHandle();
