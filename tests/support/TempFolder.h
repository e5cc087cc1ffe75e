#pragma once
#include <windows.h>

#include <string>

#include "PlatformHooks.h"

// A fresh folder under %TEMP%, removed with everything in it at the end of
// the scope. Its path ends in a backslash.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    bool IsValid() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// Makes GetProgramFolder and the program's own path answer a program file in
// the given folder while the scope lasts (through the module file name hook).
class ProgramFolderOverride
{
public:
    explicit ProgramFolderOverride(const std::string& folder, const std::string& programName = "Vantorel.exe");
    ~ProgramFolderOverride();
    ProgramFolderOverride(const ProgramFolderOverride&) = delete;
    ProgramFolderOverride& operator=(const ProgramFolderOverride&) = delete;

private:
    PlatformHooks::ModuleFileNameFn previous_;
};
