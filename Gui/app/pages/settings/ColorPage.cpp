#include "ColorPage.h"

ColorPage::ColorPage(UIWnd* owner) : UIWindowSideBarClient(owner) {}

ColorPage::~ColorPage() = default;

void ColorPage::OnPageActivate(bool) {}

void ColorPage::RefreshPage() {}
