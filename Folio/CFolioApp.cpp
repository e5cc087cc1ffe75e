/*
 * Starts and ends the print program. InitInstance decodes the picture first, then opens the
 * settings, insists on a default printer and builds the frame, whose view draws what Picture()
 * returns. A picture that fails to load only brings a message and the window still opens, while a
 * missing printer or window ends the start.
 */
#include "CFolioApp.h"

#include "CMainFrame.h"
#include "resource.h"

#include <commctrl.h>

namespace {

std::wstring PictureFailure(const PicturePath& picture, const std::string& reason)
{
    switch (picture.status) {
    case PicturePathStatus::Empty: return L"No picture was named to print.";
    case PicturePathStatus::TooLong:
        return L"The picture path is longer than " + std::to_wstring(MaxPicturePathLength) + L" characters.";
    case PicturePathStatus::Ok: break;
    }
    return L"Can not load the picture \"" + picture.path + L"\": " + std::wstring(reason.begin(), reason.end()) + L".";
}

} // namespace

CFolioApp::CFolioApp(std::wstring registryKey) : registryKey_(std::move(registryKey))
{
}

CFolioApp::~CFolioApp() = default;

bool CFolioApp::InitInstance(std::wstring_view arguments)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    const PicturePath picture = PicturePathFrom(arguments);
    std::string reason;
    const bool loaded = picture.status == PicturePathStatus::Ok && m_pImage.Load(picture.path.c_str(), reason);

    // The key comes first because it sets the place from which the next line reads the settings
    // and up to four recent files.
    SetRegistryKey(registryKey_);
    LoadStdProfileSettings(4);

    // Run calls ExitInstance after a false result too, so the settings are still saved on this way
    // out.
    if (!CheckDefaultPrinter()) {
        ShowMessage(nullptr, L"Can not find printer", MB_OK);
        return false;
    }
    if (loaded)
        AddToRecentFileList(picture.path);
    else
        ShowMessage(nullptr, PictureFailure(picture, reason));

    frame_ = std::make_unique<CMainFrame>(*this);
    if (!frame_->Create()) {
        ShowMessage(nullptr, L"Can not create the window.");
        frame_.reset();
        return false;
    }
    SetMainWindow(frame_->Handle(), LoadAcceleratorsW(Instance(), MAKEINTRESOURCEW(IDR_MAINFRAME)));
    SetWindowTextW(frame_->Handle(), Title().c_str());
    ShowWindow(frame_->Handle(), SW_SHOW);
    UpdateWindow(frame_->Handle());
    return true;
}

int CFolioApp::ExitInstance(int exitCode)
{
    // The window goes before the picture its view draws from; the base call then saves the
    // settings, and the bitmap is released last.
    frame_.reset();
    SetMainWindow(nullptr, nullptr);
    const int result = FrameworkApp::ExitInstance(exitCode);
    m_pImage.Release();
    return result;
}

bool CFolioApp::CheckDefaultPrinter()
{
    if (!GetPrinterDeviceDefaults())
        return false;
    // A driver that will not merge its settings still prints with ours.
    Printer().MergeDriverSettings();
    return true;
}
