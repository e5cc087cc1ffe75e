/*
 * Couples a scale bar and a number field so that both show one value, which is kept only in the
 * bar. The bar's notifications arrive through OnCommand, rewrite the field and go on to the
 * parent. Typing arrives the same way as EN_UPDATE, is parsed at once and waits on typingTimer,
 * whose tick applies it to the bar. Each write to the field by code raises ignoreEditChange first,
 * so that it is not mistaken for typing. A drag or SetValue stops the timer, so the latest action
 * wins.
 */
#include "UIWindowScaleBarPlus.h"

#include "GdiUtilities.h"
#include "ScaleBarGeometry.h"

#include <vector>

namespace {

// A typed value is applied this long after the last keystroke.
constexpr UINT TypingDelay = 1000;
// The field's width and the gap before it.
constexpr int EditWidth = 25;
constexpr int BarGap = 5;
// Room around the field's text line.
constexpr int EditLinePadding = 6;

// ES_AUTOHSCROLL lets the text scroll when it is wider than the narrow field.
std::unique_ptr<UIEdit> MakeNumberField(int maxLength, COLORREF back, COLORREF text)
{
    return std::make_unique<UIEdit>(UIWindowScaleBarPlus::EditId, ES_AUTOHSCROLL, maxLength, back, text, "Small Fonts",
                                    -9, FW_NORMAL);
}

} // namespace

// Only the objects are built here; their windows follow in OnCreate. GetValue already works before
// that, because the bar object holds the value.
UIWindowScaleBarPlus::UIWindowScaleBarPlus(int id, int minimum, int maximum, int maxLength, COLORREF back,
                                           COLORREF text)
    : editMaxLength(maxLength), bar(std::make_unique<UIWindowScaleBar>(BarId, minimum, maximum)),
      edit(MakeNumberField(maxLength, back, text))
{
    controlId = id;
    SetTransparent(1);
}

UIWindowScaleBarPlus::UIWindowScaleBarPlus(int id, int minimum, int maximum, int maxLength)
    : UIWindowScaleBarPlus(id, minimum, maximum, maxLength, NoColor, NoColor)
{
}

// Both parts must be non-null, since they are used at once. Their ids are overwritten because
// OnCommand tells the parts apart by BarId and EditId. The length limit of the adopted field is
// not known here, so editMaxLength is 0 and WriteValueIntoEdit falls back to its minimum buffer
// size.
UIWindowScaleBarPlus::UIWindowScaleBarPlus(int id, std::unique_ptr<UIWindowScaleBar> readyBar,
                                           std::unique_ptr<UIEdit> readyEdit)
    : editMaxLength(0), bar(std::move(readyBar)), edit(std::move(readyEdit))
{
    controlId = id;
    bar->controlId = BarId;
    edit->controlId = EditId;
    SetTransparent(1);
}

UIWindowScaleBarPlus::~UIWindowScaleBarPlus()
{
    typingTimer.Stop();
}

int UIWindowScaleBarPlus::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowScaleBarPlus";
    return 1;
}

LRESULT UIWindowScaleBarPlus::OnCreate(WindowMessage*)
{
    edit->Create(this, nullptr, -1);
    // The field is only as wide as four digits: the edit's own margins would
    // cut the last of them.
    SendMessageA(edit->GetEditHandle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
    bar->Create(this, nullptr, -1);
    // The bar starts at its minimum, so the field shows that unless SetValue was called earlier.
    WriteValueIntoEdit();
    return 0;
}

// The field keeps its fixed width at the right and the bar takes the rest. In a client area 200
// wide and 20 high, the bar gets 200 - 25 - 5 = 170 and the field starts at 175. With a font line
// of 11 the field is 17 high and sits at y = (20 - 17) / 2 = 1.
LRESULT UIWindowScaleBarPlus::OnSize(WindowMessage*)
{
    RECT client{};
    GetClientRect(&client);
    bar->Move(client.left, client.top, client.right - EditWidth - BarGap, client.bottom - client.top, 1);
    const int editHeight = GetFontLineHeight(reinterpret_cast<HFONT>(
                               SendMessageA(edit->GetEditHandle(), WM_GETFONT, 0, 0))) +
                           EditLinePadding;
    edit->Move(client.right - EditWidth, (client.bottom - client.top - editHeight) / 2, EditWidth, editHeight, 1);
    return 0;
}

void UIWindowScaleBarPlus::WriteValueIntoEdit()
{
    // The longest int, -2147483648, needs 12 characters with its terminator. The buffer has at
    // least 12 + 10 = 22, even when editMaxLength is 0.
    std::vector<char> text(static_cast<size_t>(std::max(editMaxLength, 12) + 10));
    wsprintfA(text.data(), "%d", bar->GetValue());
    // Must be set before the text changes: the EN_UPDATE that follows would otherwise start the
    // typing timer for a value the bar already has. OnEditUpdate clears it.
    ignoreEditChange = 1;
    edit->SetEditText(text.data());
    edit->Update();
}

void UIWindowScaleBarPlus::SetValue(int value)
{
    // Stopped first, or a number typed just before would replace this value when its delay ran
    // out.
    typingTimer.Stop();
    bar->SetValue(value);
    WriteValueIntoEdit();
}

LRESULT UIWindowScaleBarPlus::OnCommand(WindowMessage* msg)
{
    const int from = CommandNotification::ControlId(msg->wParam);
    if (from == BarId)
        OnBarNotification(msg);
    else if (from == EditId && CommandNotification::Code(msg->wParam) == EN_UPDATE)
        OnEditUpdate();
    return 0;
}

// Both codes drop a number still waiting to be applied and put the bar's value back into the
// field. The field is written before the parent is told, so a parent that looks at it in its
// handler finds it up to date.
void UIWindowScaleBarPlus::OnBarNotification(WindowMessage* msg)
{
    const int code = CommandNotification::Code(msg->wParam);
    if (code != ScaleBarNotify::ValueChanged && code != ScaleBarNotify::TrackBegin)
        return;
    typingTimer.Stop();
    WriteValueIntoEdit();
    NotifyParent(code, msg->lParam);
}

void UIWindowScaleBarPlus::OnEditUpdate()
{
    // Each valid keystroke starts the delay again: typing 1, 2 and 0 in quick succession applies
    // 120 once, not 1 and 12 on the way.
    if (!ignoreEditChange) {
        char text[64] = {};
        edit->GetEditText(text, sizeof(text));
        // An empty or unfinished text (the user clearing the field to type
        // another number) is no value: nothing is applied for it.
        typedValid = ReadTypedNumber(text, bar->GetMinimum(), bar->GetMaximum(), &typedValue);
        if (typedValid)
            typingTimer.Start(TypingDelay);
        else
            typingTimer.Stop();
    }
    ignoreEditChange = 0;
}

LRESULT UIWindowScaleBarPlus::OnTimer(WindowMessage* msg)
{
    // A tick after the typed value was cancelled (by a drag or SetValue) is stale.
    if (typingTimer.IsTick(msg) && typingTimer.IsRunning())
        ApplyTypedValue();
    return 0;
}

// The bar's SetValue notifies nothing, so the gesture is reported from here. With the bar at 40
// and 75 typed, the parent gets TrackBegin with 40 and then ValueChanged with 75. The old value
// has to be sent before the bar changes. A number equal to the current value sends nothing.
void UIWindowScaleBarPlus::ApplyTypedValue()
{
    // A window timer keeps ticking until it is stopped, and one pause in typing must apply the
    // number once.
    typingTimer.Stop();
    if (typedValid && typedValue != bar->GetValue()) {
        NotifyParent(ScaleBarNotify::TrackBegin, bar->GetValue());
        bar->SetValue(typedValue);
        WriteValueIntoEdit();
        // The value is read back from the bar, so the parent hears what the bar accepted after
        // clamping.
        NotifyParent(ScaleBarNotify::ValueChanged, bar->GetValue());
    }
    edit->MoveCaretToEnd();
}

// The request goes to the two children instead of the base class, and the result is the field's
// alone.
BOOL UIWindowScaleBarPlus::Invalidate(const RECT* rect, int erase)
{
    bar->Invalidate(rect, erase);
    return edit->Invalidate(rect, erase);
}

BOOL UIWindowScaleBarPlus::Enable()
{
    bar->Enable();
    edit->Enable();
    return UIControl::Enable();
}

BOOL UIWindowScaleBarPlus::Disable()
{
    bar->Disable();
    edit->Disable();
    return UIControl::Disable();
}
