#pragma once

#include "BoundsF.h"
#include "TextRecord.h"
#include "WarpMesh.h"

// The layouts of text objects: the warp mesh of each TextKind, made from the
// record's parameters and the bounds of the unbent outline (w0 x h0).
namespace TextLayout {

// Width and height of the Simple and Concave layouts: a positive height
// sets the width, otherwise the width sets the height, both keeping the
// outline's proportions. False for a negative or non-finite result.
bool FitSize(float& width, float& height, float w0, float h0);

// Start angle and sweep in degrees that centre an outline of length
// outlineLength on the top of a circle of the radius; at most a full turn.
bool CircleSweep(float radius, float outlineLength, float& startDegrees, float& sweepDegrees);

// The mesh of the record's kind for an outline of base bounds, which must
// have a positive width and height; the computed parameters are stored in
// the record. False for an unknown kind, negative sizes, or parameters the
// mesh builders refuse.
bool BuildMesh(TextRecord& record, const BoundsF& base, WarpMesh& mesh);

} // namespace TextLayout
