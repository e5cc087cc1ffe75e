#pragma once
#include <windows.h>

#include <vector>

// How a layout moves a child: the erase waits for the paint, since left to
// each move the system would erase the parent's whole tree again at every one.
constexpr UINT ChildMoveFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE;

// The window's outer rectangle in its parent's client coordinates (the
// screen's for a top-level window); false when the window has none.
bool GetChildPlace(HWND child, RECT* place);

// Moves a window's children in one batch: the system places them all at the
// end, so that the parent's layout costs one pass instead of one per child.
// A child already in its place is left as it is. A child that moves, or whose
// class repaints it whole at a size change, is repainted whole; one that only
// changes its size otherwise keeps its pixels and repaints what it newly shows.
class ChildWindowMoves
{
public:
    ChildWindowMoves() = default;
    // Carries the moves out.
    ~ChildWindowMoves();
    ChildWindowMoves(const ChildWindowMoves&) = delete;
    ChildWindowMoves& operator=(const ChildWindowMoves&) = delete;

    // Places the child at x, y of its parent's client area with that outer
    // size once the batch ends.
    void Move(HWND child, int x, int y, int width, int height);

private:
    struct Pending
    {
        HWND child;
        RECT place;
        UINT flags;
    };
    std::vector<Pending> moves_;
};
