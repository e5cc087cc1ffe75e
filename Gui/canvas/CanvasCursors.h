#pragma once
#include <windows.h>

#include <cstdint>

// The cursors of the canvas, in the order of its cursor table. The current
// one is also the state of the mouse gestures: the hover chooses it, and the
// press, drag and release do what it stands for. The eight resize entries
// run NWSE, NS, NESW, WE twice, so that a handle turned by 45 degrees shows
// the next one.
enum class CanvasCursor : int32_t {
    Arrow,
    Cross,
    Perspective,
    Move,
    Resize,
    Rotate = Resize + 8,
    Count,
};

// The cursor table: one shared cursor for every entry, the program's own
// for move, rotate and perspective (from the program module's resources),
// the system's for the others.
class CanvasCursors
{
public:
    CanvasCursors();
    // Takes the program's cursors from the given module; where it has none,
    // the system's nearest cursors stand in.
    explicit CanvasCursors(HINSTANCE module);

    HCURSOR Handle(CanvasCursor cursor) const;

    // Resize cursor number 0 to 7 (taken modulo 8).
    static CanvasCursor ResizeCursor(int32_t index);
    static bool IsResize(CanvasCursor cursor);
    // What a frame handle shows on an object turned by angle degrees: a
    // resize cursor for a resize handle, the rotate cursor for the rotate
    // handle, the perspective cursor for a perspective corner; the arrow for
    // no handle.
    static CanvasCursor ForHandle(int32_t handle, float angle);

private:
    HCURSOR handles_[static_cast<int32_t>(CanvasCursor::Count)] = {};
};
