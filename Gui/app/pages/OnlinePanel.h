#pragma once
#include "UIWindowPanel.h"

#include <memory>

class UIIExplorer;
class UIWindowToolBar;

// The Online resources page of the main frame: the embedded browser, made
// when the page is first shown, opens the local start page and is driven by
// the Online tool bar's Back, Forward, Refresh, Stop and Home.
class OnlinePanel : public UIWindowPanel
{
public:
    static constexpr int PanelId = 2006;
    static constexpr int BrowserId = 2010;

    OnlinePanel();
    ~OnlinePanel() override;

    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    bool OnPanelActivate(bool active) override;

    // The local start page, in a buffer the next call overwrites.
    static const char* StartPagePath();
    // The address Home opens: the settings' or the maker's.
    static void GetOnlineHomeUrl(char* out, int size);

    // Null until the page was first shown.
    UIIExplorer* GetBrowser() const { return browser.get(); }

private:
    void CreateBrowser();
    void LayoutBrowser();
    void OpenStartPage();
    void GoHome();
    void OnBrowserNotify(int code, int value);
    // The browser when it can take commands, else null.
    UIIExplorer* ReadyBrowser() const;
    // The main frame's Online tool bar, or null without a frame.
    static UIWindowToolBar* OnlineToolBar();

    std::unique_ptr<UIIExplorer> browser;
};
