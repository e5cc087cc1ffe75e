/*
 * Computes where the application window starts and how its frame is divided, from numbers passed
 * in; the system is asked just for the frame metrics. A saved placement is used after passing
 * every check, otherwise a size derived from the desktop replaces it. The caption rectangle is the
 * input for placing its buttons, so it must come from the same window width that is being painted
 * or hit-tested.
 */
#include "AppWindowGeometry.h"

namespace {

// Desktops narrower than this get the fixed default size.
constexpr int SmallDesktopRight = 1024;
constexpr int SmallDefaultWidth = 780;
constexpr int SmallDefaultHeight = 580;
// The default window leaves this much of the desktop free.
constexpr int DefaultMarginWidth = 100;
constexpr int DefaultMarginHeight = 50;
constexpr int GripSize = 20;
constexpr int CornerCut = 4;
// Gaps right of each caption button.
constexpr int ButtonGap = 3;

bool Overlaps(const RECT& a, const RECT& b)
{
    // Rectangles that merely share an edge have an empty intersection and don't count as
    // overlapping.
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

} // namespace

FrameMetrics FrameMetrics::FromSystem()
{
    return FrameMetrics{GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME), GetSystemMetrics(SM_CYCAPTION),
                        GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)};
}

FramePlacement DefaultPlacement(const RECT& desktop)
{
    const int desktopWidth = desktop.right - desktop.left;
    const int desktopHeight = desktop.bottom - desktop.top;
    int width = desktopWidth - DefaultMarginWidth;
    int height = desktopHeight - DefaultMarginHeight;
    // A 1920 x 1080 desktop at the origin skips this branch and gets 1820 x 1030 at (50, 25).
    if (desktop.right < SmallDesktopRight) {
        width = SmallDefaultWidth;
        height = SmallDefaultHeight;
    }
    return FramePlacement{desktopWidth / 2 - width / 2, desktopHeight / 2 - height / 2, width, height};
}

FramePlacement StartPlacement(const RECT& desktop, const std::vector<RECT>& monitors, const SavedPlacement& saved)
{
    const RECT& r = saved.rect;
    const bool inside = r.left >= 0 && r.top >= 0 && r.right <= desktop.right && r.bottom <= desktop.bottom;
    // An empty or inverted rectangle makes a window nobody can see or grab.
    const bool sized = r.right > r.left && r.bottom > r.top;
    // Lying within the desktop rectangle isn't enough, since a desktop spanning several monitors
    // can have areas none of them shows. An empty monitor list leaves this false and so leads to
    // the default.
    bool onMonitor = false;
    for (const RECT& monitor : monitors)
        onMonitor = onMonitor || Overlaps(r, monitor);
    if (!saved.complete || !inside || !sized || !onMonitor)
        return DefaultPlacement(desktop);
    return FramePlacement{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

RECT CaptionRect(const FrameMetrics& metrics, int windowWidth)
{
    return RECT{metrics.frameWidth, metrics.frameHeight, windowWidth - metrics.frameWidth,
                metrics.frameHeight + metrics.captionHeight - metrics.borderHeight};
}

RECT CaptionButtonRect(const RECT& caption, CaptionButton button, int buttonWidth, int buttonHeight)
{
    // The order on screen differs from the enum's numbering: Maximize is 3 there but sits between
    // Close and Minimize.
    int place = 0; // buttons counted from the right
    switch (button) {
    case CaptionButton::Close: place = 0; break;
    case CaptionButton::Maximize: place = 1; break;
    case CaptionButton::Minimize: place = 2; break;
    case CaptionButton::None: return RECT{};
    }
    // Each button brings its own gap on the right. With a caption ending at 800 and buttons 20
    // wide, Close spans 777 to 797 and Maximize 754 to 774.
    const int right = caption.right - place * buttonWidth - (place + 1) * ButtonGap;
    const int top = caption.top + (caption.bottom - caption.top) / 2 - buttonHeight / 2;
    return RECT{right - buttonWidth, top, right, top + buttonHeight};
}

RECT GripRect(int windowWidth, int windowHeight)
{
    return RECT{windowWidth - GripSize, windowHeight - GripSize, windowWidth, windowHeight};
}

std::array<POINT, 6> FrameRegionPolygon(int windowWidth, int windowHeight)
{
    const int w = windowWidth;
    const int h = windowHeight;
    // The points run from the top-left cut down the left side, along the bottom and up the right;
    // the closing edge is the top. Their order matters, because a polygon joins neighbouring
    // points.
    return {POINT{CornerCut, 0}, POINT{0, CornerCut}, POINT{0, h}, POINT{w, h}, POINT{w, CornerCut},
            POINT{w - CornerCut, 0}};
}

RECT GripOutline(const RECT& window, POINT cursor, POINT grab, SIZE minimum)
{
    // The limit applies to the cursor before the grab distance is added. With left 100, minimum
    // 400 and grab 6, a cursor at 300 is held at 500 and the right edge lands at 506.
    if (cursor.x - window.left < minimum.cx)
        cursor.x = window.left + minimum.cx;
    if (cursor.y - window.top < minimum.cy)
        cursor.y = window.top + minimum.cy;
    return RECT{window.left, window.top, cursor.x + grab.x, cursor.y + grab.y};
}
