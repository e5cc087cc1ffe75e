/*
 * Chooses an object's numbered default name and counts the names given out per kind. NameKindOf
 * reduces type and text kind to a NameKind, whose value then indexes both the formats and the
 * counters, so the enum and the format table must keep the same order.
 */
#include "NameCounters.h"

#include <cstdio>

namespace {

const char* const formats[NameCounters::Count] = {
    "Simple text %d", "Circular text %d", "Concave text %d", "Projective text %d",
    "Wavy text %d",   "Image %d",         "Group %d",        "Shape %d",
};

} // namespace

NameKind NameKindOf(ObjectType type, int32_t textKind, bool isShape)
{
    switch (type) {
    case ObjectType::Image:
        return NameKind::Image;
    case ObjectType::Group:
        return NameKind::Group;
    case ObjectType::Text:
        // Tested before the text kind, so a shape is named as one even with a kind that has no
        // name of its own.
        if (isShape)
            return NameKind::Shape;
        switch (textKind) {
        case 1: return NameKind::SimpleText;
        case 2: return NameKind::ProjectiveText;
        case 3: return NameKind::CircularText;
        case 5: return NameKind::WaveText;
        case 6: return NameKind::ConcaveText;
        default: return NameKind::None;
        }
    default:
        return NameKind::None;
    }
}

void NameCounters::Reset()
{
    for (int32_t& counter : counters_)
        counter = 0;
}

bool NameCounters::Next(NameKind kind, char (&out)[NameLength])
{
    const int32_t slot = static_cast<int32_t>(kind);
    // NameKind::None is -1 and leaves here, before out or a counter is touched.
    if (slot < 0 || slot >= Count)
        return false;
    // Past INT32_MAX the counter stays put rather than overflow.
    if (counters_[slot] < INT32_MAX)
        ++counters_[slot];
    // The counter was raised first, so the first image after Reset is "Image 1".
    std::snprintf(out, NameLength, formats[slot], static_cast<int>(counters_[slot]));
    return true;
}

int32_t NameCounters::Get(NameKind kind) const
{
    const int32_t slot = static_cast<int32_t>(kind);
    return slot >= 0 && slot < Count ? counters_[slot] : 0;
}
