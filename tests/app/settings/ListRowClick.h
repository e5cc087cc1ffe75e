#pragma once
#include <windows.h>

#include "UIWindowListBox.h"

// A press and release of the left button over a row of the list, 20 pixels
// in from its left edge, as the mouse makes them.
inline void ClickListRow(UIWindowListBox& list, int row)
{
    UIWnd* client = list.GetClient();
    const int height = list.GetItemHeight();
    const LPARAM at = MAKELPARAM(20, height * row + height / 2);
    client->SendMsg(WM_LBUTTONDOWN, MK_LBUTTON, at);
    client->SendMsg(WM_LBUTTONUP, 0, at);
}
