/*
 * Places accordion headers by index around the selected page, with hit testing built on the same
 * HeaderRect that gives their positions.
 */
#include "SideBarLayout.h"

#include <algorithm>

SideBarLayout::SideBarLayout(const RECT& client, int pageCount, int selected, int headerHeight)
    : client_(client), pageCount_(pageCount), selected_(selected), headerHeight_(headerHeight)
{
}

RECT SideBarLayout::HeaderRect(int index) const
{
    // In a client 300 high with 4 pages, page 1 selected and headers of 20, the tops are 0, 20,
    // 260 and 280, and the page area runs from 40 to 260.
    const int top = index <= selected_ ? client_.top + index * headerHeight_
                                       : client_.bottom - (pageCount_ - index) * headerHeight_;
    return RECT{client_.left, top, client_.right, top + headerHeight_};
}

int SideBarLayout::HeaderAt(POINT point) const
{
    for (int index = 0; index < pageCount_; ++index) {
        const RECT header = HeaderRect(index);
        if (PtInRect(&header, point))
            return index;
    }
    return -1;
}

RECT SideBarLayout::PageArea() const
{
    RECT area{client_.left + 1, client_.top + (selected_ + 1) * headerHeight_, client_.right - 1,
              client_.bottom - (pageCount_ - selected_ - 1) * headerHeight_};
    if (area.bottom == client_.bottom)
        --area.bottom;
    // Headers taller than the client would turn the area inside out; it collapses to empty
    // instead.
    area.right = std::max(area.left, area.right);
    area.bottom = std::max(area.top, area.bottom);
    return area;
}
