#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EditPage.h"
#include "UIWindowApp.h"


// The Edit page in a stand-in for the main frame: one top-level application
// window for the suite (Wine waits on the X server for each top-level window),
// a fresh page in it for each test at a fixed 1200 x 700, and a program
// folder of the suite's own whose settings file each test starts without.
class EditPageSuite : public testing::Test
{
protected:
    static constexpr int PageWidth = 1200;
    static constexpr int PageHeight = 700;
    static constexpr const char* FrameTitle = "Vantorel : Untitled";

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Creates the page (reading the settings) and lays it out.
    EditPage& OpenPage();
    // Destroys the page's windows (writing the settings) and the page.
    void ClosePage();

    static void WriteSetting(const char* key, int value);
    // The value in the settings file, or fallback when it has none.
    static int ReadSetting(const char* key, int fallback);

    static UIWindowApp* frame;
    std::unique_ptr<EditPage> page;
};

// The window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND window);
// The display's pixel at a point of the screen.
COLORREF ScreenPixel(int x, int y);
// The pixel at a point of a window's client area, as the window drew it.
COLORREF ClientPixel(HWND window, int x, int y);
