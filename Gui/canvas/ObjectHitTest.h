#pragma once

#include <cstdint>

#include "FrameGeometry.h"
#include "SelectionFrame.h"

class ObjectList;

// Index of the object under the client point, from the top down, or -1. Locked,
// hidden and unprepared objects are never hit. Inside the page a selected
// object is hit anywhere in its frame and any other only on a pixel that is
// not transparent; outside the page any frame counts. Only objects that have a
// frame are tested.
int32_t FindObjectAt(const ObjectList& objects, const FrameArray& frames, int32_t x, int32_t y,
                     const IntRect& pageRect);

// A handle found by the hover test: the frame's index and its handle.
struct HandleHit {
    int32_t index = -1;
    int32_t handle = SelectionHandle::None;
};

// The hover test of single objects: clears activeHandle of every framed
// object's frame and sets it on each selected one whose handle holds the
// point. Answers the lowest such frame, whose handle picks the cursor.
HandleHit MarkHandlesAt(const ObjectList& objects, FrameArray& frames, int32_t x, int32_t y);

// Which of the eight resize cursors (NWSE, NS, NESW, WE, repeated) a resize
// handle shows on an object turned by angle degrees: each 45 degrees moves it
// on by one.
int32_t ResizeCursorIndex(int32_t handle, float angle);
