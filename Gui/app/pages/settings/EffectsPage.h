#pragma once
#include "UIWindowSideBarClient.h"

class UIWindowSideBar;

// The settings side bar's page of the shadow, blur, outline and filters of the selection.
class EffectsPage : public UIWindowSideBarClient
{
public:
    explicit EffectsPage(UIWindowSideBar& bar);
    ~EffectsPage() override;

    void OnPageActivate(bool active) override;
    void RefreshPage() override;
};
