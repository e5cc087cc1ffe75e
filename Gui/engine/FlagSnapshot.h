#pragma once

#include <cstdint>
#include <memory>

#include "GrowArray.h"

// The selection, lock and hide state of an object list, or its stacking
// order, as undo keeps it: indices into the list.
class FlagSnapshot {
public:
    // A new snapshot with copies of the four arrays; null on failure.
    std::unique_ptr<FlagSnapshot> Clone() const;
    // Every selected, locked and hidden index lies in 0 .. count - 1.
    bool IndicesBelow(int32_t count) const;

    GrowArray<int32_t> selected;  // ascending
    GrowArray<int32_t> locked;    // descending
    GrowArray<int32_t> hidden;    // ascending
    GrowArray<int32_t> order;     // one entry per list position
};
