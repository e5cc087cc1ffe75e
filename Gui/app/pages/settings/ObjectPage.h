#pragma once
#include "ObjectPageRules.h"
#include "UIWindowSideBarClient.h"

#include <memory>
#include <vector>

class CommandButton;
class UIEdit;
class UIWindowCheckBox;
class UIWindowComboButton;
class UIWindowScaleBarPlus;
class UIWindowSideBar;
struct ObjectScaleBarRow;
struct ObjectCheckRow;

// The settings side bar's page of the selection's transform and text:
// opacity, rotation and flips for every kind, and for texts the font, the
// text, the spacing, the character angle and the parameters of their
// layout. Its title is the name of the selection's kind, and it shows only
// the rows that the kind has. Every change is one undo step.
class ObjectPage : public UIWindowSideBarClient
{
public:
    static constexpr int FontButtonId = 1864;
    static constexpr int TextEditId = 1865;
    static constexpr int ApplyId = 1866;
    static constexpr int SideButtonId = 1890;
    static constexpr int FirstResetId = 1907;
    static constexpr int ResetCount = 5;

    explicit ObjectPage(UIWindowSideBar& bar);
    ~ObjectPage() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPageActivate(bool active) override;
    void RefreshPage() override;

    // Shows the rows of selectionKind and hides the others.
    void LayoutForKind();
    void EnableControls(bool enable);
    // Enables the kind's Reset button while the canvas can reset the object.
    void UpdateReset();

    // The control with the id, or null.
    UIWnd* FindControl(int id) const;
    // Where the font chooser opens, in screen coordinates: below the font
    // button, at least 500 x 425.
    RECT FontPopupRect() const;

private:
    // How a control is placed in its row.
    enum class Place { Label, Field, TallField, CheckBox, Separator, Reset, Apply };
    struct Placed
    {
        UIWnd* control;
        ObjectRows rows;
        Place place;
        int y;
    };

    template <typename Control>
    Control* Add(std::unique_ptr<Control> control, ObjectRows rows, Place place, int y);
    void FillControls();
    bool IsShownForKind(const Placed& placed) const;
    void PlaceControl(const Placed& placed, int width);

    void OnScaleBar(const ObjectScaleBarRow& row, int notification, LPARAM value);
    void OnCheckBox(const ObjectCheckRow& row, LPARAM checked);
    void OnFontButton();
    void OnApply();
    void OnSideButton();
    void OnSideChosen(const ConcaveSideChoice& choice);
    void OnReset();
    void ReleaseFontButton();

    UIWindowSideBar& bar;
    std::vector<std::unique_ptr<UIWnd>> owned;
    std::vector<Placed> placed;
    std::vector<UIWindowScaleBarPlus*> scaleBars;
    std::vector<UIWindowCheckBox*> checkBoxes;
    UIWindowComboButton* fontButton = nullptr;
    UIEdit* textEdit = nullptr;
    UIWindowComboButton* sideButton = nullptr;
    CommandButton* resets[ResetCount] = {};
};
