#pragma once
#include "PlatformHooks.h"

#include <string>

// Makes GetProgramFolder and the program's own path answer a program file in
// the given folder while the scope lasts (through the module file name hook),
// so that tests never write beside the built program. Overrides nest: the
// inner one's end gives the outer one's folder back.
class ProgramFolderOverride
{
public:
    explicit ProgramFolderOverride(const std::string& folder, const std::string& programName = "Vantorel.exe");
    ~ProgramFolderOverride();
    ProgramFolderOverride(const ProgramFolderOverride&) = delete;
    ProgramFolderOverride& operator=(const ProgramFolderOverride&) = delete;

    // The program folder as GetProgramFolder answers it, with a trailing backslash.
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    PlatformHooks::ModuleFileNameFn previous_;
    std::string previousPath_;
};
