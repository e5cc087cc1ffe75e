#include "EditPageHost.h"

#include "PlainEditPage.h"

std::unique_ptr<UIWindowPanel> CreateEditPage()
{
    return std::make_unique<PlainEditPage>();
}

// The page has no full-screen mode yet.
bool IsFullScreenOn()
{
    return false;
}

void ToggleFullScreenMode() {}
