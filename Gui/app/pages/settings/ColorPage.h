#pragma once
#include "UIWindowSideBarClient.h"

class UIWindowSideBar;

// The settings side bar's page of the fill and colour adjustments of the selection.
class ColorPage : public UIWindowSideBarClient
{
public:
    explicit ColorPage(UIWindowSideBar& bar);
    ~ColorPage() override;

    void OnPageActivate(bool active) override;
    void RefreshPage() override;
};
