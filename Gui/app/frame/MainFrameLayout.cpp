#include "MainFrameLayout.h"

namespace {

// The bars keep clear of the frame's left edge and of its right edge and grip.
constexpr int BarInsetLeft = 7;
constexpr int BarInsetRight = 15;
constexpr int ToolBarGap = 2;
constexpr int PageBarGap = 10;
constexpr int PageGap = 20;
// The info bar leaves the top line of the bottom band to the frame.
constexpr int InfoBarTopLine = 2;

} // namespace

MainFrameLayout LayoutMainFrame(const RECT& client, const MainFrameMetrics& m)
{
    const int left = client.left;
    const int top = client.top;
    const int width = client.right - client.left;
    const int barWidth = width - BarInsetRight;

    MainFrameLayout layout{};
    layout.menuBar = {left, top, width, m.menuBarHeight};
    layout.toolBar = {left + BarInsetLeft, top + m.menuBarHeight + ToolBarGap, barWidth, m.toolBarHeight};
    layout.pageBar = {left + BarInsetLeft, top + m.menuBarHeight + m.toolBarHeight + PageBarGap, barWidth,
                      m.pageBarHeight};
    layout.infoBar = {left + BarInsetLeft, client.bottom - m.bottomBarHeight + InfoBarTopLine, InfoBarWidth,
                      m.bottomBarHeight - InfoBarTopLine};
    const int pageTop = top + m.menuBarHeight + m.toolBarHeight + m.pageBarHeight + PageGap;
    layout.page = {left + m.frameBorderWidth, pageTop, width - 2 * m.frameBorderWidth,
                   client.bottom - pageTop - m.bottomBarHeight};
    return layout;
}
