#pragma once
#include "UIWindowSideBarClient.h"

class UIWindowSideBar;

// The settings side bar's page of the logo's objects, top-most first.
class LayersPage : public UIWindowSideBarClient
{
public:
    explicit LayersPage(UIWindowSideBar& bar);
    ~LayersPage() override;

    void OnPageActivate(bool active) override;
    void RefreshPage() override;
    // Forgets the listed objects (a document is being replaced); the next
    // refresh lists them again.
    void ClearList();
};
