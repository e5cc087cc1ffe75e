#pragma once
#include "MouseCapture.h"
#include "UIControl.h"
#include "UIWindowSideBarClient.h"
#include "WindowTimer.h"

#include <memory>
#include <vector>

// One page of a side bar.
struct SideBarPage
{
    char title[255];
    int32_t id;
    std::unique_ptr<UIWindowSideBarClient> page;
};

// An accordion of titled pages: the headers of the selected page and of the
// pages before it stack at the top, the headers of the pages after it at
// the bottom, and the selected page fills the space between. A click on a
// header selects its page.
class UIWindowSideBar : public UIControl
{
public:
    static constexpr int MaxPages = 98;

    UIWindowSideBar();
    ~UIWindowSideBar() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;

    // Owns the page from now on; before the page with id `beforeId`, or at
    // the end for -1 or an id no page has. 0 when the bar is full. The page's
    // window is made with the bar's (or by the caller once the bar exists).
    int AddPage(int id, const char* title, std::unique_ptr<UIWindowSideBarClient> page, int beforeId);
    int RemovePage(int id);
    int SetPageTitle(int id, const char* title);
    // Without activate only the index changes (before the bar's window exists).
    int SelectPage(int id, bool activate);
    UIWindowSideBarClient* FindPage(int id) const;
    void RefreshAllPages();
    int SetPageWindow(int id, std::unique_ptr<UIWindowSideBarClient> page);

    int GetSelectedIndex() const { return selectedIndex; }
    int GetPageCount() const { return static_cast<int>(pages.size()); }
    const char* GetPageTitle(int index) const { return pages[static_cast<size_t>(index)].title; }

private:
    int IndexOf(int id) const;
    void ActivateIndex(int index);
    void Layout();
    void ShowSelectedOnly();
    void OnHoverTick();

    int selectedIndex = 0;
    std::vector<SideBarPage> pages;
    int pressedHeader = -1;
    WindowTimer hoverTimer{*this, ControlTimer::Hover};
    int hoverHeader = -1;
    int headerState = 1;
    MouseCapture capture{*this};
};
