#include "ProgramEntry.h"

#include "AppInstance.h"
#include "DataFolders.h"
#include "SplashWindow.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "UIVantorelApp.h"
#include "UIWindowMenuBar.h"

#include <new>

namespace {

const char* commandLineText = "";
constexpr int ThemeNumber = 1;
// The splash shows at least this long, however fast the start. Only the
// benchmark's build of the program sets it otherwise, to time the start's
// own work apart from this designed wait.
#ifndef VANTOREL_SPLASH_MINIMUM_MS
#define VANTOREL_SPLASH_MINIMUM_MS 4000
#endif
constexpr unsigned SplashMinimumMs = VANTOREL_SPLASH_MINIMUM_MS;

// What the loop must not give to the accelerators: a focused edit field owns
// its keys, so typing and clipboard keys never reach the canvas.
bool TranslateForFrame(HWND frame, HACCEL accelerators, MSG* message)
{
    return accelerators && !IsEditFocused() && TranslateAcceleratorA(frame, accelerators, message);
}

// The menu bar takes Alt and its mnemonics before the accelerators; a
// focused edit field keeps them.
bool TranslateForMenuBar(MSG* message)
{
    UIWindowMenuBar* menuBar = UIWindowMenuBar::GetInstance();
    return menuBar && !IsEditFocused() && menuBar->TranslateMenuKey(message);
}

} // namespace

const char* GetCommandLineText()
{
    return commandLineText;
}

UIVantorelApp* CreateApplication()
{
    ShowSplash(SplashMinimumMs);
    theme.Load(ThemeNumber);
    return new (std::nothrow) UIVantorelApp();
}

void DeleteApplication(UIVantorelApp* frame)
{
    delete frame;
}

int RunMessageLoop(HWND frame, const HACCEL& accelerators)
{
    MSG message;
    for (;;) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(message.wParam);
        if (got == -1)
            return 0;
        UIWindowApp::currentMessage = message;
        if (TranslateForMenuBar(&message) || TranslateForFrame(frame, accelerators, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

int RunProgram(HINSTANCE instance, const char* commandLine, int showCommand)
{
    appInstance = instance;
    commandLineText = commandLine ? commandLine : "";
    RecordOsPlatform();
    // Programs that crashed or were ended left their pictures behind.
    RemoveAbandonedTempFolders();

    UIVantorelApp* frame = CreateApplication();
    int exitCode = 0;
    if (frame && GetAppWindow()) {
        frame->module = instance;
        if (frame->Create(nullptr, nullptr, -1)) {
            ShowWindow(frame->hwnd, frame->showMaximized ? SW_SHOWMAXIMIZED : showCommand);
            UpdateWindow(frame->hwnd);
            exitCode = RunMessageLoop(frame->hwnd, frame->accelerators);
        }
    }
    // A frame that did not come up never closed the splash.
    CloseSplash();
    DeleteApplication(frame);
    theme.Release();
    return exitCode;
}
