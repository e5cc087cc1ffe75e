#pragma once
#include "UIDialog.h"
#include "resource.h"

// 1 while full-screen mode is on: the canvas shell covers the desktop as a
// popup, the main frame is hidden and the edit tool bar and both side bars
// live in the edge panels. Read by the main frame's command routing, the
// info text, the plug-in host's dialog owner and the settings pages.
extern int fullScreenActive;

// Enters the mode when it is off and leaves it when it is on: command 1500,
// the exit button, and closing the shell while the mode is on.
void ToggleFullScreen();

// The one-time explanation of the mode, shown modally over the shell when it
// is entered until the user checks "Do not show this dialog again".
class FullScreenIntroDialog : public UIDialog
{
public:
    static constexpr int TemplateId = IDD_FULL_SCREEN_INTRO;
    static constexpr int DoNotShowAgainId = IDC_FULL_SCREEN_DO_NOT_SHOW;

    LRESULT OnInitDialog(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
};

// The owner of a plug-in's dialog: the canvas view's window while the mode
// is on, the main window otherwise.
HWND FullScreenPluginOwner();
// The side bar a plug-in's dialog disables: the settings side bar while the
// mode is on (it sits in its edge panel then), none otherwise.
UIWnd* FullScreenPluginSideBar();

// Whether entering the mode shows the intro: the FullScreen setting is 0 or
// absent.
bool IsFullScreenIntroWanted();
