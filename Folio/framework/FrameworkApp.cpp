/*
 * Carries an application from start to exit and keeps its settings and printer choice. Run goes
 * through Start, the message loop and Finish, and a derived class joins in by overriding
 * InitInstance and ExitInstance. The printer's settings stay in printer_, are lent to the system
 * dialogs and are taken back afterwards.
 */
#include "FrameworkApp.h"

#include "FrameworkIds.h"
#include "PrintHooks.h"

namespace {

constexpr const wchar_t* SettingsSection = L"Settings";
constexpr const wchar_t* PreviewPagesEntry = L"PreviewPages";

std::wstring LoadTitle(HINSTANCE instance)
{
    const wchar_t* text = nullptr;
    // A length of 0 asks for a read-only pointer into the resource itself.
    const int length = LoadStringW(instance, IDS_APP_TITLE, reinterpret_cast<wchar_t*>(&text), 0);
    // The resource text has no terminator to rely on, so the length bounds the copy.
    return length > 0 && text ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring(L"Print");
}

} // namespace

FrameworkApp::FrameworkApp() = default;
FrameworkApp::~FrameworkApp() = default;

int FrameworkApp::Run(HINSTANCE instance, std::wstring_view arguments)
{
    if (!Start(instance, arguments))
        return Finish(0);
    return Finish(MessageLoop());
}

bool FrameworkApp::Start(HINSTANCE instance, std::wstring_view arguments)
{
    instance_ = instance;
    // Loaded before InitInstance, which needs the title for the settings' place and the window
    // caption.
    title_ = LoadTitle(instance);
    return InitInstance(arguments);
}

int FrameworkApp::Finish(int exitCode)
{
    return ExitInstance(exitCode);
}

int FrameworkApp::ExitInstance(int exitCode)
{
    SaveStdProfileSettings();
    return exitCode;
}

void FrameworkApp::SetMainWindow(HWND window, HACCEL accelerators)
{
    mainWindow_ = window;
    accelerators_ = accelerators;
}

int FrameworkApp::MessageLoop()
{
    MSG message;
    BOOL got;
    // GetMessageW answers 0 for WM_QUIT and -1 for an error, so a plain true or false test would
    // dispatch an unfilled message.
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1)
            return -1;
        // A translated key has already been sent as a command and must not be dispatched again.
        if (accelerators_ && mainWindow_ && TranslateAcceleratorW(mainWindow_, accelerators_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void FrameworkApp::SetRegistryKey(const std::wstring& company)
{
    profile_.SetLocation(company, title_);
}

void FrameworkApp::LoadStdProfileSettings(std::size_t maxRecentFiles)
{
    recentFiles_ = RecentFileList(maxRecentFiles);
    recentFiles_.Load(profile_);
    previewPages_ = profile_.ReadInt(SettingsSection, PreviewPagesEntry, 0);
}

void FrameworkApp::SaveStdProfileSettings() const
{
    // Until SetRegistryKey has given the profile a place, there is nowhere to write.
    if (!profile_.HasLocation())
        return;
    recentFiles_.Save(profile_);
    profile_.WriteInt(SettingsSection, PreviewPagesEntry, previewPages_);
}

void FrameworkApp::AddToRecentFileList(const std::wstring& path)
{
    recentFiles_.Add(path);
}

bool FrameworkApp::GetPrinterDeviceDefaults()
{
    return printer_.LoadDefaults();
}

OwnedDC FrameworkApp::CreatePrinterDC()
{
    if (!GetPrinterDeviceDefaults())
        return OwnedDC();
    return printer_.CreateDC();
}

bool FrameworkApp::DoPrintDialog(PRINTDLGW& dialog)
{
    GetPrinterDeviceDefaults();
    // The dialog may free or replace both handles, so printer_ gives them up first and adopts
    // whatever is in the structure afterwards, also when the user cancels.
    dialog.hDevMode = printer_.ReleaseDevMode();
    dialog.hDevNames = printer_.ReleaseDevNames();
    const BOOL chosen = PrintHooks::printDialog(&dialog);
    printer_.Adopt(dialog.hDevMode, dialog.hDevNames);
    return chosen != FALSE;
}

void FrameworkApp::OnFilePrintSetup(HWND owner)
{
    GetPrinterDeviceDefaults();
    PAGESETUPDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hDevMode = printer_.ReleaseDevMode();
    dialog.hDevNames = printer_.ReleaseDevNames();
    dialog.Flags = PSD_DISABLEMARGINS;
    // The answer is not needed, because the handles must be taken back either way.
    PrintHooks::pageSetupDialog(&dialog);
    printer_.Adopt(dialog.hDevMode, dialog.hDevNames);
}

void FrameworkApp::OnFileOpen(HWND owner)
{
    // The document holds nothing of the file: opening one only remembers it.
    wchar_t path[MAX_PATH] = L"";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // Pairs of name and pattern; the literal's own terminator supplies the second null that ends
    // the list.
    dialog.lpstrFilter = L"Pictures\0*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.tif;*.tiff\0All files\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (PrintHooks::openFileDialog(&dialog)) {
        path[MAX_PATH - 1] = L'\0';
        AddToRecentFileList(path);
    }
}

int FrameworkApp::ShowMessage(HWND owner, const std::wstring& text, UINT type) const
{
    // The title serves as the caption, so Start must have loaded it first.
    return PrintHooks::messageBox(owner, text.c_str(), title_.c_str(), type);
}
