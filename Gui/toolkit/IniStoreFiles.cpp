#include "IniStore.h"

#include "SystemUtilities.h"
#include "UIWindowApp.h"

// The application's own files are named apart from the store itself, so that
// a program without the application window compiles in the store alone.
IniStore::IniStore(IniStoreKind kind)
{
    if (kind != IniStoreKind::Settings) {
        GetThemeFilePath("theme.ini", path);
        return;
    }
    char folder[MAX_PATH];
    const char* appName = GetAppName();
    // Without an application there is no settings file to name.
    if (!appName || !GetProgramFolder(folder) || !FormatBounded(path, sizeof(path), "%s%s.ini", folder, appName))
        path[0] = '\0';
}
