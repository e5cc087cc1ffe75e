#pragma once
#include <windows.h>

#include <cstdint>

#include "CanvasChannel.h"
#include "SelectionProperties.h"

// A row of the Layers page: three state columns and the object's name, in
// pixels from the row's left edge.
namespace LayerColumns {
constexpr int Width = 22;
constexpr int Hidden = Width;
constexpr int Locked = 2 * Width;
constexpr int Name = 3 * Width;
// The lines between the columns, down the list and across its header.
constexpr COLORREF LineColor = RGB(103, 103, 103);
} // namespace LayerColumns

// The layer action of a press x pixels right of a row's left edge: the
// selection box toggles the object's selection, the eye its visibility, the
// lock its lock, and the name selects the object alone.
PropertyCode LayerCodeAt(int x);

// What the page asks of the canvas view: a layer code with its value.
struct LayerRequest
{
    PropertyCode code;
    int32_t value;
};

// The header check boxes above the list.
namespace LayersHeader {
constexpr int SelectAllId = 1920;
constexpr int HideAllId = 1921;
constexpr int LockAllId = 1922;
constexpr int Count = 3;
} // namespace LayersHeader

// The request of a header check box that is now `checked`; false for
// another control.
bool HeaderRequestOf(int id, bool checked, LayerRequest* request);

// How a header check box shows.
struct HeaderCheck
{
    bool enabled;
    bool checked;
};

struct HeaderStates
{
    HeaderCheck selectAll;
    HeaderCheck hideAll;
    HeaderCheck lockAll;
};

// The header for a document of `count` objects: with none all three are off
// and cleared; otherwise each is checked when every object has its state,
// and locking all is off while every object is hidden (a hidden object is
// locked already).
HeaderStates HeaderStatesFor(int count, bool allSelected, bool allHidden, bool allLocked);

// The buttons under the list and the edit command each runs.
struct LayerButton
{
    int id;
    const char* icon;
    CommandId command;
};
constexpr int LayerButtonCount = 3;
// Delete, up (backward: up the list) and down, from left to right.
extern const LayerButton LayerButtons[LayerButtonCount];
// The button of the id, or null.
const LayerButton* LayerButtonOf(int id);
