#pragma once

#include <cstdint>

// How a text object's outline is laid out; saved as an int32 in its record.
// A fresh record has kind None, which has no layout.
enum class TextKind : int32_t {
    None = 0,
    Simple = 1,
    Projective = 2,
    Circular = 3,
    EllipticalArc = 4,
    Wave = 5,
    Concave = 6,
};
