/*
 * Asks the moduleFileName hook for the program's path and cuts the file name off to get its
 * folder; without a whole path both functions fail with an empty out.
 */
#include "ProgramFolder.h"

#include "AppInstance.h"
#include "BoundedFormat.h"
#include "PlatformHooks.h"

#include <cstring>

bool GetProgramPath(char* out, DWORD size)
{
    const DWORD length = PlatformHooks::moduleFileName(appInstance, out, size);
    // A path that was cut is reported with a length equal to size, so that counts as failure too.
    if (length == 0 || length >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

char* GetProgramFolder(char* out)
{
    char program[MAX_PATH];
    if (!GetProgramPath(program, sizeof(program))) {
        out[0] = '\0';
        return nullptr;
    }
    // Everything up to the last separator; a path without one keeps only its drive.
    const char* separator = std::strrchr(program, '\\');
    const char* slash = std::strrchr(program, '/');
    // The later of the two kinds of separator wins: "C:\a/b.exe" gives "C:\a/".
    if (!separator || (slash && slash > separator))
        separator = slash;
    std::size_t length = 0;
    if (separator)
        length = static_cast<std::size_t>(separator - program) + 1;
    else if (program[0] && program[1] == ':')
        length = 2;
    program[length] = '\0';
    return FormatBounded(out, MAX_PATH, "%s", program) ? out : nullptr;
}
