#pragma once
#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

// The calls that leave the program's own windows — modal message boxes and
// common dialogs, the shell's verbs, starting another program, the clock, the
// program file's own name — go through these pointers, so that tests can
// answer them without a person, a host program, real time passing or the
// build tree. The program never changes them.
struct PlatformHooks
{
    using MessageBoxFn = int (*)(HWND owner, const char* text, const char* caption, UINT type);
    using ShellExecuteFn = INT_PTR (*)(HWND owner, const char* verb, const char* file,
                                       const char* parameters, const char* folder, int showCommand);
    // Starts a program without waiting for it, with the argument list
    // {program, argument}; answers -1 when it could not be started.
    using StartProgramFn = INT_PTR (*)(const char* program, const char* argument);
    using TickCountFn = DWORD (*)();
    using ChooseColorFn = BOOL (*)(CHOOSECOLORA* request);
    using FileNameDialogFn = BOOL (*)(OPENFILENAMEA* request);
    // Answers the chosen item (allocated by the shell's allocator) or null.
    using BrowseForFolderFn = PIDLIST_ABSOLUTE (*)(BROWSEINFOA* request);
    using ModuleFileNameFn = DWORD (*)(HMODULE module, char* buffer, DWORD size);
    // Runs a popup menu at the screen point until it closes; the chosen item
    // reaches owner as a WM_COMMAND (unless flags ask for TPM_RETURNCMD).
    using TrackPopupMenuFn = BOOL (*)(HMENU menu, UINT flags, int x, int y, HWND owner);
    // Blocks until a message arrives for the thread: the toolkit's own modal
    // loops wait here when their queue is empty instead of spinning.
    using WaitMessageFn = BOOL (*)();

    static MessageBoxFn messageBox;
    static ShellExecuteFn shellExecute;
    static StartProgramFn startProgram;
    static TickCountFn tickCount;
    static ChooseColorFn chooseColor;
    static FileNameDialogFn getOpenFileName;
    static FileNameDialogFn getSaveFileName;
    static BrowseForFolderFn browseForFolder;
    static ModuleFileNameFn moduleFileName;
    static TrackPopupMenuFn trackPopupMenu;
    static WaitMessageFn waitMessage;

    static void RestoreDefaults();
};
