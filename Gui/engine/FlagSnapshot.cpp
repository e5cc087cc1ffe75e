/*
 * Deep-copies a snapshot of list indices and checks that its flag arrays fit a list of a given
 * length.
 */
#include "FlagSnapshot.h"

#include <new>

namespace {

bool AllBelow(const GrowArray<int32_t>& indices, int32_t count)
{
    // An empty array passes for any count, even 0.
    for (int32_t index : indices) {
        if (index < 0 || index >= count)
            return false;
    }
    return true;
}

} // namespace

std::unique_ptr<FlagSnapshot> FlagSnapshot::Clone() const
{
    std::unique_ptr<FlagSnapshot> copy(new (std::nothrow) FlagSnapshot());
    // One failed copy discards the whole snapshot.
    if (!copy || !copy->selected.CopyFrom(selected) || !copy->locked.CopyFrom(locked) ||
        !copy->hidden.CopyFrom(hidden) || !copy->order.CopyFrom(order))
        return nullptr;
    return copy;
}

bool FlagSnapshot::IndicesBelow(int32_t count) const
{
    return AllBelow(selected, count) && AllBelow(locked, count) && AllBelow(hidden, count);
}
