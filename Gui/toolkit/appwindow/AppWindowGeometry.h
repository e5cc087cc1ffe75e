#pragma once
#include <windows.h>

#include <array>
#include <vector>

// The geometry of the application window, apart from any window: start
// placement, caption and its buttons, the resize grip, the window's shape and
// the grip's outline. Rectangles are in window coordinates unless named
// otherwise.

// The system's frame sizes the caption is laid out with.
struct FrameMetrics
{
    int frameWidth;    // SM_CXFRAME
    int frameHeight;   // SM_CYFRAME
    int captionHeight; // SM_CYCAPTION
    int borderWidth;   // SM_CXBORDER
    int borderHeight;  // SM_CYBORDER

    static FrameMetrics FromSystem();
};

// The caption buttons, numbered as UIWindowApp::trackedButton counts them.
enum class CaptionButton
{
    None = 0,
    Close = 1,
    Minimize = 2,
    Maximize = 3,
};

// A window's place as x, y, width and height.
struct FramePlacement
{
    int x;
    int y;
    int width;
    int height;
};

// The corners saved at the last close; complete only when all four keys were there.
struct SavedPlacement
{
    bool complete;
    RECT rect;
};

// The centred default: the desktop less 100 by 50, or 780 by 580 on a
// desktop narrower than 1024.
FramePlacement DefaultPlacement(const RECT& desktop);
// The saved rectangle when it is complete, has a positive size, lies within
// the desktop and on at least one of the monitors; the default otherwise.
FramePlacement StartPlacement(const RECT& desktop, const std::vector<RECT>& monitors, const SavedPlacement& saved);

RECT CaptionRect(const FrameMetrics& metrics, int windowWidth);
// The button's image rectangle in the caption, buttonWidth by buttonHeight.
RECT CaptionButtonRect(const RECT& caption, CaptionButton button, int buttonWidth, int buttonHeight);
// The 20 x 20 square at the window's bottom-right corner.
RECT GripRect(int windowWidth, int windowHeight);

// The outline of the window with its two top corners cut by 4 pixels.
std::array<POINT, 6> FrameRegionPolygon(int windowWidth, int windowHeight);

// The rectangle the grip drags out: the window's top-left corner kept, the
// bottom-right corner following the cursor at the distance it was grabbed
// at (grab = window's bottom-right corner less the cursor at the press),
// the cursor held at least minimum from the top-left corner.
RECT GripOutline(const RECT& window, POINT cursor, POINT grab, SIZE minimum);
