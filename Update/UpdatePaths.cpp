/*
 * Builds the checker's server URLs and local file paths; MakeUpdateUrl relies on ReadUpdateServer,
 * which in turn finds the installed version file through MakeLocalPath.
 */
#include "UpdatePaths.h"

#include "BoundedFormat.h"
#include "IniStore.h"
#include "ProgramFolder.h"

#include <cstring>

namespace {

constexpr const char* ServerFolder = "/update/vantorel/demo/version1";

} // namespace

bool ReadUpdateServer(char* out, std::size_t size)
{
    char installed[MAX_PATH];
    char setting[1024] = "";
    // When the path cannot be made, setting stays empty and the default server is used below.
    if (MakeLocalPath(installed, InstalledVersionFile, "/"))
        IniStore(installed).ReadString("Info", "update_server", setting, sizeof(setting));
    if (!FormatBounded(out, size, "%s", setting[0] ? setting : DefaultUpdateServer))
        return false;
    // Strips every slash at the end, "host//" to "host", because ServerFolder begins with one.
    for (std::size_t length = std::strlen(out); length > 0 && out[length - 1] == '/'; --length)
        out[length - 1] = '\0';
    return true;
}

bool MakeUpdateUrl(char* out, std::size_t size, const char* fileName, const char* separator)
{
    char server[1024];
    if (!ReadUpdateServer(server, sizeof(server))) {
        out[0] = '\0';
        return false;
    }
    return FormatBounded(out, size, "%s%s%s%s", server, ServerFolder, separator, fileName);
}

bool MakeLocalPath(char* out, const char* fileName, const char* separator)
{
    char folder[MAX_PATH];
    if (!GetProgramFolder(folder)) {
        out[0] = '\0';
        return false;
    }
    // strcmp is nonzero when separator differs from "/".
    return FormatBounded(out, MAX_PATH, "%s%s%s", folder, std::strcmp(separator, "/") ? separator : "", fileName);
}
