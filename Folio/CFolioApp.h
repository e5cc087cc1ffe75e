#pragma once
#include "CommandLine.h"
#include "FrameworkApp.h"
#include "PictureFile.h"

#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <string>

class CMainFrame;

// The print program: loads the picture named on the command line, checks that
// a printer exists and shows the frame with its preview.
class CFolioApp : public FrameworkApp
{
public:
    // The registry key is the company part of the settings' place.
    explicit CFolioApp(std::wstring registryKey = L"Vantrel Print Application");
    ~CFolioApp() override;

    // None when the picture could not be loaded.
    Gdiplus::Bitmap* Picture() const { return m_pImage.Bitmap(); }
    CMainFrame* Frame() const { return frame_.get(); }

protected:
    bool InitInstance(std::wstring_view arguments) override;
    int ExitInstance(int exitCode) override;

private:
    bool CheckDefaultPrinter();

    std::wstring registryKey_;
    PictureFile m_pImage;
    std::unique_ptr<CMainFrame> frame_;
};
