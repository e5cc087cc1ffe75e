#pragma once
#include <windows.h>

#include "ChildPlacement.h"
#include "DockLayout.h"

// Where the Edit page, the canvas workspace and the canvas shell put their
// parts, apart from any window.

// ---- Edit page

// The gap between a side bar and the workspace that the user drags.
constexpr int SplitterWidth = 6;

struct EditPageColumns
{
    ChildPlacement settings;
    ChildPlacement library;
    ChildPlacement workspace;
};

// Shrinks the stored side-bar widths to a third (settings) and a quarter
// (library) of the page width; they do not grow back by themselves.
void FitSideBarWidths(int pageWidth, int* settingsWidth, int* libraryWidth);
// The three columns over the client area for the (fitted) widths.
EditPageColumns LayOutEditPage(const RECT& client, int settingsWidth, int libraryWidth);

// Which splitter a drag moves.
enum class SplitterDrag : int
{
    None = 0,
    Settings = 1,
    Library = 2,
};

// The limits of a splitter drag: the side bars' smallest widths and the
// desktop's right edge.
struct SplitterLimits
{
    int settingsMin;
    int libraryMin;
    int desktopRight;
};

// The client x of the splitter edge that the drag's feedback shows: the
// settings side bar's right edge (Settings) or the library side bar's left
// edge (Library), for the mouse x and the offset taken at the press. The
// settings edge stays between its minimum and a third of the page, the
// library edge between its minimum from the right and a quarter of the page;
// the page's share wins over the minimum on a narrow page.
int SplitterEdgeX(SplitterDrag drag, int mouseX, int offset, const RECT& client, const SplitterLimits& limits);

// ---- Canvas workspace

// The canvas shell beside the dock tool bar, whose rectangle at the side is
// barWidth x barHeight.
ChildPlacement PlaceCanvasShell(DockSide side, const RECT& client, int barWidth, int barHeight);

// ---- Canvas shell

// The rulers' depth (16 pixels and the dividing line) and the white band
// that full-screen mode keeps around the canvas.
constexpr int RulerDepth = 17;
constexpr int FullScreenBand = 23;

// The area of the scroll bars and the canvas view: the client area less the
// full-screen bands and the rulers.
RECT CanvasViewArea(const RECT& client, bool rulers, bool fullScreen);

struct RulerRects
{
    RECT top;
    RECT left;
    // The square where the rulers meet, which shows the unit.
    RECT corner;
};

// The two rulers as they are filled and as their ticks are measured: each
// starts where the canvas view starts.
RulerRects LayOutRulers(const RECT& client, bool fullScreen);

// The screen edges of full-screen mode whose panels slide in.
enum class EdgeZone : int
{
    None = 0,
    Top = 1,
    Right = 2,
    Left = 3,
};

// A zone of the client area; while its panel is shown it covers the panel.
RECT EdgeZoneRect(EdgeZone zone, const RECT& client, bool panelShown);
// The zone under the point (client coordinates), tried Top, Left, Right;
// the shown panel's zone counts at its panel's size.
EdgeZone HitEdgeZone(POINT point, const RECT& client, EdgeZone shownPanel);
// The square of the exit button at the top-right corner.
RECT ExitButtonRect(const RECT& client);
