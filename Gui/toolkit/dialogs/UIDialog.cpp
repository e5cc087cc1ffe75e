/*
 * Connects dialog windows to C++ objects. An opening call parks its object in dialogBeingCreated;
 * the first message to reach StaticDlgProc takes it from there, stores it in the window's
 * DWLP_USER slot and clears the global, and later messages find the object through that slot.
 * WindowProc then picks out the dialog's own messages and hands the rest to UIWnd. The item
 * methods are thin calls on hwnd, so they need a bound window, from the first message until
 * WM_NCDESTROY.
 */
#include "UIDialog.h"

#include "AppInstance.h"
#include "GdiUtilities.h"
#include "WindowPlacement.h"

#include <cstdio>
#include <cstdlib>

UIDialog* dialogBeingCreated = nullptr;

namespace {

// The longest item text GetItemDouble reads.
constexpr int MaxNumberText = 1000;

} // namespace

UIDialog::PendingDialog::PendingDialog(UIDialog* dialog)
{
    dialogBeingCreated = dialog;
}

UIDialog::PendingDialog::~PendingDialog()
{
    // Matters when creation fails before a message arrives: a pointer left behind would be bound
    // to whichever toolkit dialog got the next message.
    dialogBeingCreated = nullptr;
}

UIDialog::UIDialog()
{
    isDialog = 1;
    doubleBuffered = 0;
    cursor = LoadCursorA(nullptr, IDC_ARROW);
}

void UIDialog::BindDialog(HWND dialog)
{
    hwnd = dialog;
    SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
}

UIDialog* UIDialog::FromDialog(HWND dialog)
{
    if (!dialog || !IsWindow(dialog))
        return nullptr;
    // The slot holds 0 before binding and after WM_NCDESTROY, so such a window answers null too.
    return reinterpret_cast<UIDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

INT_PTR CALLBACK UIDialog::StaticDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (dialogBeingCreated) {
        UIDialog* pending = dialogBeingCreated;
        // Taken before the window is bound and centred: moving a window sends it messages, which
        // re-enter here and would otherwise bind and centre it again.
        dialogBeingCreated = nullptr;
        pending->BindDialog(dialog);
        CenterOnDesktop(dialog);
    }
    auto* object = reinterpret_cast<UIDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (!object)
        return 0;
    // The last message unbinds the window, so that a modeless object deleted
    // afterwards does not reach for it, and nothing reaches a deleted object.
    if (message == WM_NCDESTROY && object->hwnd == dialog) {
        SetWindowLongPtrA(dialog, DWLP_USER, 0);
        object->hwnd = nullptr;
    }
    // Handlers of the last message still get the window from msg, since hwnd is null by then.
    WindowMessage msg{dialog, message, wParam, lParam};
    return object->WindowProc(&msg);
}

LRESULT UIDialog::WindowProc(WindowMessage* msg)
{
    switch (msg->message) {
    case WM_DRAWITEM: return OnDrawItem(msg);
    case WM_MEASUREITEM: return OnMeasureItem(msg);
    case WM_INITDIALOG: return OnInitDialog(msg);
    default: return UIWnd::WindowProc(msg);
    }
}

LRESULT UIDialog::DefaultProc(WindowMessage*) { return 0; }
LRESULT UIDialog::OnInitDialog(WindowMessage*) { return 1; }

INT_PTR UIDialog::OpenOnHandle(HWND parent, int templateId)
{
    PendingDialog pending(this);
    return DialogBoxParamA(appInstance, MAKEINTRESOURCEA(templateId), parent, StaticDlgProc, 0);
}

INT_PTR UIDialog::Open(UIWnd* parent, int templateId)
{
    return OpenOnHandle(parent ? parent->hwnd : nullptr, templateId);
}

BOOL UIDialog::EndDialog(INT_PTR result) { return ::EndDialog(hwnd, result); }

LRESULT UIDialog::SendItemMessage(int item, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendDlgItemMessageA(hwnd, item, message, wParam, lParam);
}

BOOL UIDialog::SetItemText(int item, const char* text) { return SetDlgItemTextA(hwnd, item, text); }

BOOL UIDialog::SetItemInt(int item, int value, int isSigned)
{
    // A value of -5 shows as "-5" when isSigned is nonzero and as 4294967291 when it is 0.
    return SetDlgItemInt(hwnd, item, static_cast<UINT>(value), isSigned);
}

int UIDialog::GetItemText(int item, char* buffer, int size)
{
    return static_cast<int>(GetDlgItemTextA(hwnd, item, buffer, size));
}

UINT UIDialog::GetItemInt(int item, BOOL* ok, int isSigned) { return GetDlgItemInt(hwnd, item, ok, isSigned); }
BOOL UIDialog::CheckItem(int item, UINT state) { return CheckDlgButton(hwnd, item, state); }
BOOL UIDialog::CheckRadio(int first, int last, int checked) { return CheckRadioButton(hwnd, first, last, checked); }
UINT UIDialog::IsItemChecked(int item) { return IsDlgButtonChecked(hwnd, item); }

BOOL UIDialog::SetItemDouble(int item, double value, int decimals)
{
    char format[32];
    // The precision is written into the format first: 2 decimals give "%0.2f", so 1.5 becomes
    // "1.50".
    snprintf(format, sizeof(format), "%c%d%c%d%c", '%', 0, '.', decimals, 'f');
    // Room for the largest double written with a few hundred decimals; a
    // longer text is cut, never overrun.
    char text[1024];
    snprintf(text, sizeof(text), format, value);
    return SetItemText(item, text);
}

double UIDialog::GetItemDouble(int item)
{
    char text[MaxNumberText + 1] = {};
    GetItemText(item, text, sizeof(text));
    // Text after the number is ignored, so "12.5 mm" gives 12.5.
    return atof(text);
}

HWND UIDialog::GetItem(int item) { return GetDlgItem(hwnd, item); }
// This and ShowItem answer the item's earlier state, not success: nonzero when it was disabled, or
// visible, before the call.
BOOL UIDialog::EnableItem(int item, int enable) { return EnableWindow(GetItem(item), enable); }
BOOL UIDialog::ShowItem(int item, int showCommand) { return ShowWindow(GetItem(item), showCommand); }

BOOL UIDialog::GetItemRect(int item, RECT* rect)
{
    HWND itemWindow = GetItem(item);
    if (!itemWindow || !::GetWindowRect(itemWindow, rect))
        return FALSE;
    ScreenToClientRect(hwnd, rect);
    return TRUE;
}
