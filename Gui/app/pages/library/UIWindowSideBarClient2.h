#pragma once
#include "UIWindowSideBarClient.h"

// A side-bar page of the library: a class of its own that saves the screen
// under it, and, for pages without a child that paints over the page,
// clipping of its children.
class UIWindowSideBarClient2 : public UIWindowSideBarClient
{
public:
    UIWindowSideBarClient2(UIWnd* owner, bool clipChildren);
    ~UIWindowSideBarClient2() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    void OnPageActivate(bool active) override;
    void RefreshPage() override;

private:
    bool clipChildren;
};
