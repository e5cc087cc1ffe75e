/*
 * Makes the program appear to run from another folder by replacing the hook that reports the
 * module's path.
 */
#include "ProgramFolderOverride.h"

#include <cstring>

namespace {

std::string programPath;

DWORD OverriddenModuleFileName(HMODULE, char* buffer, DWORD size)
{
    // The size includes the terminator: a path of 10 characters fits a buffer of 11, while a
    // buffer of 10 gets 9 and answers 10.
    if (programPath.size() >= size) {
        // As the system does: cut, terminated, the full size answered.
        memcpy(buffer, programPath.c_str(), size - 1);
        buffer[size - 1] = '\0';
        return size;
    }
    memcpy(buffer, programPath.c_str(), programPath.size() + 1);
    return static_cast<DWORD>(programPath.size());
}

} // namespace

ProgramFolderOverride::ProgramFolderOverride(const std::string& folder, const std::string& programName)
    : folder_(folder), previous_(PlatformHooks::moduleFileName), previousPath_(programPath)
{
    if (folder_.empty() || folder_.back() != '\\')
        folder_ += '\\';
    programPath = folder_ + programName;
    PlatformHooks::moduleFileName = OverriddenModuleFileName;
}

ProgramFolderOverride::~ProgramFolderOverride()
{
    // Puts back what the constructor found, so nested overrides must end in reverse order.
    PlatformHooks::moduleFileName = previous_;
    programPath = previousPath_;
}
