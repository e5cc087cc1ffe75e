#pragma once
#include "EffectsPageRules.h"
#include "ModePageControls.h"
#include "UIWindowSideBarClient.h"

// The settings side bar's page of the shadow, blur, outline and filters of
// the selection, one group at a time as the mode list at its top chooses.
// Every change goes to the canvas as one undo step.
class EffectsPage : public UIWindowSideBarClient
{
public:
    explicit EffectsPage(UIWnd* owner);
    ~EffectsPage() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPageActivate(bool active) override;
    void RefreshPage() override;

    // Shows the group of the current row alone.
    void ShowMode();
    void HideGroup(EffectsPageRow group);
    void ShowGroup(EffectsPageRow group);
    // Every control but the mode list and the Reset buttons, then the Resets.
    void EnableControls(bool enable);
    void UpdateResets();

    EffectsPageRow GetRow() const { return row; }
    UIWindowListBox& GetModeList() const { return controls.ModeList(); }
    // The control with the id, the mode list included; null for none.
    UIControl* FindControl(int id) const;

private:
    void OnModeListClick(LPARAM clickedRow);

    EffectsPageRow row = EffectsPageRow::Shadow;
    ModePageControls controls;
};
