/*
 * Computes positions from rectangles and sizes alone, without windows or stored state, so equal
 * input gives equal results. ChildPlacement results hold x, y, width and height, while RECT
 * results hold edges. Many formulas use client.right and client.bottom as the width and height, so
 * the client rectangle has to start at (0, 0).
 */
#include "WorkspaceLayout.h"

#include <algorithm>

namespace {

// The share of the page width a side bar may take at most.
constexpr int SettingsShareDivisor = 3;
constexpr int LibraryShareDivisor = 4;

// The workspace's margins around the canvas shell and the gap to the bar.
constexpr int ShellMargin = 15;
constexpr int ShellBarGap = 7;

// Full-screen zones: the top zone's half width, the zones' depth at rest and
// while their panel shows, the side zones' least height and their overhang.
constexpr int TopZoneHalfWidth = 214;
constexpr int ZoneDepth = 16;
constexpr int TopPanelDepth = 66;
constexpr int LeftPanelDepth = 204;
constexpr int RightPanelDepth = 134;
constexpr float SideZoneMinHeight = 615.0f;
constexpr float SideZoneHeightDivisor = 1.25f;
constexpr int SideZoneOverhang = 4;
constexpr int ExitButtonSize = 22;

} // namespace

// Changes both widths in place. On a page 900 wide the limits are 300 and 225, so stored widths of
// 350 and 200 become 300 and 200.
void FitSideBarWidths(int pageWidth, int* settingsWidth, int* libraryWidth)
{
    *settingsWidth = std::min(*settingsWidth, pageWidth / SettingsShareDivisor);
    *libraryWidth = std::min(*libraryWidth, pageWidth / LibraryShareDivisor);
}

EditPageColumns LayOutEditPage(const RECT& client, int settingsWidth, int libraryWidth)
{
    EditPageColumns columns{};
    columns.settings = {0, 0, settingsWidth, client.bottom};
    columns.library = {client.right - libraryWidth, 0, libraryWidth, client.bottom};
    // Room is left for a splitter on both sides. With a client width of 1000 and bars of 200 and
    // 180, the workspace starts at 206 and is 608 wide; it ends at 814, and the library starts at
    // 820.
    columns.workspace = {settingsWidth + SplitterWidth, client.top,
                         client.right - settingsWidth - libraryWidth - 2 * SplitterWidth, client.bottom};
    return columns;
}

int SplitterEdgeX(SplitterDrag drag, int mouseX, int offset, const RECT& client, const SplitterLimits& limits)
{
    const int pageWidth = client.right - client.left;
    if (drag == SplitterDrag::Settings) {
        int edge = mouseX - offset;
        // An edge out of range falls back to the minimum first, and the page share is applied last
        // so that it wins. On a page 900 wide, an edge of 397 becomes 300.
        if (edge < limits.settingsMin || edge > limits.desktopRight || edge < 0)
            edge = limits.settingsMin;
        return std::min(edge, pageWidth / SettingsShareDivisor);
    }
    // Any drag other than Settings is treated as Library. With a client 900 wide and a minimum of
    // 150, the edge stays between 675 and 750.
    int edge = mouseX + offset;
    if (edge > client.right - limits.libraryMin || edge > limits.desktopRight || edge < 0)
        edge = client.right - limits.libraryMin;
    return std::max(edge, static_cast<int>(client.right) - pageWidth / LibraryShareDivisor);
}

ChildPlacement PlaceCanvasShell(DockSide side, const RECT& client, int barWidth, int barHeight)
{
    const int inner = 2 * ShellMargin;
    const int withBar = ShellMargin + ShellBarGap;
    switch (side) {
    case DockSide::Left:
        // The width here is one pixel less than for a bar on the right.
        return {client.left + barWidth + ShellBarGap, client.top + ShellMargin, client.right - barWidth - withBar - 1,
                client.bottom - inner};
    case DockSide::Right:
        return {client.left + ShellMargin, client.top + ShellMargin, client.right - barWidth - withBar,
                client.bottom - inner};
    case DockSide::Bottom:
        return {client.left + ShellMargin, client.top + ShellMargin, client.right - inner,
                client.bottom - barHeight - withBar};
    case DockSide::Top:
    case DockSide::None: break;
    }
    // None is laid out like Top. In an 800 x 600 client with a bar 40 high, the shell starts at y
    // 47 and is 538 high, which leaves 15 below it.
    return {client.left + ShellMargin, client.top + barHeight + ShellBarGap, client.right - inner,
            client.bottom - barHeight - withBar};
}

RECT CanvasViewArea(const RECT& client, bool rulers, bool fullScreen)
{
    RECT area = client;
    if (fullScreen) {
        area.left += FullScreenBand;
        area.top += FullScreenBand;
        // The bottom gets no band. With rulers as well, left and top move in by 23 + 17 = 40.
        area.right -= FullScreenBand;
    }
    if (rulers) {
        area.left += RulerDepth;
        area.top += RulerDepth;
    }
    return area;
}

RulerRects LayOutRulers(const RECT& client, bool fullScreen)
{
    const int band = fullScreen ? FullScreenBand : 0;
    const POINT origin{client.left + band, client.top + band};
    RulerRects rulers{};
    // The ruler is filled one pixel short of RulerDepth, which leaves that pixel for the dividing
    // line. The corner square is 18 wide and so reaches over both lines.
    rulers.top = {origin.x + RulerDepth, origin.y, client.right, origin.y + RulerDepth - 1};
    rulers.left = {origin.x, origin.y + RulerDepth, origin.x + RulerDepth - 1, client.bottom};
    rulers.corner = {origin.x, origin.y, origin.x + RulerDepth + 1, origin.y + RulerDepth + 1};
    return rulers;
}

RECT EdgeZoneRect(EdgeZone zone, const RECT& client, bool panelShown)
{
    if (zone == EdgeZone::Top) {
        const int middle = client.right / 2;
        return {middle - TopZoneHalfWidth, client.top, middle + TopZoneHalfWidth,
                client.top + (panelShown ? TopPanelDepth : ZoneDepth)};
    }
    if (zone == EdgeZone::None)
        return {0, 0, 0, 0};
    // A client height of 1080 gives 864, so the zone runs from 104 to 976 with the overhang. At a
    // height of 600 the minimum of 615 applies, and the zone extends beyond the client area.
    const float height = std::max((client.bottom - client.top) / SideZoneHeightDivisor, SideZoneMinHeight);
    const float middle = static_cast<float>(client.bottom / 2);
    const int top = static_cast<int>(middle - height / 2) - SideZoneOverhang;
    const int bottom = static_cast<int>(middle - height / 2 + height) + SideZoneOverhang;
    if (zone == EdgeZone::Right)
        return {client.right - (panelShown ? RightPanelDepth : ZoneDepth), top, client.right, bottom};
    return {client.left, top, client.left + (panelShown ? LeftPanelDepth : ZoneDepth), bottom};
}

EdgeZone HitEdgeZone(POINT point, const RECT& client, EdgeZone shownPanel)
{
    for (EdgeZone zone : {EdgeZone::Top, EdgeZone::Left, EdgeZone::Right}) {
        // The shown panel's larger area keeps it hit while the mouse is over it: at y 40 below the
        // top edge's middle, Top is hit only if its panel is already shown. Where zones overlap,
        // the first in the list wins.
        const RECT area = EdgeZoneRect(zone, client, zone == shownPanel);
        if (PtInRect(&area, point))
            return zone;
    }
    return EdgeZone::None;
}

RECT ExitButtonRect(const RECT& client)
{
    return {client.right - ExitButtonSize, client.top, client.right, client.top + ExitButtonSize};
}
