#pragma once
#include "UIWindowButton.h"

// A push button in the look of a combo box: the settings pages' choice
// buttons (the font, the concave side), whose click opens a list of choices
// and whose caption shows the current one.
class UIWindowComboButton : public UIWindowButton
{
public:
    UIWindowComboButton(int id, const char* caption, const char* iconFile, const char* face, int height, int weight);
    UIWindowComboButton(int id, int captionId, const char* iconFile, const char* face, int height, int weight);
    ~UIWindowComboButton() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    // Paints the button's own icon and caption; the arguments' are ignored.
    void DrawButton(DrawContext* context, const RECT& rect, const char* text, ButtonState look) override;
};
