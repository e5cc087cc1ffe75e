#pragma once
#include "UIWindowSideBarClient.h"

// The settings side bar's page of the fill and colour adjustments of the selection.
class ColorPage : public UIWindowSideBarClient
{
public:
    explicit ColorPage(UIWnd* owner);
    ~ColorPage() override;

    void OnPageActivate(bool active) override;
    void RefreshPage() override;
};
