#pragma once

#include <windows.h>

// The data folders installed below the program folder, by id.
enum class DataFolder : int {
    Templates = 1,
    Html = 3,
    Objects = 5,
    TextStyles = 6,
    Shapes = 7,
    MyImages = 8,
    Fonts = 9,
    Language = 10,
    Plugins = 11,
    Temp = 12,
};

// True for a name that stays inside the folder it is joined to: not empty,
// not "." or "..", and without a path separator or a drive colon.
bool IsPlainPathComponent(const char* name);

// The data folder of id, then subFolder and a backslash, then fileName (the
// Shapes folder has no sub-folders: subFolder is left out), into out
// (MAX_PATH). Both names come from documents and must be plain path
// components, so that a document cannot name any other file. Null, with out
// emptied, for an unknown id, a name that is not plain, or a path too long.
char* GetLibraryFilePath(const char* subFolder, const char* fileName, char* out, DataFolder id);
