#pragma once
#include <windows.h>

// Where a combo box drops its list, apart from any window: below the face,
// overlapping its last pixel row, dropHeight high and dropWidth wide (0: the
// face's width). A list of strings drops no higher than its items and half
// an item more; a sorted list of strings that does not fit shows whole items
// only. itemHeight and itemCount are the list's; the desktop is not yet
// considered.
struct ComboDropRequest
{
    RECT face;  // the combo's window on the screen
    int dropHeight;
    int dropWidth;
    int flags;  // ListBoxFlags of the combo
    int itemHeight;
    int itemCount;
};
RECT ComboDropRect(const ComboDropRequest& request);
