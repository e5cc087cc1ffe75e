#pragma once
#include "TempFolder.h"

#include <string>

// A fresh copy of the laid-out program folder in a temporary folder, so that
// what a program writes beside itself (settings, temporary files) never lands
// in the build tree. Removed with the object.
class ProgramFolderCopy
{
public:
    ProgramFolderCopy();

    bool IsReady() const { return ready_; }
    // The folder with a trailing backslash, as the program sees its own.
    std::string Folder() const { return temp_.Path() + "\\"; }
    std::string PathOf(const std::string& relative) const { return temp_.PathOf(relative); }

private:
    TempFolder temp_;
    bool ready_ = false;
};
