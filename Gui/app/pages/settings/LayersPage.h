#pragma once
#include "UIWindowSideBarClient.h"

// The settings side bar's page of the logo's objects, top-most first.
class LayersPage : public UIWindowSideBarClient
{
public:
    explicit LayersPage(UIWnd* owner);
    ~LayersPage() override;

    void OnPageActivate(bool active) override;
    void RefreshPage() override;
    // Forgets the listed objects (a document is being replaced); the next
    // refresh lists them again.
    void ClearList();
};
