#pragma once

#include <cstdint>

// The kind of a bitmap effect, stored as an int32 at the start of every
// effect record. Documents may carry values outside this list.
enum class EffectId : int32_t {
    Mean3x3 = 1,
    Sharp3x3 = 2,
    Smooth3x3 = 3,
    Emboss3x3 = 4,
    Edge3x3 = 5,
    RadialSqrtWarp = 6,
    Jitter = 7,
    Pixelate = 8,
    Twirl = 9,
    Sphere = 10,
    Wave = 11,
    Blur = 12,
    UnsharpMask = 13,
    Invert = 14,
    Flip = 15,
    GrayScale = 16,
    Plugin = 4096,
};
