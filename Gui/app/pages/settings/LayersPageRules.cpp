/*
 * Holds the Layers page's decisions apart from its windows: what a press or a header box asks for,
 * how the header looks, and which command a button runs. The functions depend only on their
 * arguments and the constant button table.
 */
#include "LayersPageRules.h"

// Row 0 is the object drawn first, at the bottom: sending the selection
// backward moves it up the list.
const LayerButton LayerButtons[LayerButtonCount] = {
    {1917, "minus.bmp", CommandId::Delete},
    {1918, "up.bmp", CommandId::SendBackward},
    {1919, "down.bmp", CommandId::BringForward},
};

// Each column includes its left edge but not its right: 21 selects, 22 hides, 44 locks and 66 is
// the name. A negative x also ends as SelectOnly.
PropertyCode LayerCodeAt(int x)
{
    if (x >= 0 && x < LayerColumns::Hidden)
        return PropertyCode::ToggleSelected;
    if (x >= LayerColumns::Hidden && x < LayerColumns::Locked)
        return PropertyCode::ToggleHidden;
    if (x >= LayerColumns::Locked && x < LayerColumns::Name)
        return PropertyCode::ToggleLocked;
    return PropertyCode::SelectOnly;
}

// On false the request is left untouched.
bool HeaderRequestOf(int id, bool checked, LayerRequest* request)
{
    switch (id) {
    case LayersHeader::SelectAllId: *request = LayerRequest{PropertyCode::SelectAll, checked ? 1 : 0}; return true;
    // The canvas's flag means "shown": a checked box hides.
    case LayersHeader::HideAllId: *request = LayerRequest{PropertyCode::ShowAll, checked ? 0 : 1}; return true;
    case LayersHeader::LockAllId: *request = LayerRequest{PropertyCode::LockAll, checked ? 1 : 0}; return true;
    default: return false;
    }
}

HeaderStates HeaderStatesFor(int count, bool allSelected, bool allHidden, bool allLocked)
{
    if (count <= 0)
        return HeaderStates{};
    // Locking all can be disabled and still show its check.
    return HeaderStates{{true, allSelected}, {true, allHidden}, {!allHidden, allLocked}};
}

const LayerButton* LayerButtonOf(int id)
{
    for (const LayerButton& button : LayerButtons)
        if (button.id == id)
            return &button;
    return nullptr;
}
