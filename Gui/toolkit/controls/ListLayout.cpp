/*
 * Computes list item rectangles from the client area, item size and scroll position, without
 * touching a window. The constructor fixes the column count and width, ItemRect derives each
 * rectangle from them, and hit testing and both visible-item searches go through FindVisible. The
 * free functions cover centring and drag scrolling.
 */
#include "ListLayout.h"

#include <algorithm>
#include <cstdint>

int ListColumnCount(bool grid, int clientWidth, int itemWidth)
{
    if (!grid || itemWidth <= 0)
        return 1;
    return std::max(1, clientWidth / itemWidth);
}

// columns_ must stay declared before columnWidth_, which divides by it; ListColumnCount returns at
// least 1, so the divisor is not zero.
ListLayout::ListLayout(const RECT& client, int itemWidth, int itemHeight, int itemCount, int scrollPos, bool grid)
    : client_(client), itemHeight_(itemHeight), itemCount_(std::max(0, itemCount)), scrollPos_(scrollPos),
      grid_(grid), columns_(ListColumnCount(grid, client.right - client.left, itemWidth)),
      columnWidth_((client.right - client.left) / columns_)
{
}

// A client 100 wide with itemWidth 30 has 3 columns of 33; index 7 then lies in row 2, column 1.
RECT ListLayout::ItemRect(int index) const
{
    const int row = index / columns_;
    const int column = index % columns_;
    const int x = client_.left + column * columnWidth_;
    const int y = client_.top - scrollPos_ + row * itemHeight_;
    return RECT{x, y, x + columnWidth_, y + itemHeight_};
}

bool ListLayout::IsVisible(const RECT& item) const
{
    const auto within = [this](int y) { return y >= client_.top && y <= client_.bottom; };
    return within(item.top) || within(item.bottom);
}

// Walks the items in index order, so the lowest matching index wins.
template <typename Match>
int ListLayout::FindVisible(Match match) const
{
    if (itemHeight_ == 0)
        return -1;
    for (int index = 0; index < itemCount_; ++index) {
        const RECT item = ItemRect(index);
        if (IsVisible(item) && match(index, item))
            return index;
    }
    return -1;
}

int ListLayout::HitTest(POINT point, RECT* rect) const
{
    const int found = FindVisible([point](int, const RECT& item) { return PtInRect(&item, point) != 0; });
    if (found >= 0 && rect)
        *rect = ItemRect(found);
    return found;
}

int ListLayout::FirstVisible() const
{
    return FindVisible([this](int, const RECT& item) { return item.top >= client_.top; });
}

int ListLayout::LastVisible() const
{
    return FindVisible([this](int index, const RECT& item) {
        return index % columns_ == columns_ - 1 && item.bottom + itemHeight_ > client_.bottom;
    });
}

int ListLayout::ScrollRange() const
{
    // Ten items of height 20 in 3 columns give 13 * 20 / 3 = 86, a little more than the 80 of four
    // rows.
    const int64_t rows = grid_ ? static_cast<int64_t>(itemCount_) + columns_ : itemCount_;
    return static_cast<int>(rows * itemHeight_ / (grid_ ? columns_ : 1));
}

int CenteredScrollPos(int index, int columns, int itemHeight, int clientHeight, int range, int page)
{
    int position = (index / std::max(1, columns)) * itemHeight - clientHeight / 2;
    if (range - position < page)
        position = range - page;
    // The lower bound comes last: when the page exceeds the range, range - page is negative and
    // the result must be 0.
    return std::max(0, position);
}

int AutoScrollDirection(int cursorY, const RECT& clientOnScreen)
{
    if (cursorY < clientOnScreen.top)
        return -1;
    if (cursorY >= clientOnScreen.bottom)
        return 1;
    return 0;
}
