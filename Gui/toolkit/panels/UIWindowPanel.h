#pragma once
#include "UIWnd.h"

// A full-size child window of which exactly one is shown at a time (the
// pages of the main frame). Every panel is registered in one process-wide
// table while its object lives; ActivatePanel switches between them, asking
// the old and the new panel first. The panel's controlId is its id.
class UIWindowPanel : public UIWnd
{
public:
    // A panel with the next automatic id.
    UIWindowPanel();
    explicit UIWindowPanel(int id);
    ~UIWindowPanel() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;

    // Called with false on the panel about to be hidden and with true on the
    // panel about to be shown; false refuses the switch.
    virtual bool OnPanelActivate(bool active);

private:
    void Register();
};

// How many panels the table holds at most; a further panel is not registered.
constexpr int MaxPanels = 1024;

// Shows the first panel of that id and hides the others, asking the active
// panel and then the new one; false when no panel has the id or one refused.
bool ActivatePanel(int id);
bool ActivatePanelObject(UIWindowPanel* panel);
// The shown panel, or null.
UIWindowPanel* GetActivePanel();
// How many panels are registered.
int GetPanelCount();
