#pragma once
#include "MouseCapture.h"
#include "UIControl.h"
#include "UIWindowListBox.h"
#include "WindowTimer.h"

#include <memory>

// What a combo box's face shows.
enum class ComboFaceState : int
{
    Normal = 0,
    Pressed = 1,  // the left button is held over the face
    Hover = 2,
};

// The toolkit's drop-down chooser: a skinned face showing the current
// choice, which, clicked, drops its list box below itself as a topmost popup
// and runs a loop of its own until an item is picked or the list is
// dismissed. After a pick the parent gets a WM_COMMAND with the combo's id
// and the item's index; a dismissal sends nothing. Only one popup runs at a
// time (TryBeginPopup).
class UIComboBox : public UIControl
{
public:
    // The list's control id inside the combo.
    static constexpr int ListId = 1000;

    // Takes over the list box.
    UIComboBox(int id, std::unique_ptr<UIWindowListBox> listBox, int flags, int dropHeight, int dropWidth);
    // Over a list of strings in the font given.
    UIComboBox(int id, int flags, int dropHeight, int dropWidth, const char* face, int weight, int height);
    ~UIComboBox() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    BOOL Enable() override;
    BOOL Disable() override;
    // Drops the list and runs until it closes.
    virtual void DropDown();
    // Called when the drop-down has ended, before the list is hidden.
    virtual void CloseUp();
    // The face of a combo that shows no strings.
    virtual void DrawItem(DrawContext* context, const RECT* rect, ComboFaceState state, int index);
    // The skin for the state and, for a string combo, the text.
    virtual void DrawFace(DrawContext* context, const RECT* rect, ComboFaceState state, const char* text);

    UIWindowListBox* GetList() const { return list.get(); }
    void SetDropSize(int height, int width);
    // Shows the index without notifying; returns 1.
    int SetSelection(int index);

    ComboFaceState GetFaceState() const { return faceState; }
    int GetFlags() const { return flags; }

private:
    void SetFaceState(ComboFaceState state);
    void OnHoverTick();
    void NotifyChoice();

    std::unique_ptr<UIWindowListBox> list;
    int dropHeight;
    int dropWidth;
    ComboFaceState faceState = ComboFaceState::Normal;
    int pressed = 0;
    WindowTimer hoverTimer{*this, ControlTimer::Hover};
    int flags;
    int chosenIndex = -1;
    int currentIndex = -1;
    MouseCapture capture{*this};
};
