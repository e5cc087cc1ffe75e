#pragma once

#include <windows.h>
#include <gdiplus.h>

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

// The program folder followed by the folder of id, into out (MAX_PATH);
// false for an unknown id (out then holds the program folder alone) or when
// the program folder cannot be found (out empty).
bool GetDataFolder(char* out, DataFolder id);

// True for a name that stays inside the folder it is joined to: not empty,
// not "." or "..", and without a path separator or a drive colon.
bool IsPlainPathComponent(const char* name);

// The data folder of id, then subFolder and a backslash, then fileName (the
// Shapes folder has no sub-folders: subFolder is left out), into out
// (MAX_PATH). Both names come from documents and must be plain path
// components, so that a document cannot name any other file. Null, with out
// emptied, for an unknown id, a name that is not plain, or a path too long.
char* GetLibraryFilePath(const char* subFolder, const char* fileName, char* out, DataFolder id);

// This process's temporary folder into out (MAX_PATH): a sub-folder of
// "UI\\Temp\\" named after the process id, so that one running program never
// empties the files of another. Made, with its parents, when missing; false
// when it neither exists nor can be made.
bool EnsureTempFolder(char* out);
// Deletes every file in this process's temporary folder, then the folder
// when it is empty; failures are ignored.
void ClearTempFolder();
// Empties and removes the temporary folders that processes which no longer
// run left behind (after a crash or a kill): the sub-folders of "UI\\Temp\\"
// named by a process id, other than this process's, whose process has ended.
// Anything else there stays. Answers the number of folders removed.
int RemoveAbandonedTempFolders();

// Adds every "*.ttf" file of the Fonts folder as a font resource for the run
// of the program and keeps their names; does nothing while registered.
// Answers the number of files registered by this call.
int RegisterDataFonts();
// Removes the fonts that RegisterDataFonts added; does nothing while none are
// registered. Answers the number of files removed.
int UnregisterDataFonts();

// The index of GDI+'s first image encoder of exactly this MIME type, its
// CLSID into clsid; -1 when there is none or the list cannot be read.
int GetEncoderClsid(const wchar_t* mimeType, CLSID* clsid);
// Saves the image as PNG under path; true when GDI+ reports success.
bool SavePng(Gdiplus::Image& image, const wchar_t* path);
