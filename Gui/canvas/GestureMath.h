#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

#include "Angles.h"
#include "BoundsF.h"
#include "SelectionFrame.h"
#include "Vector2.h"

// The arithmetic of the canvas's mouse gestures, apart from any window: grid
// steps, angles, the resize of a frame about its fixed side and the rubber
// band's test. Points and deltas are client pixels.

// No resize leaves an object's scale below this.
constexpr float MinResizeScale = 0.01f;
// A multi-selection resize whose factor is at or below this is refused.
constexpr float MinMultiResizeFactor = 0.01f;

// The press-relative delta in whole grid steps: with snapping on, each
// component d becomes trunc(RoundToInt(d / g) * g) for g = gridSpacing *
// zoom, so that objects move by whole steps from where they were. A grid of
// no usable size leaves the delta as it is.
POINT SnapDelta(POINT delta, bool snapToGrid, int32_t gridSpacing, float zoom);

// The angle brought into [0, 360); a value that is not finite gives 0.
float NormalizeDegrees(float degrees);
// The angle, in degrees, that the rotate handle of the frame dragged by
// (dx, dy) gives the object: 0 with the handle straight above the centre,
// 90 to its right.
float RotateHandleDegrees(const SelectionFrame& atPress, int32_t dx, int32_t dy);
// point turned about center by degrees (y grows downwards, so positive
// angles turn clockwise on the screen).
Vector2 TurnAbout(const Vector2& point, const Vector2& center, float degrees);

// An object's scale after a resize by factor, and the factor that was
// really applied. The scale is raised to MinResizeScale; a product that is
// not finite keeps the old scale.
struct ResizedScale {
    float scale;
    float factor;
};
ResizedScale ResizeScale(float scale, float factor);

// The handle across the frame from a resize handle.
int32_t OppositeHandle(int32_t handle);
// How far the handle across from atPress.activeHandle lies in frame from
// where it lay in atPress.
Vector2 OppositeHandleShift(const SelectionFrame& atPress, const SelectionFrame& frame);
// Moves a resized frame back by OppositeHandleShift, so that the side or
// corner across from the dragged handle stays where it was at the press;
// that side's handle squares take their places at the press exactly.
void PinOppositeHandle(const SelectionFrame& atPress, SelectionFrame& frame);
// The multi-selection frame resized by factor from the corner across from
// the dragged corner handle (atPress.activeHandle), which stays; the frame
// is turned by angle degrees.
SelectionFrame ScaleMultiFrame(const SelectionFrame& atPress, float factor, float angle);

// The rubber band between two client points, with a non-negative size.
IntRect BandBetween(POINT from, POINT to);
// The band as bounds, a side of no size widened to 1 so that a click tests
// the pixel under it.
BoundsF BandBounds(const IntRect& band);

enum class BandTest {
    Apart,     // the band neither reaches into the frame nor lies in it
    Enclosed,  // all four corners of the frame lie in the band
    Hit,       // the band meets a visible point of the object
    Missed,    // the band meets the frame but no visible point of it
};
// Answers whether the object is visible at a client point of the page.
using VisibleAt = std::function<bool(int32_t x, int32_t y)>;
// Where on the page an object can be visible at all: nowhere, or only
// within bounds (client points).
struct VisibleArea {
    bool any = false;
    BoundsF bounds;
};
// Tests the band against an object's frame. When the band crosses an edge of
// the frame, or its top-left point lies in it, every whole point of the band
// within the frame's bounding rectangle is tried, column by column from the
// left and top down: inside the page visibleAt decides, outside it the frame.
// visibleAt is asked only within the visible area.
BandTest TestBand(const BoundsF& band, const SelectionFrame& frame, const IntRect& page, const VisibleArea& area,
                  const VisibleAt& visibleAt);
