#include "ChildWindowMoves.h"

namespace {

// The erase waits for the paint: left to each move, the system would erase
// the parent's whole tree again at every one.
constexpr UINT MoveFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE;

// The child's outer rectangle in its parent's client coordinates.
bool GetPlace(HWND child, RECT* place)
{
    if (!GetWindowRect(child, place))
        return false;
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(place), 2);
    return true;
}

} // namespace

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
    if (!child || !GetPlace(child, &now))
        return;
    const bool sameSize = now.right - now.left == width && now.bottom - now.top == height;
    if (sameSize && now.left == x && now.top == y)
        return;
    moves_.push_back({child, RECT{x, y, x + width, y + height}, MoveFlags | (sameSize ? 0 : SWP_NOCOPYBITS)});
}
