#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../canvas/CanvasSuite.h"
#include "ColorPage.h"
#include "TempFolder.h"
#include "UIWindowSideBar.h"

// One property request that reached the canvas: (code, snapshotOnly then).
using PropertySend = std::pair<int32_t, int32_t>;

// The canvas view, keeping every property request the pages send it.
class LoggingCanvas : public CanvasView
{
public:
    LRESULT WindowProc(WindowMessage* msg) override
    {
        if (msg->message == WM_COMMAND && LOWORD(msg->wParam) == CanvasChannelId &&
            HIWORD(msg->wParam) == static_cast<WORD>(CanvasCommand::PropertyChanged))
            sent.emplace_back(static_cast<int32_t>(msg->lParam), snapshotOnly);
        return CanvasView::WindowProc(msg);
    }

    std::vector<PropertySend> sent;
};

// Stands in for the settings side bar: keeps the announced selection kind
// and refreshes the page at every announcement.
class PageRefresher : public UIWnd
{
public:
    LRESULT OnCommand(WindowMessage* msg) override;

    UIWindowSideBarClient* page = nullptr;
};

// The Color page beside a canvas view (the canvas suites' one), in a window
// of its own for the whole suite. Each test starts with an empty document,
// the page refreshed from it and nothing logged.
class ColorPageSuite : public CanvasSuite<LoggingCanvas>
{
protected:
    static constexpr int PageWidth = 220;
    static constexpr int PageHeight = 600;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A width x height picture of one colour, inserted as the user inserts
    // one (selected, announced); null when it could not be.
    GraphicObject* InsertPicture(COLORREF color, int width, int height);
    // The control's WM_COMMAND to the page.
    static void Notify(int id, int notification, LPARAM value);
    // A scale-bar drag: its start with the old value, then each value.
    static void Drag(int id, std::initializer_list<int> values);
    static UIControl& Control(int id);
    static std::string CaptionOf(int id);
    static bool IsChecked(int id);
    // A scale bar's value.
    static int ValueOf(int id);
    static bool IsEnabled(int id);
    static bool IsShown(int id);
    // A click in the middle of the mode list's row.
    static void ClickModeRow(ColorPageRow row);
    // The page's pixel colour of the document rendered at its own size.
    static COLORREF RenderedPixel(int x, int y);

    // The page's bar, whose window is never made.
    static inline UIWindowSideBar* bar = nullptr;
    static inline ColorPage* page = nullptr;
    static inline PageRefresher* refresher = nullptr;
    TempFolder pictures;
};
