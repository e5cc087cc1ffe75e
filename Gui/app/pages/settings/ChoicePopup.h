#pragma once
#include <windows.h>

class UIWnd;
class UIWindowComboButton;

// One choice of a choice button: the popup item's command id and its text
// in the string table.
struct ButtonChoice
{
    UINT commandId;
    int textId;
};

// The list of a choice button: a popup menu of the choices, the current one
// checked, dropping from the button's bottom-left corner. The chosen item
// reaches the owner page as a WM_COMMAND of its command id. FALSE when there
// was nothing to show.
BOOL ShowChoicePopup(UIWnd& owner, UIWindowComboButton& button, const ButtonChoice* choices, int count,
                     UINT currentCommand);
