#pragma once
#include "UIWindowButton.h"

// A toggle that paints a box, its check mark when checked, and a label
// beside it.
class UIWindowCheckBox : public UIWindowButton
{
public:
    // A disabled colour of -1 keeps the enabled colour for a disabled box.
    UIWindowCheckBox(int id, int labelId, COLORREF enabledTextColor, COLORREF disabledTextColor, const char* face,
                     int height, int weight);
    UIWindowCheckBox(int id, const char* label, COLORREF enabledTextColor, COLORREF disabledTextColor,
                     const char* face, int height, int weight);
    ~UIWindowCheckBox() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void DrawButton(DrawContext* context, const RECT& rect, const char* text, ButtonState look) override;
    virtual void DrawLabel(DrawContext* context, const RECT& rect, const char* text, ButtonState look);

    // Sets the flag and repaints; the parent is not told.
    void SetChecked(int value);
    int IsChecked() const { return UIWindowButton::IsChecked(); }
    // The box, the gap and the label in the button's font.
    int GetPreferredWidth();

private:
    COLORREF enabledTextColor;
    COLORREF disabledTextColor;
};
