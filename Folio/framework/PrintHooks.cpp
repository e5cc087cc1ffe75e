/*
 * Supplies the normal targets of the dialog pointers: small functions that forward to the Windows
 * message box and common dialogs. They have the plain calling convention of the pointer types,
 * which the WINAPI functions do not share on 32-bit x86.
 */
#include "PrintHooks.h"

namespace {

int SystemMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    return MessageBoxW(owner, text, caption, type);
}

BOOL SystemPrintDialog(PRINTDLGW* dialog)
{
    return PrintDlgW(dialog);
}

BOOL SystemPageSetupDialog(PAGESETUPDLGW* dialog)
{
    return PageSetupDlgW(dialog);
}

BOOL SystemOpenFileDialog(OPENFILENAMEW* dialog)
{
    return GetOpenFileNameW(dialog);
}

BOOL SystemSaveFileDialog(OPENFILENAMEW* dialog)
{
    return GetSaveFileNameW(dialog);
}

} // namespace

PrintHooks::MessageBoxFn PrintHooks::messageBox = SystemMessageBox;
PrintHooks::PrintDialogFn PrintHooks::printDialog = SystemPrintDialog;
PrintHooks::PageSetupDialogFn PrintHooks::pageSetupDialog = SystemPageSetupDialog;
PrintHooks::FileDialogFn PrintHooks::openFileDialog = SystemOpenFileDialog;
PrintHooks::FileDialogFn PrintHooks::printToFileDialog = SystemSaveFileDialog;

// Repeats the initial values above, so a new pointer needs its default in both places.
void PrintHooks::RestoreDefaults()
{
    messageBox = SystemMessageBox;
    printDialog = SystemPrintDialog;
    pageSetupDialog = SystemPageSetupDialog;
    openFileDialog = SystemOpenFileDialog;
    printToFileDialog = SystemSaveFileDialog;
}
