#pragma once
#include <windows.h>

// Where the items of a list box lie, apart from any window: rows of one item
// each, or in grid mode rows of as many columns of itemWidth as the client
// width holds, stretched to fill it. The view is scrolled down by scrollPos
// pixels. An item counts as visible when its top or its bottom lies within
// the client's top and bottom (both inclusive); only visible items are hit.
// With itemHeight 0 there is no layout: no item is found anywhere.
class ListLayout
{
public:
    ListLayout(const RECT& client, int itemWidth, int itemHeight, int itemCount, int scrollPos, bool grid);

    int Columns() const { return columns_; }
    int ColumnWidth() const { return columnWidth_; }
    // The rectangle of any index, visible or not.
    RECT ItemRect(int index) const;
    bool IsVisible(const RECT& item) const;
    // The visible item at the point, or -1; its rectangle in *rect when asked.
    int HitTest(POINT point, RECT* rect) const;
    // The first visible item whose top is at or below the client's top.
    int FirstVisible() const;
    // The first visible item of the last column whose bottom plus one row
    // passes the client's bottom: the item to select when scrolling down.
    int LastVisible() const;
    // The scroll range: every row, and in grid mode room for a partial extra row.
    int ScrollRange() const;

private:
    template <typename Match>
    int FindVisible(Match match) const;

    RECT client_;
    int itemHeight_;
    int itemCount_;
    int scrollPos_;
    bool grid_;
    int columns_;
    int columnWidth_;
};

// The columns of a list: 1 without grid mode; with it, as many whole item
// widths as fit, at least 1.
int ListColumnCount(bool grid, int clientWidth, int itemWidth);

// The scroll position that shows the item's row starting at the middle of
// the view, kept within 0 .. range - page.
int CenteredScrollPos(int index, int columns, int itemHeight, int clientHeight, int range, int page);

// Which way a list scrolls by itself while a selection is dragged past its
// edges: -1 up when the cursor is above the client, 1 down when below, else 0.
int AutoScrollDirection(int cursorY, const RECT& clientOnScreen);
