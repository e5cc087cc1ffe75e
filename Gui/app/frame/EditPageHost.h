#pragma once
#include "UIWindowPanel.h"

#include <memory>

// What the main frame needs of the Edit page and of the full-screen mode of
// its canvas: the page's object (its window is made as the frame's child
// with the other pages), whether the mode is on, and its toggle.
std::unique_ptr<UIWindowPanel> CreateEditPage();
bool IsFullScreenOn();
void ToggleFullScreenMode();
