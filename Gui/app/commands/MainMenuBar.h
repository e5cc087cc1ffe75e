#pragma once
#include "UIWindowMenuBar.h"

// The main frame's menu bar: before a popup opens it greys File > Save
// without changes, greys the Edit menu's items by the canvas's command state
// (all of them off the Edit page) and checks the current page in the View menu.
class MainMenuBar : public UIWindowMenuBar
{
public:
    explicit MainMenuBar(int id) : UIWindowMenuBar(id) {}
    ~MainMenuBar() override;

    bool OnInitMenuPopup(HMENU popup, int topLevelIndex) override;
};
