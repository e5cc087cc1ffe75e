#pragma once
#include "UIWindowSideBarClient.h"

// The settings side bar's page of the shadow, blur, outline and filters of the selection.
class EffectsPage : public UIWindowSideBarClient
{
public:
    explicit EffectsPage(UIWnd* owner);
    ~EffectsPage() override;

    void OnPageActivate(bool active) override;
    void RefreshPage() override;
};
