#include "ProgramEntry.h"

#include "AppHostWindow.h"
#include "AppInstance.h"
#include "DataFolders.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "UIWindowApp.h"

#include <memory>
#include <new>

namespace {

const char* commandLineText = "";

// What the loop must not give to the accelerators: a focused edit field owns
// its keys, so typing and clipboard keys never reach the canvas.
bool TranslateForFrame(HWND frame, HACCEL accelerators, MSG* message)
{
    return accelerators && !IsEditFocused() && TranslateAcceleratorA(frame, accelerators, message);
}

} // namespace

const char* GetCommandLineText()
{
    return commandLineText;
}

int RunMessageLoop(HWND frame, HACCEL accelerators)
{
    MSG message;
    for (;;) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(message.wParam);
        if (got == -1)
            return 0;
        UIWindowApp::currentMessage = message;
        if (TranslateForFrame(frame, accelerators, &message))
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

    // The application object names the program before anything is written.
    std::unique_ptr<AppHostWindow> frame(new (std::nothrow) AppHostWindow());
    if (!frame)
        return 0;
    frame->module = instance;
    RegisterFileAssociation("vtl");
    StoreInstallPath();
    // Programs that crashed or were ended left their pictures behind.
    RemoveAbandonedTempFolders();

    theme.Load(1);
    if (!frame->Create(nullptr, nullptr, -1)) {
        theme.Release();
        return 0;
    }
    ShowWindow(frame->hwnd, frame->showMaximized ? SW_SHOWMAXIMIZED : showCommand);
    UpdateWindow(frame->hwnd);

    const int exitCode = RunMessageLoop(frame->hwnd, nullptr);
    frame.reset();
    theme.Release();
    return exitCode;
}
