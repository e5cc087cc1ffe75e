#pragma once

#include <cstdint>

// How an object is filled or tinted; saved as an int32 in its brush record.
enum class BrushKind : int32_t {
    None = 0,
    Solid = 1,
    LinearGradient = 2,
    RadialGradient = 3,
    Image = 4,
};
