#include "PluginsPage.h"

PluginsPage::PluginsPage(UIWnd* owner) : UIWindowSideBarClient(owner) {}

PluginsPage::~PluginsPage() = default;

void PluginsPage::OnPageActivate(bool) {}

void PluginsPage::RefreshPage() {}
