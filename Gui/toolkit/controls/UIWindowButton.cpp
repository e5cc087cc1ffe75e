/*
 * Turns mouse and timer messages into button looks and parent notifications. A press takes the
 * mouse capture and starts the repeat timer; the release ends the press and, for push buttons and
 * toggles, notifies the parent. Auto-repeat buttons notify from the timer instead. The hover timer
 * polls for the cursor leaving and also serves as the mark that the button is already hovered.
 * Subclasses change the look by overriding DrawButton, which OnPaint calls with the caption and
 * the state to show.
 */
#include "UIWindowButton.h"

#include "ControlSkin.h"
#include "ControlText.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "IconPair.h"
#include "ThemeResources.h"

namespace {

// The repeat cadence: the first notification after 50 ms, the next 500 ms
// later, then every 50 ms.
constexpr UINT FirstRepeat = 50;
constexpr UINT SecondRepeat = 500;
constexpr UINT SteadyRepeat = 50;
constexpr UINT HoverCheck = 100;

// The three skin pieces (left, middle, right) of each look.
struct ButtonPieces
{
    int left;
    int middle;
    int right;
};

// A button held down with the cursor dragged off it shares the hover pieces, and Disabled falls to
// the default set.
ButtonPieces PiecesFor(ButtonState look)
{
    switch (look) {
    case ButtonState::Normal: return {ThemeImage::BtLeft1, ThemeImage::BtMid1, ThemeImage::BtRight1};
    case ButtonState::Hover:
    case ButtonState::PressedOutside: return {ThemeImage::BtLeft2, ThemeImage::BtMid2, ThemeImage::BtRight2};
    case ButtonState::Pressed: return {ThemeImage::BtLeft3, ThemeImage::BtMid3, ThemeImage::BtRight3};
    default: return {ThemeImage::BtLeft4, ThemeImage::BtMid4, ThemeImage::BtRight4};
    }
}

// Where the middle piece starts to tile.
constexpr int MiddleInset = 6;
// The icon's distance from the left edge beside a caption.
constexpr int IconInset = 5;

HFONT MakeButtonFont(const char* face, int height, int weight)
{
    return CreateUIFont(face ? face : "MS Sans Serif", height == -1 ? -11 : height, weight == -1 ? FW_BOLD : weight);
}

// Cuts the text to size - 1 characters plus the terminating null; a null text empties the target.
void CopyBounded(char* target, int size, const char* text)
{
    if (text)
        lstrcpynA(target, text, size);
    else
        target[0] = '\0';
}

} // namespace

// Keeps the string id only: the caption stays empty until OnCreate loads it.
UIWindowButton::UIWindowButton(int id, int textId, const char* icon, const char* face, int height, int weight)
    : captionId(textId), font(MakeButtonFont(face, height, weight))
{
    controlId = id;
    CopyBounded(iconFile, sizeof(iconFile), icon);
    SetTransparent(1);
}

UIWindowButton::UIWindowButton(int id, const char* text, const char* icon, const char* face, int height, int weight)
    : font(MakeButtonFont(face, height, weight))
{
    controlId = id;
    CopyBounded(caption, sizeof(caption), text);
    CopyBounded(iconFile, sizeof(iconFile), icon);
    SetTransparent(1);
}

UIWindowButton::UIWindowButton(int id, const char* text, const char* face, int height, int weight)
    : UIWindowButton(id, text, "check.bmp", face, height, weight)
{
    // The delegated constructor has left kind at Push, so it is changed here.
    kind = ButtonKind::Toggle;
}

UIWindowButton::UIWindowButton(int id, int textId, const char* face, int height, int weight)
    : UIWindowButton(id, textId, "check.bmp", face, height, weight)
{
    kind = ButtonKind::Toggle;
}

// The arrow kind makes IsAutoRepeat true for Back and Forward, so such a button notifies while
// held and not on release.
UIWindowButton::UIWindowButton(int id, int buttonOrientation, int arrowKind)
    : orientation(buttonOrientation), kind(arrowKind)
{
    controlId = id;
}

UIWindowButton::~UIWindowButton() = default;

int UIWindowButton::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowButton";
    return 1;
}

LRESULT UIWindowButton::OnCreate(WindowMessage*)
{
    // The icon pair is built here and not in the constructor, so until the window is created
    // IconSize is 0 by 0 and DrawIcon draws nothing.
    if (iconFile[0])
        icons = std::make_unique<IconPair>(iconFile, NoColor, static_cast<BYTE>(255));
    if (captionId) {
        char text[sizeof(caption)] = {};
        LoadResString(static_cast<UINT>(captionId), text, sizeof(text));
        SetText(text);
    }
    return 0;
}

void UIWindowButton::OnPaint(DrawContext* context)
{
    RECT client;
    GetClientRect(&client);
    // The disabled look is chosen at paint time and never stored in state, so enabling the button
    // brings back the look it had.
    DrawButton(context, client, caption, IsEnabled() ? state : ButtonState::Disabled);
}

void UIWindowButton::DrawButton(DrawContext* context, const RECT& rect, const char* text, ButtonState look)
{
    const ButtonPieces pieces = PiecesFor(look);
    const HDC dc = context->hdc;
    const int middleWidth = ControlSkin::PieceSize(pieces.middle).cx;
    // The middle is tiled first and the end pieces are drawn over its ends. With the rectangle's
    // right edge at 100 and a right piece 10 wide, that piece starts at 89.
    ControlSkin::TileAcross(dc, pieces.middle, rect.left + MiddleInset, rect.top, rect.right - middleWidth);
    ControlSkin::DrawPiece(dc, pieces.left, rect.left, rect.top);
    ControlSkin::DrawPiece(dc, pieces.right, rect.right - ControlSkin::PieceSize(pieces.right).cx - 1, rect.top);
    const SIZE icon = IconSize();
    // Without a caption the icon is centred: 16 pixels wide in a 40-pixel button, it starts 12
    // from the left. With one it sits at the left edge, while the text is still centred in the
    // full rectangle, not in the space beside the icon.
    if (!text || !text[0]) {
        DrawIcon(dc, rect.left + (rect.right - rect.left - icon.cx) / 2, rect.top + (rect.bottom - rect.top - icon.cy) / 2,
                 false);
        return;
    }
    DrawIcon(dc, rect.left + IconInset, rect.top + (rect.bottom - rect.top - icon.cy) / 2,
             look == ButtonState::Disabled);

    DrawControlText(dc, font.Get(), text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                    look == ButtonState::Disabled ? theme.buttonTextDisable : theme.buttonText);
}

LRESULT UIWindowButton::OnTimer(WindowMessage* msg)
{
    if (repeatTimer.IsTick(msg))
        OnRepeatTick();
    else if (hoverTimer.IsTick(msg))
        OnHoverTick();
    return 0;
}

// No mouse moves arrive once the cursor is outside, so leaving is found by polling. During a press
// OnMouseMove looks after the state instead.
void UIWindowButton::OnHoverTick()
{
    if (pressed || IsCursorInWindow())
        return;
    hoverTimer.Stop();
    state = ButtonState::Normal;
    Refresh();
}

// Steps the repeat phase on each tick. The first tick, at 50 ms, moves the phase to 500 and
// restarts the timer at 500; the second sets the phase to 0 and the timer to 50; later ticks
// change nothing. Phase 0 is needed because the first and the steady interval are both 50, and a
// phase of 50 would start the long wait again.
void UIWindowButton::OnRepeatTick()
{
    if (!pressed || !IsAutoRepeat())
        return;
    if (repeatPhase == FirstRepeat) {
        repeatPhase = SecondRepeat;
        repeatTimer.Start(SecondRepeat);
    } else if (repeatPhase == SecondRepeat) {
        repeatPhase = 0;
        repeatTimer.Start(SteadyRepeat);
    }
    // Holding the button with the cursor outside keeps the timer running but sends nothing, and
    // notifications resume when the cursor returns.
    if (IsCursorInWindow())
        NotifyParent(0, 0);
}

LRESULT UIWindowButton::OnMouseMove(WindowMessage* msg)
{
    if (!pressed) {
        // A running timer means the hover look is already shown, so further moves cause no
        // repaint.
        if (!hoverTimer.IsRunning()) {
            hoverTimer.Start(HoverCheck);
            state = ButtonState::Hover;
            Invalidate(nullptr, 0);
        }
        return 0;
    }
    // The capture delivers moves from outside the window too, which lets the button switch between
    // the two pressed looks. It repaints only on a change.
    const ButtonState look = IsPointInClient(MessagePoint(msg)) ? ButtonState::Pressed : ButtonState::PressedOutside;
    if (look != state) {
        state = look;
        RepaintOverSnapshot();
    }
    return 0;
}

LRESULT UIWindowButton::OnLButtonDown(WindowMessage*)
{
    ::SetFocus(hwnd);
    if (pressed)
        return 0;
    pressed = 1;
    // Stopping the hover timer lets the first move after the release start hovering anew.
    hoverTimer.Stop();
    repeatPhase = FirstRepeat;
    // The timer starts for every kind of button; OnRepeatTick ignores its ticks for push buttons
    // and toggles.
    repeatTimer.Start(FirstRepeat);
    state = ButtonState::Pressed;
    capture.Take();
    Refresh();
    return 0;
}

LRESULT UIWindowButton::OnLButtonUp(WindowMessage* msg)
{
    // Ignores a release without a press of its own, for instance after the owner called
    // CancelPress.
    if (!pressed)
        return 0;
    // The press is ended before the parent hears of it, so a handler finds the button released,
    // with the capture and the repeat timer given up.
    CancelPress();
    Refresh();
    if (IsPointInClient(MessagePoint(msg)))
        NotifyRelease();
    return 0;
}

// A toggle flips its flag first, so the parent receives the new value: from 0, the first click
// sends 1 and the second 0. Auto-repeat kinds send nothing here.
void UIWindowButton::NotifyRelease()
{
    if (kind == ButtonKind::Push) {
        NotifyParent(0, 0);
    } else if (kind == ButtonKind::Toggle) {
        checked = !checked;
        Refresh();
        NotifyParent(0, checked);
    }
}

// Resets all press state but does not repaint; a caller that keeps the button visible must do so,
// as OnLButtonUp does.
void UIWindowButton::CancelPress()
{
    pressed = 0;
    state = ButtonState::Normal;
    repeatTimer.Stop();
    repeatPhase = 0;
    capture.Release();
}

BOOL UIWindowButton::Enable()
{
    const BOOL result = UIControl::Enable();
    Invalidate(nullptr, 0);
    return result;
}

BOOL UIWindowButton::Disable()
{
    const BOOL result = UIControl::Disable();
    Invalidate(nullptr, 0);
    return result;
}

BOOL UIWindowButton::SetText(const char* text)
{
    CopyBounded(caption, sizeof(caption), text);
    return Invalidate(nullptr, 0);
}

void UIWindowButton::SetTextFromResource(int id)
{
    char text[sizeof(caption)] = {};
    LoadResString(static_cast<UINT>(id), text, sizeof(text));
    SetText(text);
}

void UIWindowButton::DrawIcon(HDC dc, int x, int y, bool disabledCopy)
{
    if (icons)
        icons->Draw(dc, disabledCopy ? 0 : 1, x, y);
}

// The zero size without an icon keeps the centring sums in DrawButton valid.
SIZE UIWindowButton::IconSize() const
{
    return icons ? SIZE{icons->GetWidth(), icons->GetHeight()} : SIZE{0, 0};
}
