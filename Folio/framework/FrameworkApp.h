#pragma once
#include "Handles.h"
#include "PrinterSettings.h"
#include "ProfileStore.h"
#include "RecentFileList.h"

#include <windows.h>
#include <commdlg.h>

#include <string>
#include <string_view>

// The application object: the run of the program, its registry settings with
// the recent-file list, and the application's printer shared by the print
// dialog, the print setup and every printer context.
class FrameworkApp
{
public:
    FrameworkApp();
    virtual ~FrameworkApp();
    FrameworkApp(const FrameworkApp&) = delete;
    FrameworkApp& operator=(const FrameworkApp&) = delete;

    // The whole run: start-up, the message loop, shut-down; the exit code.
    int Run(HINSTANCE instance, std::wstring_view arguments);

    // The parts of Run, for callers that drive the messages themselves.
    bool Start(HINSTANCE instance, std::wstring_view arguments);
    int Finish(int exitCode);

    HINSTANCE Instance() const { return instance_; }
    // The title from the string table; "Print" when the resource is missing.
    const std::wstring& Title() const { return title_; }
    HWND MainWindow() const { return mainWindow_; }

    void SetRegistryKey(const std::wstring& company);
    void LoadStdProfileSettings(std::size_t maxRecentFiles);
    void SaveStdProfileSettings() const;
    void AddToRecentFileList(const std::wstring& path);
    const RecentFileList& RecentFiles() const { return recentFiles_; }

    // The application's printer, from the system's default the first time.
    bool GetPrinterDeviceDefaults();
    OwnedDC CreatePrinterDC();
    PrinterSettings& Printer() { return printer_; }

    // The print dialog on the application's printer; its choice becomes the
    // application's printer.
    bool DoPrintDialog(PRINTDLGW& dialog);

    void OnFilePrintSetup(HWND owner);
    void OnFileOpen(HWND owner);

    // A message box with the application's title.
    int ShowMessage(HWND owner, const std::wstring& text, UINT type = MB_OK | MB_ICONEXCLAMATION) const;

protected:
    virtual bool InitInstance(std::wstring_view arguments) = 0;
    virtual int ExitInstance(int exitCode);

    void SetMainWindow(HWND window, HACCEL accelerators);

private:
    int MessageLoop();

    HINSTANCE instance_ = nullptr;
    std::wstring title_;
    HWND mainWindow_ = nullptr;
    HACCEL accelerators_ = nullptr;
    ProfileStore profile_;
    RecentFileList recentFiles_;
    int previewPages_ = 0;
    PrinterSettings printer_;
};
