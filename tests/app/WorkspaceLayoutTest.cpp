/*
 * Checks the arithmetic that places the Edit page's columns, the canvas shell, the rulers and the
 * full-screen edge zones, with no window created. Tables of inputs go through one layout function
 * at a time, and the ruler test also checks that two functions agree where their results meet. The
 * expected numbers are exact pixels, so rounding is part of what is checked.
 */
#include "EditPage.h"
#include "WorkspaceLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// EqualRect only says yes or no, so a failure message needs the numbers.
std::string Describe(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

} // namespace

TEST(EditPageLayout, SideBarsShrinkToTheirShareOfThePageAndTheWorkspaceTakesTheRest)
{
    struct Case
    {
        int pageWidth, settings, library, fittedSettings, fittedLibrary;
    };
    const Case cases[] = {
        {1200, 500, 130, 400, 130},  // a saved 500 is cut to a third
        {1200, 200, 400, 200, 300},  // the library to a quarter
        {450, 200, 130, 150, 112},   // on a narrow page the shares win over the defaults
        {1200, 200, 130, 200, 130},
    };
    for (const Case& c : cases) {
        // FitSideBarWidths changes the widths in place, so each case works on copies. At 450
        // pixels the third is 150 and the quarter 112.5, cut to 112.
        int settings = c.settings;
        int library = c.library;
        FitSideBarWidths(c.pageWidth, &settings, &library);
        EXPECT_EQ(settings, c.fittedSettings) << c.pageWidth;
        EXPECT_EQ(library, c.fittedLibrary) << c.pageWidth;
    }

    // Placements are x, y, width and height: the workspace starts at 250 + 6 = 256 and ends at
    // 1070 - 6 = 1064, which leaves 808.
    const EditPageColumns columns = LayOutEditPage(RECT{0, 0, 1200, 700}, 250, 130);
    EXPECT_EQ(columns.settings, (ChildPlacement{0, 0, 250, 700}));
    EXPECT_EQ(columns.library, (ChildPlacement{1070, 0, 130, 700}));
    EXPECT_EQ(columns.workspace, (ChildPlacement{256, 0, 808, 700})) << "6-pixel splitters on both sides";
}

TEST(EditPageLayout, SplitterDragsStopAtTheSideBarsLimits)
{
    const RECT page{0, 0, 1200, 700};
    // The least settings width, the least library width and the desktop's width. A mouse at 1300
    // is past that desktop and gives the least width, 200, while 1100 is still on it and is cut to
    // a third of the page, 400.
    const SplitterLimits limits{200, 130, 1280};
    struct Case
    {
        SplitterDrag drag;
        int mouseX, offset;
        RECT client;
        int edge;
        const char* what;
    };
    const Case cases[] = {
        {SplitterDrag::Settings, 300, 3, page, 297, "follows the mouse less the offset"},
        {SplitterDrag::Settings, 20, 3, page, 200, "far left stops at the least width"},
        {SplitterDrag::Settings, -40, 3, page, 200, "left of the page"},
        {SplitterDrag::Settings, 1100, 3, page, 400, "far right stops at a third"},
        {SplitterDrag::Settings, 1300, 3, page, 200, "beyond the desktop"},
        {SplitterDrag::Settings, 300, 0, RECT{0, 0, 540, 700}, 180, "on a narrow page the third wins over 200"},
        {SplitterDrag::Library, 1000, 2, page, 1002, "follows the mouse plus the offset"},
        {SplitterDrag::Library, 1190, 2, page, 1070, "far right stops 130 from the edge"},
        {SplitterDrag::Library, 100, 2, page, 900, "far left stops at a quarter"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitterEdgeX(c.drag, c.mouseX, c.offset, c.client, limits), c.edge) << c.what;
}

TEST(EditPageLayout, SavedWidthsOutsideTheScreenAreRefused)
{
    // The range runs from 1 to the screen width, both ends included.
    EXPECT_TRUE(IsSavedWidthUsable(1, 1280));
    EXPECT_TRUE(IsSavedWidthUsable(1280, 1280));
    EXPECT_FALSE(IsSavedWidthUsable(0, 1280));
    EXPECT_FALSE(IsSavedWidthUsable(-200, 1280));
    EXPECT_FALSE(IsSavedWidthUsable(1281, 1280));
}

TEST(CanvasWorkspaceLayout, TheShellSitsBesideTheToolBarAtEachSide)
{
    const RECT client{0, 0, 800, 600};
    struct Case
    {
        DockSide side;
        int barWidth, barHeight;
        ChildPlacement shell;
    };
    // The bar's thickness of 62 plus 7 puts the shell 69 from the docked side: under a top bar it
    // starts at 69 and ends at 585, 15 above the bottom. Beside a left bar it ends at 784, one
    // pixel before the 785 of the top and bottom cases.
    const Case cases[] = {
        {DockSide::Left, 62, 420, {69, 15, 715, 570}},
        {DockSide::Right, 62, 420, {15, 15, 716, 570}},
        {DockSide::Top, 420, 62, {15, 69, 770, 516}},
        {DockSide::Bottom, 420, 62, {15, 15, 770, 516}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceCanvasShell(c.side, client, c.barWidth, c.barHeight), c.shell)
            << static_cast<int>(c.side);
}

TEST(CanvasShellLayout, RulersAndFullScreenBandsTakeTheirRoomFromTheCanvas)
{
    const RECT client{0, 0, 1280, 1024};
    struct Case
    {
        bool rulers, fullScreen;
        RECT area;
    };
    // Rulers take 17 pixels at the left and top; full screen takes 23 at the left, top and right
    // but none at the bottom. Together they add up: 17 + 23 = 40.
    const Case cases[] = {
        {false, false, {0, 0, 1280, 1024}},
        {true, false, {17, 17, 1280, 1024}},
        {false, true, {23, 23, 1257, 1024}},
        {true, true, {40, 40, 1257, 1024}},
    };
    for (const Case& c : cases) {
        const RECT area = CanvasViewArea(client, c.rulers, c.fullScreen);
        EXPECT_TRUE(EqualRect(&area, &c.area)) << Describe(area);
    }

    // The rulers' ticks are measured from where the canvas starts.
    for (bool fullScreen : {false, true}) {
        const RulerRects rulers = LayOutRulers(client, fullScreen);
        const RECT area = CanvasViewArea(client, true, fullScreen);
        EXPECT_EQ(rulers.top.left, area.left);
        EXPECT_EQ(rulers.left.top, area.top);
        EXPECT_EQ(rulers.top.bottom, area.top - 1) << "the dividing line is the ruler's last pixel row";
        EXPECT_EQ(rulers.left.right, area.left - 1);
        EXPECT_EQ(rulers.corner.right - rulers.corner.left, 18);
    }
}

TEST(CanvasShellLayout, EdgeZonesGrowToTheirPanelWhileItShows)
{
    const RECT screen{0, 0, 1280, 1024};
    struct Case
    {
        EdgeZone zone;
        bool shown;
        RECT rect;
    };
    // Side zones: height 1024 / 1.25 = 819.2 around 512.
    const Case cases[] = {
        {EdgeZone::Top, false, {426, 0, 854, 16}},
        {EdgeZone::Top, true, {426, 0, 854, 66}},
        {EdgeZone::Left, false, {0, 98, 16, 925}},
        {EdgeZone::Left, true, {0, 98, 204, 925}},
        {EdgeZone::Right, false, {1264, 98, 1280, 925}},
        {EdgeZone::Right, true, {1146, 98, 1280, 925}},
    };
    // A zone grows inward from its screen edge: the top one from 16 to 66 high, the right one by
    // moving its left edge from 1264 to 1146.
    for (const Case& c : cases) {
        const RECT rect = EdgeZoneRect(c.zone, screen, c.shown);
        EXPECT_TRUE(EqualRect(&rect, &c.rect)) << static_cast<int>(c.zone) << " " << Describe(rect);
    }
    // A short screen keeps the side zones at least 615 pixels high.
    const RECT small = EdgeZoneRect(EdgeZone::Left, RECT{0, 0, 800, 700}, false);
    // 700 / 1.25 is 560, so the 615 applies. The rectangle is 8 pixels higher than that, 38 to 661
    // being 623, just as 98 to 925 above is 827 against 819.
    const RECT smallExpected{0, 38, 16, 661};
    EXPECT_TRUE(EqualRect(&small, &smallExpected)) << Describe(small);

    struct Hit
    {
        POINT point;
        EdgeZone shown;
        EdgeZone zone;
    };
    // The shown zone changes the answer for the same point: y 40 is below the hidden top zone's 16
    // pixels but within the shown 66. With the right panel shown, x 150 misses the left zone,
    // which is still 16 wide.
    const Hit hits[] = {
        {{640, 5}, EdgeZone::None, EdgeZone::Top},
        {{640, 40}, EdgeZone::None, EdgeZone::None},
        {{640, 40}, EdgeZone::Top, EdgeZone::Top},
        {{5, 500}, EdgeZone::None, EdgeZone::Left},
        {{150, 500}, EdgeZone::Left, EdgeZone::Left},
        {{150, 500}, EdgeZone::Right, EdgeZone::None},
        {{1275, 500}, EdgeZone::None, EdgeZone::Right},
        {{1200, 500}, EdgeZone::Right, EdgeZone::Right},
        {{5, 5}, EdgeZone::None, EdgeZone::None},
        {{640, 512}, EdgeZone::None, EdgeZone::None},
    };
    for (const Hit& h : hits)
        EXPECT_EQ(HitEdgeZone(h.point, screen, h.shown), h.zone) << h.point.x << "," << h.point.y;

    const RECT exit = ExitButtonRect(screen);
    const RECT exitExpected{1258, 0, 1280, 22};
    EXPECT_TRUE(EqualRect(&exit, &exitExpected));
}
