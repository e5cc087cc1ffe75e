#pragma once

#include <cstdint>

#include "Vector2.h"

// A rectangle of client pixels: a handle's square or the page.
struct IntRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    // Left and top edges included, right and bottom excluded.
    bool Contains(int32_t px, int32_t py) const;
    void Move(int32_t dx, int32_t dy);
    // The 7 x 7 handle square centred on the rounded point.
    static IntRect Handle(const Vector2& point);
};

// Values of SelectionFrame::activeHandle. The resize handles 0 to 7 run round
// the frame: an even k is corner k / 2, an odd k the edge midpoint
// (k - 1) / 2, both counted clockwise from the top-left.
struct SelectionHandle {
    static constexpr int32_t None = -1;
    static constexpr int32_t ResizeCount = 8;
    static constexpr int32_t Rotate = 8;
    // Perspective corner i is Perspective + i.
    static constexpr int32_t Perspective = 32;

    static bool IsResize(int32_t handle) { return handle >= 0 && handle < ResizeCount; }
    static bool IsPerspective(int32_t handle) { return handle >= Perspective && handle < Perspective + 4; }
};

// The on-screen geometry of one object, or of a whole multi-selection, in the
// canvas window's client pixels: its turned rectangle, the resize, rotate and
// (for projective text) perspective handles, and the handle under the mouse.
// Plain data, so that frame arrays copy it as bytes.
class SelectionFrame {
public:
    // How far the rotate handle stands out from the top edge.
    static constexpr float RotateHandleDistance = 20.0f;

    SelectionFrame() = default;

    void CopyFrom(const SelectionFrame& other) { *this = other; }

    // From the corners: the centre, the edge midpoints and the corner and
    // edge handle squares.
    void PlaceCornerHandles();
    // Places the rotate handle and its square.
    void SetRotatePoint(const Vector2& point);

    // Inside or on an edge of the frame; a frame with non-finite corners
    // contains nothing.
    bool ContainsPoint(const Vector2& p) const;
    // Direction, in radians from +x (y down), of the rotate handle moved by
    // the drag delta, as seen from the centre. A handle dragged onto the
    // centre keeps the direction it had.
    float AngleTo(int32_t dx, int32_t dy) const;
    // Scale factors (x, y) that the drag delta of activeHandle asks for; the
    // object scales about its centre, so the handle's side moves by half.
    // (0, 0) when activeHandle is no resize handle or the frame has no size
    // in the handle's direction, so that callers reject the drag.
    Vector2 ScaleFactor(int32_t dx, int32_t dy) const;
    // Moves everything but the perspective points and squares.
    void Offset(int32_t dx, int32_t dy);
    // As Offset; the squares move by the rounded delta.
    void OffsetF(float dx, float dy);

    // The point of a resize handle (0 to 7); the centre for any other value.
    Vector2 HandlePoint(int32_t handle) const;
    // The handle whose square holds the client point, tested in handle
    // order: the resize handles (the corners only when cornersOnly), the
    // rotate handle, then the perspective handles when the frame has them
    // and cornersOnly is clear. SelectionHandle::None when none does.
    int32_t HandleAt(int32_t x, int32_t y, bool cornersOnly) const;

    Vector2 corners[4];  // top-left, top-right, bottom-right, bottom-left before turning
    Vector2 edgeMidpoints[4];  // edge i runs from corner i to corner (i + 1) mod 4
    Vector2 rotatePoint;
    Vector2 center;
    uint8_t hasPerspective = 0;
    Vector2 perspectivePoints[4];
    IntRect perspectiveRects[4];
    int32_t activeHandle = SelectionHandle::None;
    IntRect cornerRects[4];
    IntRect edgeRects[4];
    IntRect rotateRect;

private:
    void Move(const Vector2& delta, int32_t rectDx, int32_t rectDy);
};
