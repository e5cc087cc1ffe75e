/*
 * Keeps the table of live panels and the index of the active one, and switches between them.
 * Constructors append to the table and the destructor closes the gap, so the first panelCount
 * entries are the live registered panels in order of construction. ActivatePanel looks an id up
 * there, asks both panels, and hides all before showing one.
 */
#include "UIWindowPanel.h"

#include "IndexKeeping.h"

namespace {

UIWindowPanel* panelTable[MaxPanels];
int panelCount = 0;
int activePanelIndex = -1;
int nextPanelId = 1;

int FindPanel(int id)
{
    for (int i = 0; i < panelCount; ++i)
        if (panelTable[i]->controlId == id)
            return i;
    return -1;
}

} // namespace

UIWindowPanel::UIWindowPanel() : UIWindowPanel(nextPanelId++) {}

UIWindowPanel::UIWindowPanel(int id)
{
    controlId = id;
    doubleBuffered = 0;
    Register();
}

void UIWindowPanel::Register()
{
    // With a full table the panel stays unregistered: ActivatePanel cannot reach it, and its
    // destructor finds no entry to remove.
    if (panelCount < MaxPanels)
        panelTable[panelCount++] = this;
}

UIWindowPanel::~UIWindowPanel()
{
    // Removed by its object, not by its id: another live panel may share the
    // id. The active panel stays the same one when an entry before it goes,
    // and none is active when it goes itself.
    for (int i = 0; i < panelCount; ++i) {
        if (panelTable[i] != this)
            continue;
        // Shifting down keeps the order of registration, which decides the panel FindPanel returns
        // when two share an id.
        for (int j = i; j + 1 < panelCount; ++j)
            panelTable[j] = panelTable[j + 1];
        --panelCount;
        activePanelIndex = IndexAfterRemove(activePanelIndex, i);
        break;
    }
}

int UIWindowPanel::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowPanel";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

int UIWindowPanel::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return 1;
}

bool UIWindowPanel::OnPanelActivate(bool)
{
    return true;
}

bool ActivatePanel(int id)
{
    const int index = FindPanel(id);
    if (index < 0)
        return false;
    if (index == activePanelIndex)
        return true;
    // The old panel is asked before anything changes, so its refusal leaves it shown and active.
    if (UIWindowPanel* active = GetActivePanel(); active && !active->OnPanelActivate(false))
        return false;
    // Set before the new panel is asked, so GetActivePanel already answers the new one inside its
    // OnPanelActivate(true).
    activePanelIndex = index;
    for (int i = 0; i < panelCount; ++i)
        panelTable[i]->Hide();
    UIWindowPanel* panel = panelTable[index];
    if (!panel->OnPanelActivate(true))
        return false;
    panel->Show();
    return true;
}

bool ActivatePanelObject(UIWindowPanel* panel)
{
    return panel && ActivatePanel(panel->controlId);
}

UIWindowPanel* GetActivePanel()
{
    return activePanelIndex >= 0 && activePanelIndex < panelCount ? panelTable[activePanelIndex] : nullptr;
}

int GetPanelCount()
{
    return panelCount;
}
