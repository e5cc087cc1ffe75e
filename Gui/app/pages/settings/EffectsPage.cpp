#include "EffectsPage.h"

#include "UIWindowSideBar.h"

EffectsPage::EffectsPage(UIWindowSideBar& bar) : UIWindowSideBarClient(&bar) {}

EffectsPage::~EffectsPage() = default;

void EffectsPage::OnPageActivate(bool) {}

void EffectsPage::RefreshPage() {}
