#pragma once

#include <memory>

#include "StringList.h"

enum class ListFolderMode : int
{
    All = 0,         // files and sub-folders
    Files = 1,       // files matching the pattern
    SubFolders = 2,  // sub-folders
};

// ListFolder stops after this many entries found, taken or not.
constexpr int ListFolderMaxEntries = 60000;

// The bare names in a folder, in the order in which the file system delivers
// them. Mode Files needs a pattern; the pattern "graphics" takes the files
// with a picture extension. Null when the working folder cannot be read, the
// folder cannot be entered or memory runs out; an empty or unmatched folder
// gives an empty list. The working folder is the same afterwards as before.
std::unique_ptr<StringList> ListFolder(const char* folder, const char* pattern, ListFolderMode mode,
                                       int maxEntries = ListFolderMaxEntries);
