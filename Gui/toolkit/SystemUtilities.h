#pragma once
#include <windows.h>

#include "BoundedFormat.h"
#include "ProgramFolder.h"

#include <cstddef>
#include <string>

#include "WindowPlacement.h"

class UIWnd;

// Free functions over the operating system: folders below the program folder,
// text conversion, message boxes, the wait cursor, the common dialogs, window
// placement, path parts, the shell and the registry entries of the program.
//
// Paths are 8-bit texts in caller buffers of MAX_PATH characters. A function
// that composes a path or text fails rather than cut it: it empties its output
// and answers null (or 0, or false).

// The platform id of the running system (VER_PLATFORM_WIN32_NT until
// RecordOsPlatform has run).
extern int osPlatformId;

// Stores the system's platform id; the entry calls it before any window exists.
void RecordOsPlatform();
// True on the Windows 9x family, where character spacing and text angle are off.
bool IsWin9xFamily();

// True when the keyboard focus is in a native edit control: keys then belong to it.
bool IsEditFocused();

int MinInt(int a, int b);
int MaxInt(int a, int b);

// Folders. Each writes into out (MAX_PATH) and returns it, or null when the
// path would not fit.
char* GetThemeFilePath(const char* file, char* out);
char* GetPluginsFolder(char* out);
char* GetPluginFilePath(const char* file, char* out);
char* GetHelpFilePath(const char* file, char* out);
char* GetPaletteFolder(char* out);
char* GetProjectsFolder(char* out);

// Text conversion through shared static buffers: the next call of the same
// function overwrites the previous result. At most the first 5000 bytes or
// units are converted; a null text gives the empty text.
const wchar_t* ToWide(const char* text);
const char* ToNarrow(const wchar_t* text);
// Converts whole characters of the first count units of text into out
// (outSize bytes, always terminated), as many as fit; the bytes written.
int ConvertToNarrow(UINT codePage, const wchar_t* text, int count, char* out, int outSize);

// Message boxes titled with the application's name.
void ShowInfo(UIWnd* owner, const char* text);
void ShowInfo(HWND owner, const char* text);
void ShowInfoId(UIWnd* owner, UINT id);
void ShowInfoId(HWND owner, UINT id);
int AskYesNo(UIWnd* owner, const char* text);
int AskYesNo(HWND owner, const char* text);
int AskYesNoId(UIWnd* owner, UINT id);
int AskYesNoId(HWND owner, UINT id);
int AskYesNoCancelId(UIWnd* owner, UINT id);

// The wait cursor around long operations. Calls nest: the cursor that was
// current at the outermost begin comes back at the outermost end.
void BeginWaitCursor();
void EndWaitCursor();

// Common dialogs; a cancel and a failure answer alike and leave the caller's
// buffers as they were.
constexpr int FileDialogOpen = 1;
constexpr int FileDialogSave = 2;
// The chosen colour, or -1 (as a COLORREF) on cancel.
COLORREF ChooseColorDialog(UIWnd* owner, COLORREF initial);
// 1 with the chosen file's path in outPath, else 0. The filter's last
// character separates its description and pattern pieces. Flags 0 take the
// defaults of the mode.
int FileDialog(UIWnd* owner, int mode, const char* filter, const char* defaultExtension, char* outPath,
               const char* initialFolder, DWORD flags);
int OpenFileDialog(UIWnd* owner, const char* filter, char* outPath, const char* initialFolder, DWORD flags);
int SaveFileDialog(UIWnd* owner, const char* filter, const char* defaultExtension, char* outPath,
                   const char* initialFolder, DWORD flags);
// Turns a filter into the dialog's list of zero-terminated pieces ending in
// an empty piece; false when it does not fit into size bytes.
bool PrepareDialogFilter(const char* filter, char* out, std::size_t size);
// 1 with the chosen folder's path in outPath; 0 on cancel, for a folder
// without a file-system path, or a start folder too long to keep.
int BrowseForFolder(UIWnd* owner, char* outPath, const char* title, const char* startFolder);
// Removes a final backslash except from a drive root; returns the path.
char* StripTrailingBackslash(char* path);

// Window placement (and WindowPlacement.h).
void ForceForeground(HWND window);
int SetWindowOpacity(HWND window, int percent);
int ClearWindowOpacity(HWND window);

// Path parts, split as the run-time library does: the extension is the text
// from the last dot of the file name, with the dot.
struct PathParts
{
    std::string drive;
    std::string folder;
    std::string name;
    std::string extension;
};
PathParts SplitPath(const char* path);
bool GetExtension(const char* path, char* out);
// Rebuilds path (MAX_PATH) with the new extension; 0 and path unchanged when
// the result would not fit.
int ReplaceExtension(char* path, const char* extension);
char* GetBaseName(const char* path, char* out);
char* GetFileName(const char* path, char* out);

// The shell's verbs; the parent is the owner's window or the application window.
void ShellOpen(const char* file, int showCommand, UIWnd* owner);
INT_PTR ShellPrint(const char* file, int showCommand, UIWnd* owner);
// 0 when the address is too long for the mail link.
INT_PTR ShellMailTo(const char* address, int showCommand, UIWnd* owner);

// Registry values (REG_SZ) under HKEY_CLASSES_ROOT.
bool SetClassesRootValue(const char* subKey, const char* value, const char* valueName);
// Makes documents of the extension open with this program; 1 whatever the
// writes gave.
int RegisterFileAssociation(const char* extension);
void StoreInstallPath();
