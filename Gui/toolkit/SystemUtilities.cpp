#include "SystemUtilities.h"

int osPlatformId = VER_PLATFORM_WIN32_NT;

void RecordOsPlatform()
{
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof(version);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (GetVersionExA(&version))
        osPlatformId = static_cast<int>(version.dwPlatformId);
#pragma GCC diagnostic pop
}

bool IsWin9xFamily()
{
    return osPlatformId == VER_PLATFORM_WIN32_WINDOWS;
}

bool IsEditFocused()
{
    char className[2000];
    const HWND focus = GetFocus();
    if (!focus || !GetClassNameA(focus, className, sizeof(className)))
        return false;
    return lstrcmpiA(className, "edit") == 0;
}
