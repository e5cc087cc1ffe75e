#pragma once
#include "UIWnd.h"

#include <memory>

class UIWindowSideBar;

// The ids of the settings side bar's pages, in their order.
namespace SettingsPageId {
constexpr int Object = 1000;
constexpr int Color = 1001;
constexpr int Effects = 1002;
constexpr int Plugins = 1003;
constexpr int Layers = 1004;
} // namespace SettingsPageId

// The left column of the Edit page: an accordion of the Object, Color,
// Effects, Plug-ins and Layers pages, which show the selection's properties
// and change them through the canvas command channel. It is the receiver of
// the canvas's announcements (settingsBar): it keeps selectionKind and makes
// every page read selectionProperties again.
class WPSettings : public UIWnd
{
public:
    WPSettings();
    ~WPSettings() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;

    // An announcement of the canvas: SelectionChanged keeps a valid kind
    // (and ignores any other value), ObjectInserted also brings the Object
    // page forward; every announcement refreshes the pages.
    void OnCanvasNotify(int code, int value);
    // Empties the Layers page's list before a document is replaced.
    void RefreshLayersPage();

    UIWindowSideBar& SideBar() { return *sideBar; }

private:
    std::unique_ptr<UIWindowSideBar> sideBar;
};
