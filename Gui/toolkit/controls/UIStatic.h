#pragma once
#include "GdiObject.h"
#include "UIControl.h"

// The toolkit's passive label: one line of text in its own font, in one
// colour when enabled and another when disabled, or an etched separator of
// two one-pixel lines. It shows its parent's pixels behind it.
class UIStatic : public UIControl
{
public:
    // A separator: the upper line at the middle of the height, the lower one below it.
    UIStatic(int id, COLORREF upperLineColour, COLORREF lowerLineColour);
    // A text label: a null face is "MS Sans Serif", height -1 is -11, weight
    // -1 is 700; a colour of -1 is black. At most 1020 characters are kept.
    UIStatic(int id, const char* text, COLORREF enabledColour, COLORREF disabledColour, const char* face,
             int height, int weight);
    // The same with the text from the string table.
    UIStatic(int id, int textId, COLORREF enabledColour, COLORREF disabledColour, const char* face, int height,
             int weight);
    ~UIStatic() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void OnPaint(DrawContext* context) override;
    BOOL Enable() override;
    BOOL Disable() override;

    const char* GetLabel() const { return text; }

private:
    GdiFont font;
    COLORREF enabledColour = 0;
    COLORREF disabledColour = 0;
    COLORREF upperLineColour = static_cast<COLORREF>(-1);
    COLORREF lowerLineColour = static_cast<COLORREF>(-1);
    char text[1024] = {};
};
