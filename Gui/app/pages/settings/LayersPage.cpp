#include "LayersPage.h"

#include "UIWindowSideBar.h"

LayersPage::LayersPage(UIWindowSideBar& bar) : UIWindowSideBarClient(&bar) {}

LayersPage::~LayersPage() = default;

void LayersPage::OnPageActivate(bool) {}

void LayersPage::RefreshPage() {}

void LayersPage::ClearList() {}
