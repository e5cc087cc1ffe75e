#pragma once

#include <cstdint>

#include "ObjectType.h"

// The kinds of object that get numbered default names, in counter order.
enum class NameKind : int32_t {
    SimpleText = 0,
    CircularText = 1,
    ConcaveText = 2,
    ProjectiveText = 3,
    WaveText = 4,
    Image = 5,
    Group = 6,
    Shape = 7,
    None = -1,  // keeps its name and counts nothing
};

// The kind that names an object: by type, and for texts by their text kind
// (1 simple, 2 projective, 3 circular, 5 wave, 6 concave) unless the text is
// a shape. Texts of kind 4 and unknown types are None.
NameKind NameKindOf(ObjectType type, int32_t textKind, bool isShape);

// The numbers behind the default names of one object list: "Image 1", "Image 2"
// and so on, one counter per kind.
class NameCounters {
public:
    static constexpr int32_t Count = 8;
    // Names are at most this long, terminator included.
    static constexpr int32_t NameLength = 132;

    void Reset();
    // Advances the kind's counter and writes its next name into out; false,
    // with nothing changed, for NameKind::None.
    bool Next(NameKind kind, char (&out)[NameLength]);
    int32_t Get(NameKind kind) const;

private:
    int32_t counters_[Count] = {};
};
