/*
 * Gives callers the Edit page as a plain UIWindowPanel and the full-screen flag as a bool.
 */
#include "EditPageHost.h"

#include "EditPage.h"
#include "FullScreenMode.h"

std::unique_ptr<UIWindowPanel> CreateEditPage()
{
    return std::make_unique<EditPage>();
}

bool IsFullScreenOn()
{
    return fullScreenActive != 0;
}

void ToggleFullScreenMode()
{
    ToggleFullScreen();
}
