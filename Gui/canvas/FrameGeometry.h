#pragma once

#include <cstdint>

#include "BoundsF.h"
#include "GrowArray.h"
#include "SelectionFrame.h"
#include "Vector2.h"

class GraphicObject;
class ObjectList;

using FrameArray = GrowArray<SelectionFrame>;

// How document pixels appear in the canvas window: screen = (document -
// scroll) * zoom.
struct ViewMapping {
    float zoom = 1.0f;
    int32_t scrollX = 0;
    int32_t scrollY = 0;

    Vector2 DocumentToScreen(const Vector2& document) const;
};

// The frame of an object at the view's zoom and scroll, its size scaled by
// (sx, sy) for a resize preview (1 otherwise). A projective text also gets
// its perspective handles. activeHandle is left as it was.
void BuildObjectFrame(const GraphicObject& object, const ViewMapping& view, float sx, float sy,
                      SelectionFrame& frame);

// Sizes frames to the object count and builds every object's frame at full
// size. Frames that existed keep their activeHandle, new ones start empty.
// False, leaving frames as they were, when the array cannot grow.
bool RebuildObjectFrames(const ObjectList& objects, const ViewMapping& view, FrameArray& frames);

// The frame of bounds given in a coordinate system turned by angle degrees,
// without perspective handles; activeHandle is left as it was.
void BuildOrientedFrame(SelectionFrame& frame, const BoundsF& bounds, float angle);

// The frames of the objects shared by both lists: frames and objects have the
// same index, and an index either lacks is left alone.
int32_t FramedObjectCount(const ObjectList& objects, const FrameArray& frames);

// Bounds of the frame corners of every selected object in the coordinate
// system turned by angle degrees; false, leaving bounds alone, when no framed
// object is selected.
bool GetMultiSelectionBounds(const ObjectList& objects, const FrameArray& frames, float angle, BoundsF& bounds);

// The frame around all selected objects at angle degrees; false, leaving
// frame alone, when fewer than two framed objects are selected.
bool BuildMultiFrame(const ObjectList& objects, const FrameArray& frames, float angle, SelectionFrame& frame);
