#include "ColorPage.h"

#include "UIWindowSideBar.h"

ColorPage::ColorPage(UIWindowSideBar& bar) : UIWindowSideBarClient(&bar) {}

ColorPage::~ColorPage() = default;

void ColorPage::OnPageActivate(bool) {}

void ColorPage::RefreshPage() {}
