#pragma once
#include "GdiObject.h"
#include "UIComboBox.h"
#include "UIPaletteListBox.h"

// What the high word of a colour combo's WM_COMMAND tells its parent.
namespace PaletteComboNotify {
// A colour was chosen; lParam is the COLORREF.
constexpr int ColorChosen = 0;
// lParam 0, before the drop-down opens.
constexpr int DropDownOpening = 1;
// lParam 0, once it has closed and the current palette was saved.
constexpr int DropDownClosed = 2;
} // namespace PaletteComboNotify

// The colour chooser of the settings pages: a combo whose face shows the
// current colour as a swatch with its values (as CMYK when the current
// palette is a CMYK palette, else as RGB), and whose drop-down is a
// UIPaletteListBox.
class UIPaletteComboBox : public UIComboBox
{
public:
    explicit UIPaletteComboBox(int id);
    ~UIPaletteComboBox() override;

    LRESULT OnCommand(WindowMessage* msg) override;
    void DropDown() override;
    void CloseUp() override;
    void DrawItem(DrawContext* context, const RECT* rect, ComboFaceState state, int index) override;

    // Shows the colour, its swatch selected when the current palette has it;
    // returns 1 and notifies nothing.
    int SetColor(COLORREF color);
    COLORREF GetColor() const { return currentColor; }
    UIPaletteListBox& GetPaletteList() const;

private:
    COLORREF currentColor = RGB(255, 255, 255);
    GdiFont font;
};
