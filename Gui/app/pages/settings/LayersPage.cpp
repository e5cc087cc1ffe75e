#include "LayersPage.h"

LayersPage::LayersPage(UIWnd* owner) : UIWindowSideBarClient(owner) {}

LayersPage::~LayersPage() = default;

void LayersPage::OnPageActivate(bool) {}

void LayersPage::RefreshPage() {}

void LayersPage::ClearList() {}
