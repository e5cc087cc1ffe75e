/*
 * Declares a popup's content window that owns its child controls and reacts to them by command id.
 * The constructor makes the control objects, OnCreate their windows, and OnSize gives them their
 * places, so the getters work from construction on, but the controls get their windows in
 * OnCreate. User input comes back through OnCommand, which hands the longer work to the private
 * helpers.
 */
#pragma once
#include "CommandButton.h"
#include "UIControl.h"
#include "UIEdit.h"
#include "UIStatic.h"
#include "UIWindowCheckBox.h"
#include "UIWindowListBox.h"
#include "UIWindowScaleBar.h"

#include <memory>

// The content of the font chooser popup (see ChooseFontPopup): the preview
// size bar and the name field above the list of faces, the style boxes and
// OK and Cancel below it. It edits chosenFont and the chooser's settings.
class UIFontWindow : public UIControl
{
public:
    // OnCommand tells the controls apart by these ids alone, so they have to stay distinct within
    // this window.
    static constexpr int OkId = 2001;
    static constexpr int CancelId = 2002;
    static constexpr int ItalicId = 2010;
    static constexpr int BoldId = 2011;
    static constexpr int CanvasTextId = 2012;
    static constexpr int NameEditId = 2013;
    static constexpr int PreviewSizeId = 2014;
    static constexpr int FontListId = 2016;

    UIFontWindow();
    ~UIFontWindow() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnCommand(WindowMessage* msg) override;

    // The getters lend references to controls this window owns; they end with it.
    UIWindowListBox& GetFontListBox() { return *fontList; }
    UIWindowCheckBox& GetItalicBox() { return *italicBox; }
    UIWindowCheckBox& GetBoldBox() { return *boldBox; }
    UIWindowCheckBox& GetCanvasTextBox() { return *canvasTextBox; }
    UIEdit& GetNameEdit() { return *nameEdit; }
    UIWindowScaleBar& GetPreviewScale() { return *previewScale; }
    CommandButton& GetOkButton() { return *okButton; }
    CommandButton& GetCancelButton() { return *cancelButton; }

private:
    void AcceptFont();
    void RepaintPreviews(bool now);
    void FindTypedFace();
    void ShowSelectedFace();
    void SetPreviewSize(int size);

    // Made in the constructor and never replaced, so the pointers are used without a null check.
    std::unique_ptr<UIWindowListBox> fontList;
    std::unique_ptr<CommandButton> okButton;
    std::unique_ptr<CommandButton> cancelButton;
    std::unique_ptr<UIWindowCheckBox> italicBox;
    std::unique_ptr<UIWindowCheckBox> boldBox;
    std::unique_ptr<UIWindowCheckBox> canvasTextBox;
    std::unique_ptr<UIEdit> nameEdit;
    std::unique_ptr<UIStatic> nameLabel;
    std::unique_ptr<UIWindowScaleBar> previewScale;
    std::unique_ptr<UIStatic> previewLabel;
};
