/*
 * Finds what lies under the mouse: an object, one of its handles, or the cursor for that handle.
 * Both searches run from the highest index down over objects that have frames, but the first stops
 * at its first hit while the second visits them all.
 */
#include "ObjectHitTest.h"

#include "Geometry.h"
#include "GraphicObject.h"
#include "ObjectList.h"

int32_t FindObjectAt(const ObjectList& objects, const FrameArray& frames, int32_t x, int32_t y,
                     const IntRect& pageRect)
{
    const bool inPage = pageRect.Contains(x, y);
    const Vector2 point(static_cast<float>(x), static_cast<float>(y));
    for (int32_t i = FramedObjectCount(objects, frames) - 1; i >= 0; --i) {
        const GraphicObject& object = *objects.GetAt(i);
        const ObjectRecord& record = object.Record();
        if (record.locked || record.hidden || object.NeedsPrepare())
            continue;
        const SelectionFrame& frame = frames[i];
        // The frame test comes first in this choice, so transparency is looked up only for
        // unselected objects inside the page.
        if (record.selected || !inPage) {
            if (frame.ContainsPoint(point))
                return i;
        } else if (!object.IsTransparentAt(x, y, frame.corners)) {
            return i;
        }
    }
    return -1;
}

HandleHit MarkHandlesAt(const ObjectList& objects, FrameArray& frames, int32_t x, int32_t y)
{
    HandleHit hit;
    for (int32_t i = FramedObjectCount(objects, frames) - 1; i >= 0; --i) {
        SelectionFrame& frame = frames[i];
        frame.activeHandle = SelectionHandle::None;
        if (!objects.GetAt(i)->Record().selected)
            continue;
        const int32_t handle = frame.HandleAt(x, y, false);
        if (handle == SelectionHandle::None)
            continue;
        // No break here: the remaining frames still need their old mark cleared, and later hits
        // overwrite hit, leaving the lowest.
        frame.activeHandle = handle;
        hit.index = i;
        hit.handle = handle;
    }
    return hit;
}

int32_t ResizeCursorIndex(int32_t handle, float angle)
{
    // At 100 degrees turns is 2, so handle 7 shows cursor 1.
    const int32_t turns = RoundToInt(angle / 45.0f) % 8;
    return (((handle + turns) % 8) + 8) % 8;
}
