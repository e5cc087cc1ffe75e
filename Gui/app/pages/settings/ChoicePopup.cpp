/*
 * Builds a popup menu from a table of choices and tracks it under a button, giving up with FALSE
 * if an item or the button's position fails.
 */
#include "ChoicePopup.h"

#include "GdiUtilities.h"
#include "PopupMenu.h"
#include "UIWindowComboButton.h"

BOOL ShowChoicePopup(UIWnd& owner, UIWindowComboButton& button, const ButtonChoice* choices, int count,
                     UINT currentCommand)
{
    PopupMenu menu;
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        LoadResString(static_cast<UINT>(choices[i].textId), text, sizeof(text));
        // MF_STRING is 0, so an item with MF_CHECKED alone is still a text item.
        const UINT flags = choices[i].commandId == currentCommand ? MF_CHECKED : MF_STRING;
        if (menu.AppendItem(flags, choices[i].commandId, text) < 0)
            return FALSE;
    }
    RECT place{};
    if (!button.GetWindowRect(&place))
        return FALSE;
    return menu.Track(&owner, place.left, place.bottom, TPM_RIGHTBUTTON);
}
