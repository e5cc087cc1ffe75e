#pragma once
#include "UIWindowPanel.h"

// The Templates page of the main frame, which browses the templates by
// thumbnail; empty until its lists join it.
class TemplatesPanel : public UIWindowPanel
{
public:
    static constexpr int PanelId = 2005;
    TemplatesPanel() : UIWindowPanel(PanelId) {}
};
