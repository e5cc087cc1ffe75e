/*
 * Starts companion programs from the program folder. Both public functions hand their file name,
 * argument and failure text to StartInProgramFolder, which builds the path, starts the program and
 * reports a failure.
 */
#include "ProgramStarter.h"

#include <windows.h>

#include "BoundedFormat.h"
#include "PlatformHooks.h"
#include "ProgramFolder.h"
#include "SystemUtilities.h"

namespace {

const char* const PrintProgram = "Print.exe";
const char* const UpdateProgram = "Update.exe";
const char* const PrintStartFailed = "Unable to start Print application.";
const char* const UpdateStartFailed = "Unable to start Update application.";

bool StartInProgramFolder(UIWnd* owner, const char* program, const char* argument, const char* failure)
{
    char folder[MAX_PATH];
    char path[MAX_PATH];
    bool started = false;
    // No separator is added between the two parts, so folder must already end in one.
    if (GetProgramFolder(folder) && FormatBounded(path, sizeof(path), "%s%s", folder, program)) {
        // The short form keeps a folder with blanks from splitting the child's
        // command line, which the print program reads as one path.
        char shortPath[MAX_PATH];
        const DWORD length = GetShortPathNameA(path, shortPath, sizeof(shortPath));
        // GetShortPathNameA returns 0 on failure and the needed size when the buffer is too small;
        // in both cases the long path is used.
        const char* startPath = length > 0 && length < sizeof(shortPath) ? shortPath : path;
        started = PlatformHooks::startProgram(startPath, argument) != -1;
    }
    if (!started)
        ShowInfo(owner, failure);
    return started;
}

} // namespace

bool StartUpdateProgram(UIWnd* owner)
{
    return StartInProgramFolder(owner, UpdateProgram, "", UpdateStartFailed);
}

bool StartPrintProgram(UIWnd* owner, const char* imagePath)
{
    return StartInProgramFolder(owner, PrintProgram, imagePath, PrintStartFailed);
}
