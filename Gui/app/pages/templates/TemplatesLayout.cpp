/*
 * Turns a width and height into the pixel rectangles of the Templates panel, with no state kept
 * between calls, so the same size gives the same layout.
 */
#include "TemplatesLayout.h"

namespace {

constexpr int Edge = 15;
constexpr int FolderListWidth = 180;
constexpr int ThumbnailsLeft = 210;
constexpr int ThumbnailsTop = 70;
constexpr int TitleBottom = 55;
constexpr int StatusHeight = 15;
constexpr int BandGrowth = 5;
constexpr int ProgressBarInsetX = 20;
constexpr int ProgressBarInsetY = 23;
constexpr int TitleTextInset = 10;
constexpr int WorkAreaMargin = 30;
constexpr int WorkAreaBottomMargin = 22;

RECT Grown(RECT rect)
{
    InflateRect(&rect, BandGrowth, BandGrowth);
    return rect;
}

} // namespace

RECT LowerHalf(const RECT& band)
{
    // With an odd height the extra row falls to this half: a band from 0 to 5 is split at 2.
    return RECT{band.left, band.top + (band.bottom - band.top) / 2, band.right, band.bottom};
}

RECT LeftHalf(const RECT& band)
{
    return RECT{band.left, band.top, band.left + (band.right - band.left) / 2, band.bottom};
}

TemplatesLayout LayOutTemplates(int width, int height)
{
    TemplatesLayout layout{};
    layout.folderList = {Edge, Edge, FolderListWidth, height - 2 * Edge};
    layout.thumbnailList = {ThumbnailsLeft, ThumbnailsTop, width - ThumbnailsLeft - Edge,
                            height - ThumbnailsTop - 3 * Edge};
    // Growth of 5 turns a left edge of 15 into 10 and a right edge of 195 into 200, which leaves 5
    // pixels before the thumbnail band at 205.
    layout.folderBand = Grown(RECT{Edge, Edge, Edge + FolderListWidth, height - Edge});
    layout.thumbnailBand = Grown(RECT{ThumbnailsLeft, ThumbnailsTop, width - Edge, height - 3 * Edge});
    const RECT title{ThumbnailsLeft, Edge, width - Edge, TitleBottom};
    layout.titleBand = Grown(title);
    layout.titleText = RECT{title.left + TitleTextInset, title.top, title.right, title.bottom};
    const RECT status{ThumbnailsLeft, height - Edge - StatusHeight, width - Edge, height - Edge};
    layout.statusBand = Grown(status);
    layout.statusText = RECT{status.left, status.top + 1, status.right, status.bottom + 1};
    layout.progress.panel = layout.titleBand;
    layout.progress.lowerHalf = LowerHalf(layout.titleBand);
    layout.progress.bar = layout.titleBand;
    // The title band runs from 10 to 60, so an inset of 23 at top and bottom leaves a bar 4 pixels
    // high, from 33 to 37.
    InflateRect(&layout.progress.bar, -ProgressBarInsetX, -ProgressBarInsetY);
    return layout;
}

ChildPlacement PlaceTemplatesWorkArea(int width, int height)
{
    return {WorkAreaMargin, WorkAreaMargin, width - 2 * WorkAreaMargin, height - WorkAreaMargin - WorkAreaBottomMargin};
}
