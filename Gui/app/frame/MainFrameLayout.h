#pragma once
#include <windows.h>

#include "ChildPlacement.h"

// The heights and the border of the main frame's bands, from the theme.
struct MainFrameMetrics
{
    int menuBarHeight;
    int toolBarHeight;
    int pageBarHeight;
    int bottomBarHeight;
    int frameBorderWidth;
};

// The places of the frame's children for a client rectangle: the menu bar
// across the top, the page's tool bar under it (the three tool bars share
// the place), the page bar, the pages' common rectangle, and the info bar
// in the bottom band left of the grip.
struct MainFrameLayout
{
    ChildPlacement menuBar;
    ChildPlacement toolBar;
    ChildPlacement pageBar;
    ChildPlacement infoBar;
    ChildPlacement page;
};

// The info bar's fixed width.
constexpr int InfoBarWidth = 235;

MainFrameLayout LayoutMainFrame(const RECT& client, const MainFrameMetrics& metrics);
