#pragma once
#include <windows.h>

#include "ProgramFolderOverride.h"
#include "TempFolder.h"

#include <memory>
#include <string>
#include <vector>

// A program folder of its own in a temporary folder, whose theme folder
// ("UI\Theme\T1\") the test fills with small bitmaps of solid colours and a
// theme.ini of its choosing. While it lasts GetProgramFolder answers this
// folder. Load() loads the global theme from it; the destructor then loads
// the theme of the test program's own folder again.
class FixtureTheme
{
public:
    FixtureTheme();
    ~FixtureTheme();
    FixtureTheme(const FixtureTheme&) = delete;
    FixtureTheme& operator=(const FixtureTheme&) = delete;

    bool IsReady() const { return ready_; }
    // The theme folder, with a trailing backslash.
    std::string ThemeFolder() const;
    // The program folder's temporary folder.
    const TempFolder& Program() const { return folder_; }

    // A 24-bit bitmap file in the theme folder (the name may hold a
    // subfolder, which is made). pixels: width x height colours, top row
    // first.
    bool WriteBitmap(const std::string& name, int width, int height, const std::vector<COLORREF>& pixels) const;
    bool WriteSolidBitmap(const std::string& name, int width, int height, COLORREF color) const;
    bool WriteIni(const std::string& text) const;

    // theme.Load(1) from this folder.
    void Load();

private:
    TempFolder folder_;
    std::unique_ptr<ProgramFolderOverride> override_;
    bool ready_ = false;
    bool loaded_ = false;
};

// The bytes of an uncompressed 24-bit bottom-up bitmap file of the pixels
// (top row first).
std::string MakeBitmapFile(int width, int height, const std::vector<COLORREF>& pixels);
