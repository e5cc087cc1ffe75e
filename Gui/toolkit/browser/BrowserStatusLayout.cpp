/*
 * Computes the status bar's rectangles from the client area and the last event record, without
 * drawing anything. The two flags say which rectangles are to be drawn; progressArea is filled in
 * even when hidden, while bar stays zero.
 */
#include "BrowserStatusLayout.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int TextLeftInset = 5;
constexpr int TextRightInset = 10;
constexpr int AreaRightInset = 5;
constexpr int AreaTopInset = 4;
constexpr int AreaBottomInset = 3;
constexpr int MinBarWidth = 2;

} // namespace

int BrowserProgressBarWidth(int areaWidth, int progress, int progressMax)
{
    // Taking the larger value keeps the ratio at 1 or below when progress passes its maximum: 150
    // of 100 fills the area.
    int64_t divisor = std::max(progressMax, progress);
    if (divisor == 0)
        divisor = 1;
    // Progress counts can be large: the product is taken in 64 bits.
    const int64_t width = static_cast<int64_t>(progress) * areaWidth / divisor;
    // For 50 of 100 in an area of 200 this gives 100. The inner max keeps the upper bound from
    // falling below the lower one, which clamp requires.
    return static_cast<int>(std::clamp<int64_t>(width, MinBarWidth, std::max(areaWidth, MinBarWidth)));
}

BrowserStatusLayout LayoutBrowserStatus(const RECT& client, const BrowserEventRecord& status)
{
    BrowserStatusLayout layout{};
    const bool navigating = status.navigating != 0;
    layout.showsProgressArea = navigating || status.progressMax != 0;
    layout.showsBar = !navigating && status.progressMax != 0;
    // In a client 600 wide the text ends at 390 and the progress area spans 395 to 595, leaving a
    // gap of 5.
    const int textInset = layout.showsProgressArea ? TextRightInset + BrowserProgressWidth : TextRightInset;
    const int textRight = client.right - textInset;
    layout.text = {client.left + TextLeftInset, client.top, textRight, client.bottom};
    const int areaRight = client.right - AreaRightInset;
    layout.progressArea = {areaRight - BrowserProgressWidth, client.top + AreaTopInset, areaRight,
                           client.bottom - AreaBottomInset};
    if (layout.showsBar) {
        const int width = BrowserProgressBarWidth(BrowserProgressWidth, status.progress, status.progressMax);
        const RECT& area = layout.progressArea;
        // One pixel is left free on each side for the frame, so the minimum width of 2 gives an
        // empty bar.
        layout.bar = {area.left + 1, area.top + 1, area.left + width - 1, area.bottom - 1};
    }
    return layout;
}
