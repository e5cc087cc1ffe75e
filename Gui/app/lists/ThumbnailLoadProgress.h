#pragma once
#include <windows.h>

class DrawContext;

// Where the progress of a slow folder load is drawn: a rounded panel, its
// lower half in a deeper shade, and the bar that fills from the left.
struct ThumbnailProgressArea
{
    RECT panel;
    RECT lowerHalf;
    RECT bar;
};

// The progress display of a folder load: nothing while the load is young
// (unless forced), then the panel and a bar filled to the share done.
class ThumbnailLoadProgress
{
public:
    ThumbnailLoadProgress() = default;
    ThumbnailLoadProgress(const ThumbnailProgressArea& area, bool forced);

    // The bar at done of count; the panel first when it was not drawn yet
    // or redrawPanel is set (the window under it may have repainted).
    void Show(DrawContext* context, int done, int count, bool redrawPanel);

private:
    bool IsDue() const;

    ThumbnailProgressArea area{};
    bool forced = false;
    DWORD start = 0;
    bool panelDrawn = false;
};
