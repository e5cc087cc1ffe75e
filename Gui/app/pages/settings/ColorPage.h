#pragma once
#include "ColorPageControls.h"
#include "ColorPageRules.h"
#include "UIControl.h"
#include "UIWindowListBox.h"
#include "UIWindowSideBarClient.h"

#include <memory>
#include <vector>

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
    UIWindowListBox& GetModeList() const { return *modeList; }
    // The control with the id, or null.
    UIControl* FindControl(int id) const;

private:
    void OnScaleBar(const ColorScaleBar& bar, int notification, LPARAM value);
    void OnColorChooser(const ColorChooser& chooser, int notification, LPARAM value);
    void OnDropDownOpening();
    void OnDropDownClosed();
    void OnColorChosen(const ColorChooser& chooser, COLORREF color);
    void OnModeButton(const BrushModeButton& button);
    void OnModeItem(const BrushModeButton& button, BrushModeChoice choice);
    void OnGradientShape(bool radial);
    void OnFlag(const ColorFlag& flag, LPARAM value);
    void OnBrowse();
    void OnReset(const ColorReset& reset);
    void OnModeListClick(LPARAM clickedRow);

    void FillControls();
    void SetGroupVisible(int32_t group, bool visible);
    void SetGradientShapeChecks(bool radial);
    void SetModeCaption(const BrushModeButton& button);
    template <typename Control>
    Control& Get(int id) const;

    ColorPageRow row = ColorPageRow::Adjustment;
    std::unique_ptr<UIWindowListBox> modeList;
    // By their index in ColorPageControls().
    std::vector<std::unique_ptr<UIControl>> controls;
};
