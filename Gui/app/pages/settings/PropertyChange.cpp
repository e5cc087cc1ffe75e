/*
 * Carries property changes from the settings pages to the canvas. Values travel through
 * selectionProperties, and each message holds just a property code, so a field must be written
 * before its send. The shared snapshotOnly flag tells the two kinds of send apart. Reset queries
 * and requests go straight to canvasView instead.
 */
#include "PropertyChange.h"

#include "CanvasChannel.h"
#include "CanvasView.h"
#include "FullScreenMode.h"
#include "PageControls.h"
#include "UIPaletteComboBox.h"
#include "UIWindowScaleBar.h"
#include "UIWindowSideBarClient.h"

namespace PropertyChange {

namespace {

void Send(PropertyCode code)
{
    SendCanvasCommand(CanvasCommand::PropertyChanged, static_cast<LPARAM>(code));
}

// Only the snapshot send may see the flag: whatever the canvas does next
// applies values.
void SendSnapshot(PropertyCode code)
{
    snapshotOnly = 1;
    Send(code);
    snapshotOnly = 0;
}

// The side bar goes first and comes back last, around the canvas.
void DisableSideBarAndCanvas()
{
    if (settingsBar)
        settingsBar->Disable();
    if (canvasView)
        canvasView->Disable();
}

void EnableCanvasAndSideBar()
{
    if (canvasView)
        canvasView->Enable();
    if (settingsBar)
        settingsBar->Enable();
}

} // namespace

void SendDiscrete(PropertyCode code)
{
    SendSnapshot(code);
    Send(code);
}

bool SendScaleBar(int notification, LPARAM value, int32_t& field, PropertyCode code)
{
    // A drag from 10 to 12 arrives as TrackBegin, which sends a snapshot, then ValueChanged with
    // 12, which applies it without another undo step.
    if (notification != ScaleBarNotify::TrackBegin && notification != ScaleBarNotify::ValueChanged)
        return false;
    field = static_cast<int32_t>(value);
    if (notification == ScaleBarNotify::TrackBegin)
        SendSnapshot(code);
    else
        Send(code);
    return true;
}

void SendRecordedByCanvas(PropertyCode code)
{
    // Cleared explicitly, so that this send can't be taken for a snapshot.
    snapshotOnly = 0;
    Send(code);
}

bool CanReset(PropertyCode resetCode)
{
    return canvasView && canvasView->CanReset(resetCode) != 0;
}

void UpdateResetButton(UIWnd& button, PropertyCode resetCode)
{
    PageControls::SetEnabled(button, CanReset(resetCode));
}

void Reset(PropertyCode resetCode)
{
    if (canvasView)
        canvasView->Reset(resetCode);
}

bool OnPaletteComboNotify(UIWindowSideBarClient& page, int notification, LPARAM value, COLORREF* chosen)
{
    switch (notification) {
    case PaletteComboNotify::DropDownOpening:
    case PaletteComboNotify::DropDownClosed:
        // Opening and closing must stay paired, or the side bar and canvas would remain disabled.
        // Outside full-screen mode neither is touched.
        if (fullScreenActive && notification == PaletteComboNotify::DropDownOpening)
            DisableSideBarAndCanvas();
        else if (fullScreenActive)
            EnableCanvasAndSideBar();
        page.SetFullRepaint(0);
        return false;
    case PaletteComboNotify::ColorChosen:
        // Paints the page now, before the caller's sends make the canvas work on the new colour.
        page.Update();
        *chosen = static_cast<COLORREF>(value);
        return true;
    default: return false;
    }
}

} // namespace PropertyChange
