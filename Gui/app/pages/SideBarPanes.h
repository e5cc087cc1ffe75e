#pragma once
#include "UIWnd.h"

#include <memory>

// The Edit page's two side bars are made here: the settings side bar (left)
// and the library side bar (right). Until the library's pages exist it is an
// empty pane in the page background, which the Edit page lays out, splits
// and hands to full-screen mode like the real one.
std::unique_ptr<UIWnd> CreateSettingsSideBar();
std::unique_ptr<UIWnd> CreateLibrarySideBar();
