#include "ChildWindowMoves.h"

namespace {

// A child that stays where it is and only changes its size keeps its pixels,
// and its children theirs, unless its class repaints it whole anyway: the
// system then repaints only what it newly shows. A moved child is repainted
// at its new place.
bool KeepsPixels(HWND child, bool moved)
{
    const auto classStyle = static_cast<UINT>(GetClassLongPtrA(child, GCL_STYLE));
    return !moved && !(classStyle & (CS_HREDRAW | CS_VREDRAW));
}

} // namespace

bool GetChildPlace(HWND child, RECT* place)
{
    if (!GetWindowRect(child, place))
        return false;
    MapWindowPoints(nullptr, GetAncestor(child, GA_PARENT), reinterpret_cast<POINT*>(place), 2);
    return true;
}

ChildWindowMoves::~ChildWindowMoves()
{
    if (moves_.empty())
        return;
    HDWP batch = BeginDeferWindowPos(static_cast<int>(moves_.size()));
    for (const Pending& move : moves_) {
        if (!batch)
            break;
        // A failed DeferWindowPos frees the batch and forgets its moves.
        batch = DeferWindowPos(batch, move.child, nullptr, move.place.left, move.place.top,
                               move.place.right - move.place.left, move.place.bottom - move.place.top, move.flags);
    }
    if (batch && EndDeferWindowPos(batch))
        return;
    for (const Pending& move : moves_)
        SetWindowPos(move.child, nullptr, move.place.left, move.place.top, move.place.right - move.place.left,
                     move.place.bottom - move.place.top, move.flags);
}

void ChildWindowMoves::Move(HWND child, int x, int y, int width, int height)
{
    RECT now{};
    if (!child || !GetChildPlace(child, &now))
        return;
    const bool sameSize = now.right - now.left == width && now.bottom - now.top == height;
    const bool moved = now.left != x || now.top != y;
    if (sameSize && !moved)
        return;
    const UINT copy = KeepsPixels(child, moved) ? 0 : SWP_NOCOPYBITS;
    moves_.push_back({child, RECT{x, y, x + width, y + height}, ChildMoveFlags | copy});
}
