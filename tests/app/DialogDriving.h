#pragma once
#include <windows.h>

#include "ModalDialogScript.h"

#include <string>

// What a person does in a dialog's standard controls, as the controls
// themselves report it to the dialog.

inline std::string ItemText(HWND dialog, int id)
{
    char text[1024] = {};
    GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}

inline bool Checked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

inline bool Shown(HWND dialog, int id)
{
    return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE;
}

// Replaces a field's text, as pasting over it would.
inline void TypeInto(HWND dialog, int id, const char* text)
{
    SetDlgItemTextA(dialog, id, text);
}

// One character typed at the end of a field.
inline void TypeCharAtEnd(HWND dialog, int id, char character)
{
    const HWND edit = GetDlgItem(dialog, id);
    SendMessageA(edit, EM_SETSEL, 0x7FFF, 0x7FFF);
    SendMessageA(edit, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(character)), 1);
}

// The focus leaves the field for the next one.
inline void LeaveField(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// A row of a drop-down list picked with the mouse.
inline void PickRow(HWND dialog, int id, int row)
{
    const HWND list = GetDlgItem(dialog, id);
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

inline int SelectedRow(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

inline std::string RowText(HWND dialog, int id, int row)
{
    char text[64] = {};
    if (SendDlgItemMessageA(dialog, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0) < static_cast<LRESULT>(sizeof(text)))
        SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
    return text;
}

// A key pressed where the focus is; the dialog's own loop takes it.
inline void PostKey(HWND dialog, WPARAM key)
{
    HWND focus = GetFocus();
    if (!focus)
        focus = dialog;
    PostMessageA(focus, WM_KEYDOWN, key, 1);
    PostMessageA(focus, WM_KEYUP, key, 0xC0000001);
}

// OK; a dialog that refuses it is then left with Cancel. An ended dialog
// is hidden at once and destroyed only when its loop has ended.
inline void PressOkOrGiveUp(HWND dialog)
{
    ClickDialogButton(dialog, IDOK);
    if (IsWindowVisible(dialog))
        ClickDialogButton(dialog, IDCANCEL);
}
