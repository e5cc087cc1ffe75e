/*
 * Reads version numbers and the major version offer from two INI files, each found through a path
 * built by MakeLocalPath. CompareVersions shows a message box itself for an unreadable file, while
 * ReadMajorVersionOffer stays silent and falls back on an empty offer.
 */
#include "VersionFiles.h"

#include "IniStore.h"
#include "UpdateMessages.h"
#include "UpdatePaths.h"

#include <windows.h>

namespace {

// False when the file cannot be named or the value is missing or empty.
bool ReadVersionValue(const char* file, const char* key, int* out)
{
    char path[MAX_PATH];
    return MakeLocalPath(path, file, "/") && IniStore(path).ReadInt("Info", key, out);
}

} // namespace

int CompareVersions()
{
    int first = 0;
    int installed = 0;
    // Both keys must be readable, though only version_e enters the comparison: installed 12
    // against server 13 gives 1, and equal numbers give 0.
    if (!ReadVersionValue(InstalledVersionFile, "version_s", &first) ||
        !ReadVersionValue(InstalledVersionFile, "version_e", &installed)) {
        ShowUpdateInfo(UpdateMessage(TextVersionFileError));
        return -1;
    }
    int server = 0;
    if (!ReadVersionValue(ServerVersionFile, "version_e", &server)) {
        ShowUpdateInfo(UpdateMessage(TextServerFileError));
        return -2;
    }
    return server > installed ? 1 : 0;
}

MajorVersionOffer ReadMajorVersionOffer()
{
    MajorVersionOffer offer;
    char path[MAX_PATH];
    // Without a path the offer keeps its defaults, number 0 and an empty page.
    if (!MakeLocalPath(path, ServerVersionFile, "/"))
        return offer;
    const IniStore store(path);
    store.ReadInt("PurchaseInfo", "new_major_version", &offer.number);
    store.ReadString("PurchaseInfo", "new_major_version_web", offer.webPage, sizeof(offer.webPage));
    return offer;
}
