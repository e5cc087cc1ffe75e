#pragma once
#include "UIWindowSideBarClient.h"

class UIWindowSideBar;

// The settings side bar's page of the installed effect plug-ins.
class PluginsPage : public UIWindowSideBarClient
{
public:
    explicit PluginsPage(UIWindowSideBar& bar);
    ~PluginsPage() override;

    void OnPageActivate(bool active) override;
    void RefreshPage() override;
};
