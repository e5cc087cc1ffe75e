#include "PluginsPage.h"

#include "UIWindowSideBar.h"

PluginsPage::PluginsPage(UIWindowSideBar& bar) : UIWindowSideBarClient(&bar) {}

PluginsPage::~PluginsPage() = default;

void PluginsPage::OnPageActivate(bool) {}

void PluginsPage::RefreshPage() {}
