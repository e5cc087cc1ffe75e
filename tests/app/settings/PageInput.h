#pragma once
#include <windows.h>

#include <initializer_list>

#include "UIWindowListBox.h"
#include "UIWindowScaleBar.h"

// What the settings pages' controls do when a user works them, for the
// page tests.
namespace PageInput {

// A click in the middle of the list's row.
inline void ClickRow(UIWindowListBox& list, int row)
{
    UIWnd* client = list.GetClient();
    const int height = list.GetItemHeight();
    const LPARAM at = MAKELPARAM(20, height * row + height / 2);
    client->SendMsg(WM_LBUTTONDOWN, MK_LBUTTON, at);
    client->SendMsg(WM_LBUTTONUP, 0, at);
}

// A scale bar's notifications of a drag: its start with the value before
// it, then each new value.
inline void Drag(UIWnd& page, int id, int from, std::initializer_list<int> values)
{
    page.SendMsg(WM_COMMAND, MAKEWPARAM(id, ScaleBarNotify::TrackBegin), from);
    for (const int value : values)
        page.SendMsg(WM_COMMAND, MAKEWPARAM(id, ScaleBarNotify::ValueChanged), value);
}

inline bool IsShown(const UIWnd& control)
{
    return (GetWindowLongA(control.hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

inline bool IsEnabled(const UIWnd& control)
{
    return IsWindowEnabled(control.hwnd) != FALSE;
}

} // namespace PageInput
