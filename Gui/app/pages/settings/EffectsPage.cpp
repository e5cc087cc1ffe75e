#include "EffectsPage.h"

EffectsPage::EffectsPage(UIWnd* owner) : UIWindowSideBarClient(owner) {}

EffectsPage::~EffectsPage() = default;

void EffectsPage::OnPageActivate(bool) {}

void EffectsPage::RefreshPage() {}
