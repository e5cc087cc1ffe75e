#pragma once
#include "UIWindowPanel.h"

// The Online resources page of the main frame, which shows web pages; empty
// until its browser joins it.
class OnlinePanel : public UIWindowPanel
{
public:
    static constexpr int PanelId = 2006;
    OnlinePanel() : UIWindowPanel(PanelId) {}
};
