#pragma once
#include "GdiObject.h"
#include "MouseCapture.h"
#include "UIControl.h"
#include "WindowTimer.h"

#include <memory>

class IconPair;

// How a button behaves: a push button, a toggle, or (any other value) an
// auto-repeat button; arrow buttons repeat and name their direction.
namespace ButtonKind {
constexpr int Push = 1;
constexpr int Back = 2;
constexpr int Forward = 3;
constexpr int Toggle = 4;
} // namespace ButtonKind

// What a button paints.
enum class ButtonState : int
{
    Disabled = 0,
    Normal = 1,
    Hover = 2,
    Pressed = 3,
    PressedOutside = 4,
};

// The toolkit's skinned button: a push button that notifies its parent when
// released over it, a toggle that flips its checked flag and notifies with
// it, or an auto-repeat button that notifies 50 ms after the press, again
// 500 ms later and then every 50 ms while it is held over it.
class UIWindowButton : public UIControl
{
public:
    // A push button with its caption from the string table (loaded when the
    // window is created). Font: a null face is "MS Sans Serif", height -1 is
    // -11, weight -1 is 700.
    UIWindowButton(int id, int captionId, const char* iconFile, const char* face, int height, int weight);
    // A push button with its caption given.
    UIWindowButton(int id, const char* caption, const char* iconFile, const char* face, int height, int weight);
    // Toggles with the check mark as their icon.
    UIWindowButton(int id, const char* caption, const char* face, int height, int weight);
    UIWindowButton(int id, int captionId, const char* face, int height, int weight);
    // An arrow button of a scroll bar: no caption, no font, not transparent.
    UIWindowButton(int id, int orientation, int arrowKind);
    ~UIWindowButton() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    BOOL Enable() override;
    BOOL Disable() override;
    BOOL SetText(const char* text) override;
    virtual void SetTextFromResource(int id);
    virtual void DrawButton(DrawContext* context, const RECT& rect, const char* text, ButtonState look);

    // Ends a press without notifying (the owner hides or disables the button).
    void CancelPress();

    int GetKind() const { return kind; }
    int IsChecked() const { return checked; }
    const char* GetCaption() const { return caption; }
    HFONT GetFont() const { return font.Get(); }

    int pressed = 0;
    ButtonState state = ButtonState::Normal;

protected:
    void SetCheckedFlag(int value) { checked = value ? 1 : 0; }
    // The button's icon (normal or disabled copy) with its top-left corner
    // at (x, y); nothing while the button has no icon.
    void DrawIcon(HDC dc, int x, int y, bool disabledCopy);
    SIZE IconSize() const;

private:
    bool IsAutoRepeat() const { return kind != ButtonKind::Push && kind != ButtonKind::Toggle; }
    void OnRepeatTick();
    void OnHoverTick();
    void NotifyRelease();

    int orientation = 0;
    int kind = ButtonKind::Push;
    WindowTimer hoverTimer{*this, ControlTimer::Hover};
    WindowTimer repeatTimer{*this, ControlTimer::Repeat};
    int repeatPhase = 0;
    char iconFile[MAX_PATH] = {};
    int checked = 0;
    int captionId = 0;
    char caption[1024] = {};
    std::unique_ptr<IconPair> icons;
    GdiFont font;
    MouseCapture capture{*this};
};
