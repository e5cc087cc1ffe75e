/*
 * Builds the screen-space frames around objects and around a multiple selection. Each object's
 * content rectangle is scaled, turned and moved into a frame, and these frames are kept in an
 * array parallel to the object list. The multiple frame is derived from the array, not from the
 * objects' sizes, so the frames must be rebuilt after an object or the view changes. Bounds are
 * measured along turned axes and then turned back into screen corners.
 */
#include "FrameGeometry.h"

#include <cmath>

#include "Angles.h"
#include "CanvasZoom.h"
#include "GraphicObject.h"
#include "ObjectList.h"
#include "TextObject.h"

namespace {


// Scale by half the zoom (object sizes are full widths about the centre),
// turn, then move to the centre.
struct FrameMatrix {
    float scale;
    float sine;
    float cosine;
    Vector2 origin;

    Vector2 Map(const Vector2& local) const
    {
        // The order matters: turning after the move would swing the object around the screen's
        // origin instead of its own centre.
        Vector2 p = local.Scale(scale);
        p.RotateSinCos(sine, cosine);
        return p.Add(origin);
    }
};

// (u . p, v . p) of p for the unit axes u and v.
Vector2 InTurnedAxes(const Vector2& p, const Vector2& u, const Vector2& v)
{
    // Undone by turning the result through the same angle. At 90 degrees u is (0, 1) and v is (-1,
    // 0), so (10, 20) becomes (20, -10), and turning that gives (10, 20) again.
    return Vector2(u.Dot(p), v.Dot(p));
}

void PlacePerspective(const TextObject& text, const FrameMatrix& matrix, SelectionFrame& frame)
{
    const TextRecord& record = text.GetTextRecord();
    const Vector2 middle = text.GetWarpedBounds().Center();
    const float scaleX = text.Record().scaleX;
    const float scaleY = text.Record().scaleY;
    for (int32_t i = 0; i < 4; ++i) {
        // The first four parameters are the x values and the next four the y values of the points,
        // taken relative to the middle of the warped bounds.
        const Vector2 local(record.GetParam(i) - middle.x, record.GetParam(4 + i) - middle.y);
        // Doubled because the matrix scales by half the zoom, which suits full widths, while these
        // are real offsets from the centre.
        frame.perspectivePoints[i] = matrix.Map(Vector2(local.x * 2.0f * scaleX, local.y * 2.0f * scaleY));
        frame.perspectiveRects[i] = IntRect::Handle(frame.perspectivePoints[i]);
    }
}

}  // namespace

Vector2 ViewMapping::DocumentToScreen(const Vector2& document) const
{
    return CanvasZoom::DocumentToScreen(document.x, document.y, scrollX, scrollY, zoom);
}

void BuildObjectFrame(const GraphicObject& object, const ViewMapping& view, float sx, float sy,
                      SelectionFrame& frame)
{
    const float w = object.GetContentRect().Width;
    const float h = object.GetContentRect().Height;
    const float angle = object.Record().angle;
    const double radians = angle * DegreesToRadians;

    FrameMatrix matrix;
    // At zoom 2 the scale is 1, so an object 100 wide has corners 100 pixels either side of its
    // centre, 200 pixels in all.
    matrix.scale = view.zoom * 0.5f;
    matrix.sine = static_cast<float>(std::sin(radians));
    matrix.cosine = static_cast<float>(std::cos(radians));
    matrix.origin = view.DocumentToScreen(Vector2(object.GetX(), object.GetY()));

    frame.corners[0] = matrix.Map(Vector2(-sx * w, -sy * h));
    frame.corners[1] = matrix.Map(Vector2(sx * w, -sy * h));
    frame.corners[2] = matrix.Map(Vector2(sx * w, sy * h));
    frame.corners[3] = matrix.Map(Vector2(-sx * w, sy * h));
    // Comes before edgeMidpoints[0] is read for the rotate point; BuildOrientedFrame keeps the
    // same order.
    frame.PlaceCornerHandles();

    // At angle 0 outward is (0, 1), and subtracting it puts the rotate point above the top edge,
    // as y grows downwards. The distance is in screen pixels and does not change with the zoom.
    const double up = (angle + 90.0) * DegreesToRadians;
    const Vector2 outward(static_cast<float>(std::cos(up)), static_cast<float>(std::sin(up)));
    frame.SetRotatePoint(frame.edgeMidpoints[0].Subtract(outward.Scale(SelectionFrame::RotateHandleDistance)));

    // Cleared before the early returns, since a reused frame may still carry the flag from an
    // earlier build.
    frame.hasPerspective = 0;
    if (object.GetType() != ObjectType::Text)
        return;
    const auto* text = dynamic_cast<const TextObject*>(&object);
    if (!text || text->GetTextRecord().GetKind() != TextKind::Projective)
        return;
    frame.hasPerspective = 1;
    PlacePerspective(*text, matrix, frame);
}

bool RebuildObjectFrames(const ObjectList& objects, const ViewMapping& view, FrameArray& frames)
{
    const int32_t kept = frames.GetCount();
    const int32_t count = objects.GetCount();
    if (!frames.SetSize(count, true, false))
        return false;
    // Only entries beyond the old count are reset; older ones keep whatever BuildObjectFrame does
    // not write. When the list has shrunk, the loop does nothing.
    for (int32_t i = kept; i < count; ++i)
        frames[i] = SelectionFrame();
    for (int32_t i = 0; i < count; ++i)
        BuildObjectFrame(*objects.GetAt(i), view, 1.0f, 1.0f, frames[i]);
    return true;
}

void BuildOrientedFrame(SelectionFrame& frame, const BoundsF& bounds, float angle)
{
    const double radians = angle * DegreesToRadians;
    const float sine = static_cast<float>(std::sin(radians));
    const float cosine = static_cast<float>(std::cos(radians));
    // The bounds are in the turned axes, so these corners become screen points only after the turn
    // below.
    const Vector2 unturned[4] = {bounds.TopLeft(), bounds.TopRight(), bounds.BottomRight(), bounds.BottomLeft()};
    for (int i = 0; i < 4; ++i) {
        frame.corners[i] = unturned[i];
        frame.corners[i].RotateSinCos(sine, cosine);
    }
    frame.PlaceCornerHandles();
    Vector2 outward(0.0f, -SelectionFrame::RotateHandleDistance);
    outward.RotateSinCos(sine, cosine);
    frame.SetRotatePoint(frame.edgeMidpoints[0].Add(outward));
    frame.hasPerspective = 0;
}

int32_t FramedObjectCount(const ObjectList& objects, const FrameArray& frames)
{
    const int32_t objectCount = objects.GetCount();
    const int32_t frameCount = frames.GetCount();
    // The smaller count keeps indexing within both lists when objects were added or removed since
    // the last rebuild.
    return objectCount < frameCount ? objectCount : frameCount;
}

bool GetMultiSelectionBounds(const ObjectList& objects, const FrameArray& frames, float angle, BoundsF& bounds)
{
    const double radians = angle * DegreesToRadians;
    const Vector2 u(static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)));
    const Vector2 v(-u.y, u.x);
    bool found = false;
    BoundsF result;
    const int32_t count = FramedObjectCount(objects, frames);
    for (int32_t i = 0; i < count; ++i) {
        if (!objects.GetAt(i)->Record().selected)
            continue;
        const SelectionFrame& frame = frames[i];
        if (!found) {
            const Vector2 first = InTurnedAxes(frame.corners[0], u, v);
            // Seeded with a real corner, because starting from a default rectangle could stretch
            // the result to points outside the selection.
            result = BoundsF(first.x, first.y, first.x, first.y);
            found = true;
        }
        for (const Vector2& corner : frame.corners)
            result.Extend(InTurnedAxes(corner, u, v));
    }
    // With nothing selected, the caller's bounds stay as they were.
    if (found)
        bounds = result;
    return found;
}

bool BuildMultiFrame(const ObjectList& objects, const FrameArray& frames, float angle, SelectionFrame& frame)
{
    int32_t selected = 0;
    const int32_t count = FramedObjectCount(objects, frames);
    for (int32_t i = 0; i < count; ++i)
        selected += objects.GetAt(i)->Record().selected ? 1 : 0;
    BoundsF bounds;
    // A single selected object gets no multiple frame, and on false the caller's frame is
    // untouched.
    if (selected < 2 || !GetMultiSelectionBounds(objects, frames, angle, bounds))
        return false;
    BuildOrientedFrame(frame, bounds, angle);
    return true;
}
