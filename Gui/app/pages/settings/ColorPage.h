#pragma once
#include "ColorPageControls.h"
#include "ColorPageRules.h"
#include "ModePageControls.h"
#include "UIWindowSideBarClient.h"

class UIWindowSideBar;

// The Color page of the settings side bar: the selection's colour
// adjustments and its solid, gradient or image brush, one group at a time as
// the mode list at its top chooses. Every change goes to the canvas as one
// undo step.
class ColorPage : public UIWindowSideBarClient
{
public:
    explicit ColorPage(UIWindowSideBar& bar);
    ~ColorPage() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPageActivate(bool active) override;
    void RefreshPage() override;

    // Shows the group of the current row alone.
    void ShowMode();
    void HideGroup(ColorPageRow group);
    void ShowGroup(ColorPageRow group);
    // All controls but the mode list, then what the selection kind allows.
    void EnableControls(bool enable);
    void UpdateResets();

    ColorPageRow GetRow() const { return row; }
    UIWindowListBox& GetModeList() const { return controls.ModeList(); }
    // The control with the id, or null.
    UIControl* FindControl(int id) const;

private:
    void OnPageCommand(int id, LPARAM value);
    void OnModeButton(const BrushModeButton& button);
    void OnModeItem(const BrushModeButton& button, BrushModeChoice choice);
    void OnGradientShape(bool radial);
    void OnBrowse();
    void OnModeListClick(LPARAM clickedRow);

    void FillControls();
    void SetGradientShapeChecks(bool radial);
    void SetModeCaption(const BrushModeButton& button);
    template <typename Control>
    Control& Get(int id) const
    {
        return controls.Get<Control>(id);
    }

    ColorPageRow row = ColorPageRow::Adjustment;
    ModePageControls controls;
};
