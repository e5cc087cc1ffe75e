/*
 * Gives each replaceable system call its default, a thin function that passes its arguments on to
 * Windows or the C runtime. The pointers start out on these defaults, so callers need no set-up
 * call first. A test assigns its own function to a pointer and calls RestoreDefaults afterwards to
 * put the whole set back. The pointers are shared by the whole process and have no lock.
 */
#include "PlatformHooks.h"

#include <process.h>
#include <shellapi.h>

namespace {

int SystemMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    return MessageBoxA(owner, text, caption, type);
}

INT_PTR SystemShellExecute(HWND owner, const char* verb, const char* file, const char* parameters,
                           const char* folder, int showCommand)
{
    // The HINSTANCE that ShellExecuteA returns is no real handle but a number: above 32 means
    // success, anything else is an error code.
    return reinterpret_cast<INT_PTR>(ShellExecuteA(owner, verb, file, parameters, folder, showCommand));
}

// By the path given alone: a program is never looked up along the PATH.
INT_PTR SpawnWithoutWaiting(const char* program, const char* argument)
{
    // The path is given twice, as the file to run and as the new program's argv[0]. The typed null
    // pointer ends the variable argument list.
    return _spawnl(_P_NOWAIT, program, program, argument, static_cast<const char*>(nullptr));
}

DWORD SystemTickCount()
{
    // Milliseconds in 32 bits, which wrap to 0 after about 49.7 days; unsigned subtraction of two
    // readings still gives the right interval.
    return GetTickCount();
}

BOOL SystemChooseColor(CHOOSECOLORA* request)
{
    return ChooseColorA(request);
}

BOOL SystemGetOpenFileName(OPENFILENAMEA* request)
{
    return GetOpenFileNameA(request);
}

BOOL SystemGetSaveFileName(OPENFILENAMEA* request)
{
    return GetSaveFileNameA(request);
}

PIDLIST_ABSOLUTE SystemBrowseForFolder(BROWSEINFOA* request)
{
    return SHBrowseForFolderA(request);
}

DWORD SystemModuleFileName(HMODULE module, char* buffer, DWORD size)
{
    return GetModuleFileNameA(module, buffer, size);
}

BOOL SystemTrackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner)
{
    return TrackPopupMenu(menu, flags, x, y, 0, owner, nullptr);
}

BOOL SystemWaitMessage()
{
    return WaitMessage();
}

} // namespace

// A new hook needs its default both here and in RestoreDefaults; left out there, a test's
// replacement would outlive the reset.
PlatformHooks::MessageBoxFn PlatformHooks::messageBox = SystemMessageBox;
PlatformHooks::ShellExecuteFn PlatformHooks::shellExecute = SystemShellExecute;
PlatformHooks::StartProgramFn PlatformHooks::startProgram = SpawnWithoutWaiting;
PlatformHooks::TickCountFn PlatformHooks::tickCount = SystemTickCount;
PlatformHooks::ChooseColorFn PlatformHooks::chooseColor = SystemChooseColor;
PlatformHooks::FileNameDialogFn PlatformHooks::getOpenFileName = SystemGetOpenFileName;
PlatformHooks::FileNameDialogFn PlatformHooks::getSaveFileName = SystemGetSaveFileName;
PlatformHooks::BrowseForFolderFn PlatformHooks::browseForFolder = SystemBrowseForFolder;
PlatformHooks::ModuleFileNameFn PlatformHooks::moduleFileName = SystemModuleFileName;
PlatformHooks::TrackPopupMenuFn PlatformHooks::trackPopupMenu = SystemTrackPopupMenu;
PlatformHooks::WaitMessageFn PlatformHooks::waitMessage = SystemWaitMessage;

void PlatformHooks::RestoreDefaults()
{
    messageBox = SystemMessageBox;
    shellExecute = SystemShellExecute;
    startProgram = SpawnWithoutWaiting;
    tickCount = SystemTickCount;
    chooseColor = SystemChooseColor;
    getOpenFileName = SystemGetOpenFileName;
    getSaveFileName = SystemGetSaveFileName;
    browseForFolder = SystemBrowseForFolder;
    moduleFileName = SystemModuleFileName;
    trackPopupMenu = SystemTrackPopupMenu;
    waitMessage = SystemWaitMessage;
}
