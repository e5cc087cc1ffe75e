#pragma once
#include <windows.h>

#include <cstdint>

#include "CanvasSettings.h"
#include "SelectionProperties.h"

class UIWnd;

// The low word of a channel WM_COMMAND; the high word is the CanvasCommand
// and lParam its value.
constexpr int32_t CanvasChannelId = 6888;

// Requests other windows send to the canvas, and the canvas's announcements
// to the settings side bar (SelectionChanged, ObjectInserted).
enum class CanvasCommand : int32_t {
    InsertImage = 1,
    InsertShape = 2,
    InsertSimpleText = 3,
    InsertProjectiveText = 4,
    InsertCircularText = 5,
    InsertConcaveText = 6,
    InsertWaveText = 7,
    OpenDocument = 8,
    NewDocument = 9,
    SaveDocument = 10,
    ApplyCanvasSettings = 12,
    InitCanvas = 13,
    QueryModified = 14,
    SelectionChanged = 15,
    ObjectInserted = 16,
    PropertyChanged = 18,
};

// The edit, zoom and nudge commands of the menu, the tool bars, the
// accelerators and the context menu.
enum class CommandId : int32_t {
    Undo = 1007,
    Redo = 1008,
    Cut = 1009,
    Copy = 1010,
    Paste = 1011,
    Delete = 1012,
    SelectAll = 1013,
    LockObjects = 1014,
    UnlockAll = 1015,
    HideObjects = 1016,
    UnhideAll = 1017,
    AlignTop = 1018,
    AlignBottom = 1019,
    AlignLeft = 1020,
    AlignRight = 1021,
    CenterVertically = 1022,
    CenterHorizontally = 1023,
    BringForward = 1024,
    SendBackward = 1025,
    Group = 1026,
    Ungroup = 1027,
    ZoomIn = 1100,
    ZoomOut = 1101,
    Zoom1To1 = 1102,
    FitToScreen = 1103,
    NudgeLeft = 1600,
    NudgeRight = 1601,
    NudgeUp = 1602,
    NudgeDown = 1603,
};

// What the application shell hands the canvas before a request.
extern char libraryItemPath[MAX_PATH];
// The library category folder of libraryItemPath's picture.
extern char libraryItemFolder[MAX_PATH];
// The text of the next text object: up to 255 characters.
extern char newObjectText[256];
extern char documentPath[MAX_PATH];
extern CanvasSettings canvasSettings;
// The receiver of the canvas's announcements; none until the side bar exists.
extern UIWnd* settingsBar;
extern int32_t canvasRulersVisible;
extern int32_t canvasInfoTextVisible;

// Sends a request to the canvas view and returns its answer; 0 when there is
// no canvas view.
int32_t SendCanvasCommand(CanvasCommand code, LPARAM value);
// Brings the Save button up to date and announces to the settings side bar.
int32_t NotifySettingsBar(CanvasCommand code, LPARAM value);
// After a recorded change: refreshes the info text and, when the command
// flags differ from those last published (or were never published), passes
// them on to the edit tool bar; 1 when it did.
int32_t SyncCommandState();
// Whether commandState enables the edit command (Undo to Ungroup).
bool IsEditCommandEnabled(CommandId command);

// The canvas view options kept in the settings file: reads them (a missing
// key keeps the value) and writes them back at once.
void LoadCanvasViewOptions();
void SaveCanvasViewOptions();

// The capacity, terminator included, of the conversion buffers below.
constexpr int32_t CanvasTextLength = 1300;
// ANSI to UTF-16 and back through one static buffer each: the next call of
// the same function overwrites the result. At most CanvasTextLength - 1
// units or bytes (whole characters) are converted and the result is always
// terminated; a null text gives the empty text.
const wchar_t* CanvasToWide(const char* text);
const char* CanvasToNarrow(const wchar_t* text);
