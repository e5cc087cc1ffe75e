#pragma once
#include <windows.h>

#include <cstdint>

#include "SelectionProperties.h"

class UIWnd;
class UIWindowSideBarClient;

// How the settings pages change the selection. A page writes the new value
// into selectionProperties and sends the property code through the canvas
// command channel: a send with snapshotOnly set only records the undo step,
// a send with it clear applies the value.
namespace PropertyChange {

// A discrete change (a check box, a chosen colour, font or text, a choice):
// the field is written; one undo step, then the value.
void SendDiscrete(PropertyCode code);
// A scale bar's notification: TrackBegin records the undo step of the drag
// (or of a typed number); every notification writes its value into the
// field and sends it once. False, with nothing written or sent, for the
// scale bar's other notifications.
bool SendScaleBar(int notification, LPARAM value, int32_t& field, PropertyCode code);
// A change that the canvas records itself (a plug-in's dialog): one send,
// without a snapshot.
void SendRecordedByCanvas(PropertyCode code);

// Whether the canvas can reset its selection for the reset code; false
// without a canvas.
bool CanReset(PropertyCode resetCode);
// Enables the Reset button exactly when its reset can apply.
void UpdateResetButton(UIWnd& button, PropertyCode resetCode);
// The Reset button's press: the canvas resets, records the step and
// announces the selection again, which refreshes the pages.
void Reset(PropertyCode resetCode);

// A palette combo box's notification to its page. In full-screen mode the
// side bar and the canvas are disabled while the drop-down is open (the
// drop-down lies over the canvas). True, with the colour, when one was
// chosen; the page has then been painted at once and sends the change itself.
bool OnPaletteComboNotify(UIWindowSideBarClient& page, int notification, LPARAM value, COLORREF* chosen);

} // namespace PropertyChange
