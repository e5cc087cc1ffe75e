#pragma once
#include "CommandButton.h"
#include "PaletteFile.h"
#include "UIPaletteSwatchClient.h"
#include "UIWindowListBox.h"

#include <memory>

class UIPaletteComboBox;

// The drop-down of a colour combo: the palettes by name on the left, the
// swatches of the current palette as a grid on the right, and below them a
// "Custom" button that opens the system's colour chooser. A swatch or a
// custom colour is the combo's choice; a palette picked on the left becomes
// the current palette of every colour combo (currentPaletteId).
class UIPaletteListBox : public UIWindowListBox
{
public:
    static constexpr int CustomButtonId = 18;
    static constexpr int ChooserId = 52;

    UIPaletteListBox(int id, std::unique_ptr<UIPaletteSwatchClient> client, int flags);
    ~UIPaletteListBox() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnCommand(WindowMessage* msg) override;

    // The current palette's colour (red in the low byte); 0 for a bad index
    // or without a palette.
    COLORREF GetColor(int index) const;
    // The first swatch of the colour, or -1.
    int FindColor(COLORREF color) const;
    int GetColorCount() const;
    int IsCmyk() const;
    void SelectPalette(int index);
    void SelectPaletteByName(const char* name);
    // Shows palette currentPaletteId with the colour's swatch selected (none
    // when the palette lacks it).
    void RefreshPalette(COLORREF color);
    void SetCombo(UIPaletteComboBox* owner) { combo = owner; }

    const PaletteFile* GetCurrentPalette() const { return currentPalette; }
    UIWindowListBox& GetChooser() { return *chooser; }
    CommandButton& GetCustomButton() { return *customButton; }

private:
    void ChooseCustomColor();
    void TakeChosenPalette();

    std::unique_ptr<CommandButton> customButton;
    std::unique_ptr<UIWindowListBox> chooser;
    PaletteFile* currentPalette = nullptr;
    UIPaletteComboBox* combo = nullptr;
};
