#pragma once
#include "UIWindowSideBarClient.h"

// The settings side bar's page of the installed effect plug-ins.
class PluginsPage : public UIWindowSideBarClient
{
public:
    explicit PluginsPage(UIWnd* owner);
    ~PluginsPage() override;

    void OnPageActivate(bool active) override;
    void RefreshPage() override;
};
