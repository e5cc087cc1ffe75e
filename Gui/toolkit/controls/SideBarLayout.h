#pragma once
#include <windows.h>

// Where an accordion side bar puts its headers and its page, apart from any
// window: the headers of the selected page and of the pages before it stack
// at the top, the headers of the pages after it at the bottom, and the
// selected page fills the space between them.
class SideBarLayout
{
public:
    SideBarLayout(const RECT& client, int pageCount, int selected, int headerHeight);

    // Header i spans the client's width and is headerHeight high.
    RECT HeaderRect(int index) const;
    // The header at the point, or -1.
    int HeaderAt(POINT point) const;
    // The selected page's area: between the two stacks, one pixel in from
    // each side, and one pixel short of the client's bottom when it reaches it.
    RECT PageArea() const;

private:
    RECT client_;
    int pageCount_;
    int selected_;
    int headerHeight_;
};
