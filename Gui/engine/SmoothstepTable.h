#pragma once
#include <cstdint>

// The 256-entry smoothstep remapping of alpha: entry i is
// floor(255 (3x^2 - 2x^3) + 0.5) with x = i / 255. Used by the blur effect and
// the shadow blur.
const std::uint8_t* SmoothstepTable();
