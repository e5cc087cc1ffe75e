#pragma once
#include <windows.h>

#include "BrowserEvent.h"

// Where the browser's status bar draws the address and the progress.
struct BrowserStatusLayout
{
    RECT text;
    // The framed progress area: while navigating, or while progress is known.
    bool showsProgressArea;
    RECT progressArea;
    // The bar inside it, while progress is known and no navigation is starting.
    bool showsBar;
    RECT bar;
};

constexpr int BrowserProgressWidth = 200;

BrowserStatusLayout LayoutBrowserStatus(const RECT& client, const BrowserEventRecord& status);

// The bar's width in the area: progress over the larger of progress and
// progressMax, at least 2 pixels and at most the area.
int BrowserProgressBarWidth(int areaWidth, int progress, int progressMax);
