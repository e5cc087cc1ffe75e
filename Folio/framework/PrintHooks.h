#pragma once
#include <windows.h>
#include <commdlg.h>

// The modal boxes of the print program — message boxes, the print, page setup
// and file dialogs — go through these pointers, so that tests can answer them
// without a person. The program never changes them.
struct PrintHooks
{
    using MessageBoxFn = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
    using PrintDialogFn = BOOL (*)(PRINTDLGW* dialog);
    using PageSetupDialogFn = BOOL (*)(PAGESETUPDLGW* dialog);
    using FileDialogFn = BOOL (*)(OPENFILENAMEW* dialog);

    static MessageBoxFn messageBox;
    static PrintDialogFn printDialog;
    static PageSetupDialogFn pageSetupDialog;
    static FileDialogFn openFileDialog;
    // Asks for the file that a job printed to a file goes into.
    static FileDialogFn printToFileDialog;

    static void RestoreDefaults();
};
