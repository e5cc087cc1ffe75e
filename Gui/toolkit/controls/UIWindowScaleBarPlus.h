#pragma once
#include "UIControl.h"
#include "UIEdit.h"
#include "UIWindowScaleBar.h"
#include "WindowTimer.h"

#include <memory>

// A scale bar with a small number field beside it: dragging writes the value
// into the field, and a typed number is applied one second after the last
// keystroke, as a gesture of its own (TrackBegin with the old value, then
// ValueChanged).
class UIWindowScaleBarPlus : public UIControl
{
public:
    static constexpr int EditId = 1000;
    static constexpr int BarId = 1001;

    // Edit colours of -1 take the theme's.
    UIWindowScaleBarPlus(int id, int minimum, int maximum, int editMaxLength, COLORREF editBackColor,
                         COLORREF editTextColor);
    UIWindowScaleBarPlus(int id, int minimum, int maximum, int editMaxLength);
    // Adopts ready-made parts.
    UIWindowScaleBarPlus(int id, std::unique_ptr<UIWindowScaleBar> bar, std::unique_ptr<UIEdit> edit);
    ~UIWindowScaleBarPlus() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    BOOL Invalidate(const RECT* rect, int erase) override;
    BOOL Enable() override;
    BOOL Disable() override;

    int GetValue() const { return bar->GetValue(); }
    // Sets the bar (clamped) and the field; cancels a typed value; notifies nothing.
    void SetValue(int value);

    UIWindowScaleBar& Bar() { return *bar; }
    UIEdit& Edit() { return *edit; }

private:
    void WriteValueIntoEdit();
    void OnBarNotification(WindowMessage* msg);
    void OnEditUpdate();
    void ApplyTypedValue();

    int ignoreEditChange = 0;
    WindowTimer typingTimer{*this, ControlTimer::Delayed};
    int typedValue = 0;
    bool typedValid = false;
    int editMaxLength;
    std::unique_ptr<UIWindowScaleBar> bar;
    std::unique_ptr<UIEdit> edit;
};
