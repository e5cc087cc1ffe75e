#pragma once

#include <cstdint>

// The z-order changes of the selected objects: one step down or up, or to
// the bottom or the top. A block of adjacent selected objects moves as one.
enum class StackStep { Backward, Forward, ToBack, ToFront };

// Plans the step for a list of count objects whose selected flags are given
// (index 0 at the bottom): order[i] receives the present index of the object
// that ends at position i. False, with order the identity, when nothing moves:
// no selection, or the bottom-most (top-most) selected object already at the
// bottom (top) for a step down (up).
bool PlanStackStep(StackStep step, const uint8_t* selected, int32_t count, int32_t* order);
